/*
 * Checks how a bone controller drives an engine bone through an animation track. The controller
 * holds a target transform, and its listener answers the track's request for a key frame with that
 * transform expressed relative to the bone's rest state. Applying the animation to a reset
 * skeleton then puts the bone at the target. The fixture builds a small skeleton in code, and a
 * controller must be destroyed before the skeleton whose animation it uses. Wrong arguments are
 * reported as console lines and a false answer, not as exceptions.
 */
#include "OgreSupport/Inc/MvOgreMovaraAnimationTrackListener.h"
#include "OgreSupport/Inc/MvOgreMovaraBoneController.h"
#include "OgreSupport/tests/DriversTesting.h"

namespace MvTesting {
namespace {

// Prefix of the listener's messages; the cases add the rest, so whole lines are compared.
const char* const kListener = "MvOgreMovaraAnimationTrackListener::getInterpolatedKeyFrame(): ";

// The runtime's rotation of an engine quaternion (w changes sign).
MvQuat RuntimeRotation(const Ogre::Quaternion& q) { return MvQuat(-q.w, q.x, q.y, q.z); }
// Vectors cross between the two sides unchanged, unlike rotations.
MvVec3 RuntimeVector(const Ogre::Vector3& v) { return MvVec3(v.x, v.y, v.z); }

// q and -q are one rotation.
bool SameRotation(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    // The dot product of two unit quaternions is 1 or -1 when they stand for the same rotation, so
    // its absolute value is compared with 1.
    return std::abs(std::abs(a.Dot(b)) - 1.0f) < 1e-5f;
}

// Holds the skeleton and the animation of the latest MakeBone call. The animation is a plain
// pointer owned by the skeleton and is not valid once that skeleton is gone.
class BoneDrivingTests : public DriversFixture
{
protected:
    // One bone "head" at a rest state of its own, under a root.
    Ogre::Bone* MakeBone(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                         const Ogre::Vector3& scale)
    {
        skeleton = Ogre::SkeletonManager::getSingleton().create("bones.skeleton", Ogre::RGN_DEFAULT, true);
        // Only a loaded skeleton frees its bones and animations when it goes.
        skeleton->load();
        Ogre::Bone* root = skeleton->createBone("root", 0);
        Ogre::Bone* head = root->createChild(1);
        head->setPosition(position);
        head->setOrientation(orientation);
        head->setScale(scale);
        // Stores the placement just set as the rest state. It must come after the three setters,
        // as key frames are relative to this state and a skeleton reset returns to it.
        skeleton->setBindingPose();
        animation = skeleton->createAnimation("_movara_bones_", 1.0f);
        return head;
    }

    void TearDown() override
    {
        // The engine owns the skeleton to the end.
        skeleton.reset();
        DriversFixture::TearDown();
    }

