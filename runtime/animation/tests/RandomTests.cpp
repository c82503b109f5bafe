/*
 * Pins the random generator to exact sequences and to the number of steps each kind of draw costs.
 * Seeds are fixed, so results repeat on each run, and a change in how many steps a draw takes
 * shifts the values that follow it. The last test checks that the global functions match a local
 * generator with the same seed.
 */
#include "runtime/animation/MvRandomGenerator.h"

#include <gtest/gtest.h>


using namespace KelbruEnt::Mien;

namespace {

// The seed whose next step is 2147483600: its uniform rounds to 1.0.
constexpr int32_t kSeedBeforeUniformOne = 902840901;

}  // namespace

TEST(RandomGenerator, MinimalStandardSequenceFromSeedOne)
{
    MvRandomGenerator random(1);
    EXPECT_EQ(random.Uniform(), static_cast<float>(48271 * 4.656612873077393e-10));
    EXPECT_EQ(random.GetSeed(), 48271);
    random.Uniform();
    // The step is seed * 48271 modulo 2147483647: 48271 * 48271 = 2330089441, less 2147483647,
    // leaves 182605794.
    EXPECT_EQ(random.GetSeed(), 182605794);

    // Seed 0 has to act as seed 1, since a zero state would stay zero under multiplication.
    MvRandomGenerator zero(0);
    MvRandomGenerator one(1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zero.Uniform(), one.Uniform());
}

TEST(RandomGenerator, IntegerDrawsCoverTheRangeAndRoundHalvesAway)
{
    MvRandomGenerator random(12345);
    bool seen[5] = {};
    for (int i = 0; i < 2000; ++i)
    {
        const int32_t value = random.IntInRange(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        // Shifts -2..2 to 0..4; the asserts above keep the index in bounds.
        seen[value + 2] = true;
    }
    for (bool s : seen)
        EXPECT_TRUE(s);

    MvRandomGenerator fixed(777);
    const int32_t before = fixed.GetSeed();
    EXPECT_EQ(fixed.IntInRange(3, 3), 3);
    // Equal bounds still cost a step, so the sequence doesn't depend on the range asked for.
    EXPECT_NE(fixed.GetSeed(), before);

    // A uniform of exactly 1.0 lands on b + 0.5, which rounds away from zero.
    MvRandomGenerator edge(kSeedBeforeUniformOne);
    EXPECT_EQ(edge.IntInRange(3, 3), 4);
    MvRandomGenerator edgeBool(kSeedBeforeUniformOne);
    // The uniform must be strictly below the probability, and 1.0 < 1.0 is false.
    EXPECT_FALSE(edgeBool.Bool(1.0f));
}

TEST(RandomGenerator, RealDrawsAndBooleans)
{
    MvRandomGenerator random(99);
    for (int i = 0; i < 500; ++i)
    {
        // The bounds are passed high first, and the draws must still fall between 1 and 5.
        const float value = random.RealInRange(5.0f, 1.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 5.0f);
        ASSERT_FALSE(random.Bool(0.0f));
    }
}

TEST(RandomGenerator, GaussianPairsShareTheirSteps)
{
    MvRandomGenerator random(2024);
    // Produces two values from its steps, returns one and caches the other for the next call.
    const float first = random.Gaussian(10.0f, 2.0f);
    const int32_t seedAfterPair = random.GetSeed();
    const float second = random.Gaussian(10.0f, 2.0f);
    EXPECT_EQ(random.GetSeed(), seedAfterPair);  // the cached value costs no step
    EXPECT_NE(first, second);

    // Same seed, same sequence; a reseed between the two drops the cache.
    MvRandomGenerator again(2024);
    EXPECT_EQ(again.Gaussian(10.0f, 2.0f), first);
    // With the cache kept, the next draw would return the second value of the old pair instead of
    // the first.
    again.SetSeed(2024);
    EXPECT_EQ(again.Gaussian(10.0f, 2.0f), first);

    MvRandomGenerator bounded(5);
    for (int i = 0; i < 200; ++i)
    {
        const float value = bounded.BoundedGaussian(1.0f, 3.0f, 0.5f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 1.5f);
    }
    // A negative limit yields the mean itself.
    EXPECT_EQ(bounded.BoundedGaussian(1.0f, 3.0f, -1.0f), 1.0f);
}

TEST(RandomGenerator, WeightedIndexFollowsRunningSums)
{
    MvArray<float> zeros;
    for (int i = 0; i < 3; ++i)
        zeros.PushBack(0.0f);
    MvRandomGenerator random(3);
    // The total is 0, so the draw is 0 and already meets the first running sum.
    EXPECT_EQ(random.WeightedIndex(zeros), 0);

    const int32_t before = random.GetSeed();
    EXPECT_EQ(random.WeightedIndex(MvArray<float>()), -1);
    EXPECT_NE(random.GetSeed(), before);  // one step even for an empty list

    MvArray<float> weights;
    weights.PushBack(1.0f);
    weights.PushBack(0.0f);
    weights.PushBack(3.0f);
    // The running sums are 1, 1 and 4. A draw up to 1 stops at index 0 and a larger one at index
    // 2, so the zero weight is never picked. The probe repeats the draw from the same seed to
    // reveal r.
    for (int32_t seed = 1; seed < 40; ++seed)
    {
        MvRandomGenerator probe(seed);
        const float r = probe.RealInRange(0.0f, 4.0f);
        MvRandomGenerator draw(seed);
        EXPECT_EQ(draw.WeightedIndex(weights), r <= 1.0f ? 0 : 2) << "seed " << seed;
    }
}

TEST(RandomGenerator, GlobalInstanceResets)
{
    MvRandomReset(42);
    MvRandomGenerator local(42);
    EXPECT_EQ(MvRandomRealInRange(0.0f, 1.0f), local.RealInRange(0.0f, 1.0f));
    EXPECT_EQ(MvRandomIntInCentredRange(10, 3), local.IntInCentredRange(10, 3));
    // Centre 2 with half-width 1 is the range 1 to 3.
    EXPECT_EQ(MvRandomRealInCentredRange(MvRange(2.0f, 1.0f)), local.RealInRange(1.0f, 3.0f));

    MvRandomGenerator::ResetGlobal();
    EXPECT_EQ(MvRandomGenerator::Global().GetSeed(), 1);
}
