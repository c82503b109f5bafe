// The smoothing panel's sliders, presets, window shape, preview, command
// line, layout and mouse.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/animation/MvPhonWordList.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/widgets/curveeditor/MvSmoothingCommand.h"
#include "ui/widgets/curveeditor/MvSmoothingPanelModel.h"
#include "ui/widgets/curveeditor/MvSmoothingPresets.h"
#include "ui/widgets/curveeditor/MvSmoothingPreview.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// Drives the smoothing panel's model without a window, and checks what follows from its slider
// values: the window shape, the preview samples, the command line, the pixel layout and the mouse
// results. The model holds the state that the tests share out: applying a preset or dragging the
// length slider rebuilds the shape at once, while a value written straight into a parameter
// reaches the shape through UpdateWindowShape. Scale and influence are picked up when the preview
// settings or command values are next asked for. Slider rectangles come from Layout, so the tests
// that aim the mouse at a slider call it first.
TEST(SmoothingPanel, NineSlidersWithTheirRangesAndLabels)
{
    const MvSmoothingPanelModel model;
    struct Case
    {
        int32_t slider;
        float value, minimum, maximum;
        bool vertical;
        const char* label;
    };
    const Case cases[] = {
        {SS_P0Value, 0, 0, 1, true, ""},         {SS_P0Slope, 0, -5, 5, true, ""},
        {SS_P1Value, 1, 0, 1, true, ""},         {SS_P1Slope, 0, -5, 5, true, ""},
        {SS_P2Value, 0, 0, 1, true, ""},         {SS_P2Slope, 0, -5, 5, true, ""},
        {SS_WindowLength, 0.25f, 0, 1, false, "window length"},
        {SS_PhonemeInfluence, 0, 0, 0.5f, false, "phon influence"},
        {SS_CurveScale, 1, 0.5f, 2, false, "curve scale"},
    };
    for (const Case& c : cases)
    {
        const MvSmoothingParameter& p = model.Parameter(c.slider);
        EXPECT_FLOAT_EQ(p.value, c.value) << c.slider;
        // The same expected number is checked against value and defaultValue, so a new model must
        // start at the state that a reset returns to.
        EXPECT_FLOAT_EQ(p.defaultValue, c.value) << c.slider;
        EXPECT_FLOAT_EQ(p.minimum, c.minimum) << c.slider;
        EXPECT_FLOAT_EQ(p.maximum, c.maximum) << c.slider;
        EXPECT_EQ(p.vertical, c.vertical) << c.slider;
        EXPECT_EQ(p.label, c.label) << c.slider;
    }
}

TEST(SmoothingPanel, SliderPixelsAndPointsClampToTheLimits)
{
    MvSmoothingParameter vertical(0.0f, -5.0f, 5.0f, true, "");
    vertical.rect = MvRect{10, 20, 21, 101};
    // Pixels run over height - 1 steps, and larger values lie higher up. Value 0 is halfway
    // through -5 to 5, so the row is 20 + 0.5 * 100 = 70.
    EXPECT_EQ(vertical.ValueToPixel(), 70);
    vertical.SetFromPoint(15, 20);
    EXPECT_FLOAT_EQ(vertical.value, 5.0f);
    // Row 500 is far below the slider's last row, 120, so the value stops at the minimum instead
    // of running past it.
    vertical.SetFromPoint(15, 500);
    EXPECT_FLOAT_EQ(vertical.value, -5.0f);
    vertical.Reset();
    EXPECT_FLOAT_EQ(vertical.value, 0.0f);
    MvSmoothingParameter horizontal(1.0f, 0.5f, 2.0f, false, "curve scale");
    horizontal.rect = MvRect{100, 0, 81, 21};
    // Value 1 is a third of the way from 0.5 to 2: 80 steps / 3 = 26.67, and the fraction is
    // dropped, giving 100 + 26 = 126. Rounding to nearest would give 127.
    EXPECT_EQ(horizontal.ValueToPixel(), 126);
    // The last pixel of the slider is 100 + 81 - 1 = 180, so 181 is the first one beyond it and
    // must clamp to the maximum.
    horizontal.SetFromPoint(181, 5);
    EXPECT_FLOAT_EQ(horizontal.value, 2.0f);
    horizontal.SetFromPoint(-40, 5);
    EXPECT_FLOAT_EQ(horizontal.value, 0.5f);
}