    Ogre::SkeletonPtr skeleton;
    Ogre::Animation* animation = nullptr;
};

// Translation is the difference from the rest position, rotation is the inverse of the rest
// rotation times the target, and scale is a quotient per axis.
TEST_F(BoneDrivingTests, TheKeyFrameIsTheTransformRelativeToTheRestState)
{
    const Ogre::Quaternion turned(Ogre::Degree(30), Ogre::Vector3::UNIT_Y);
    const Ogre::Quaternion tilted(Ogre::Degree(-45), Ogre::Vector3(1, 1, 0).normalisedCopy());
    // The rest position and rotation are the same in all cases, so a row gives just the rest
    // scale, the transform to set and the three parts expected in the key frame.
    struct Case
    {
        const char* what;
        Ogre::Vector3 initialScale;
        MvTransform transform;
        Ogre::Vector3 translate;
        Ogre::Quaternion rotate;
        Ogre::Vector3 scale;
    };
    const Ogre::Vector3 rest(1, 2, 3);
    // Worked by hand: moving from (1, 2, 3) to (4, 2, 1) gives (3, 0, -2). Scale (3, 4, 5) over
    // (0, 2, 1) gives (3, 2, 5), with the 0 taken as 1, and 2 over 0.5 gives 4.
    const Case cases[] = {
        {"the rest state itself", {2, 2, 2}, {RuntimeVector(rest), RuntimeRotation(turned), {2, 2, 2}},
         Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE},
        {"moved and turned", {1, 1, 1}, {{4, 2, 1}, RuntimeRotation(tilted), {1, 1, 1}}, {3, 0, -2},
         turned.Inverse() * tilted, Ogre::Vector3::UNIT_SCALE},
        {"a 0 in the rest scale divides by 1", {0, 2, 1}, {RuntimeVector(rest), RuntimeRotation(turned), {3, 4, 5}},
         Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, {3, 2, 5}},
        {"negative scales pass through", {1, 0.5f, 1}, {RuntimeVector(rest), RuntimeRotation(turned), {-1, 2, -3}},
         Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, {-1, 4, -3}},
        {"the runtime's identity turns to the rest's inverse", {1, 1, 1}, {RuntimeVector(rest), MvQuat(), {1, 1, 1}},
         Ogre::Vector3::ZERO, turned.Inverse(), Ogre::Vector3::UNIT_SCALE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Ogre::Bone* head = MakeBone(rest, turned, c.initialScale);
        {
            // The controller goes before its skeleton.
            MvOgreMovaraBoneController controller(animation, head->getHandle(), head);
            controller.SetTransform(c.transform);
            // The frame belongs to no track; it is just a place for the listener to write its
            // answer.
            Ogre::TransformKeyFrame frame(nullptr, 0.0f);
            ASSERT_TRUE(controller.GetListener()->getInterpolatedKeyFrame(controller.GetTrack(),
                                                                          Ogre::TimeIndex(0.5f), &frame));
            EXPECT_TRUE(frame.getTranslate().positionEquals(c.translate, 1e-5f)) << frame.getTranslate();
            EXPECT_TRUE(SameRotation(frame.getRotation(), c.rotate)) << frame.getRotation();
            EXPECT_TRUE(frame.getScale().positionEquals(c.scale, 1e-5f)) << frame.getScale();
            EXPECT_TRUE(Lines().empty());
        }
        // The next case creates a skeleton of the same name, which the manager refuses while this
        // one is registered.
        Ogre::SkeletonManager::getSingleton().remove(skeleton);
        skeleton.reset();
    }
}

// Goes the whole way through the engine: the relative key frame is applied on top of the rest
// state and must come out as the absolute transform.
TEST_F(BoneDrivingTests, ApplyingTheAnimationAtWeightOneLeavesTheBoneAtTheTransform)
{
    const Ogre::Quaternion turned(Ogre::Degree(30), Ogre::Vector3::UNIT_Y);
    Ogre::Bone* head = MakeBone({1, 2, 3}, turned, {1, 2, 1});
    MvOgreMovaraBoneController controller(animation, head->getHandle(), head);
    EXPECT_EQ(controller.GetBoneHandle(), 1u);
    // One key frame at the end of the 1 second animation is all the track holds; the movement
    // comes from the listener.
    EXPECT_EQ(controller.GetTrack()->getNumKeyFrames(), 1u);
    EXPECT_EQ(controller.GetTrack()->getNodeKeyFrame(0)->getTime(), 1.0f);
    // The controller starts at no movement and a scale of 0.
    EXPECT_EQ(controller.GetTransform(), MvTransform());

    const Ogre::Quaternion target(Ogre::Degree(80), Ogre::Vector3::UNIT_X);
    controller.SetTransform(MvTransform({-2, 5, 0.5f}, RuntimeRotation(target), {3, 3, 3}));
    // The animation adds to the bone's current state, so it has to start from rest. From (1, 2, 3)
    // the key frame moves by (-3, 3, -2.5) to (-2, 5, 0.5), and scale (1, 2, 1) times (3, 1.5, 3)
    // gives 3 on each axis.
    skeleton->reset();
    animation->apply(skeleton.get(), 0.5f);
    EXPECT_TRUE(head->getPosition().positionEquals({-2, 5, 0.5f}, 1e-5f)) << head->getPosition();
    EXPECT_TRUE(SameRotation(head->getOrientation(), target)) << head->getOrientation();
    EXPECT_TRUE(head->getScale().positionEquals({3, 3, 3}, 1e-5f)) << head->getScale();
}

TEST_F(BoneDrivingTests, EachProblemIsReportedOncePerListenerAndAnswersFalse)
{
    Ogre::Bone* head = MakeBone({0, 0, 0}, Ogre::Quaternion::IDENTITY, {1, 1, 1});
    MvOgreMovaraBoneController controller(animation, head->getHandle(), head);
    Ogre::MeshPtr mesh = MakeMesh("tracks.mesh", 0, {});
    Ogre::VertexAnimationTrack* vertexTrack =
        mesh->createAnimation("vertex", 1.0f)->createVertexTrack(0, Ogre::VAT_POSE);
    // A scene node is an engine node too, so it can be passed in, but it is not a bone and must be
    // turned down.
    Ogre::SceneNode* plain = scene->createSceneNode("plain node");
    Ogre::TransformKeyFrame transformFrame(nullptr, 0.0f);
    Ogre::VertexMorphKeyFrame morphFrame(nullptr, 0.0f);

    struct Case
    {
        const char* what;
        const Ogre::AnimationTrack* track;
        Ogre::Node* node;
        Ogre::KeyFrame* frame;
        std::string message;
    };
    const Case cases[] = {
        {"a vertex track", vertexTrack, head, &transformFrame, "t is not a NodeAnimationTrack!"},
        {"no node", controller.GetTrack(), nullptr, &transformFrame, "_node is NULL!"},
        {"a scene node", controller.GetTrack(), plain, &transformFrame, "_node \"plain node\" is not a bone!"},
        {"a morph key frame", controller.GetTrack(), head, &morphFrame,
         "kf is not a TransformKeyFrame for bone \"" + head->getName() + "\"!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Drops the lines of the case before, so that the final comparison sees this listener's
        // output alone.
        view.messages.clear();
        // The reported flag lives in the listener, so each case needs a new one to get its message
        // through.
        MvOgreMovaraAnimationTrackListener listener(&controller, c.node);
        EXPECT_FALSE(listener.getInterpolatedKeyFrame(c.track, Ogre::TimeIndex(0), c.frame));
        EXPECT_TRUE(listener.HasReported());
        EXPECT_FALSE(listener.getInterpolatedKeyFrame(c.track, Ogre::TimeIndex(0), c.frame));
        // Another problem of the same listener is silent too.
        EXPECT_FALSE(listener.getInterpolatedKeyFrame(vertexTrack, Ogre::TimeIndex(0), &transformFrame));
        EXPECT_EQ(Lines(), (std::vector<std::string>{kListener + c.message}));
    }
}

// The constructor catches its own errors: it prints a line and leaves track and listener null, so
// such a controller can still be destroyed normally.
TEST_F(BoneDrivingTests, ConstructionFailuresArePrintedAndLeaveAHarmlessController)
{
    Ogre::Bone* head = MakeBone({0, 0, 0}, Ogre::Quaternion::IDENTITY, {1, 1, 1});
    {
        MvOgreMovaraBoneController first(animation, head->getHandle(), head);
        // The handle has its track already.
        MvOgreMovaraBoneController second(animation, head->getHandle(), head);
        // An animation takes one node track per bone handle, so the second controller must end up
        // without a track and leave the first one's alone.
        EXPECT_EQ(second.GetTrack(), nullptr);
        EXPECT_EQ(second.GetListener(), nullptr);
        MvOgreMovaraBoneController none(nullptr, 0, head);
        EXPECT_EQ(none.GetTrack(), nullptr);
    }
    // Two failed constructions, two lines, and nothing further from the three destructors.
    EXPECT_EQ(CountLines("An error occurred while constructing MvOgreMovaraBoneController: "), 2u);
    EXPECT_EQ(Lines().size(), 2u);
    // The tracks stay in the animation; without a listener they hold still.
    EXPECT_EQ(animation->getNumNodeTracks(), 1u);
    skeleton->reset();
    // The listener went with its controller, so the engine falls back to the track's single key
    // frame, which holds no movement.
    animation->apply(skeleton.get(), 0.5f);
    EXPECT_EQ(head->getPosition(), Ogre::Vector3::ZERO);
}

}  // namespace
}  // namespace MvTesting
