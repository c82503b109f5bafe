// The driver's own picture of a window (mvShot) on the real studio: only
// the part on the screen is read, and a window wholly off it is an error the
// test sees, not a fault of the studio under test. The driver's window
// managers: under openbox the main window is framed, without one it is not,
// and no window manager outlives its driver.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvProgramProcess.h"
#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvWindowManager;

class StudioDriverTask : public MvTesting::MvStudioTask
{
};

TEST_F(StudioDriverTask, APictureHoldsOnlyWhatIsOnTheScreen)
{
    const std::string screen = studio.Python("wx.Display(0).GetGeometry().width");
    const int width = std::stoi(screen);
    ASSERT_EQ(studio.Python("mvFrame = wx.Frame(None, title='off screen', size=(300, 200))\nmvFrame.Show()"), "");
    const struct
    {
        int x;
        const char* picture;  // its width and height, or the error
    } cases[] = {
        {100, "(300, 200)"},
        {width - 100, "(100, 200)"},
        {-200, "(100, 200)"},
        {width + 50, "Error: ValueError: mvShot: frame is not on the screen"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        ASSERT_EQ(studio.Python("mvFrame.Move(" + std::to_string(c.x) + ", 100)"), "None");
        ASSERT_TRUE(WaitForPython("mvFrame.GetScreenRect().x", std::to_string(c.x))) << last;
        const std::string picture =
            studio.Python("(lambda s: (s[0], len(s[2]) // (s[0] * s[1])))(mvShot(mvFrame))");
        EXPECT_EQ(picture.substr(0, std::string(c.picture).size()), c.picture) << picture;
    }
    ASSERT_EQ(studio.Python("mvFrame.Destroy()"), "True");
    EXPECT_EQ(studio.Quit(), 0);
    EXPECT_EQ(studio.Stderr().find("-CRITICAL"), std::string::npos) << studio.Stderr();
}

class StudioDriverWindowManager : public ::testing::TestWithParam<MvWindowManager>
{
};

// Whether a window manager runs: the root names its check window, which
// is there only while it runs (the name on the root outlives it).
bool WindowManagerRuns()
{
    const std::string check = MvTesting::MvShellOutput("xprop -root _NET_SUPPORTING_WM_CHECK");
    const size_t hash = check.find("# ");
    return hash != std::string::npos &&
           MvTesting::MvShellOutput("xprop -id " + MvTesting::MvFirstLine(check.substr(hash + 2)) + " _NET_WM_NAME")
                   .find(" = ") != std::string::npos;
}

TEST_P(StudioDriverWindowManager, FramesTheMainWindowOnlyUnderOneAndLeavesNoneBehind)
{
    const std::string why = MvTesting::MvStudioDriver::WhyUnavailable();
    if (!why.empty())
        GTEST_SKIP() << why;
    {
        MvTesting::MvStudioDriver studio;
        studio.SetWindowManager(GetParam());
        const std::string actor = studio.HelloActor();
        ASSERT_FALSE(actor.empty()) << studio.Failure();
        ASSERT_TRUE(studio.Start(actor)) << studio.Failure();
        // A window manager sets the extents of the frame it put around a
        // window; xprop prints "not found" for a property never set.
        const std::string extents =
            MvTesting::MvShellOutput("xprop -id " + studio.MainWindow() + " _NET_FRAME_EXTENTS");
        EXPECT_EQ(extents.find(" = ") != std::string::npos, GetParam() == MvWindowManager::Openbox) << extents;
        EXPECT_EQ(WindowManagerRuns(), GetParam() == MvWindowManager::Openbox);
        EXPECT_EQ(studio.Quit(), 0);
    }
    EXPECT_FALSE(WindowManagerRuns());
}

INSTANTIATE_TEST_SUITE_P(, StudioDriverWindowManager,
                         ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                         [](const auto& info) { return std::string(MvTesting::MvWindowManagerName(info.param)); });

}  // namespace
