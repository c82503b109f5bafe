// Visual Mapping mode as the main window shows it: the phoneme choice and
// its arrow stay inside the window at its default width, and a wider window
// gives it its own 160 pixels, no more.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvStudioTask;

class VisualMappingTask : public MvStudioTask
{
};

TEST_F(VisualMappingTask, ThePhonemeChoiceStaysInsideTheMainWindow)
{
    Choose("wx.FindWindowById(6315)", "Visual Mapping");
    ASSERT_TRUE(WaitForPython("wx.FindWindowById(6325).IsShownOnScreen()", "True")) << last;
    struct Case
    {
        int width;
    };
    int previous = 0;
    for (const Case& c : {Case{1024}, Case{1400}, Case{1024}})
    {
        SCOPED_TRACE(c.width);
        studio.Python("main.SetSize((" + std::to_string(c.width) + ", 768))");
        ASSERT_TRUE(WaitForPython("main.GetSize().width", std::to_string(c.width))) << last;
        const MvScreenRect window = studio.ScreenRect("main");
        const MvScreenRect choice = studio.ScreenRect("wx.FindWindowById(6325)");
        ASSERT_FALSE(choice.Empty());
        // The arrow is drawn 12 pixels left of the right edge.
        EXPECT_LE(choice.x + choice.width, window.x + window.width) << "the arrow is off the window";
        if (c.width == 1400)
        {
            EXPECT_GT(choice.width, previous) << "a wider window gives the rows more room";
            EXPECT_EQ(choice.width, 160) << "the choice grew past its own width";
        }
        previous = choice.width;
    }
    // Its list still opens with every row.
    EXPECT_EQ(studio.Python("wx.FindWindowById(6325).GetCount()"), "64");
}

}  // namespace
