// The main window's tear-off panes as a user meets them: a double click on
// a splitter's sash floats its lower pane in a frame of its own, the
// frame's F12 and F11 switch stay-on-top and full screen, F10 docks the
// pane back where it was and it starts docked; a pane left floating floats
// again at the next start, where its frame was, a click into its frame
// gives the frame its keys, and docked back it has its old size.
//
// With MV_TASK_PICTURES set to a folder, the floating frames are left
// there as pictures, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;

constexpr const char* kHelpers = R"PY(
def mvTop(title):
    for w in wx.GetTopLevelWindows():
        if w.IsShown() and w is not main and w.GetTitle() == title:
            return w
    return None

def mvSash(name):
    s = mvFind(name=name)
    r = s.GetScreenRect()
    return '%d %d %d %d' % (r.x, r.y + s.GetSashPosition(), r.width, s.GetSashSize())

def mvHome(w):
    return w.GetTopLevelParent().GetTitle() if w.GetTopLevelParent() is not main else 'main'
)PY";

// Where the timeline lives, found through its own speed choice.
constexpr const char* kTimelineHome = "mvHome(mvFind(tip='Playback Speed', shown=False))";

class TearoffTask : public MvTesting::MvStudioTask
{
protected:
    void SetUp() override
    {
        MvStudioTask::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            ASSERT_EQ(studio.Python(kHelpers), "");
        }
    }

    void Restart()
    {
        ASSERT_EQ(studio.Quit(), 0) << studio.Failure();
        StartStudio();
        ASSERT_EQ(studio.Python(kHelpers), "");
    }

    void Picture(const std::string& window, const std::string& name)
    {
        if (const char* folder = std::getenv("MV_TASK_PICTURES"))
            studio.Python("mvPicture(" + window + ", '" + std::string(folder) + "/" + name + ".png')");
    }

    // The X window of the frame with that title, empty when none shows.
    std::string FrameWindow(const std::string& title) { return studio.VisibleWindowTitled(title); }

    void DoubleClickSash(const std::string& splitter)
    {
        const MvScreenRect sash = studio.ScreenRect("mvSash('" + splitter + "')");
        ASSERT_FALSE(sash.Empty()) << splitter;
        studio.DoubleClick(sash.Centre());
    }

    std::string Settings() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(studio.Folder()))
            if (entry.path().filename() == "MvStudioConfig.ini")
            {
                std::ifstream file(entry.path());
                std::ostringstream text;
                text << file.rdbuf();
                return text.str();
            }
        return {};
    }
};

