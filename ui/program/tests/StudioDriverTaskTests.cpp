// The driver's own picture of a window (mvShot) on the real studio: only
// the part on the screen is read, and a window wholly off it is an error the
// test sees, not a fault of the studio under test.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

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

}  // namespace
