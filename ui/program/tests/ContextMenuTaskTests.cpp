// A view's context menu as real input finds it on the real windowed
// studio: a right click opens the curve editor's menu without a window
// manager having given the main window the focus, and its row runs.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ui/program/testing/MvStudioTask.h"
#include "ui/widgets/curveeditor/MvCurveLayout.h"

namespace {

using KelbruEnt::Mien::MvCurveLayout;
using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

class ContextMenuTask : public MvTesting::MvStudioTask
{
};

// No window manager, and nothing has given the main window the X focus:
// the focus follows the pointer into the popup, and the menu stays open
// for the click on its row.
TEST_F(ContextMenuTask, TheCurveEditorsMenuOpensAndRunsARowWithoutTheFocus)
{
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("select -type \"curve\" -names \"open\"");
    Command("key -select -curveIndex 0 -keyIndex 1");
    ASSERT_TRUE(WaitForPython("MvStudio.getSelectedKeys('open')", "(1,)")) << last;
    const MvScreenRect widget = studio.ScreenRect("mvTab('Curves')");
    ASSERT_FALSE(widget.Empty());
    ASSERT_EQ(studio.Python("mvFind(cls='MvCurveWidget') is mvTab('Curves')"), "True");

    // Far from every key: the menu has Cut, Copy and Paste only.
    const MvScreenPoint at{widget.x + widget.width - 40,
                           widget.y + MvCurveLayout::kToolbarHeight + (widget.height - MvCurveLayout::kToolbarHeight) / 2};
    studio.MarkLog();
    studio.Click(at, 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the menu did not open: " << last;
    EXPECT_EQ(studio.Python("mvMenus()[0].IsShownOnScreen()"), "True");

    // The pointer goes to the row and the menu is still there.
    const MvScreenRect cut = studio.ScreenRect("mvMenuRow(0)");
    ASSERT_FALSE(cut.Empty());
    studio.Move(cut.At(0.3, 0.5));
    ASSERT_EQ(studio.Python("len(mvMenus())"), "1") << "the menu closed when the pointer came in";
    studio.Click(cut.At(0.3, 0.5));
    ASSERT_TRUE(studio.WaitForLog("key -removeSelection")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython("len(mvMenus())", "0")) << last;
    EXPECT_TRUE(WaitForPython("len(MvStudio.getKeys('Greetings', 'Wave', 'open'))", "3")) << last;
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
