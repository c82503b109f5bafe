// The main window's notebook split by a tab drag, with real input and no
// window manager: the Curves tab pressed, carried over the page's right
// half and held there until the docking hint shows, then let go. The
// notebook then shows the tab in a group of its own beside the others,
// and the toolkit complains of no drawing failure: the new pane was drawn
// before it had a size, and every window in it failed to draw.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvProgramProcess.h"
#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;

// The tab's rectangle on the screen in the main notebook's tab control, and
// whether the docking hint (a frame of its own, with no title, among the
// main window's) is shown.
constexpr const char* kHelpers = R"PY(
import wx.aui

def mvTabRect(title):
    page = MvStudio.getTabWindowInMainWindowNotebook(title)
    for ctrl in page.GetParent().GetChildren():
        if not isinstance(ctrl, wx.aui.AuiTabCtrl) or not ctrl.IsShownOnScreen():
            continue
        for i in range(ctrl.GetPageCount()):
            tab = ctrl.GetPage(i)
            if tab.window and tab.window.GetId() == page.GetId() and tab.rect.width > 0:
                at = ctrl.ClientToScreen(tab.rect.GetTopLeft())
                return '%d %d %d %d' % (at.x, at.y, tab.rect.width, tab.rect.height)
    return None

def mvHintShown():
    return any(isinstance(w, wx.TopLevelWindow) and w.IsShown() and w.GetTitle() == '' for w in mvWindows())

def mvTabGroups():
    page = MvStudio.getTabWindowInMainWindowNotebook('Curves')
    return len([c for c in page.GetParent().GetChildren()
                if isinstance(c, wx.aui.AuiTabCtrl) and c.IsShownOnScreen()])
)PY";

class NotebookSplitTask : public MvTesting::MvStudioTask
{
};

TEST_F(NotebookSplitTask, ATabDraggedOverThePagesRightHalfSplitsTheNotebookWithoutADrawingFailure)
{
    ASSERT_EQ(studio.Python(kHelpers), "");
    ASSERT_EQ(studio.Python("mvTabGroups()"), "1");
    const MvScreenRect tab = studio.ScreenRect("mvTabRect('Curves')");
    ASSERT_FALSE(tab.Empty());
    const MvScreenRect page = studio.ScreenRect("MvStudio.getTabWindowInMainWindowNotebook('Curves').GetParent()");
    ASSERT_FALSE(page.Empty());
    const size_t before = studio.Stderr().size();

    const MvScreenPoint from = tab.Centre();
    // The right half's drop zone lies along the notebook's right edge.
    const MvScreenPoint to{page.x + page.width - 20, page.y + page.height / 2};
    std::string line = "mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1";
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step)
        line += " mousemove " + std::to_string(from.x + (to.x - from.x) * step / kSteps) + " " +
                std::to_string(from.y + (to.y - from.y) * step / kSteps);
    MvTesting::MvXdotool(line);
    // Held until the hint shows; small moves as a hand's keep it there.
    bool hint = false;
    for (int i = 0; i < 200 && !hint && studio.Running(); ++i)
    {
        MvTesting::MvXdotool("mousemove " + std::to_string(to.x + i % 2) + " " + std::to_string(to.y));
        hint = studio.Python("mvHintShown()") == "True";
    }
    MvTesting::MvXdotool("mouseup 1");
    ASSERT_TRUE(hint) << "no docking hint showed";
    EXPECT_TRUE(WaitForPython("mvTabGroups()", "2")) << "the notebook did not split: " << last;
    ASSERT_EQ(studio.Python("wx.GetApp().ProcessPendingEvents() or main.Update() or 1"), "1");
    EXPECT_EQ(studio.Stderr().find("drawing failure", before), std::string::npos) << studio.Stderr().substr(before);
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