TEST_F(TearoffTask, ThePhonemeBarFloatsFromTheSashAndItsFrameKeysWorkUntilF10DocksItBack)
{
    ASSERT_EQ(studio.Python("mvTab('Phonemes') is not None"), "True");
    const std::string bar = "mvFind(cls='MvPhonemeWidget', shown=False)";
    ASSERT_TRUE(WaitForPython("mvFind(cls='MvPhonemeWidget') is not None", "True")) << last;
    const std::string splitter = "mvFind(name='AnimSplitter')";
    // By default the bar is docked under the audio view.
    EXPECT_EQ(studio.Python(splitter + ".GetWindow2() is " + bar), "True");
    const std::string sashBefore = studio.Python(splitter + ".GetSashPosition()");
    const std::string barSize = studio.Python("tuple(" + bar + ".GetSize())");

    DoubleClickSash("AnimSplitter");
    ASSERT_TRUE(WaitForPython("mvHome(" + bar + ")", "Phoneme Bar")) << last;
    EXPECT_EQ(studio.Python(splitter + ".IsSplit()"), "False");
    // The audio view has the page to itself.
    EXPECT_EQ(studio.Python(splitter + ".GetWindow1() is mvFind(cls='MvAudioWidget')"), "True");
    const std::string frame = FrameWindow("Phoneme Bar");
    ASSERT_FALSE(frame.empty()) << "no floating frame on the display";
    EXPECT_TRUE(WaitForPython(bar + ".IsShownOnScreen()", "True")) << last;
    Picture("mvTop('Phoneme Bar')", "tearoff-phoneme-bar");

    // A new pane's frame is on top; F12 takes it off and puts it back.
    const std::string onTop = "bool(mvTop('Phoneme Bar').GetWindowStyleFlag() & wx.STAY_ON_TOP)";
    EXPECT_EQ(studio.Python(onTop), "True");
    studio.KeyInWindow(frame, "F12");
    EXPECT_TRUE(WaitForPython(onTop, "False")) << last;
    studio.KeyInWindow(frame, "F12");
    EXPECT_TRUE(WaitForPython(onTop, "True")) << last;
    // F11 switches the frame's full screen on and off.
    studio.KeyInWindow(frame, "F11");
    EXPECT_TRUE(WaitForPython("mvTop('Phoneme Bar').IsFullScreen()", "True")) << last;
    studio.KeyInWindow(frame, "F11");
    EXPECT_TRUE(WaitForPython("mvTop('Phoneme Bar').IsFullScreen()", "False")) << last;

    // F10 closes the frame: the bar is back on its own side, the sash
    // where it was, the bar its old size.
    studio.KeyInWindow(frame, "F10");
    ASSERT_TRUE(WaitForPython("mvHome(" + bar + ")", "main")) << last;
    EXPECT_TRUE(WaitForPython("mvTop('Phoneme Bar') is None", "True")) << last;
    EXPECT_EQ(studio.Python(splitter + ".IsSplit()"), "True");
    EXPECT_EQ(studio.Python(splitter + ".GetWindow2() is " + bar), "True");
    EXPECT_EQ(studio.Python(splitter + ".GetSashPosition()"), sashBefore);
    EXPECT_TRUE(WaitForPython("tuple(" + bar + ".GetSize())", barSize)) << last;
    EXPECT_TRUE(FrameWindow("Phoneme Bar").empty());

    // Docked back, it starts docked.
    Restart();
    // The settings file escapes the blank in a group's name.
    EXPECT_NE(Settings().find("[Phoneme\\ Bar]\nIsTorn=0\n"), std::string::npos) << Settings();
    ASSERT_EQ(studio.Python("mvTab('Phonemes') is not None"), "True");
    EXPECT_TRUE(WaitForPython("mvHome(" + bar + ")", "main")) << last;
    EXPECT_EQ(studio.Python(splitter + ".GetWindow2() is " + bar), "True");
    EXPECT_TRUE(FrameWindow("Phoneme Bar").empty());

    // Left floating with the timeline, both float at the next start, and
    // the page grows by the timeline's height after the bar left it: docked
    // back, the bar has its old size all the same.
    DoubleClickSash("AnimSplitter");
    ASSERT_TRUE(WaitForPython("mvHome(" + bar + ")", "Phoneme Bar")) << last;
    DoubleClickSash("MainSplitter");
    ASSERT_TRUE(WaitForPython(kTimelineHome, "Timeline")) << last;
    Restart();
    ASSERT_TRUE(WaitForPython("mvHome(" + bar + ")", "Phoneme Bar")) << last;
    ASSERT_TRUE(WaitForPython(kTimelineHome, "Timeline")) << last;
    const MvScreenRect floating = studio.ScreenRect("mvTop('Phoneme Bar')");
    ASSERT_FALSE(floating.Empty());
    studio.Click(floating.At(0.02, 0.5));
    studio.KeyToFocus("F10");
    ASSERT_TRUE(WaitForPython("mvHome(" + bar + ")", "main")) << last;
    ASSERT_EQ(studio.Python("mvTab('Phonemes') is not None"), "True");
    EXPECT_TRUE(WaitForPython("tuple(" + bar + ".GetSize())", barSize)) << last;
    EXPECT_EQ(studio.Quit(), 0) << studio.Failure();
}

