// Value rows, the value grid's steps and labels, snapping and the layout.

#include <gtest/gtest.h>

#include "CurveEditorTesting.h"
#include "ui/widgets/curveeditor/MvCurveAxes.h"
#include "ui/widgets/curveeditor/MvCurveGrid.h"
#include "ui/widgets/curveeditor/MvCurveLayout.h"

namespace MvTesting {
namespace {

class CurveGridTest : public ::testing::Test
{
protected:
    CurveGridTest() : axes(time), grid(axes) { axes.SetArea(MvRect{0, 27, 400, 300}); }
    PlainTimeAxis time;
    MvCurveAxes axes;
    MvCurveGrid grid;
};

TEST_F(CurveGridTest, ValueToYAndBackOverTheArea)
{
    axes.SetValueRange(-1.0f, 2.0f);
    struct Case
    {
        float value;
        int32_t row;
    };
    for (const Case& c : {Case{2.0f, 27}, Case{-1.0f, 327}, Case{0.5f, 177}, Case{0.0f, 227}, Case{3.0f, -73}})
    {
        EXPECT_EQ(axes.ValueToY(c.value), c.row) << c.value;
        EXPECT_NEAR(axes.YToValue(c.row), c.value, 1e-5f) << c.value;
    }
    // An empty range or a value that is not a number has no row: the top.
    axes.SetValueRange(1.0f, 1.0f);
    EXPECT_EQ(axes.ValueToY(1.0f), 27);
    axes.SetValueRange(0.0f, 1.0f);
    EXPECT_EQ(axes.ValueToY(std::nanf("")), 27);
}

TEST_F(CurveGridTest, StepFactorsRunOneFiveTen)
{
    const double expected[] = {5, 10, 50, 100, 500, 1000, 5000, 10000};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(MvCurveGrid::GetStepFactor(i), expected[i]) << i;
}

TEST_F(CurveGridTest, FirstStepThirtyPixelsApartAndItsLabelFormat)
{
    struct Case
    {
        float height;  // value range over 300 pixels
        float step;
        const char* format;
        const char* firstLabel;
    };
    const Case cases[] = {
        {0.003f, 0.001f, "%3.3f", "0.000"}, // 100000 px per unit: 0.001 is 100 px
        {0.2f, 0.05f, "%3.2f", "0.00"},     // 0.001, 0.005 and 0.01 are too close
        {0.25f, 0.05f, "%3.2f", "0.00"},
        {1.0f, 0.1f, "%3.2f", "0.00"},
        {12.0f, 5.0f, "%3.2f", "0.00"},
        {100000.0f, 10000.0f, "%3.2f", "0.00"},
    };
    for (const Case& c : cases)
    {
        axes.SetValueRange(0.0f, c.height);
        grid.Recalculate();
        EXPECT_NEAR(grid.GetValueStep(), c.step, c.step * 1e-4f) << c.height;
        EXPECT_STREQ(grid.GetLabelFormat(), c.format) << c.height;
        ASSERT_FALSE(grid.GetValueLines().IsEmpty());
        EXPECT_EQ(grid.FormatLabel(grid.GetValueLines()[0]), c.firstLabel) << c.height;
        // Adjacent lines at least 30 pixels apart, all below the maximum.
        if (grid.GetValueLines().Length() > 1)
        {
            EXPECT_GE(axes.ValueToY(grid.GetValueLines()[0]) - axes.ValueToY(grid.GetValueLines()[1]), 29);
        }
        for (float line : grid.GetValueLines())
            EXPECT_LT(line, c.height);
    }
    // A step of 0.005 keeps three decimals.
    axes.SetValueRange(0.0f, 0.03f);  // 10000 px per unit: 0.005 is 50 px
    grid.Recalculate();
    EXPECT_NEAR(grid.GetValueStep(), 0.005f, 1e-7f);
    EXPECT_STREQ(grid.GetLabelFormat(), "%3.3f");
    EXPECT_EQ(grid.FormatLabel(0.005f), "0.005");
}

TEST_F(CurveGridTest, LinesStartAtTheStepBelowTheMinimum)
{
    axes.SetValueRange(-0.27f, 0.63f);
    grid.Recalculate();
    ASSERT_FLOAT_EQ(grid.GetValueStep(), 0.1f);
    EXPECT_NEAR(grid.GetValueLines()[0], -0.3f, 1e-6f);
    EXPECT_NEAR(grid.GetValueLines()[grid.GetValueLines().Length() - 1], 0.6f, 1e-6f);
    EXPECT_EQ(grid.FormatLabel(-0.3f), "-0.30");
}

TEST_F(CurveGridTest, NoValueLinesWithoutHeightRangeOrTimeRange)
{
    struct Case
    {
        int32_t height;
        float min;
        float max;
        float timeMin;
    };
    for (const Case& c : {Case{0, 0.0f, 1.0f, 0.0f}, Case{-50, 0.0f, 1.0f, 0.0f}, Case{300, 1.0f, 1.0f, 0.0f},
                          Case{300, 2.0f, 1.0f, 0.0f}, Case{300, 0.0f, 1.0f, -2147483648.0f}})
    {
        axes.SetArea(MvRect{0, 27, 400, c.height});
        axes.SetValueRange(c.min, c.max);
        time.min = c.timeMin;
        grid.Recalculate();
        EXPECT_TRUE(grid.GetValueLines().IsEmpty()) << c.height << " " << c.min << " " << c.max;
    }
}

TEST_F(CurveGridTest, SnapWithinFourPixels)
{
    // 400 px per second, 300 px per unit.
    axes.SetValueRange(0.0f, 1.0f);
    grid.Recalculate();
    grid.SetCurrentTime(0.55f);
    FakeController controller;
    controller.curves.push_back({"open", {{0.3333f, 0.5f}}});
    controller.curves.push_back({"jaw", {{0.6666f, 0.5f}}, true, true});  // owned by analysis
    struct Case
    {
        float time;
        bool skipCurrent;
        bool keys;
        float expected;
    };
    const Case cases[] = {
        {0.556f, false, false, 0.55f},    // column 222 against 220
        {0.5601f, false, false, 0.5601f}, // column 224: 4 px is too far
        {0.556f, true, false, 0.556f},    // current time skipped; lines 0.5 and 0.6 are far
        {0.335f, true, true, 0.3333f},    // a key comes before the grid line 0.3
        {0.665f, true, true, 0.665f},     // analysis curves give no key times
        {0.302f, true, false, 0.3f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(grid.SnapTime(c.time, c.skipCurrent, c.keys ? &controller : nullptr), c.expected) << c.time;
    // Value lines every 0.1 (30 px): 0.51 is 3 px from 0.5, 0.52 is 6 px.
    EXPECT_FLOAT_EQ(grid.SnapValue(0.51f), 0.5f);
    EXPECT_FLOAT_EQ(grid.SnapValue(0.52f), 0.52f);
}

TEST(CurveLayout, ToolbarPanelAndCurveArea)
{
    const MvCurveLayout hidden = MvCurveLayout::Compute(MvRect{0, 0, 600, 400}, false);
    EXPECT_EQ(hidden.toolbar.height, 27);
    EXPECT_EQ(hidden.smoothingPanel.width, 0);
    EXPECT_EQ(hidden.curveArea.y, 27);
    EXPECT_EQ(hidden.curveArea.height, 373);
    const MvCurveLayout shown = MvCurveLayout::Compute(MvRect{0, 0, 600, 400}, true);
    EXPECT_EQ(shown.smoothingPanel.y, 27);
    EXPECT_EQ(shown.smoothingPanel.height, 115);
    EXPECT_EQ(shown.curveArea.y, 142);
    EXPECT_EQ(shown.curveArea.height, 258);
    // A client of 27 pixels or less is all curve area.
    const MvCurveLayout tiny = MvCurveLayout::Compute(MvRect{0, 0, 600, 27}, false);
    EXPECT_EQ(tiny.curveArea.y, 0);
    EXPECT_EQ(tiny.curveArea.height, 27);
    EXPECT_EQ(tiny.toolbar.height, 27);
}

}  // namespace
}  // namespace MvTesting
