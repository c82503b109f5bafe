// The colour routines of the drawing helpers and the float grid's value
// colours, without a window.

#include <gtest/gtest.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvGridCellFloatRenderer.h"

using namespace KelbruEnt::Mien;

namespace
{

// Compares computed colours with worked-out numbers. Two parameterised suites take their cases
// from the tables below, one for stepping a colour and one for filling a grid cell, and a plain
// test covers the blend of a single channel.
struct StepCase
{
    int step;
    unsigned char r, g, b;
};

class StepColour : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(StepColour, MovesTowardsBlackOrWhite)
{
    const StepCase c = GetParam();
    const wxColour stepped = MvStepColour(wxColour(100, 50, 201), c.step);
    EXPECT_EQ(stepped.Red(), c.r);
    EXPECT_EQ(stepped.Green(), c.g);
    EXPECT_EQ(stepped.Blue(), c.b);
}

// Below 100 a channel is scaled down: at 50, 201 becomes 100.5, cut to 100. Above 100 it moves
// towards 255: at 150, 100 becomes 100 + 155 * 0.5 = 177.5, cut to 177. Steps outside 0 to 200 act
// like the nearest end.
INSTANTIATE_TEST_SUITE_P(Steps, StepColour,
                         ::testing::Values(StepCase{100, 100, 50, 201}, StepCase{50, 50, 25, 100},
                                           StepCase{150, 177, 152, 228}, StepCase{0, 0, 0, 0},
                                           StepCase{-20, 0, 0, 0}, StepCase{200, 255, 255, 255},
                                           StepCase{250, 255, 255, 255}));

TEST(DrawingHelpers, BlendIsClampedToAByte)
{
    EXPECT_DOUBLE_EQ(MvBlendColourChannel(200, 100, 0.5), 150.0);
    // The blend is 100 + (200 - 100) * 3 = 400 before the limit; the next one is 100 + (0 - 100) *
    // 3 = -200.
    EXPECT_DOUBLE_EQ(MvBlendColourChannel(200, 100, 3.0), 255.0);
    EXPECT_DOUBLE_EQ(MvBlendColourChannel(0, 100, 3.0), 0.0);
}

struct FillCase
{
    // Becomes part of the test's name, so it has to be unique and without spaces or punctuation.
    const char* name;
    double value;
    bool selected;
    unsigned char r, g, b;
};

class GridValueFill : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(GridValueFill, ColoursTheValueBetweenMinimumZeroAndMaximum)
{
    const FillCase c = GetParam();
    // The selection colour (1, 2, 3) matches no value colour, so its use is plain to see. Only a
    // selected zero takes it.
    const wxColour fill =
        MvGridCellFloatRenderer::ValueFill(c.value, c.selected, wxColour(1, 2, 3), MvGridValueColours::FromOptions());
    EXPECT_EQ(fill.Red(), c.r);
    EXPECT_EQ(fill.Green(), c.g);
    EXPECT_EQ(fill.Blue(), c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GridValueFill,
    ::testing::Values(FillCase{"AboveOneIsTheMaximum", 2.5, false, 111, 153, 204},
                      FillCase{"BelowMinusOneIsTheMinimum", -7.0, false, 118, 65, 111},
                      FillCase{"ZeroIsTheZeroColour", 0.0, false, 27, 27, 27},
                      // 27 + (111 - 27) * 0.5 = 69, 27 + 126 * 0.5 = 90, 27 + 177 * 0.5 = 115.5
                      FillCase{"HalfWayUp", 0.5, false, 69, 90, 115},
                      FillCase{"SelectedZeroIsTheSelection", 0.0, true, 1, 2, 3},
                      FillCase{"SelectedValueKeepsItsColour", 1.0, true, 111, 153, 204}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

}  // namespace
