/*
 * Checks the curve smoother in its two stages. Adding a curve resamples it and averages it under a
 * kernel into a work animation, and running the smoother then bakes the work curves into results.
 * The tests read both stages, so an error in the averaging can be told apart from one in the
 * baking.
 */
#include "analysis/synthesis/MvCurveSmoother.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/actor/tests/ActorTesting.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

MvAnimCurve Curve(const char* name, std::initializer_list<std::pair<float, float>> keys)
{
    MvAnimCurve curve;
    curve.SetName(MvName(name));
    for (const auto& k : keys)
        curve.InsertKey(MvAnimKey(k.first, k.second, 0.0f, 0.0f), false);
    return curve;
}

using CurveSmootherTest = ActorFixture;

TEST_F(CurveSmootherTest, ResamplesAt120HzAndAveragesUnderTheKernel)
{
    MvCurveSmoother smoother;
    smoother.AddCurve(Curve("ramp", {{0.0f, 0.0f}, {2.0f, 0.0f}}));
    MvAnimCurve ramp;
    ramp.SetName(MvName("line"));
    ramp.InsertKey(MvAnimKey(0.0f, 0.0f, 0.5f, 0.5f), false);
    ramp.InsertKey(MvAnimKey(2.0f, 1.0f, 0.5f, 0.5f), false);
    smoother.AddCurve(ramp);
    // The name is taken, so this curve must be dropped whole; its value 5 would otherwise upset
    // the checks on the straight line.
    smoother.AddCurve(Curve("line", {{0.0f, 5.0f}}));  // name already there
    smoother.AddCurve(MvAnimCurve());                     // no keys
    const MvAnim& work = smoother.GetWorkAnim();
    ASSERT_EQ(work.GetNumAnimCurves(), 2u);
    const MvAnimCurve& line = work.GetAnimCurve(1);
    // Two seconds at 120 Hz are 240 steps and so 241 keys; one key of slack allows for rounding at
    // the end.
    EXPECT_NEAR(static_cast<float>(line.GetNumKeys()), 241.0f, 1.0f);
    EXPECT_NEAR(line.GetKey(1).GetTime(), 0.008333334f, 1e-6f);
    // A straight line stays straight under a symmetric kernel, away from its ends.
    const int32_t middle = line.FindKey(1.0f);
    // A negative index means no key was found, and the cast below would turn it into a huge
    // position.
    ASSERT_GE(middle, 0);
    EXPECT_NEAR(line.GetKey(static_cast<uint32_t>(middle)).GetValue(), 0.5f, 1e-3f);
    // Near the start the curve holds its first value, which pulls the mean up.
    EXPECT_GT(line.GetKey(0).GetValue(), 0.0f);
}

// A flat curve has the same mean wherever the kernel lies, ends included, so 0.25 has to come out
// as 0.5 at each key.
TEST_F(CurveSmootherTest, GainScalesTheMean)
{
    MvCurveSmoother smoother;
    smoother.Configure(0.25f, 2.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    smoother.AddCurve(Curve("flat", {{0.0f, 0.25f}, {1.0f, 0.25f}}));
    const MvAnimCurve& flat = smoother.GetWorkAnim().GetAnimCurve(0);
    for (uint32_t i = 0; i < flat.GetNumKeys(); ++i)
        ASSERT_NEAR(flat.GetKey(i).GetValue(), 0.5f, 1e-5f);
}

TEST_F(CurveSmootherTest, BakesNegativeCurvesWithoutClamping)
{
    MvCurveSmoother smoother;
    smoother.AddCurve(Curve("neg", {{0.0f, -1.0f}, {0.5f, -2.0f}, {1.0f, -1.0f}}));
    smoother.AddCurve(Curve("pos", {{0.0f, 1.0f}, {1.0f, 1.0f}}));
    smoother.Run();
    ASSERT_EQ(smoother.GetNumResults(), 2u);
    const MvAnimCurve& neg = smoother.GetResult(0);
    EXPECT_TRUE(neg.GetName() == "neg");
    const MvAnimCurve& smoothed = smoother.GetWorkAnim().GetAnimCurve(0);
    // The old range lo - 0.1 lo .. hi + 0.1 hi would cap it near -1.8 .. -0.9.
    for (float t : {0.0f, 0.5f, 1.0f})
        EXPECT_NEAR(neg.Evaluate(t), smoothed.Evaluate(t), 0.02f) << t;
    // The dip must reach below -1.8 after smoothing and baking, which a range cut short at the low
    // end would prevent.
    EXPECT_LT(neg.Evaluate(0.5f), -1.8f);
    EXPECT_NEAR(smoother.GetResult(1).Evaluate(0.5f), 1.0f, 0.01f);
}

TEST_F(CurveSmootherTest, RunWithoutCurvesGivesNoResults)
{
    MvCurveSmoother smoother;
    smoother.Run();
    EXPECT_EQ(smoother.GetNumResults(), 0u);
}

}  // namespace
