// The studio's file dialogs opened from the main window's menu by mouse and
// cancelled with Escape, as a user does, on the real windowed studio: the
// dialog closes and GTK reports no critical error.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

class FileDialogTask : public MvTesting::MvStudioTask
{
protected:
    // Waits until the studio shows as many X windows titled title as
    // wanted (the toolkit's file chooser is no wx window Python can list).
    bool WaitForWindows(const std::string& title, size_t wanted, int limitSeconds = 60)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        while (std::chrono::steady_clock::now() < end && studio.Running())
        {
            size_t count = 0;
            for (const std::string& window : studio.VisibleWindows())
                count += studio.WindowTitle(window) == title;
            if (count == wanted)
                return true;
            studio.Python("1");
        }
        return false;
    }
};

struct MenuDialog
{
    const char* menu;
    int row;  // as the popup shows it, separators counted
    const char* title;
    bool typeName;  // a name typed in the focused name entry just before Escape
};

// Each is opened and cancelled a few times: a chooser destroyed right after
// its name entry changed met the entry's pending work with its views gone
// (critical errors) on some cancels only.
TEST_F(FileDialogTask, AFileDialogFromTheMenuCancelledWithEscapeLeavesNoCriticalError)
{
    const MenuDialog dialogs[] = {
        {"File", 5, "Save Movara Actor As", true},
        {"File", 1, "Open Movara Actor", false},
    };
    for (const MenuDialog& dialog : dialogs)
    {
        for (int round = 0; round < 3; ++round)
        {
            SCOPED_TRACE(std::string(dialog.title) + " round " + std::to_string(round));
            const MvScreenRect title = studio.ScreenRect(std::string("mvMenuTitle('") + dialog.menu + "')");
            ASSERT_FALSE(title.Empty());
            studio.FocusMainWindow();
            studio.Click(title.Centre());
            const std::string rowRect = "mvMenuRow(" + std::to_string(dialog.row) + ")";
            ASSERT_TRUE(WaitForPython(rowRect + " is not None", "True")) << "the menu did not open";
            const MvScreenRect row = studio.ScreenRect(rowRect);
            studio.Move(row.Centre());
            studio.Python("1");
            studio.Click(row.Centre());
            ASSERT_TRUE(WaitForWindows(dialog.title, 1)) << "the dialog did not open";
            // The name entry's change is what the chooser acts on a moment
            // later, past a close that comes at once.
            if (dialog.typeName && round > 0)
                studio.Type("Take");
            studio.Key("Escape");
            ASSERT_TRUE(WaitForWindows(dialog.title, 0)) << "Escape left the dialog open";
            // The studio is back in its own loop.
            ASSERT_EQ(studio.Python("1"), "1");
            const std::string errors = studio.Stderr();
            ASSERT_EQ(errors.find("-CRITICAL"), std::string::npos) << errors;
        }
    }
    // The last chooser's end has had its moment too: the studio quits.
    EXPECT_EQ(studio.Quit(), 0);
    const std::string errors = studio.Stderr();
    EXPECT_EQ(errors.find("-CRITICAL"), std::string::npos) << errors;
}

}  // namespace
