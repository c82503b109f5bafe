// Wheel zoom, pan, zoom box and the fits.

#include <gtest/gtest.h>

#include "CurveEditorTesting.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/widgets/curveeditor/MvCurveViewOperations.h"

namespace MvTesting {
namespace {

class CurveViewTest : public ::testing::Test
{
protected:
    CurveViewTest() : axes(time), grid(axes), view(axes, grid)
    {
        axes.SetArea(MvRect{0, 27, 400, 300});
        axes.SetValueRange(0.0f, 1.0f);
        controller.curves.push_back({"open", {{1.0f, 0.2f}, {3.0f, 0.8f}}});
        view.SetController(&controller);
        view.SetActive(true);
    }
    PlainTimeAxis time;
    MvCurveAxes axes;
    MvCurveGrid grid;
    MvCurveViewOperations view;
    FakeController controller;
};

TEST_F(CurveViewTest, WheelUpThenDownRestoresTheTimeRange)
{
    time.min = 0.5f;
    time.max = 2.5f;
    EXPECT_FALSE(view.OnWheel(120, false, false, false, 100, 50));
    EXPECT_NEAR(time.max - time.min, 2.0f / 1.5f, 1e-5f);
    // The time under the pointer stays put.
    EXPECT_NEAR(axes.XToTime(100), 1.0f, 1e-5f);
    view.OnWheel(-120, false, false, false, 100, 50);
    EXPECT_NEAR(time.min, 0.5f, 1e-5f);
    EXPECT_NEAR(time.max, 2.5f, 1e-5f);
}

TEST_F(CurveViewTest, ShiftWheelZoomsValuesWithinTheirLimits)
{
    EXPECT_TRUE(view.OnWheel(120, true, false, false, 100, 177));  // row 177 is value 0.5
    EXPECT_NEAR(axes.GetValueMax() - axes.GetValueMin(), 1.0f / 1.5f, 1e-5f);
    EXPECT_NEAR(axes.YToValue(177), 0.5f, 1e-5f);
    for (int i = 0; i < 40; ++i)
        view.OnWheel(120, true, false, false, 100, 177);
    EXPECT_NEAR(axes.GetValueMax() - axes.GetValueMin(), 0.01f, 1e-6f);
    for (int i = 0; i < 80; ++i)
        view.OnWheel(-120, true, false, false, 100, 177);
    EXPECT_NEAR(axes.GetValueMax() - axes.GetValueMin(), 100000.0f, 1.0f);
}

TEST_F(CurveViewTest, WheelDoesNothingWithCtrlOrAltOrWhenUnusable)
{
    struct Case
    {
        bool ctrl, alt, valid, active;
    };
    for (const Case& c : {Case{true, false, true, true}, Case{false, true, true, true},
                          Case{false, false, false, true}, Case{false, false, true, false}})
    {
        controller.valid = c.valid;
        view.SetActive(c.active);
        time.sets = 0;
        EXPECT_FALSE(view.OnWheel(120, false, c.ctrl, c.alt, 100, 50));
        EXPECT_EQ(time.sets, 0);
        EXPECT_FLOAT_EQ(axes.GetValueMax(), 1.0f);
    }
}

TEST_F(CurveViewTest, LockedPanWaitsForUnequalOffsetsThenKeepsOneAxis)
{
    // 256 pixels a second and a unit: the offsets are exact.
    axes.SetArea(MvRect{0, 27, 256, 256});
    view.BeginPan(true, 100, 100);
    EXPECT_FALSE(view.PanTo(110, 90));  // diagonal: nothing yet, the start stays
    EXPECT_FLOAT_EQ(time.min, 0.0f);
    EXPECT_EQ(view.GetPanAxis(), 0);
    view.PanTo(130, 85);                // 30 across and 15 up from the start: time wins
    EXPECT_EQ(view.GetPanAxis(), 1);
    EXPECT_FLOAT_EQ(time.min, -30.0f / 256.0f);
    EXPECT_FLOAT_EQ(axes.GetValueMin(), 0.0f);
    view.PanTo(130, 40);                // straight up: still time only
    EXPECT_FLOAT_EQ(time.min, -30.0f / 256.0f);
    EXPECT_FLOAT_EQ(axes.GetValueMin(), 0.0f);
    view.EndPan();
    // Unlocked: a value-only move redraws.
    view.BeginPan(false, 100, 100);
    EXPECT_TRUE(view.PanTo(100, 130));
    EXPECT_FLOAT_EQ(axes.GetValueMin(), 30.0f / 256.0f);
}

TEST_F(CurveViewTest, RefusedTimePanMovesNoValue)
{
    time.refuse = true;
    view.BeginPan(false, 200, 100);
    view.PanTo(220, 130);
    EXPECT_FLOAT_EQ(axes.GetValueMin(), 0.0f);
    EXPECT_FLOAT_EQ(time.min, 0.0f);
}

TEST_F(CurveViewTest, ZoomBoxOfAHorizontalLineIsTenThousandthHigh)
{
    view.ApplyZoomBox(MvCurveBand{0.8, 0.5, 0.2, 0.5});
    EXPECT_FLOAT_EQ(axes.GetValueMin(), 0.5f);
    EXPECT_NEAR(axes.GetValueMax(), 0.5001f, 1e-6f);
    EXPECT_FLOAT_EQ(time.min, 0.2f);
    EXPECT_FLOAT_EQ(time.max, 0.8f);
}

TEST_F(CurveViewTest, FitTimeWidensByATenthOfTheWidenedSpan)
{
    time.limitMin = -10.0f;
    view.FitTime();
    EXPECT_NEAR(time.min, 0.78f, 1e-5f);
    EXPECT_NEAR(time.max, 3.2f, 1e-5f);
    // Clamped to the group's limits.
    time.limitMin = 0.9f;
    time.limitMax = 3.0f;
    view.FitTime();
    EXPECT_FLOAT_EQ(time.min, 0.9f);
    EXPECT_FLOAT_EQ(time.max, 3.0f);
}

TEST_F(CurveViewTest, FitValueOfAFlatCurveAndWithoutAController)
{
    controller.curves[0].keys = {{0.0f, 0.5f}, {1.0f, 0.5f}};
    MvDisplayedCurves displayed;
    displayed.Rebuild(&controller);
    view.FitValue(displayed);
    EXPECT_NEAR(axes.GetValueMin(), 0.4f, 1e-6f);
    EXPECT_NEAR(axes.GetValueMax(), 1.6f, 1e-6f);
    // The sweep moved the evaluation time and put it back.
    EXPECT_GT(controller.evaluations, 40);
    EXPECT_EQ(controller.restores, 1);
    view.SetController(nullptr);
    view.FitValue(displayed);
    EXPECT_FLOAT_EQ(axes.GetValueMin(), 0.0f);
    EXPECT_FLOAT_EQ(axes.GetValueMax(), 1.0f);
}

TEST_F(CurveViewTest, ResetViewTakesTheGroupLimitsAndTheKeyValues)
{
    time.limitMin = -0.1f;
    time.limitMax = 3.1f;
    view.ResetView();
    EXPECT_FLOAT_EQ(time.min, -0.1f);
    EXPECT_FLOAT_EQ(time.max, 3.1f);
    EXPECT_NEAR(axes.GetValueMin(), 0.14f, 1e-6f);
    EXPECT_NEAR(axes.GetValueMax(), 0.86f, 1e-6f);
}

TEST(CurveViewAnimRange, KeysWidenedByFivePercentOrHalfAUnit)
{
    MvSDKStartup(nullptr, 0);
    {
        const auto rangeOf = [](std::initializer_list<float> values, float& min, float& max) {
            MvAnim anim;
            MvAnimCurve curve;
            float t = 0.0f;
            for (float v : values)
                curve.InsertKey(MvAnimKey(t += 0.5f, v, 0.0f, 0.0f));
            anim.AddAnimCurve(curve);
            MvCurveViewOperations::ValueRangeOfAnim(&anim, min, max);
        };
        float min = 0.0f;
        float max = 0.0f;
        rangeOf({2.0f, 2.0f}, min, max);
        EXPECT_FLOAT_EQ(min, 1.5f);
        EXPECT_FLOAT_EQ(max, 2.5f);
        rangeOf({-3.0f, -1.0f}, min, max);
        EXPECT_FLOAT_EQ(min, -3.1f);
        EXPECT_FLOAT_EQ(max, -0.9f);
        MvCurveViewOperations::ValueRangeOfAnim(nullptr, min, max);
        EXPECT_FLOAT_EQ(min, -0.1f);
        EXPECT_FLOAT_EQ(max, 1.1f);
    }
    MvSDKShutdown();
}

}  // namespace
}  // namespace MvTesting
