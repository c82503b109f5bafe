// A main-window pane floated by a drag of its caption, as a user floats it
// (Curve Select): its list is drawn as it was docked, and it docks back by
// F10 or a double click on the floating frame's caption, under openbox and
// with no window manager.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvWindowManager;

constexpr const char* kHelpers = R"PY(
def mvCurveSelect():
    return mvFind(tip='Add curve...', shown=False).GetParent()

def mvCurveHome():
    top = mvCurveSelect().GetTopLevelParent()
    return 'main' if top is main else top.GetTitle()

def mvCaptionRect():
    # The floating frame's caption: the strip above its client area, which
    # the toolkit draws itself (no window manager frames it).
    top = mvCurveSelect().GetTopLevelParent()
    x, y = top.GetScreenPosition()
    return '%d %d %d %d' % (x, y, top.GetSize().width, top.ClientToScreen(wx.Point(0, 0)).y - y)

def mvBrightest(w):
    # The brightest pixel of the window as the screen shows it: a faded
    # frame shows none as bright as the docked pane did.
    width, step, data = mvShot(w)
    return max(data[i] + data[i + 1] + data[i + 2] for i in range(0, len(data), step))
)PY";

class FloatingPaneTask : public MvTesting::MvStudioTaskUnderEachWindowManager
{
protected:
    FloatingPaneTask() : MvStudioTaskUnderEachWindowManager(kHelpers) {}

    // Drags the docked pane's caption to the middle of the main window,
    // where no edge docks it; the pane then floats in a frame of its own.
    void FloatByCaption()
    {
        // Where the pane has settled: a studio just started may still be
        // laying it out. A drag the docking manager took for a click (on a
        // busy machine) is made again.
        const MvScreenRect pane = SettledRect("mvCurveSelect()");
        ASSERT_GT(pane.width, 0);
        const MvScreenRect main = SettledRect("main");
        for (int tries = 0; tries < 3; ++tries)
        {
            studio.Drag({pane.x + 40, pane.y - 8}, {main.x + main.width / 2, main.y + main.height / 2}, 40);
            if (WaitForPython("mvCurveHome()", "Curve Select", 20))
                return;
        }
        FAIL() << "the pane did not float: " << last;
    }

    // The floating frame's X window once the server shows it.
    std::string FrameWindow() { return WindowTitled("Curve Select", 30); }
    // True once the server shows the floating frame no more (it may lag
    // behind the pane's dock in the studio's own account).
    bool FrameGone()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end && studio.Running())
        {
            bool shown = false;
            for (const std::string& window : studio.VisibleWindows())
                shown = shown || studio.WindowTitle(window) == "Curve Select";
            if (!shown)
                return true;
            studio.Python("1");
        }
        return false;
    }
};

TEST_P(FloatingPaneTask, APaneFloatedByItsCaptionIsDrawnAsDocked)
{
    const std::string docked = studio.Python("mvBrightest(mvCurveSelect())");
    ASSERT_GT(std::stoi(docked), 600) << docked;
    FloatByCaption();
    EXPECT_TRUE(WaitForPython("mvBrightest(mvCurveSelect())", docked)) << last;
}

TEST_P(FloatingPaneTask, F10DocksAFloatedPaneBack)
{
    FloatByCaption();
    const std::string frame = FrameWindow();
    ASSERT_FALSE(frame.empty());
    studio.KeyInWindow(frame, "F10");
    EXPECT_TRUE(WaitForPython("mvCurveHome()", "main", 30)) << last;
    EXPECT_TRUE(FrameGone());
}

TEST_P(FloatingPaneTask, ADoubleClickOnTheCaptionDocksAFloatedPaneBack)
{
    FloatByCaption();
    ASSERT_FALSE(FrameWindow().empty());
    // Left of the middle: the caption's close button is at its right end.
    const MvScreenRect caption = SettledRect("mvCaptionRect()");
    ASSERT_GT(caption.height, 2) << last;
    studio.DoubleClick(caption.At(0.3, 0.5));
    EXPECT_TRUE(WaitForPython("mvCurveHome()", "main", 30)) << last;
    EXPECT_TRUE(FrameGone());
    // The frame goes while the toolkit's move code held the pointer.
    const std::string errors = studio.Stderr();
    EXPECT_EQ(errors.find("-CRITICAL"), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(, FloatingPaneTask, ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                         MvTesting::MvWindowManagerParamName);

}  // namespace