TEST(SmoothingPanel, PresetsSetTheShapeAndNeverTheLength)
{
    MvSmoothingPanelModel model;
    // A length that differs from the default of 0.25 shows whether a preset overwrites it. It also
    // puts the window's ends at -0.3 and 0.3, where the shape is sampled below.
    model.Parameter(SS_WindowLength).value = 0.6f;
    for (const MvSmoothingPreset& preset : kMvSmoothingPresets)
    {
        ASSERT_TRUE(model.ApplyPreset(preset.id));
        EXPECT_FLOAT_EQ(model.Parameter(SS_WindowLength).value, 0.6f) << preset.label;
        EXPECT_FLOAT_EQ(model.Parameter(SS_P0Value).value, preset.p0Value) << preset.label;
        EXPECT_FLOAT_EQ(model.Parameter(SS_P2Slope).value, preset.p2Slope) << preset.label;
        EXPECT_FLOAT_EQ(model.Parameter(SS_PhonemeInfluence).value, preset.phonemeInfluence) << preset.label;
        EXPECT_FLOAT_EQ(model.Parameter(SS_CurveScale).value, preset.curveScale) << preset.label;
        // The shape follows at once.
        EXPECT_NEAR(model.GetShape().Evaluate(-0.3f), preset.p0Value, 1e-6f) << preset.label;
        EXPECT_NEAR(model.GetShape().Evaluate(0.0f), preset.p1Value, 1e-6f) << preset.label;
        EXPECT_NEAR(model.GetShape().Evaluate(0.3f), preset.p2Value, 1e-6f) << preset.label;
    }
    // Open then Hamming: influence back to 0, scale back to 1.
    model.ApplyPreset(6138);
    EXPECT_FLOAT_EQ(model.Parameter(SS_PhonemeInfluence).value, 0.1f);
    EXPECT_FLOAT_EQ(model.Parameter(SS_CurveScale).value, 1.15f);
    model.ApplyPreset(6135);
    EXPECT_FLOAT_EQ(model.Parameter(SS_PhonemeInfluence).value, 0.0f);
    EXPECT_FLOAT_EQ(model.Parameter(SS_CurveScale).value, 1.0f);
    // An id that matches no preset is reported by a false return.
    EXPECT_FALSE(model.ApplyPreset(6141));
}

TEST(SmoothingPanel, TriangularShapeIsStraightFlanksZeroOneZero)
{
    MvSmoothingPanelModel model;
    model.ApplyPreset(6137);
    const MvSmoothingWindowShape& shape = model.GetShape();
    // Window 0.25: the ends at -0.125 and 0.125.
    struct Case
    {
        float x, w;
    };
    // The flanks are straight lines between the ends and the centre. For example, 0.03125 is a
    // quarter of the way from 0 to 0.125, so the weight has dropped from 1 to 0.75.
    for (const Case& c : {Case{-0.125f, 0.0f}, Case{-0.0625f, 0.5f}, Case{0.0f, 1.0f}, Case{0.03125f, 0.75f},
                          Case{0.125f, 0.0f}})
        EXPECT_NEAR(shape.Evaluate(c.x), c.w, 1e-6f) << c.x;
}

// With length 0 both ends fall on the centre, so interpolating between them would divide by a zero
// time span. The expected weight is then 1 at every sampled offset, on either side of the centre
// as well as on it.
TEST(SmoothingPanel, WindowOfLengthZeroHasNoNumbersThatAreNotNumbers)
{
    MvSmoothingPanelModel model;
    model.ApplyPreset(6137);
    model.Parameter(SS_WindowLength).value = 0.0f;
    // Writing the parameter directly leaves the shape as it was; this call rebuilds it from the
    // new length.
    model.UpdateWindowShape();
    for (float x : {-0.1f, 0.0f, 0.1f})
        EXPECT_FLOAT_EQ(model.GetShape().Evaluate(x), 1.0f) << x;
}

class SmoothingPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override { model.ApplyPreset(6136); }  // rectangular: a moving average
    // Runs the preview with the model's state at the time of the call, so a test can change a
    // parameter and call again to see the effect. Without anchors there is no lip closure to pull
    // the curve down.
    std::vector<MvSmoothingPreviewPoint> Preview(const std::function<float(float)>& curve,
                                                 const std::vector<float>& anchors = {})
    {
        std::vector<MvSmoothingPreviewPoint> points;
        MvSmoothingPreview::Compute(curve, model.GetShape(), model.PreviewSettings(visibleMin, visibleMax), anchors,
                                    points);
        return points;
    }
    // Finds the sample nearest to t. Samples are 1/120 s, about 0.0083 s, apart, and the 0.004 s
    // tolerance is just under half of that, so no more than one sample can match. Pass times that
    // lie on the 1/120 s grid; a time midway between two samples finds none, which fails the test
    // and returns 0.
    static float ValueAt(const std::vector<MvSmoothingPreviewPoint>& points, float t)
    {
        for (const MvSmoothingPreviewPoint& p : points)
            if (std::fabs(p.time - t) < 0.004f)
                return p.value;
        ADD_FAILURE() << "no sample at " << t;
        return 0.0f;
    }
    MvSmoothingPanelModel model;
    float visibleMin = 0.0f;
    float visibleMax = 2.0f;
};

TEST_F(SmoothingPreviewTest, SamplesAHundredAndTwentyASecondOverTheVisibleRange)
{
    const auto points = Preview([](float) { return 0.5f; });
    // Two seconds at 120 a second are 240 steps, plus one sample to close the range. This is an
    // ASSERT because front() and back() below need a list that isn't empty.
    ASSERT_EQ(points.size(), 241u);
    EXPECT_FLOAT_EQ(points.front().time, 0.0f);
    EXPECT_NEAR(points.back().time, 2.0f, 1e-4f);
    for (const MvSmoothingPreviewPoint& p : points)
        EXPECT_NEAR(p.value, 0.5f, 1e-5f);
}

TEST_F(SmoothingPreviewTest, AStepIsAveragedAndScaled)
{
    const auto step = [](float t) { return t < 1.0f ? 0.0f : 1.0f; };
    auto points = Preview(step);
    EXPECT_NEAR(ValueAt(points, 0.5f), 0.0f, 1e-6f);
    // The window reaches 0.125 s to each side, so at the jump half of it sees 0 and half sees 1.
    // The wide tolerance allows for the sample on the jump itself, which counts to one side. At
    // 0.5 and 1.5 the window doesn't touch the jump.
    EXPECT_NEAR(ValueAt(points, 1.0f), 0.5f, 0.05f);
    EXPECT_NEAR(ValueAt(points, 1.5f), 1.0f, 1e-6f);
    model.Parameter(SS_CurveScale).value = 2.0f;
    points = Preview(step);
    EXPECT_NEAR(ValueAt(points, 1.5f), 2.0f, 1e-5f);
}

TEST_F(SmoothingPreviewTest, ALipClosurePullsThePreviewToZero)
{
    model.Parameter(SS_PhonemeInfluence).value = 0.1f;
    // A "P" starting at 1.06 s: its anchor is 1.0 s.
    const auto points = Preview([](float) { return 0.8f; }, {1.0f});
    // The influence of 0.1 s is the reach to each side of the anchor. The factor is 0 on the
    // anchor and 1 from 0.1 s away; at 0.95 the distance is half the reach, so 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(ValueAt(points, 1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ValueAt(points, 0.95f), 0.4f, 1e-5f);  // halfway: smoothstep 0.5
    EXPECT_NEAR(ValueAt(points, 0.9f), 0.8f, 1e-5f);
    EXPECT_NEAR(ValueAt(points, 1.1f), 0.8f, 1e-5f);
    EXPECT_NEAR(ValueAt(points, 0.5f), 0.8f, 1e-5f);
}

