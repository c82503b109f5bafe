/*
 * Copies the skeleton of a headless Ogre entity into an MvSkeleton and checks names, parent links
 * and local transforms. One bone is moved first, so a copy of the current pose can be told from a
 * copy made after a reset. The order matters, because the resetting copy also changes the live
 * skeleton.
 */
#include <gtest/gtest.h>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreConversions.h"
#include "OgreSupport/Inc/MvOgreSkeletonCopy.h"
#include "SceneCamTesting.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvSkeleton.h"

using namespace KelbruEnt::Mien;

namespace {

TEST(SkeletonCopy, BonesKeepTheirLocalPlacementAndParentsAndCanBeReset)
{
    MvTesting::MvScopedConsoleEngine console;
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    Ogre::Entity* entity = scene->createEntity(
        "skinned", SceneCamTesting::MakeBoxMesh("skinned.mesh", Ogre::AxisAlignedBox(-1, -1, -1, 1, 1, 1), true));
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    Ogre::Bone* jaw = skeleton->getBone("jaw");
    // Moves the bone in its parent's space, from (0, 1, 0) to (0, 1, 2), so its own 90 degree turn
    // does not redirect the step.
    jaw->translate(0, 0, 2);

    MvSkeleton moved;
    ASSERT_TRUE(MvCopySkeleton(skeleton, moved, false));
    ASSERT_EQ(moved.GetNumBones(), 2u);
    MvSkeletonBone* copy = moved.FindBone(MvName("jaw"));
    ASSERT_NE(copy, nullptr);
    // The parent must be a bone of the copy itself.
    EXPECT_EQ(copy->GetParent(), moved.FindBone(MvName("root")));
    EXPECT_EQ(moved.FindBone(MvName("root"))->GetParent(), nullptr);
    EXPECT_EQ(copy->GetTransform().position, MvVec3(0, 1, 2));
    EXPECT_TRUE(ToOgreQuaternion(copy->GetTransform().rotation)
                    .equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Radian(1e-5f)));
    EXPECT_EQ(copy->GetTransform().scale, MvVec3(1, 1, 1));
    EXPECT_EQ(moved.GetBone(0)->GetName(), MvName("root")) << "parents first";

    MvSkeleton bound;
    // With true the bones are reset before copying, which drops the move along z.
    ASSERT_TRUE(MvCopySkeleton(skeleton, bound, true));
    EXPECT_EQ(bound.FindBone(MvName("jaw"))->GetTransform().position, MvVec3(0, 1, 0));
    EXPECT_TRUE(jaw->getPosition().positionEquals(Ogre::Vector3(0, 1, 0))) << "the live bone is reset too";

    MvSkeleton none;
    EXPECT_FALSE(MvCopySkeleton(nullptr, none, false));
}

}  // namespace
