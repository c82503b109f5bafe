// Button icons on the display: a pair loads at the asked size, one file
// alone loads nothing, and the icon set drawn at build time is complete.

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/image.h>

#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace
{

// Records what a button is given.
struct RecordingButton
{
    void SetIcon(const wxIcon& icon) { enabled = icon; }
    void SetDisabledIcon(const wxIcon& icon) { disabled = icon; }
    wxIcon enabled;
    wxIcon disabled;
};

class ButtonIcons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
    }
};

TEST_F(ButtonIcons, TheBuiltIconSetLoadsInPairsAtTheAskedSize)
{
    for (const char* name : {"play", "stop", "rewind", "loop", "check", "help", "magnet", "link", "folder_add"})
    {
        wxIcon enabled;
        wxIcon disabled;
        ASSERT_TRUE(MvLoadIconPair(MV_ICON_FOLDER, name, 16, enabled, disabled)) << name;
        EXPECT_EQ(enabled.GetWidth(), 16);
        EXPECT_EQ(disabled.GetHeight(), 16);
    }
}

TEST_F(ButtonIcons, OneFileOfThePairLoadsNothing)
{
    MvTesting::MvPrivateTempDir temp;
    std::filesystem::copy_file(std::string(MV_ICON_FOLDER) + "play.ico", temp.Path() + "lonely.ico");
    wxIcon enabled;
    wxIcon disabled;
    EXPECT_FALSE(MvLoadIconPair(temp.Path(), "lonely", 16, enabled, disabled));
    EXPECT_FALSE(enabled.IsOk());

    // Through a button: nothing is set, and a null button is no fault.
    RecordingButton button;
    MvLoadButtonIcons(&button, "no-such-icon", 16);
    EXPECT_FALSE(button.enabled.IsOk());
    MvLoadButtonIcons<RecordingButton>(nullptr, "play", 16);
    MvLoadDropButtonIcons<RecordingButton>(nullptr, "play");
}

}  // namespace