TEST_F(SmoothingPreviewTest, OnlyVisibleFadesInOverTheFirstFifthOfASecond)
{
    // Scale 2 makes the smoothed curve 1.0 against an original of 0.5, so the blend can be read
    // off: halfway through a 0.2 s fade it is 0.5 + 0.5 * (1.0 - 0.5) = 0.75. The same fade runs
    // backwards at the end of the range, so the result meets the untouched curve at both edges.
    model.SetOnlyVisible(true);
    model.Parameter(SS_CurveScale).value = 2.0f;
    const auto points = Preview([](float) { return 0.5f; });
    EXPECT_NEAR(ValueAt(points, 0.0f), 0.5f, 1e-6f);  // the curve itself
    EXPECT_NEAR(ValueAt(points, 0.1f), 0.75f, 1e-5f);  // halfway into the fade
    EXPECT_NEAR(ValueAt(points, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(ValueAt(points, 1.9f), 0.75f, 1e-5f);
    EXPECT_NEAR(points.back().value, 0.5f, 1e-5f);
}

// A weighted average divides by the sum of its weights, which can't be done when that sum is 0.
// The preview must fall back to the input curve, sample by sample.
TEST_F(SmoothingPreviewTest, ZeroWeightsOrAZeroWindowShowTheCurveItself)
{
    const auto wave = [](float t) { return std::sin(t * 7.0f); };
    model.ApplyPreset(6137);
    model.Parameter(SS_WindowLength).value = 0.0f;
    model.UpdateWindowShape();
    auto points = Preview(wave);
    for (const MvSmoothingPreviewPoint& p : points)
        ASSERT_FLOAT_EQ(p.value, wave(p.time));
    // All three shape values 0 with flat slopes: every weight is 0.
    model.ApplyPreset(6136);
    for (int32_t s : {SS_P0Value, SS_P1Value, SS_P2Value})
        model.Parameter(s).value = 0.0f;
    model.UpdateWindowShape();
    points = Preview(wave);
    for (const MvSmoothingPreviewPoint& p : points)
        ASSERT_FLOAT_EQ(p.value, wave(p.time));
}

TEST(SmoothingPreviewAnchors, LipAndTeethPhonemesOnly)
{
    MvSDKStartup(nullptr, 0);
    {
        MvPhonWordList list;
        list.AppendPhoneme(PHONEME_P, 1.06f, 1.1f);
        list.AppendPhoneme(PHONEME_AA, 1.1f, 1.2f);
        list.AppendPhoneme(PHONEME_V, 1.2f, 1.3f);
        list.AppendPhoneme(PHONEME_M, 1.3f, 1.4f);
        const std::vector<float> anchors = MvSmoothingPreview::Anchors(&list);
        ASSERT_EQ(anchors.size(), 3u);
        // Each anchor lies before the phoneme's start: 0.06 s for P and M, 0.05 s for V, so 1.2
        // becomes 1.15. AA is neither a lip nor a teeth sound and adds no anchor.
        EXPECT_NEAR(anchors[0], 1.0f, 1e-6f);
        EXPECT_NEAR(anchors[1], 1.15f, 1e-6f);
        EXPECT_NEAR(anchors[2], 1.24f, 1e-6f);
        EXPECT_TRUE(MvSmoothingPreview::Anchors(nullptr).empty());
    }
    MvSDKShutdown();
}

TEST(SmoothingCommand, ScaleInfluenceAndRangeOnlyWhenNeeded)
{
    MvSmoothingPanelModel model;
    const std::string base =
        "smooth -animpath \"Default/talk\" -curves \"open|jaw\" -p0val 0.000000 -p0slope 0.000000 -p1val 1.000000 "
        "-p1slope 0.000000 -p2val 0.000000 -p2slope 0.000000 -length 0.250000";
    // Captures the model by reference, so each call builds the command from the current sliders.
    // The range 0.5 to 1.5 is passed every time but shows up in the text only while "only visible"
    // is on.
    const auto command = [&]() {
        return MvBuildSmoothingCommand("Default", "talk", {"open", "jaw"}, model.CommandValues(0.5f, 1.5f));
    };
    EXPECT_EQ(command(), base);
    model.ApplyPreset(6138);  // Open: influence 0.1, scale 1.15
    model.ApplyPreset(6136);  // Rectangular: both back
    model.Parameter(SS_CurveScale).value = 1.5f;
    model.Parameter(SS_PhonemeInfluence).value = 0.2f;
    model.SetOnlyVisible(true);
    std::string rectangular = base;
    for (const char* arg : {"-p0val ", "-p1val ", "-p2val "})
    {
        // Points just past the argument's trailing space, at its number. Numbers are printed with
        // six decimals, so "0.000000" is 8 characters and is replaced by text of the same length.
        const size_t at = rectangular.find(arg) + std::string(arg).size();
        rectangular.replace(at, 8, "1.000000");
    }
    EXPECT_EQ(command(), rectangular + " -scale 1.500000 -piduration 0.200000 -mintime 0.500000 -maxtime 1.500000");
    // Right-clicking the curve-scale slider puts it back to 1: no -scale.
    model.Layout(MvRect{0, 27, 900, 115});
    const MvRect& scale = model.Parameter(SS_CurveScale).rect;
    const MvSmoothingMouseResult result =
        model.HandleMouse(MvSmoothingMouse::RightUp, scale.x + 3, scale.y + 3, false);
    EXPECT_TRUE(result.handled);
    EXPECT_TRUE(result.redraw);
    EXPECT_FLOAT_EQ(model.Parameter(SS_CurveScale).value, 1.0f);
    model.Parameter(SS_PhonemeInfluence).value = 0.0f;
    model.SetOnlyVisible(false);
    // With scale 1, influence 0 and the range switched off, all the optional arguments disappear
    // again and the shape arguments stay.
    EXPECT_EQ(command(), rectangular);
}

TEST(SmoothingCommand, NamesACommandLineCannotCarryAreRefused)
{
    const MvSmoothingCommandValues values;
    // A quote would end the quoted argument early, and a semicolon is refused even on its own, as
    // the second call shows. One bad curve name is enough to make the whole command empty.
    EXPECT_EQ(MvBuildSmoothingCommand("Default", "talk\"; quit", {"open"}, values), "");
    EXPECT_EQ(MvBuildSmoothingCommand("Default", "talk", {"open", "ja;w"}, values), "");
}

TEST(SmoothingPanelLayout, PlotSlidersGroupsAndButtons)
{
    MvSmoothingPanelModel model;
    model.Layout(MvRect{0, 27, 900, 115});
    const MvSmoothingPanelLayout& l = model.GetLayout();
    EXPECT_EQ(l.plot.x, 31);
    EXPECT_EQ(l.plot.y, 48);
    EXPECT_EQ(l.plot.width, 200);
    EXPECT_EQ(l.plot.height, 69);
    EXPECT_EQ(model.PlotRow(1.25f), 48);
    EXPECT_EQ(model.PlotRow(-0.25f), 117);
    // The plot shows 1.5 units over 69 rows, 46 rows a unit. Zero is 1.25 units below the top: 48
    // + 57.5, cut to 105.
    EXPECT_EQ(model.PlotRow(0.0f), 105);
    const MvRect& length = model.Parameter(SS_WindowLength).rect;
    EXPECT_EQ(length.y, 117);
    EXPECT_EQ(length.height, 15);
    EXPECT_EQ(model.Parameter(SS_P0Value).rect.x, 20);
    EXPECT_EQ(model.Parameter(SS_P0Slope).rect.x, 45);
    EXPECT_EQ(model.Parameter(SS_P1Value).rect.x, 120);
    EXPECT_EQ(model.Parameter(SS_P1Slope).rect.x, 94);
    EXPECT_EQ(model.Parameter(SS_P2Value).rect.x, 219);
    EXPECT_EQ(model.Parameter(SS_P2Slope).rect.x, 193);
    // The function group holds the p0 slider, the length slider and the p2 slider.
    EXPECT_EQ(l.functionGroup.x, 15);
    // Adding the width and taking off 1 gives the last pixel inside a rectangle, which is how the
    // gaps between groups are counted here.
    EXPECT_EQ(l.functionGroup.x + l.functionGroup.width - 1, 244);
    EXPECT_EQ(l.functionGroup.y, 48 - 17);
    EXPECT_EQ(model.Parameter(SS_PhonemeInfluence).rect.x, 259);
    EXPECT_EQ(l.optionsGroup.height, l.functionGroup.height);
    EXPECT_EQ(l.presets[0].x, l.optionsGroup.x + l.optionsGroup.width - 1 + 15);
    EXPECT_EQ(l.presets[2].y, 48 + 60);
    // The fourth preset starts a second column, 85 pixels to the right and back at the plot's top
    // row.
    EXPECT_EQ(l.presets[3].x, l.presets[0].x + 85);
    EXPECT_EQ(l.presets[3].y, 48);
    EXPECT_EQ(l.cancel.x, l.ok.x + 80 - 1 + 5);
    // Everything inside the panel's 115 rows.
    for (const MvRect& r : {l.functionGroup, l.optionsGroup, l.presetsGroup, l.ok, l.onlyVisible})
    {
        EXPECT_GE(r.y, 27);
        EXPECT_LE(r.y + r.height, 27 + 115);
    }
}

TEST(SmoothingPanelMouse, DragASliderAndSwallowPressesOnTheBackground)
{
    MvSmoothingPanelModel model;
    model.Layout(MvRect{0, 27, 900, 115});
    // The background: handled, no slider, no capture.
    MvSmoothingMouseResult result = model.HandleMouse(MvSmoothingMouse::LeftDown, 600, 40, false);
    EXPECT_TRUE(result.handled);
    EXPECT_FALSE(result.capture);
    EXPECT_EQ(model.GetDraggedSlider(), -1);
    // Outside the panel: not the panel's.
    EXPECT_FALSE(model.HandleMouse(MvSmoothingMouse::LeftDown, 600, 200, false).handled);
    // The window length: press, drag to the right end, release.
    const MvRect length = model.Parameter(SS_WindowLength).rect;
    result = model.HandleMouse(MvSmoothingMouse::LeftDown, length.x + 10, length.y + 5, false);
    EXPECT_TRUE(result.capture);
    EXPECT_EQ(model.GetDraggedSlider(), SS_WindowLength);
    // The point is outside both the slider and the panel, yet the drag still moves the slider that
    // was pressed. Its value stops at the right end.
    result = model.HandleMouse(MvSmoothingMouse::Drag, length.x + length.width + 50, 400, true);
    EXPECT_TRUE(result.redraw);
    EXPECT_FLOAT_EQ(model.Parameter(SS_WindowLength).value, 1.0f);
    // The drag rebuilds the shape too: the last key sits at half the length, 1.0 / 2 = 0.5.
    EXPECT_NEAR(model.GetShape().GetKey(2).time, 0.5f, 1e-6f);
    // The release ends the drag wherever the mouse is, here outside the panel.
    result = model.HandleMouse(MvSmoothingMouse::LeftUp, 0, 0, true);
    EXPECT_TRUE(result.release);
    EXPECT_EQ(model.GetDraggedSlider(), -1);
    // A right release elsewhere is not the panel's.
    EXPECT_FALSE(model.HandleMouse(MvSmoothingMouse::RightUp, 600, 200, false).handled);
}

}  // namespace
}  // namespace MvTesting
