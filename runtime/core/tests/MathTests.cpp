/*
 * Checks quaternion products and normalising, the blending of two transforms by weight, and the
 * rescaling of a vector. The tests share no state; rotations for the blend come from AxisAngle.
 */
#include "runtime/core/MvQuat.h"
#include "runtime/core/MvTransform.h"
#include "runtime/core/MvVec3.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace KelbruEnt::Mien;

namespace {

// The axis must have unit length and the angle is in radians; the scalar part comes first. An
// angle of 1 about z gives w = cos 0.5, about 0.878, and z = sin 0.5, about 0.479.
MvQuat AxisAngle(float x, float y, float z, float angle)
{
    const float s = std::sin(angle * 0.5f);
    return MvQuat(std::cos(angle * 0.5f), x * s, y * s, z * s);
}

}  // namespace

TEST(Quaternion, HamiltonProductAndNormalising)
{
    const MvQuat i(0, 1, 0, 0), j(0, 0, 1, 0), k(0, 0, 0, 1);
    EXPECT_EQ(i * j, k);
    // Swapping the factors flips the sign, so the order of a product matters.
    EXPECT_EQ(j * i, MvQuat(0, 0, 0, -1));
    EXPECT_EQ(i * i, MvQuat(-1, 0, 0, 0));
    MvQuat q(0, 0, 0, 2);
    q.Normalize();
    EXPECT_EQ(q, MvQuat(0, 0, 0, 1));
    MvQuat nearlyUnit(1.0f + 2e-8f, 0, 0, 0);
    nearlyUnit.Normalize();
    EXPECT_EQ(nearlyUnit.w, 1.0f + 2e-8f);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Inputs without a usable length become the identity. In the last one each component is
    // finite, but its square overflows a float.
    for (MvQuat bad : {MvQuat(0, 0, 0, 0), MvQuat(nan, 0, 0, 0), MvQuat(0, inf, 0, 0), MvQuat(3e38f, 3e38f, 0, 0)})
    {
        bad.Normalize();
        EXPECT_EQ(bad, MvQuat(1, 0, 0, 0));
    }
}

TEST(Transform, BlendEndsAreTheInputsAndTheMiddleIsNormalised)
{
    const MvTransform a(MvVec3(0, 0, 0), MvQuat(), MvVec3(1, 1, 1));
    const MvTransform b(MvVec3(2, 4, 6), AxisAngle(0, 0, 1, 1.0f), MvVec3(3, 3, 3));
    EXPECT_EQ(MvBlendTransform(a, MvWeightedTransform(b, 0.0f)), a);
    // Weights outside 0 to 1 act like the nearer end; nothing is extrapolated.
    EXPECT_EQ(MvBlendTransform(a, MvWeightedTransform(b, -1.0f)), a);
    EXPECT_EQ(MvBlendTransform(a, MvWeightedTransform(b, 1.0f)), b);
    EXPECT_EQ(MvBlendTransform(a, MvWeightedTransform(b, 2.0f)), b);
    const MvTransform half = MvBlendTransform(a, MvWeightedTransform(b, 0.5f));
    EXPECT_EQ(half.position, MvVec3(1, 2, 3));
    EXPECT_EQ(half.scale, MvVec3(2, 2, 2));
    EXPECT_NEAR(half.rotation.LengthSquared(), 1.0f, 1e-6f);
    // Halfway to a turn of 1 radian is 0.5 radian, so z is sin 0.25, about 0.247.
    EXPECT_NEAR(half.rotation.z, AxisAngle(0, 0, 1, 0.5f).z, 1e-6f);
    // The shorter way round: a rotation and its negation blend alike.
    const MvTransform negated(b.position, b.rotation * -1.0f, b.scale);
    const MvTransform other = MvBlendTransform(a, MvWeightedTransform(negated, 0.5f));
    // A quaternion and its negation are the same rotation, so either sign of the dot product is
    // accepted.
    EXPECT_NEAR(std::fabs(other.rotation.Dot(half.rotation)), 1.0f, 1e-6f);
}

TEST(Vec3, SetLengthScalesAndLeavesZeroAlone)
{
    MvVec3 v(3, 0, 4);
    // The length is 5, so every component is multiplied by 10 / 5 = 2.
    v.SetLength(10.0f);
    EXPECT_EQ(v, MvVec3(6, 0, 8));
    MvVec3 zero;
    // A zero vector has no direction, and dividing by its length would give NaN.
    zero.SetLength(5.0f);
    EXPECT_EQ(zero, MvVec3());
}
