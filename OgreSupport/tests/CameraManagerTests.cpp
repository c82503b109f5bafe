/*
 * Checks that render cameras follow the studio's cameras. Additions, edits and removals are made
 * on the studio's camera manager, which tells the render camera manager as its listener; that one
 * creates, replaces or destroys an engine camera with a target node and a camera node below it.
 * Framing, bone attachment, views and workspaces build on these records, and values worked out by
 * the engine side are written back to the studio camera. A fake client supplies scene, entity and
 * views. The singletons are shared by the whole program, so the fixture clears them after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraDetacher.h"
#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreConversions.h"
#include "OgreSupport/Inc/MvOgreEntityBounds.h"
#include "OgreSupport/Inc/MvOgreHelpers.h"
#include "SceneCamTesting.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvCameraManager.h"
#include "session/testing/MvSessionSingletons.h"
#include "workspace/MvWorkspaceManager.h"

using namespace KelbruEnt::Mien;
using namespace SceneCamTesting;

namespace {

// Turns a number into a distinct pointer value, 0x1000 for 1 and 0x2000 for 2. No viewport lives
// there, so it serves as an identity to compare and must not be dereferenced.
MvCameraViewport* Key(int n) { return reinterpret_cast<MvCameraViewport*>(static_cast<uintptr_t>(0x1000 * n)); }

// The placement is left unset on purpose. The lens of 1.5, 900 and 30 degrees differs from the
// helper's defaults and from the view camera's clips, so a test can tell where a value came from.
MvCamera StudioCamera(const char* name)
{
    MvCamera camera;
    camera.SetName(MvName(name));
    camera.SetNearClip(1.5f);
    camera.SetFarClip(900.0f);
    camera.SetFov(30.0f);
    return camera;
}

// Sets all four parts of the placement, which keeps the camera from being framed on the asset. A
// studio quaternion of (-1, 0, 0, 0) is the engine's identity.
MvCamera PlacedCamera(const char* name, const MvVec3& target, const MvVec3& position)
{
    MvCamera camera = StudioCamera(name);
    camera.SetTargetPosition(target);
    camera.SetTargetOrientation(MvQuat(-1, 0, 0, 0));
    camera.SetPosition(position);
    camera.SetOrientation(MvQuat(-1, 0, 0, 0));
    return camera;
}

// Wires the render camera manager between the studio's singleton and a fake client. A test that
// needs views sets client.views itself.
class CameraManagerTest : public ::testing::Test
{
protected:
    CameraManagerTest()
    {
        scene = engine.CreateSceneManager();
        client.scene = scene;
        // The client comes before the registration, so the first notification already finds a
        // scene to work in.
        manager.SetClient(&client);
        MvCameraManager::Get().AddListener(&manager);
        // Looks the record up by name at the time of the call, since an edit replaces the record.
        // The lambda captures nothing and gets the manager through the context pointer.
        views.resolve = [](const MvName& name, void* context) {
            return static_cast<MvOgreCameraManager*>(context)->FindRenderCamera(name);
        };
        views.resolveContext = &manager;
    }
    ~CameraManagerTest() override
    {
        // The listener is taken out first: the manager dies right after this body, and the call
        // needs the singleton that the next line shuts down.
        MvCameraManager::Get().RemoveListener(&manager);
        MvShutdownSessionSingletons();
        MvWorkspaceManager::Destroy();
    }

    // The asset: a box of half sizes (1, 2, 3) around (10, 0, 0) on "EntityNode".
    Ogre::Entity* LoadAsset(bool withSkeleton = false)
    {
        Ogre::MeshPtr mesh = MakeBoxMesh("asset.mesh", Ogre::AxisAlignedBox(-1, -2, -3, 1, 2, 3), withSkeleton);
        Ogre::Entity* entity = scene->createEntity("asset", mesh);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("EntityNode");
        node->attachObject(entity);
        node->setPosition(10, 0, 0);
        // The render camera manager asks the client for the asset, so framing and bone lookups
        // work just after this is set.
        client.entity = entity;
        return entity;
    }

    // Searches for a part of a message, so text that the engine appends does not matter.
    bool Logged(const std::string& text) const
    {
        const auto texts = console.view.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }

    // Destruction runs from the bottom up: the manager goes first, while views, client and engine
    // are still there, and the console last.
    MvTesting::MvScopedConsoleEngine console;
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = nullptr;
    FakeClient client;
    FakeViews views;
    MvOgreCameraManager manager;
};

TEST(CameraConversions, EngineQuaternionsCrossWithWNegated)
{
    struct Row
    {
        Ogre::Quaternion engine;
        MvQuat studio;
    };
    const Row rows[] = {
        {Ogre::Quaternion::IDENTITY, MvQuat(-1, 0, 0, 0)},
        {Ogre::Quaternion(0.5f, 0.5f, -0.5f, 0.5f), MvQuat(-0.5f, 0.5f, -0.5f, 0.5f)},
        {Ogre::Quaternion(-0.6f, 0.0f, 0.8f, 0.0f), MvQuat(0.6f, 0.0f, 0.8f, 0.0f)},
    };
    // Each row is converted both ways and compared exactly, as changing the sign of w loses no
    // precision.
    for (const Row& row : rows)
    {
        const MvQuat studio = FromOgreQuaternion(row.engine);
        EXPECT_EQ(studio, row.studio);
        const Ogre::Quaternion back = ToOgreQuaternion(studio);
        EXPECT_TRUE(back == row.engine);
    }
    EXPECT_EQ(FromOgreVector3(Ogre::Vector3(1, -2, 3)), MvVec3(1, -2, 3));
}

// The box follows the node: with the node at x = 10, half sizes (1, 2, 3) span (9, -2, -3) to (11,
// 2, 3). A null or detached entity has no place in the world and gives a null box.
TEST_F(CameraManagerTest, TheWorldBoxFollowsTheEntityNodeAndIsNullWithoutOne)
{
    EXPECT_TRUE(GetEntityWorldBoundingBox(nullptr).isNull());
    Ogre::Entity* entity = LoadAsset();
    const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(entity);
    EXPECT_TRUE(Near(box.getMinimum(), Ogre::Vector3(9, -2, -3)));
    EXPECT_TRUE(Near(box.getMaximum(), Ogre::Vector3(11, 2, 3)));
    entity->detachFromParent();
    EXPECT_TRUE(GetEntityWorldBoundingBox(entity).isNull());
}

// Framing computes a placement from the asset's world box and writes it back, so the studio camera
// no longer holds unset values.
TEST_F(CameraManagerTest, AnUnsetCameraIsFramedOnTheAssetAndStoredSo)
{
    LoadAsset();
    // Any one of the four placements unset frames the camera.
    const char* names[] = {"AllUnset", "TargetTurnUnset"};
    MvCamera all = StudioCamera(names[0]);
    MvCamera partly = PlacedCamera(names[1], MvVec3(1, 1, 1), MvVec3(2, 2, 2));
    // One unset part out of four is enough: the other three, though valid, are replaced as well.
    partly.SetTargetOrientation(kMvUnsetQuat);
    // The last argument defers the render camera, which allows cameras to be stored before the
    // asset is ready.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(all, nullptr, true));
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(partly, nullptr, true));
    EXPECT_EQ(manager.GetNumRenderCameras(), 0u) << "deferred additions wait for the bulk creation";

    bool failed = false;
    manager.CreateAllRenderCameras(failed);
    EXPECT_FALSE(failed);
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        MvOgreRenderCamera* record = manager.FindRenderCamera(MvName(name));
        ASSERT_NE(record, nullptr);
        const MvCamera& stored = MvCameraManager::Get().FindCamera(MvName(name));
        // Mean half size (1 + 2 + 3) / 3 = 2: five of them along +z.
        EXPECT_EQ(stored.GetPosition(), MvVec3(0, 0, 10));
        EXPECT_EQ(stored.GetOrientation(), MvQuat(-1, 0, 0, 0));
        EXPECT_EQ(stored.GetTargetPosition(), MvVec3(10, 0, 0));
        EXPECT_EQ(stored.GetTargetOrientation(), MvQuat(-1, 0, 0, 0));
        // The camera's position is stored relative to its target: (10, 0, 0) plus (0, 0, 10) gives
        // the world position.
        EXPECT_TRUE(Near(record->camera->getDerivedPosition(), Ogre::Vector3(10, 0, 10)));
        EXPECT_EQ(record->targetNode->getName(), std::string(name) + "_CameraTargetNode");
        EXPECT_EQ(record->cameraNode->getName(), std::string(name) + "_CameraNode");
        // Target node under the root, camera node under the target, camera on the camera node.
        // Turning the target node therefore swings the camera around the target.
        EXPECT_EQ(record->targetNode->getParent(), scene->getRootSceneNode());
        EXPECT_EQ(record->cameraNode->getParent(), record->targetNode);
        EXPECT_EQ(record->camera->getParentSceneNode(), record->cameraNode);
        EXPECT_FLOAT_EQ(record->camera->getFOVy().valueDegrees(), 30.0f);
        EXPECT_FLOAT_EQ(record->camera->getNearClipDistance(), 1.5f);
        EXPECT_FLOAT_EQ(record->camera->getFarClipDistance(), 900.0f);
        EXPECT_FALSE(record->camera->getAutoAspectRatio());
        EXPECT_FALSE(record->attachedToBone);
        EXPECT_FALSE(record->fixedAspectRatio);
    }
}

// With no asset there is nothing to frame, so the unset marker values go to the node as numbers
// and the studio camera is not changed.
TEST_F(CameraManagerTest, WithoutAnEntityTheStoredValuesAreUsedAsTheyAre)
{
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(StudioCamera("Unset"), nullptr, false));
    MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("Unset"));
    ASSERT_NE(record, nullptr) << "an addition that is not deferred makes its render camera at once";
    EXPECT_EQ(MvCameraManager::Get().FindCamera(MvName("Unset")).GetPosition(), kMvUnsetVec3);
    EXPECT_TRUE(Near(record->cameraNode->getPosition(), ToOgreVector3(kMvUnsetVec3), 1.0f));
}

// The ratio is kept in the record, 1920 / 1080, or about 1.78, with a flag that tells views to use
// it.
TEST_F(CameraManagerTest, AFixedAspectCameraKeepsItsRatio)
{
    MvCamera camera = PlacedCamera("Wide", MvVec3(), MvVec3(0, 0, 5));
    camera.SetUsesFixedAspectRatio(true);
    camera.SetAspectWidth(1920);
    camera.SetAspectHeight(1080);
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, false));
    MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("Wide"));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->fixedAspectRatio);
    EXPECT_FLOAT_EQ(record->aspectRatio, 1920.0f / 1080.0f);
}

TEST_F(CameraManagerTest, AnAbortedSynchronisationLeavesNothingBehind)
{
    // A node of the camera's node name already exists: the creation fails
    // half-way, after the camera and its target node were made.
    Ogre::SceneNode* blocker = scene->getRootSceneNode()->createChildSceneNode("Cam_CameraNode");
    // The addition itself still succeeds: the studio camera is stored even though its render
    // camera could not be made.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("Cam", MvVec3(), MvVec3(0, 0, 5)), nullptr, false));
    EXPECT_EQ(manager.FindRenderCamera(MvName("Cam")), nullptr);
    EXPECT_TRUE(Logged("Ogre failed to synchronize its cameras with Movara Studio: "));
    EXPECT_TRUE(Logged("Warnings were generated while loading the rendering asset."));
    // The camera and the target node made before the failure must be gone, or their names would
    // block a later try.
    EXPECT_FALSE(scene->hasCamera("Cam"));
    EXPECT_FALSE(scene->hasSceneNode("Cam_CameraTargetNode"));

    scene->destroySceneNode(blocker);
    bool failed = false;
    // Works from the stored studio camera, so the retry needs no second addition.
    manager.SynchronizeCamera(MvName("Cam"), failed);
    EXPECT_NE(manager.FindRenderCamera(MvName("Cam")), nullptr) << "the name is free for the next try";
}

// Follows a camera on to a moving bone and off again, comparing world placements at each step.
TEST_F(CameraManagerTest, AttachingAndDetachingKeepTheCamerasWorldPlacement)
{
    Ogre::Entity* entity = LoadAsset(true);
    // A turned and scaled entity node, so that only the node's whole
    // transform keeps the camera in place.
    entity->getParentSceneNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_Z));
    entity->getParentSceneNode()->setScale(2, 2, 2);
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("Orbit", MvVec3(1, 2, 3), MvVec3(0, 1, 8)), nullptr,
                                                 false));
    MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("Orbit"));
    ASSERT_NE(record, nullptr);
    // Gives the camera a rotation of its own, so that an attachment which loses the orientation is
    // noticed.
    record->cameraNode->setOrientation(Ogre::Quaternion(Ogre::Degree(-15), Ogre::Vector3::UNIT_X));
    const Ogre::Vector3 position = record->camera->getDerivedPosition();
    const Ogre::Quaternion orientation = record->camera->getDerivedOrientation();

    Ogre::Quaternion offsetRotation;
    Ogre::Vector3 offsetPosition;
    // The last two arguments are outputs: the rotation and position relative to the bone that keep
    // the camera where it is. They are used again for the second camera below.
    ASSERT_TRUE(manager.AttachCameraToBone(record, MvName("jaw"), entity, offsetRotation, offsetPosition));
    EXPECT_TRUE(record->attachedToBone);
    EXPECT_TRUE(record->camera->isParentTagPoint());
    EXPECT_TRUE(Near(record->camera->getDerivedPosition(), position));
    EXPECT_TRUE(Near(record->camera->getDerivedOrientation(), orientation));

    // The bone moves: the camera goes with it.
    entity->getSkeleton()->getBone("jaw")->translate(0, 0, 1);
    // Nothing is rendered, so the bones' derived transforms have to be refreshed by hand after a
    // move.
    entity->getSkeleton()->_updateTransforms();
    const Ogre::Vector3 moved = record->camera->getDerivedPosition();
    EXPECT_FALSE(Near(moved, position));

    ASSERT_TRUE(manager.DetachCameraFromBone(record, MvName("jaw"), entity));
    EXPECT_EQ(record->camera->getParentSceneNode(), record->cameraNode);
    EXPECT_TRUE(record->attachedToBone) << "the flag is never cleared";
    // Detaching keeps the place the bone had carried the camera to, not the one from before the
    // attachment.
    EXPECT_TRUE(Near(record->camera->getDerivedPosition(), moved));
    Ogre::Node* jaw = entity->getSkeleton()->getBone("jaw");
    // The camera's target becomes the bone. A bone's derived position is in the entity's space, so
    // it passes through the entity node's turn and scale of 2 to reach the world.
    EXPECT_TRUE(Near(record->targetNode->_getDerivedPosition(),
                     entity->getParentSceneNode()->convertLocalToWorldPosition(jaw->_getDerivedPosition())));

    // The offsets that the attachment computed put a second camera at the
    // same world place.
    entity->getSkeleton()->getBone("jaw")->translate(0, 0, -1);
    entity->getSkeleton()->_updateTransforms();
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("Twin", MvVec3(), MvVec3()), nullptr, false));
    MvOgreRenderCamera* twin = manager.FindRenderCamera(MvName("Twin"));
    ASSERT_TRUE(manager.AttachCameraToBoneWithOffset(twin, MvName("jaw"), entity, offsetRotation, offsetPosition));
    EXPECT_TRUE(Near(twin->camera->getDerivedPosition(), position));
}

// Three operations, each with a mesh that has no skeleton and with a skeleton that lacks the bone.
// All must answer false, print a warning and leave the camera where it was.
TEST_F(CameraManagerTest, AMissingSkeletonOrBoneIsAWarningAndTheCameraStaysOnItsNode)
{
    struct Row
    {
        bool skeleton;
        int operation;  // 0 attach, 1 attach with offset, 2 detach
        const char* warning;
    };
    const Row rows[] = {
        {false, 0, "Attempting to attach a camera [C] to a bone [jaw] but the mesh [asset.mesh] does not contain a "
                   "skeleton."},
        {false, 1, "Attempting to attach a camera [C] to a bone [jaw] with offset but the mesh [asset.mesh] does not "
                   "contain a skeleton."},
        {false, 2, "Attempting to detach a camera [C] from a bone [jaw] but the mesh [asset.mesh] does not contain a "
                   "skeleton."},
        {true, 0, "Attempting to attach a camera [C] to a bone but the skeleton for the mesh [asset.mesh] does not "
                  "contain the specified bone [jaw]."},
        {true, 1, "Attempting to attach a camera [C] to a bone with offset but the skeleton for the mesh [asset.mesh] "
                  "does not contain the specified bone [jaw]."},
        {true, 2, "Attempting to detach a camera [C] from a bone but the skeleton for the mesh [asset.mesh] does not "
                  "contain the specified bone [jaw]."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.warning);
        Ogre::Entity* entity = LoadAsset(row.skeleton);
        ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("C", MvVec3(), MvVec3()), nullptr, false));
        MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("C"));
        // With a skeleton the asked-for bone is one it lacks.
        const MvName bone(row.skeleton ? "jaw_missing" : "jaw");
        Ogre::Quaternion rotation;
        Ogre::Vector3 position;
        // Starts as true, so the false checked below has to come from the call.
        bool done = true;
        if (row.operation == 0)
            done = manager.AttachCameraToBone(record, bone, entity, rotation, position);
        else if (row.operation == 1)
            done = manager.AttachCameraToBoneWithOffset(record, bone, entity, rotation, position);
        else
            done = manager.DetachCameraFromBone(record, bone, entity);
        EXPECT_FALSE(done);
        std::string expected = row.warning;
        // The rows name the bone jaw, but with a skeleton the test asks for another one, so the
        // expected text is adjusted to match.
        if (row.skeleton)
            expected.replace(expected.find("[jaw]"), 5, "[jaw_missing]");
        EXPECT_TRUE(Logged(expected));
        EXPECT_EQ(record->camera->getParentSceneNode(), record->cameraNode);
        EXPECT_FALSE(record->attachedToBone);

        // The next row uses the same names for camera, entity, node, mesh and skeleton, so all of
        // them are removed here.
        MvCameraManager::Get().RemoveCamera(MvName("C"), nullptr);
        scene->destroyEntity(entity);
        scene->destroySceneNode("EntityNode");
        Ogre::MeshManager::getSingleton().remove("asset.mesh");
        Ogre::SkeletonManager::getSingleton().removeAll();
        // The entity has been destroyed, and the client must not hand out a pointer to it.
        client.entity = nullptr;
    }
}

// The stored camera asks for a bone that does not exist. The render camera is still made, but the
// failure is reported and the studio camera is changed to match what happened.
TEST_F(CameraManagerTest, AFailedBoneAttachmentStoresTheCameraDetached)
{
    LoadAsset(true);
    MvCamera camera = PlacedCamera("OnBone", MvVec3(), MvVec3(0, 0, 4));
    camera.SetAttachedToBone(true);
    camera.SetBoneName(MvName("no_such_bone"));
    camera.SetBonePosition(MvVec3());
    camera.SetBoneOrientation(MvQuat(-1, 0, 0, 0));
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, true));
    bool failed = false;
    manager.CreateAllRenderCameras(failed);
    // The flag tells the caller of the bulk creation that something went wrong, even though a
    // usable camera came out.
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Logged("MvOgreCameraManager::OnCameraAdded(): camera attachment failed attaching camera \"OnBone\" "
                       "to bone \"no_such_bone\"!"));
    // Flag and bone name are both cleared, so the stored camera no longer claims a bone.
    const MvCamera& stored = MvCameraManager::Get().FindCamera(MvName("OnBone"));
    EXPECT_FALSE(stored.IsAttachedToBone());
    EXPECT_EQ(stored.GetBoneName(), MvName());
    EXPECT_NE(manager.FindRenderCamera(MvName("OnBone")), nullptr) << "the camera still renders, off the bone";
}

// A scope guard: the constructor takes the camera off its node and the destructor puts it back,
// unless Commit was called in between.
TEST_F(CameraManagerTest, TheDetacherPutsTheCameraBackUnlessCommitted)
{
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("D", MvVec3(), MvVec3()), nullptr, false));
    MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("D"));
    {
        MvOgreCameraDetacher detacher(record);
        EXPECT_FALSE(record->camera->isAttached());
    }
    EXPECT_EQ(record->camera->getParentSceneNode(), record->cameraNode);
    {
        MvOgreCameraDetacher detacher(record);
        detacher.Commit();
    }
    EXPECT_FALSE(record->camera->isAttached());
    // The committed guard left the camera free, so it is attached by hand for the next step.
    record->cameraNode->attachObject(record->camera);
    // A record without a camera node is left alone.
    MvOgreRenderCamera bare;
    // This record borrows the camera but has no node to put it back on, so the guard must not take
    // it off in the first place.
    bare.camera = record->camera;
    {
        MvOgreCameraDetacher detacher(&bare);
    }
    EXPECT_EQ(record->camera->getParentSceneNode(), record->cameraNode);
}

// The sender of an addition is matched against the views, and the matching view supplies
// placement, clips and size. The field of view and the fixed ratio flag still come from the camera
// passed in.
TEST_F(CameraManagerTest, ACameraMadeFromAViewStartsAtThatViewsPlacement)
{
    LoadAsset();
    MvOgreRenderCamera viewCamera = MakeViewCamera(scene, "view0", Ogre::Vector3(1, 2, 3), Ogre::Vector3(0, 0, 7));
    views.views.push_back(FakeView{Key(1), &viewCamera, 800, 400, {}});
    client.views = &views;

    // The clips of 1.5 and 900 set here are expected to lose against the view's 2.5 and 750.
    MvCamera typed = StudioCamera("FromView");
    typed.SetUsesFixedAspectRatio(true);
    // Deferred additions without a sender (actor files, scenes) wait.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(StudioCamera("Later"), nullptr, true));
    EXPECT_EQ(manager.FindRenderCamera(MvName("Later")), nullptr);
    // A sender no view has: nothing.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(StudioCamera("Stray"), Key(7), true));
    EXPECT_EQ(manager.FindRenderCamera(MvName("Stray")), nullptr);

    // Deferred like the two before, yet made at once, because its sender is a view that exists.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(typed, Key(1), true));
    MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("FromView"));
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->camera->getNearClipDistance(), 2.5f) << "the view's clips, not the typed ones";
    EXPECT_FLOAT_EQ(record->camera->getFarClipDistance(), 750.0f);
    EXPECT_FLOAT_EQ(record->camera->getFOVy().valueDegrees(), 30.0f);
    EXPECT_TRUE(Near(record->camera->getDerivedPosition(), viewCamera.camera->getDerivedPosition()));
    EXPECT_TRUE(record->fixedAspectRatio);
    // The ratio is that of the view's size, 800 / 400 = 2.
    EXPECT_FLOAT_EQ(record->aspectRatio, 2.0f);
    const MvCamera& stored = MvCameraManager::Get().FindCamera(MvName("FromView"));
    // Target and position are the two vectors the view camera was made with: the target in the
    // world, the position relative to it.
    EXPECT_EQ(stored.GetTargetPosition(), MvVec3(1, 2, 3));
    EXPECT_EQ(stored.GetPosition(), MvVec3(0, 0, 7));
    EXPECT_TRUE(Near(ToOgreQuaternion(stored.GetOrientation()), viewCamera.cameraNode->getOrientation()));
    EXPECT_EQ(stored.GetAspectWidth(), 800.0f);
    EXPECT_EQ(stored.GetAspectHeight(), 400.0f);
}

// The notifications run inside calls of the studio's manager, so an engine exception must be
// caught there and become a console message.
TEST_F(CameraManagerTest, EngineErrorsOfAViewsNewOrEditedCameraAreReportedNotThrown)
{
    MvOgreRenderCamera viewCamera = MakeViewCamera(scene, "view0", Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, 7));
    views.views.push_back(FakeView{Key(1), &viewCamera, 640, 480, {}});
    client.views = &views;
    // An engine camera of the name exists already (not one of ours).
    Ogre::Camera* squatter = scene->createCamera("Taken");
    EXPECT_NO_THROW(MvCameraManager::Get().AddCamera(StudioCamera("Taken"), Key(1), true));
    EXPECT_EQ(manager.FindRenderCamera(MvName("Taken")), nullptr);
    EXPECT_TRUE(Logged("Ogre failed to synchronize its cameras with Movara Studio: "));
    // The undo of a failed creation must remove just what it made itself, not the camera that held
    // the name first.
    EXPECT_EQ(scene->getCamera("Taken"), squatter) << "the other camera is left alone";
    EXPECT_FALSE(scene->hasSceneNode("Taken_CameraTargetNode"));

    ASSERT_TRUE(MvCameraManager::Get().AddCamera(StudioCamera("Mine"), Key(1), true));
    ASSERT_NE(manager.FindRenderCamera(MvName("Mine")), nullptr);
    // The first half printed the same message, so the list is emptied to show that the edit prints
    // it again.
    console.view.messages.clear();
    MvCamera renamed = MvCameraManager::Get().FindCamera(MvName("Mine"));
    renamed.SetName(MvName("Taken2"));
    // Occupies the new name, so the edit fails when it creates the replacement.
    scene->createCamera("Taken2");
    EXPECT_NO_THROW(MvCameraManager::Get().EditCamera(MvName("Mine"), renamed, Key(1)));
    EXPECT_TRUE(Logged("Ogre failed to synchronize its cameras with Movara Studio: "));
    // An edit destroys the old render camera before it makes the new one. When the second step
    // fails, neither is left, nor are their nodes.
    EXPECT_EQ(manager.GetNumRenderCameras(), 0u);
    EXPECT_FALSE(scene->hasSceneNode("Mine_CameraNode"));
    EXPECT_FALSE(scene->hasSceneNode("Taken2_CameraNode"));
}

// A view still showing the camera would keep a pointer to a destroyed record, so it has to be
// switched to the default first.
TEST_F(CameraManagerTest, RemovingACameraMovesItsViewsToTheDefaultFirst)
{
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("Gone", MvVec3(), MvVec3()), nullptr, false));
    views.views.push_back(FakeView{Key(1), manager.FindRenderCamera(MvName("Gone")), 640, 480, {}});
    views.views.push_back(FakeView{Key(2), &views.defaultCamera, 640, 480, {}});
    client.views = &views;
    ASSERT_TRUE(MvCameraManager::Get().RemoveCamera(MvName("Gone"), nullptr));
    // The fake notes each camera it is told to show, with a suffix when the change is also to be
    // stored. The second view did not show the removed camera and must not be told anything.
    EXPECT_EQ(views.views[0].shows, std::vector<std::string>{"<Default>+store"});
    EXPECT_TRUE(views.views[1].shows.empty());
    EXPECT_EQ(manager.GetNumRenderCameras(), 0u);
    EXPECT_FALSE(scene->hasCamera("Gone"));
    EXPECT_FALSE(scene->hasSceneNode("Gone_CameraTargetNode"));
    EXPECT_FALSE(scene->hasSceneNode("Gone_CameraNode"));
}

// An edit replaces the render camera, so the live placement, the views and the workspaces that
// refer to it have to be carried over to the new one.
TEST_F(CameraManagerTest, RenamingKeepsThePlacementAndFollowsInViewsAndWorkspaces)
{
    MvOgreRenderCamera viewCamera = MakeViewCamera(scene, "view0", Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, 7));
    views.views.push_back(FakeView{Key(1), &viewCamera, 640, 480, {}});
    client.views = &views;
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("Old", MvVec3(4, 5, 6), MvVec3(0, 0, 3)), nullptr,
                                                 false));
    MvOgreRenderCamera* old = manager.FindRenderCamera(MvName("Old"));
    old->targetNode->setPosition(7, 8, 9);  // the user navigated
    views.views[0].shown = old;
    MvWorkspace uses;
    uses.SetName(MvName("Uses"));
    uses.SetCameraName(MvName("Old"));
    MvWorkspace other;
    other.SetName(MvName("Other"));
    other.SetCameraName(MvName("Else"));
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(uses));
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(other));

    // This copy still has the stored target (4, 5, 6), while the node has been moved to (7, 8, 9).
    // The checks below expect the live one to win and to be stored.
    MvCamera edited = MvCameraManager::Get().FindCamera(MvName("Old"));
    edited.SetName(MvName("New"));
    edited.SetFov(60.0f);
    ASSERT_TRUE(MvCameraManager::Get().EditCamera(MvName("Old"), edited, Key(1)));

    EXPECT_EQ(manager.FindRenderCamera(MvName("Old")), nullptr);
    MvOgreRenderCamera* renamed = manager.FindRenderCamera(MvName("New"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_TRUE(Near(renamed->targetNode->getPosition(), Ogre::Vector3(7, 8, 9)));
    EXPECT_FLOAT_EQ(renamed->camera->getFOVy().valueDegrees(), 60.0f);
    EXPECT_EQ(MvCameraManager::Get().FindCamera(MvName("New")).GetTargetPosition(), MvVec3(7, 8, 9));
    // The order matters: the view goes to the default before the old record is destroyed, then to
    // the new one once it exists.
    EXPECT_EQ(views.views[0].shows, (std::vector<std::string>{"<Default>+store", "New+store"}));
    EXPECT_EQ(views.views[0].shown, renamed);
    // A workspace that names the old camera follows the new name; one that names another camera is
    // left as it is.
    EXPECT_EQ(MvWorkspaceManager::Get().FindWorkspace(MvName("Uses")).GetCameraName(), MvName("New"));
    EXPECT_EQ(MvWorkspaceManager::Get().FindWorkspace(MvName("Other")).GetCameraName(), MvName("Else"));
    EXPECT_FALSE(scene->hasSceneNode("Old_CameraNode"));
}

// An edit with a null sender has no view to take anything from, but must still replace the render
// camera under the new name.
TEST_F(CameraManagerTest, AnEditFromAScriptKeepsTheCameraRenderable)
{
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("Script", MvVec3(), MvVec3(0, 0, 3)), nullptr, false));
    MvCamera edited = MvCameraManager::Get().FindCamera(MvName("Script"));
    edited.SetName(MvName("Scripted"));
    ASSERT_TRUE(MvCameraManager::Get().EditCamera(MvName("Script"), edited, nullptr));
    EXPECT_EQ(manager.FindRenderCamera(MvName("Script")), nullptr);
    ASSERT_NE(manager.FindRenderCamera(MvName("Scripted")), nullptr);
}

// Here the views go to the default without the store mark, so what they are set to show by name is
// kept for when the cameras are made again.
TEST_F(CameraManagerTest, DestroyingAllMovesViewsOffWithoutTouchingTheirWorkspaces)
{
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("A", MvVec3(), MvVec3()), nullptr, false));
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(PlacedCamera("B", MvVec3(), MvVec3()), nullptr, false));
    views.views.push_back(FakeView{Key(1), manager.FindRenderCamera(MvName("B")), 640, 480, {}});
    client.views = &views;
    manager.DestroyAllRenderCameras();
    EXPECT_EQ(manager.GetNumRenderCameras(), 0u);
    EXPECT_EQ(views.views[0].shows, std::vector<std::string>{"<Default>"});
    for (const char* name : {"A", "B"})
    {
        EXPECT_FALSE(scene->hasCamera(name));
        EXPECT_FALSE(scene->hasSceneNode(std::string(name) + "_CameraNode"));
        EXPECT_FALSE(scene->hasSceneNode(std::string(name) + "_CameraTargetNode"));
    }
    EXPECT_EQ(MvCameraManager::Get().GetNumCameras(), 2u) << "the studio cameras stay";
}

// A camera on a bone cannot be moved through its own nodes, so an edit takes it off the bone at
// the start and puts it back with fresh offsets at the end.
TEST_F(CameraManagerTest, NavigatingABoneCameraDetachesAndReattachesWithNewOffsets)
{
    Ogre::Entity* entity = LoadAsset(true);
    MvCamera camera = PlacedCamera("Nav", MvVec3(), MvVec3(0, 0, 4));
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, false));
    MvOgreRenderCamera* record = manager.FindRenderCamera(MvName("Nav"));
    Ogre::Quaternion rotation;
    Ogre::Vector3 position;
    ASSERT_TRUE(manager.AttachCameraToBone(record, MvName("jaw"), entity, rotation, position));
    // Attaching through the render side alone did not mark the studio camera, so the test stores
    // the flag and the bone name that the edit calls go by.
    camera = MvCameraManager::Get().FindCamera(MvName("Nav"));
    camera.SetAttachedToBone(true);
    camera.SetBoneName(MvName("jaw"));
    MvCameraManager::Get().UpdateCamera(MvName("Nav"), camera, nullptr);

    manager.BeginCameraEdit(record, nullptr);
    EXPECT_EQ(record->camera->getParentSceneNode(), record->cameraNode);
    record->cameraNode->translate(0, 0, 2);  // the user dollies out
    // The place after the user's move is the one that must survive the reattachment.
    const Ogre::Vector3 world = record->camera->getDerivedPosition();
    manager.EndCameraEdit(record, nullptr);
    EXPECT_TRUE(record->camera->isParentTagPoint());
    EXPECT_TRUE(Near(record->camera->getDerivedPosition(), world));
    const MvCamera& stored = MvCameraManager::Get().FindCamera(MvName("Nav"));
    EXPECT_TRUE(stored.IsAttachedToBone());
    // Moving out by 2 changes the distance to the bone, so the stored offset must differ from the
    // one first computed.
    EXPECT_NE(stored.GetBonePosition(), FromOgreVector3(position)) << "the new offsets are stored";
}

// The helper gives a camera a fixed lens of 45 degrees, 0.5 and 10000. A null scene or a name
// already in use gives null, not an exception.
TEST_F(CameraManagerTest, TheHelpersCameraHasTheDefaultLens)
{
    EXPECT_EQ(MvOgreHelpers::CreateCamera(nullptr, "x"), nullptr);
    EXPECT_TRUE(Logged("NULL Ogre SceneManager in MvOgreHelpers::CreateCamera()!"));
    Ogre::Camera* camera = MvOgreHelpers::CreateCamera(scene, "helper");
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->getFOVy().valueDegrees(), 45.0f);
    EXPECT_FLOAT_EQ(camera->getNearClipDistance(), 0.5f);
    EXPECT_FLOAT_EQ(camera->getFarClipDistance(), 10000.0f);
    EXPECT_FALSE(camera->getAutoAspectRatio());
    EXPECT_EQ(MvOgreHelpers::CreateCamera(scene, "helper"), nullptr) << "a taken name is reported";
}

}  // namespace
