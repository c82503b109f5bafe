/*
 * Converts a bone pose to a form relative to a reference pose and back, then rebases and retargets
 * a partial pose. The checks cover the transforms and also which bones survive and in what order,
 * since the conversions match bones by name and not by index.
 */
#include "runtime/actor/MvBone.h"

#include <gtest/gtest.h>

#include "runtime/actor/tests/ActorTestRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedActorRuntime;

namespace {

// Rotations are compared component by component, so a quaternion and its negation count as
// different although they turn a bone the same way.
void ExpectNear(const MvTransform& a, const MvTransform& b)
{
    const float e = 1e-5f;
    EXPECT_NEAR(a.position.x, b.position.x, e);
    EXPECT_NEAR(a.position.y, b.position.y, e);
    EXPECT_NEAR(a.position.z, b.position.z, e);
    EXPECT_NEAR(a.rotation.w, b.rotation.w, e);
    EXPECT_NEAR(a.rotation.x, b.rotation.x, e);
    EXPECT_NEAR(a.rotation.y, b.rotation.y, e);
    EXPECT_NEAR(a.rotation.z, b.rotation.z, e);
    EXPECT_NEAR(a.scale.x, b.scale.x, e);
    EXPECT_NEAR(a.scale.y, b.scale.y, e);
    EXPECT_NEAR(a.scale.z, b.scale.z, e);
}

// The axis has to be of unit length. A turn of 0.3 about x gives w = cos 0.15, about 0.989, and x
// = sin 0.15, about 0.149.
MvQuat AxisAngle(float x, float y, float z, float angle)
{
    const float s = std::sin(angle * 0.5f);
    return MvQuat(std::cos(angle * 0.5f), x * s, y * s, z * s);
}

}  // namespace

TEST(BonePose, RelativeAndAbsoluteFormsRoundTripInReferenceOrder)
{
    MvScopedActorRuntime runtime;
    MvArray<MvBone> reference;
    reference.PushBack(MvBone(MvName("jaw"), MvTransform(MvVec3(1, 2, 3), AxisAngle(1, 0, 0, 0.3f), MvVec3(1, 1, 1))));
    reference.PushBack(MvBone(MvName("lip"), MvTransform(MvVec3(0, 1, 0), AxisAngle(0, 1, 0, -0.2f), MvVec3(2, 2, 2))));
    MvArray<MvBone> pose;
    pose.PushBack(MvBone(MvName("lip"), MvTransform(MvVec3(0, 2, 0), AxisAngle(0, 1, 0, 0.4f), MvVec3(2, 3, 2))));
    pose.PushBack(MvBone(MvName("tongue"), MvTransform()));
    pose.PushBack(MvBone(MvName("jaw"), MvTransform(MvVec3(1, 2, 4), AxisAngle(1, 0, 0, 0.5f), MvVec3(1, 1, 1))));

    const MvArray<MvBone> relative = MvMakeRelativeBonePose(pose, reference);
    ASSERT_EQ(relative.Length(), 2u);  // the tongue is not in the reference
    EXPECT_EQ(relative[0].GetName(), MvName("lip"));
    const MvArray<MvBone> absolute = MvMakeAbsoluteBonePose(reference, relative);
    ASSERT_EQ(absolute.Length(), 2u);
    // The relative form kept the order of the pose, lip first; the absolute form follows the
    // reference, so the jaw comes first and matches pose[2].
    EXPECT_EQ(absolute[0].GetName(), MvName("jaw"));
    ExpectNear(absolute[0].GetTransform(), pose[2].GetTransform());
    ExpectNear(absolute[1].GetTransform(), pose[0].GetTransform());

    // Rebasing onto the same reference changes nothing and appends what is missing.
    MvArray<MvBone> partial;
    partial.PushBack(pose[0]);
    const MvArray<MvBone> rebased = MvRebaseBonePose(reference, partial, reference);
    ASSERT_EQ(rebased.Length(), 2u);
    ExpectNear(rebased[0].GetTransform(), pose[0].GetTransform());
    // Here the order of the partial pose wins, with the missing jaw appended after the lip.
    EXPECT_EQ(rebased[1].GetName(), MvName("jaw"));
    EXPECT_EQ(MvFindBone(rebased, MvName("jaw")), 1);
    EXPECT_EQ(MvFindBone(rebased, MvName("brow")), -1);

    const MvArray<MvBone> retargeted = MvRetargetBonePose(reference, partial, reference);
    ASSERT_EQ(retargeted.Length(), 2u);
    // The jaw has no entry in the partial pose and ends up with its reference transform.
    ExpectNear(retargeted[1].GetTransform(), reference[0].GetTransform());
}
