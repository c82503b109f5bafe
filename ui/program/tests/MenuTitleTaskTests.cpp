// A click on a title of the menu bar on the real windowed studio, under
// openbox and with no window manager: right after a dialog closes it opens
// the title's menu, and a second click on the open title closes it. The
// second click came as a double click the bar ignored, or through the
// popup, which closed the menu and handed the press on to the bar, which
// opened it again; after a dialog the popup went under the main window.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvWindowManager;

// The number of open menus once the toolkit has handled what the input
// queued after itself (a press handed on runs after the press's own event).
constexpr const char* kOpenMenus = "wx.GetApp().ProcessPendingEvents() or len(mvMenus())";

class MenuTitleTask : public MvTesting::MvStudioTaskUnderEachWindowManager
{
protected:

    MvScreenRect Title(const std::string& title)
    {
        return studio.ScreenRect("mvMenuTitle('" + title + "')");
    }

    std::string DialogShown(const std::string& title)
    {
        return "any(w.IsShown() and w.GetTitle() == '" + title + "' for w in wx.GetTopLevelWindows())";
    }
};

TEST_P(MenuTitleTask, ASecondClickOnAnOpenTitleClosesItsMenu)
{
    for (const char* title : {"Edit", "Actor"})
    {
        SCOPED_TRACE(title);
        const MvScreenRect place = Title(title);
        ASSERT_FALSE(place.Empty());
        studio.Click(place.Centre());
        ASSERT_TRUE(WaitForPython(kOpenMenus, "1")) << "the menu did not open: " << last;
        studio.Click(place.Centre());
        ASSERT_TRUE(WaitForPython(kOpenMenus, "0")) << "the menu stayed open: " << last;
        EXPECT_EQ(studio.Python(kOpenMenus), "0") << "the menu opened again";
    }
    EXPECT_EQ(studio.Quit(), 0);
}

// Rename Actor's dialog closed by each of its buttons' keys, then at once a
// click on a title and on its first row: the row's command runs.
TEST_P(MenuTitleTask, TheTitleClickedRightAfterADialogClosesOpensItsMenu)
{
    Command("select -type \"animgroup\" -names \"Greetings\"");
    for (const char* key : {"Escape", "Return"})
    {
        SCOPED_TRACE(key);
        ChooseFromMenu("Actor", 0);  // Rename Actor...
        ASSERT_TRUE(WaitForPython(DialogShown("Rename Actor"), "True")) << "no dialog";
        studio.KeyToFocus(key);
        ASSERT_TRUE(WaitForPython(DialogShown("Rename Actor"), "False")) << "the dialog stayed";
        const MvScreenRect animation = Title("Animation");
        ASSERT_FALSE(animation.Empty());
        studio.Click(animation.Centre());
        ASSERT_TRUE(WaitForPython("mvMenuRow(0) is not None", "True")) << "the menu did not open";
        studio.Click(studio.ScreenRect("mvMenuRow(0)").At(0.3, 0.5));  // Create Animation...
        const std::string wizard = DialogShown("Create Animation Wizard");
        ASSERT_TRUE(WaitForPython(wizard, "True")) << "the row's command did not run";
        studio.KeyToFocus("Escape");
        ASSERT_TRUE(WaitForPython(wizard, "False")) << "the wizard stayed";
    }
    EXPECT_EQ(studio.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(, MenuTitleTask, ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                         MvTesting::MvWindowManagerParamName);

}  // namespace