TEST_F(TearoffTask, AFloatingTimelineComesBackWhereItWasLeft)
{
    EXPECT_EQ(studio.Python(kTimelineHome), "main");
    DoubleClickSash("MainSplitter");
    ASSERT_TRUE(WaitForPython(kTimelineHome, "Timeline")) << last;
    EXPECT_EQ(studio.Python("mvFind(name='MainSplitter').IsSplit()"), "False");
    const std::string frame = FrameWindow("Timeline");
    ASSERT_FALSE(frame.empty()) << "no floating frame on the display";
    // Where a window manager would have put it, and not on top.
    ASSERT_EQ(studio.Python("mvTop('Timeline').SetSize(210, 140, 640, 120)"), "None");
    ASSERT_TRUE(WaitForPython("tuple(mvTop('Timeline').GetRect())", "(210, 140, 640, 120)")) << last;
    studio.KeyInWindow(frame, "F12");
    ASSERT_TRUE(WaitForPython("bool(mvTop('Timeline').GetWindowStyleFlag() & wx.STAY_ON_TOP)", "False")) << last;
    Picture("mvTop('Timeline')", "tearoff-timeline");

    // Written at exit, the pane's group says so.
    Restart();
    const std::string settings = Settings();
    EXPECT_NE(settings.find("[Timeline]\nIsTorn=1\nTop=140\nLeft=210\nWidth=640\nHeight=120\nAlwaysOnTop=0\n"),
              std::string::npos)
        << settings;
    // The next start floats it again, where it was, still not on top.
    ASSERT_TRUE(WaitForPython(kTimelineHome, "Timeline")) << last;
    EXPECT_TRUE(WaitForPython("tuple(mvTop('Timeline').GetRect())", "(210, 140, 640, 120)")) << last;
    EXPECT_EQ(studio.Python("bool(mvTop('Timeline').GetWindowStyleFlag() & wx.STAY_ON_TOP)"), "False");
    EXPECT_EQ(studio.Python("mvFind(name='MainSplitter').IsSplit()"), "False");
    const std::string restored = FrameWindow("Timeline");
    ASSERT_FALSE(restored.empty()) << "no floating frame after the restart";
    Picture("mvTop('Timeline')", "tearoff-timeline-restored");

    // A click into the frame gives it the keyboard, as on a desktop; then
    // the pointer may go anywhere (here onto the main window, where the
    // frame's full screen leaves it too): the frame's keys reach the frame,
    // none the main window's own F10 and F11.
    const MvScreenRect where = studio.ScreenRect("mvTop('Timeline')");
    ASSERT_FALSE(where.Empty());
    studio.Click(where.At(0.5, 0.9));
    studio.Move(studio.ScreenRect("main").At(0.5, 0.95));
    const std::string onTop = "bool(mvTop('Timeline').GetWindowStyleFlag() & wx.STAY_ON_TOP)";
    studio.KeyToFocus("F12");
    EXPECT_TRUE(WaitForPython(onTop, "True")) << last;
    studio.KeyToFocus("F11");
    EXPECT_TRUE(WaitForPython("mvTop('Timeline').IsFullScreen()", "True")) << last;
    studio.KeyToFocus("F11");
    EXPECT_TRUE(WaitForPython("mvTop('Timeline').IsFullScreen()", "False")) << last;
    EXPECT_EQ(studio.Python("main.IsFullScreen()"), "False");
    studio.KeyToFocus("F10");
    EXPECT_TRUE(WaitForPython(kTimelineHome, "main")) << last;
    EXPECT_EQ(studio.Python("mvFind(name='MainSplitter').IsSplit()"), "True");
    EXPECT_TRUE(FrameWindow("Timeline").empty());
    EXPECT_EQ(studio.Quit(), 0) << studio.Failure();
}

}  // namespace
