// Colour values: the byte and hue-lightness-saturation constructors agree,
// bytes truncate, greys have the undefined hue, and the clamped lerp.

#include <gtest/gtest.h>

#include <cmath>

#include "ui/controls/MvColour.h"
#include "ui/controls/MvControlNumerics.h"
#include "ui/controls/MvStudioColourText.h"

using namespace KelbruEnt::Mien;

namespace
{

// One colour in both forms. The hue is in degrees, with 361, a value no real hue has, for greys.
struct HlsCase
{
    uint8_t r, g, b;
    float hue, lightness, saturation;
};

class FromBytes : public ::testing::TestWithParam<HlsCase>
{
};

TEST_P(FromBytes, GivesHueLightnessAndSaturation)
{
    const HlsCase c = GetParam();
    const MvColour colour(c.r, c.g, c.b);
    EXPECT_FLOAT_EQ(colour.GetHue(), c.hue);
    EXPECT_FLOAT_EQ(colour.GetLightness(), c.lightness);
    EXPECT_FLOAT_EQ(colour.GetSaturation(), c.saturation);
    // And back: the bytes survive the round trip through hue and lightness.
    const MvColour back(colour.GetHue(), colour.GetLightness(), colour.GetSaturation());
    EXPECT_EQ(back.GetRedByte(), c.r);
    EXPECT_EQ(back.GetGreenByte(), c.g);
    EXPECT_EQ(back.GetBlueByte(), c.b);
}

// Lightness is the mean of the largest and the smallest channel, so pure red gives (1 + 0) / 2 =
// 0.5. Black and white have equal channels and so get the undefined hue and no saturation.
INSTANTIATE_TEST_SUITE_P(Colours, FromBytes,
                         ::testing::Values(HlsCase{0, 0, 0, 361.0f, 0.0f, 0.0f},
                                           HlsCase{255, 255, 255, 361.0f, 1.0f, 0.0f},
                                           HlsCase{255, 0, 0, 0.0f, 0.5f, 1.0f},
                                           HlsCase{0, 255, 0, 120.0f, 0.5f, 1.0f},
                                           HlsCase{0, 0, 255, 240.0f, 0.5f, 1.0f},
                                           // -1 x 60 + 360: the negative hue wraps.
                                           HlsCase{255, 0, 255, 300.0f, 0.5f, 1.0f}));

TEST(Colour, ALighterFaceGreyTruncatesEachChannel)
{
    // The braces pick the byte constructor; the other one takes three floats and would read the
    // numbers as hue, lightness and saturation.
    const MvColour face(uint8_t{56}, uint8_t{56}, uint8_t{56});
    const MvColour lighter(face.GetHue(), face.GetLightness() + 0.05f, face.GetSaturation());
    // 56 / 255 is about 0.2196; with 0.05 added and scaled by 255 it becomes 68.75. Rounding would
    // give 69 and shift the shade.
    EXPECT_EQ(lighter.GetRedByte(), 68);
    EXPECT_EQ(lighter.GetGreenByte(), 68);
    EXPECT_EQ(lighter.GetBlueByte(), 68);
}

TEST(Colour, AGreyHasTheUndefinedHueWhateverHueIsGiven)
{
    const MvColour grey(200.0f, 0.3f, 0.0f);
    // The given 200 is dropped, because without saturation no hue can be seen. Keeping it would
    // make equal greys differ by their hue.
    EXPECT_FLOAT_EQ(grey.GetHue(), 361.0f);
    EXPECT_FLOAT_EQ(grey.GetRed(), 0.3f);
    EXPECT_FLOAT_EQ(grey.GetGreen(), 0.3f);
    EXPECT_FLOAT_EQ(grey.GetBlue(), 0.3f);

    const MvColour red(0.0f, 0.5f, 1.0f);
    EXPECT_EQ(red.GetRedByte(), 255);
    EXPECT_EQ(red.GetGreenByte(), 0);
    EXPECT_EQ(red.GetBlueByte(), 0);
    EXPECT_EQ(MvColour(), MvColour(uint8_t{0}, uint8_t{0}, uint8_t{0}));
}

TEST(Colour, ComponentsWithinAFloatsEpsilonCompareEqual)
{
    // Greys: every component follows the lightness, one float step apart.
    const MvColour a(0.0f, 0.5f, 0.0f);
    // The next float after 0.5 is about 0.00000006 away, half a float's epsilon, while the 0.001
    // of c is far beyond it.
    const MvColour b(0.0f, std::nextafter(0.5f, 1.0f), 0.0f);
    const MvColour c(0.0f, 0.501f, 0.0f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Colour, BytesTruncateAndDoNotRound)
{
    // 0.999 x 255 = 254.745: truncated, not rounded.
    const MvColour nearlyWhite(0.0f, 0.999f, 0.0f);
    EXPECT_EQ(nearlyWhite.GetRedByte(), 254);
}

TEST(ControlNumerics, LerpClampsItsParameterAndClampTestsTheLowerBoundFirst)
{
    EXPECT_FLOAT_EQ(MvControls::MvLerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(MvControls::MvLerp(10.0f, 20.0f, 2.0f), 20.0f);
    // 10 + 0.25 x (20 - 10) = 12.5; the two calls above show that parameters outside 0 to 1 stop
    // at the ends.
    EXPECT_FLOAT_EQ(MvControls::MvLerp(10.0f, 20.0f, 0.25f), 12.5f);
    // Lower 0 above upper -1: negatives give 0, everything else -1.
    EXPECT_EQ(MvControls::MvClamp(0, -5, -1), 0);
    EXPECT_EQ(MvControls::MvClamp(0, 0, -1), -1);
    EXPECT_EQ(MvControls::MvClamp(0, 7, -1), -1);
    EXPECT_EQ(MvControls::MvMax(3u, 9u), 9u);
    // Reading stops at the first character that can't belong to the number, and text that doesn't
    // start with one gives 0.
    EXPECT_DOUBLE_EQ(MvControls::MvAtof("1.5x"), 1.5);
    EXPECT_DOUBLE_EQ(MvControls::MvAtof("abc"), 0.0);
}

}  // namespace

namespace
{

TEST(StudioColourText, ParsesWithItsHueAndFormatsItsBytes)
{
    // The doubled space must not count as an empty channel. Formatting writes single spaces, so
    // the text doesn't come back exactly as typed.
    const MvColour colour = MvParseColourText("255  0 255");
    EXPECT_FLOAT_EQ(colour.GetHue(), 300.0f);
    EXPECT_EQ(MvFormatColourText(colour), "255 0 255");
    // With only two numbers the whole colour is black; the 1 and the 2 are not kept.
    EXPECT_EQ(MvFormatColourText(MvParseColourText("1 2")), "0 0 0");
}

}  // namespace
