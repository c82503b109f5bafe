// The link-function display arithmetic: formulas, mapping, ramp, grid
// steps and the bounded grid lines.

#include <gtest/gtest.h>

#include <cmath>

#include "ui/widgets/facegraph/MvLinkFunctionCurveMath.h"

using namespace KelbruEnt::Mien;

namespace {

TEST(LinkFunctionCurveMath, FormulasForDisplay)
{
    struct Case
    {
        const char* what;
        int32_t type;
        float x;
        float p[4];
        float expected;
    };
    const Case cases[] = {
        {"linear", 1, 0.5f, {2, 0.25f, 0, 1}, 1.25f},
        {"quadratic keeps the sign", 2, -0.5f, {1, 0, 0, 1}, -0.25f},
        {"cubic", 3, -0.5f, {2, 0, 0, 1}, -0.25f},
        {"square root at zero", 4, 0.0f, {1, 0, 0, 1}, 0.0f},
        {"square root", 4, -0.25f, {2, 0, 0, 1}, -1.0f},
        {"negate", 5, 0.3f, {1, 0, 0, 1}, -0.3f},
        {"inverse at zero", 6, 0.0f, {1, 0, 0, 1}, 0.0f},
        {"inverse", 6, 4.0f, {1, 0, 0, 1}, 0.25f},
        {"oneclamp at one", 7, 1.0f, {1, 0, 0, 1}, 1.0f},
        {"oneclamp at two", 7, 2.0f, {1, 0, 0, 1}, 0.5f},
        {"constant", 8, 9.0f, {0.7f, 0, 0, 1}, 0.7f},
        {"corrective", 9, 9.0f, {0.4f, 0, 0, 1}, 0.4f},
        {"clamped linear below", 10, 0.2f, {2, 0.5f, 0.25f, 1}, 0.25f},
        {"clamped linear above", 10, 0.8f, {2, 0.5f, 0.25f, 1}, 0.85f},
        {"clamped linear downward below", 10, 0.2f, {2, 0.5f, 0.25f, 0}, -0.35f},
        {"clamped linear downward above", 10, 0.8f, {2, 0.5f, 0.25f, 0}, 0.25f},
        {"true quadratic", 11, -0.5f, {1, 0, 0, 1}, 0.25f},
        {"custom", 0, 0.5f, {1, 0, 0, 1}, 0.0f},
        {"unknown", 42, 0.5f, {1, 0, 0, 1}, 0.0f},
        {"unregistered", -1, 0.5f, {1, 0, 0, 1}, 0.0f},
    };
    // The row's text is streamed into the failure message, since the loop would otherwise not tell
    // which formula failed.
    for (const Case& c : cases)
        EXPECT_NEAR(MvEvaluateLinkFnForDisplay(c.type, c.x, c.p), c.expected, 1e-6f) << c.what;
}

TEST(LinkFunctionCurveMath, MissingParametersTakeTheDefaultsByPosition)
{
    float p[4];
    // With nothing given the defaults must form the identity line, so the comparison on the next
    // line is exact, without a tolerance.
    MvLinkFnDisplayParameters(nullptr, 0, p);
    EXPECT_EQ(MvEvaluateLinkFnForDisplay(1, 0.3f, p), 0.3f);  // y = x
    const float given[6] = {5, 6, 7, 8, 9, 10};
    // Six values go into an array of four: the surplus must be dropped, not written past p, and
    // p[3] takes the fourth value, 8.
    MvLinkFnDisplayParameters(given, 6, p);
    EXPECT_EQ(p[3], 8.0f);
    MvLinkFnDisplayParameters(given, 1, p);
    EXPECT_EQ(p[0], 5.0f);
    EXPECT_EQ(p[1], 0.0f);
    EXPECT_EQ(p[3], 1.0f);
}

TEST(LinkFunctionCurveMath, MappingOverThePlotAndEmptyRanges)
{
    // The plot covers columns 12 to 211 and rows 12 to 111. X grows to the right: 0.5 lands at 12
    // + 0.5 * 200 = 112. Y grows upwards from the last row: 0 lands at 12 + 100 - 1 = 111 and 1 at
    // 111 - 100 = 11, whereas the inverse reads 1 at row 12, so a round trip in Y shifts by one
    // row.
    const MvRect plot{12, 12, 200, 100};
    EXPECT_EQ(MvGraphXToPixel(0.0f, plot, 0.0f, 1.0f), 12);
    EXPECT_EQ(MvGraphXToPixel(0.5f, plot, 0.0f, 1.0f), 112);
    EXPECT_FLOAT_EQ(MvGraphPixelToX(112, plot, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(MvGraphYToPixel(0.0f, plot, 0.0f, 1.0f), 111);
    EXPECT_EQ(MvGraphYToPixel(1.0f, plot, 0.0f, 1.0f), 11);
    EXPECT_FLOAT_EQ(MvGraphPixelToY(12, plot, 0.0f, 1.0f), 1.0f);
    // Empty ranges map to the first column and the last row, never NaN.
    EXPECT_EQ(MvGraphXToPixel(0.3f, plot, 1.0f, 1.0f), 12);
    EXPECT_EQ(MvGraphYToPixel(0.3f, plot, 1.0f, 1.0f), 111);
    // The quotient of about 1e60 fits neither a float nor an int, so the result must saturate at
    // INT32_MAX.
    EXPECT_EQ(MvGraphXToPixel(1e30f, plot, 0.0f, 1e-30f), INT32_MAX);
}

TEST(LinkFunctionCurveMath, RampRunsFromZeroToTheEndColours)
{
    // The arguments run minimum, value, maximum. A value above 0 blends from zero to hi by its
    // share of the maximum: 0.5 of 1 gives half of (0, 200, 100). A value below 0 blends towards
    // lo by its share of the minimum: -1 of -2 gives half of (100, 0, 0).
    const MvRgbaColour lo(100, 0, 0), zero(0, 0, 0), hi(0, 200, 100);
    EXPECT_EQ(MvRampColour(-1, 0, 1, lo, zero, hi), zero);
    EXPECT_EQ(MvRampColour(-1, 0.5f, 1, lo, zero, hi), MvRgbaColour(0, 100, 50));
    EXPECT_EQ(MvRampColour(-2, -1, 1, lo, zero, hi), MvRgbaColour(50, 0, 0));
    EXPECT_EQ(MvRampColour(-1, 3, 1, lo, zero, hi), hi);     // beyond the range: the end colour
    EXPECT_EQ(MvRampColour(0, 0.5f, 0, lo, zero, hi), hi);   // no room: the end colour, not garbage
    EXPECT_EQ(MvRampColour(0, -0.5f, 1, lo, zero, hi), lo);
}

TEST(LinkFunctionCurveMath, GridStepTable)
{
    struct Case
    {
        float min, max;
        int32_t pixels;
        float step;
        const char* format;
        float first;
    };
    const Case cases[] = {
        {0, 1, 176, 0.5f, "%0.1f", 0},
        {0.37f, 1, 500, 0.1f, "%0.1f", 0.3f},
        {0, 1, 50000, 0.001f, "%0.3f", 0},
        {-1, 1, 101, 1, "%0.0f", -1},
        {-1, 1, 100, 2, "%0.0f", 0},  // 50 is not above 50
        {0, 1000, 100, 500, "%0.0f", 0},
        {1, 0, 100, 1, "none", 1},
        {3000, 3001, 200, 0.5f, "%0.1f", 3000},  // past the 32-bit product
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The starting step and format match no expected row, so a call that leaves either
        // unwritten fails.
        float first = 0, step = 1000;
        std::string format = "%.2f";
        MvChooseGridStep(c.min, c.max, first, step, format, c.pixels);
        EXPECT_FLOAT_EQ(step, c.step);
        EXPECT_EQ(format, c.format);
        EXPECT_NEAR(first, c.first, 1e-4f);
    }
}

TEST(LinkFunctionCurveMath, GridLinesStopBelowMaxPlusStep)
{
    std::string format;
    const std::vector<double> lines = MvGridLineValues(0, 1, 176, format);
    // The lines are 0, 0.5 and 1; the next, 1.5, equals the maximum plus one step and is left out.
    // The assertion ends the test before a short vector is indexed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(MvFormatGridLabel(format, lines[0]), "0.0");
    EXPECT_EQ(MvFormatGridLabel(format, lines[1]), "0.5");
    EXPECT_EQ(MvFormatGridLabel(format, lines[2]), "1.0");
    EXPECT_EQ(MvFormatGridLabel("none", 3.0), "none");
}

TEST(LinkFunctionCurveMath, HugeRangesDrawNoGridInsteadOfMillionsOfLines)
{
    struct Case
    {
        const char* what;
        float min, max;
        int32_t pixels;
    };
    // Near 1e10 neighbouring floats are 1024 apart, so 1e10f + 1.0f equals 1e10f and that range is
    // empty.
    const Case cases[] = {
        {"0 to 1e10 over 200 pixels", 0.0f, 1e10f, 200},
        {"1e10 to 1e10 + 1 (the step no longer advances)", 1e10f, 1e10f + 1.0f, 200},
        {"-1e10 to 1e10", -1e10f, 1e10f, 200},
        {"no pixels", 0.0f, 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string format;
        const std::vector<double> lines = MvGridLineValues(c.min, c.max, c.pixels, format);
        // An upper bound of one line per pixel: an empty grid passes too, and without pixels
        // nothing but an empty grid does.
        EXPECT_LE(lines.size(), static_cast<size_t>(c.pixels > 0 ? c.pixels : 0));
    }
}

}  // namespace
