// Event bars dragged by real input at a quick pace: press, a few moves and
// the release with no pause between.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/program/testing/MvStudioTask.h"
#include "ui/widgets/eventeditor/MvEventBarLayout.h"
#include "ui/widgets/eventeditor/MvEventEditorCore.h"

using namespace KelbruEnt::Mien;

namespace {

using MvTesting::MvNumbersIn;
using MvTesting::MvScreenRect;

class EventDragTask : public MvTesting::MvStudioTask
{
};

// Select the bar with a click, then drag it at once, a few moves and no
// pause: each quick drag moves the bar by its distance.
TEST_F(EventDragTask, AQuickDragMovesTheSelectedBar)
{
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("event -group \"Greetings\" -anim \"Wave\" -add -eventgroup \"hello-speech\" -eventanim \"Hello\" "
            "-minstart 0.500000 -maxstart 0.500000");
    const MvScreenRect widget = studio.ScreenRect("mvTab('Events')");
    ASSERT_FALSE(widget.Empty());
    const std::vector<double> range = MvNumbersIn(studio.Python("MvStudio.getVisibleTimeRange()"));
    ASSERT_EQ(range.size(), 2u);
    const int line = std::stoi(studio.Python(
        "(lambda dc: (dc.SetFont(wx.SystemSettings.GetFont(wx.SYS_DEFAULT_GUI_FONT)), "
        "dc.GetTextExtent('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ')[1] + 2)[1])(wx.ScreenDC())"));
    const double secondsPerPixel = (range[1] - range[0]) / widget.width;
    const double inside = 0.5 + std::min(0.3, (range[1] - 0.5) / 2);
    const int x = widget.x + static_cast<int>((inside - range[0]) / secondsPerPixel);
    const int y = widget.y + kMvEventTitleBarHeight + 1 + kMvEventRulerHeight + 1 + kMvEventGroupHeaderHeight + line +
                  kMvEventLaneHeight / 2;
    const std::string start = "MvStudio.getEventTemplate('Greetings', 'Wave')[0][0][2][0]";
    // Apart from the click by more than the double-click distance.
    studio.Click({x - 3, y});
    struct Case
    {
        int from;
        int to;
    };
    double expected = 0.5;
    for (const Case& c : {Case{x + 3, x + 51}, Case{x + 55, x + 15}})
    {
        SCOPED_TRACE(c.from);
        studio.Drag({c.from, y}, {c.to, y}, 3);
        expected += (c.to - c.from) * secondsPerPixel;
        const std::vector<double> moved = MvNumbersIn(studio.Python(start));
        ASSERT_EQ(moved.size(), 1u);
        // Within a few pixels (the move snaps to the time grid), far from no move.
        EXPECT_NEAR(moved[0], expected, 5 * secondsPerPixel) << "the bar was not moved";
        expected = moved[0];
    }
}

}  // namespace
