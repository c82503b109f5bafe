// The themed slider without a window: conversions, the anchor and the
// bar's colour law, the drag's clamping and events, and what a range of 0
// or a client narrower than the margins does (thumb at the start, no
// event, nothing divided by zero).

#include <gtest/gtest.h>

#include "ui/controls/MvSliderState.h"

using namespace KelbruEnt::Mien;

namespace
{

using M = MvSliderMouse;
constexpr int kWidth = 104;  // 100 usable pixels

MvGridValueColours Colours()
{
    MvGridValueColours colours;
    colours.minimum = wxColour(0, 0, 200);
    colours.zero = wxColour(100, 100, 100);
    colours.maximum = wxColour(200, 0, 0);
    colours.overlay = wxColour(255, 255, 255);
    return colours;
}

struct AnchorCase
{
    const char* name;
    int minimum;
    int maximum;
    int anchor;
};

class SliderAnchor : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(SliderAnchor, GrowsFromZeroWhenTheRangeHoldsIt)
{
    const AnchorCase c = GetParam();
    EXPECT_EQ(MvSliderState(0, c.minimum, c.maximum).AnchorValue(), c.anchor);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SliderAnchor,
                         ::testing::Values(AnchorCase{"AroundZero", -10, 10, 0}, AnchorCase{"Positive", 20, 50, 20},
                                           AnchorCase{"Negative", -50, -20, -20}, AnchorCase{"FromZero", 0, 100, 0},
                                           AnchorCase{"FromOne", 1, 100, 1}),
                         [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST(SliderState, ConversionsTruncateTowardsZero)
{
    const MvSliderState slider(0, -10, 10);
    EXPECT_EQ(slider.ValueToX(-10, kWidth), 2);
    EXPECT_EQ(slider.ValueToX(0, kWidth), 52);
    EXPECT_EQ(slider.ValueToX(10, kWidth), 102);
    EXPECT_EQ(slider.XToValue(52, kWidth), 0);
    EXPECT_EQ(slider.XToValue(78, kWidth), 5);
    EXPECT_EQ(slider.XToValue(0, kWidth), -10);
}

TEST(SliderState, TheBarColourBlendsFromTheZeroColour)
{
    MvSliderState slider(5, -10, 10);
    EXPECT_EQ(slider.BarColour(Colours()), wxColour(150, 50, 50)) << "halfway to the maximum colour";
    slider.SetValue(-10);
    EXPECT_EQ(slider.BarColour(Colours()), wxColour(0, 0, 200));
    slider.SetValue(0);
    EXPECT_EQ(slider.BarColour(Colours()), wxColour(100, 100, 100));
    slider.SetValue(40);  // stored unclamped
    EXPECT_EQ(slider.GetValue(), 40);
    EXPECT_EQ(slider.BarColour(Colours()), wxColour(200, 0, 0)) << "no wrap past the maximum colour";
    MvSliderState zeroMaximum(5, -10, 0);
    EXPECT_EQ(zeroMaximum.BarColour(Colours()), wxColour(200, 0, 0)) << "nothing divided by zero";
}

TEST(SliderState, DraggingClampsAndSendsOnEveryEventWhileHeld)
{
    MvSliderState slider(0, -10, 10);
    const MvSliderReaction down = slider.OnMouse(M::LeftDown, 78, true, false, kWidth);
    EXPECT_TRUE(down.capture);
    EXPECT_TRUE(down.send);
    EXPECT_EQ(down.value, 5);
    const MvSliderReaction again = slider.OnMouse(M::Other, 78, true, true, kWidth);
    EXPECT_TRUE(again.send) << "the same value is sent again";
    EXPECT_EQ(slider.OnMouse(M::Other, 500, true, true, kWidth).value, 10);
    EXPECT_EQ(slider.OnMouse(M::Other, -500, true, true, kWidth).value, -10);
    const MvSliderReaction up = slider.OnMouse(M::LeftUp, 30, false, true, kWidth);
    EXPECT_TRUE(up.release);
    EXPECT_FALSE(up.send);
    EXPECT_FALSE(slider.OnMouse(M::Other, 30, false, false, kWidth).send) << "motion without the button";
}

struct NothingCase
{
    const char* name;
    int minimum;
    int maximum;
    int width;
};

class SliderNothingToConvert : public ::testing::TestWithParam<NothingCase>
{
};

TEST_P(SliderNothingToConvert, ThumbAtTheStartAndNoEvent)
{
    const NothingCase c = GetParam();
    MvSliderState slider(7, c.minimum, c.maximum);
    EXPECT_FALSE(slider.CanConvert(c.width));
    EXPECT_EQ(slider.ValueToX(7, c.width), 2);
    EXPECT_EQ(slider.XToValue(50, c.width), c.minimum);
    EXPECT_FALSE(slider.OnMouse(M::LeftDown, 50, true, false, c.width).send);
    EXPECT_EQ(slider.GetValue(), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderNothingToConvert,
                         ::testing::Values(NothingCase{"RangeZero", 5, 5, kWidth},
                                           NothingCase{"NarrowerThanTheMargins", 0, 100, 3},
                                           NothingCase{"JustTheMargins", 0, 100, 4}),
                         [](const ::testing::TestParamInfo<NothingCase>& info) { return std::string(info.param.name); });

}  // namespace
