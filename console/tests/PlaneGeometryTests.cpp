/*
 * Pins the arithmetic of MvVec2 and the argument-order rules of MvMin and MvMax for equal values
 * and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/MvMinMax.h"
#include "console/MvVec2.h"

using namespace KelbruEnt::Mien;

namespace {

TEST(Vec2, SubtractionAndLengths)
{
    EXPECT_EQ(MvVec2().x, 0.0f);
    EXPECT_EQ(MvVec2().y, 0.0f);
    EXPECT_EQ(MvVec2(3, 4).Length(), 5.0f);
    EXPECT_EQ(MvVec2(3, 4).LengthSquared(), 25.0f);
    const MvVec2 difference = MvVec2(5, 3) - MvVec2(2, 1);
    EXPECT_EQ(difference.x, 3.0f);
    EXPECT_EQ(difference.y, 2.0f);
    MvVec2 left(5, 3);
    const MvVec2 right(2, 1);
    MvVec2& result = (left -= right);
    EXPECT_EQ(&result, &left);
    EXPECT_EQ(left.x, 3.0f);
    EXPECT_EQ(left.y, 2.0f);
    EXPECT_EQ(right.x, 2.0f);
    EXPECT_EQ(right.y, 1.0f);
}

TEST(Vec2, SquaresAreRoundedToFloatBeforeTheSum)
{
    // 16777217 is not a float: each square rounds before it is added.
    const MvVec2 v(4097.0f, 1.0f);
    // 4097 squared is 16785409, halfway between two floats, and is stored as 16785408. Adding 1
    // meets the same tie and stays at 16785408, while an exact sum would give 16785410.
    const float xx = 4097.0f * 4097.0f;
    EXPECT_EQ(v.LengthSquared(), xx + 1.0f);
}

TEST(MinMax, TiesGiveTheFirstAndNaNGivesTheSecond)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float a = 2.0f;
    const float b = 2.0f;
    // Equal values cannot show which argument came back, so addresses are compared. That also
    // holds both functions to returning references.
    EXPECT_EQ(&MvMax(a, b), &a);
    EXPECT_EQ(&MvMin(a, b), &a);
    EXPECT_EQ(MvMax(1.0f, 3.0f), 3.0f);
    EXPECT_EQ(MvMin(1.0f, 3.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MvMin(1.0f, nan)));
    EXPECT_EQ(MvMin(nan, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MvMax(1.0f, nan)));
    EXPECT_EQ(MvMax(nan, 1.0f), 1.0f);
}

}  // namespace
