/*
 * Checks the rounding, float comparison and min/max/clamp helpers against fixed values, each test
 * standing alone.
 */
#include "runtime/core/MvNumeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace KelbruEnt::Mien;

TEST(Numeric, RoundToIntHalvesAwayFromZeroAndSaturates)
{
    struct Case { float x; int expected; } cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {0.49f, 0}, {-0.49f, 0}, {0.0f, 0},
        {3.0e9f, 2147483647}, {-3.0e9f, -2147483647 - 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvRoundToInt(c.x), c.expected) << c.x;
}

TEST(Numeric, RealEqualsUsesAStrictEpsilon)
{
    EXPECT_TRUE(MvRealEquals(1.0f, 1.0f));
    EXPECT_TRUE(MvRealEquals(0.0f, 1.0e-8f));
    // The next float above 1.0 is about 1.19e-7 away and must already count as different, while a
    // gap of 1e-8 must not, which pins the tolerance between the two.
    EXPECT_FALSE(MvRealEquals(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_TRUE(MvRealNearlyEquals(1.0f, 1.0009f));
    EXPECT_FALSE(MvRealNearlyEquals(1.0f, 1.001f));
}

TEST(Numeric, MinMaxReturnTheFirstOnTies)
{
    // Ordering ignores tag, so a and b tie and the tag reveals which argument came back.
    struct Tagged
    {
        int value;
        int tag;
        bool operator<(const Tagged& o) const { return value < o.value; }
    };
    Tagged a{1, 1}, b{1, 2};
    EXPECT_EQ(MvMin(a, b).tag, 1);
    EXPECT_EQ(MvMax(a, b).tag, 1);
    EXPECT_EQ(MvMin(3, 2), 2);
    EXPECT_EQ(MvMax(3, 2), 3);
    EXPECT_EQ(MvClamp(5, 0, 4), 4);
    EXPECT_FLOAT_EQ(kMvRadiansToDegrees * kMvDegreesToRadians, 1.0f);
}
