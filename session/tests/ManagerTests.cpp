// Node groups and cameras: combined indices, built-in groups, listeners,
// the modified flag and their blocks.

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// Carries the camera block alone through a whole archive.
class CameraBlock : public MvObject
{
public:
    // Both directions go to the camera manager singleton and the block holds no data of its own,
    // so a load through it acts on the live camera list.
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        // The class name recorded here is the one the round-trip test passes to
        // MvLoadObjectFromMemory, so the two strings must stay equal.
        archive.SerializeClassVersion("MvActorEditorOnlyData", true, 5);
        if (archive.IsSaving())
        {
            uint32_t start = archive.Tell();
            MvCameraManager::Get().Serialize(archive);
            (void)start;
        }
        else
        {
            MvCameraManager::Get().Serialize(archive);
        }
    }
};

// Turns each callback into one line of text in a single list, so a test can compare the order of
// calls as well as their content. The viewport argument is ignored.
class Listener : public MvCameraContainer
{
public:
    void OnCameraAdded(const MvName& name, MvCameraViewport*, bool fromUser) override
    {
        // Adding a camera named Scene with fromUser true records "added Scene user"; with false it
        // ends in "template".
        calls.push_back(std::string("added ") + name.GetAsCstr() + (fromUser ? " user" : " template"));
    }
    void OnCameraPreRemove(const MvName& name, MvCameraViewport*) override
    {
        calls.push_back(std::string("pre ") + name.GetAsCstr());
    }
    void OnCameraPostRemove(const MvName& name, MvCameraViewport*) override
    {
        calls.push_back(std::string("post ") + name.GetAsCstr());
    }
    void OnCameraChanged(const MvName& name, MvCameraViewport*) override
    {
        calls.push_back(std::string("changed ") + name.GetAsCstr());
    }
    void OnCameraPropertiesChanged(const MvName& oldName, const MvName& newName, MvCameraViewport*) override
    {
        calls.push_back(std::string("edited ") + oldName.GetAsCstr() + "->" + newName.GetAsCstr());
    }
    // Only ever appended to by the callbacks; a test that wants a fresh start clears it itself.
    std::vector<std::string> calls;
};

// Passing true for fromRenderAsset makes a scene camera, which the tests below expect to leave the
// modified flag alone and to stay out of the saved block.
MvCamera Camera(const char* name, bool fromRenderAsset = false)
{
    MvCamera camera;
    camera.SetName(name);
    camera.SetFromRenderAsset(fromRenderAsset);
    return camera;
}

using NodeGroups = SessionFixture;

TEST_F(NodeGroups, BuiltInGroupsFollowTheFaceGraphsClassLists)
{
    MakeActor();
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    std::vector<std::string> names;
    for (uint32_t i = 0; i < MvFaceGraphNodeGroupManager::GetNumGroups(); ++i)
        names.push_back(MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(i))->GetNameAsCstr());
    // Comparing whole vectors fixes the order too: the group of all nodes first, then one group
    // per node class, then the mapped nodes.
    const std::vector<std::string> expected = {"<All Nodes>", "<Only MvGenericTargetNode>", "<Only MvCombinerNode>",
                                               "<Mapped Nodes>"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(MvFaceGraphNodeGroupManager::FindGroup("<All Nodes>")->GetNumNodes(), 3u);
    EXPECT_TRUE(MvFaceGraphNodeGroupManager::FindGroup("<Only MvCombinerNode>")->HasNode("B"));
}

TEST_F(NodeGroups, UserGroupsComeAfterBuiltInOnesAndOnlyTheyChange)
{
    MakeActor();
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    // Taken before any user group is added, so later indices are relative to it. With the four
    // built-in groups listed in the previous test, Mouth is at 4, Eyes at 5, and 6 is the first
    // index past the end.
    const uint32_t builtIn = MvFaceGraphNodeGroupManager::GetNumGroups();
    // This name already belongs to a built-in group, so the call adds nothing: three calls, but
    // the count grows by two.
    MvFaceGraphNodeGroupManager::AddGroup("<All Nodes>");
    MvFaceGraphNodeGroupManager::AddGroup("Mouth");
    MvFaceGraphNodeGroupManager::AddGroup("Eyes");
    EXPECT_EQ(MvFaceGraphNodeGroupManager::GetNumGroups(), builtIn + 2);
    EXPECT_STREQ(MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(builtIn))->GetNameAsCstr(), "Mouth");
    // An index outside the list gives null at either end, negative or too large.
    EXPECT_EQ(MvFaceGraphNodeGroupManager::GetGroup(-1), nullptr);
    EXPECT_EQ(MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(builtIn + 2)), nullptr);
    // Removing a built-in group by name is silently ignored.
    MvFaceGraphNodeGroupManager::RemoveGroup("<All Nodes>");
    EXPECT_NE(MvFaceGraphNodeGroupManager::FindGroup("<All Nodes>"), nullptr);
    // A name that matches no group also counts as built-in, so a true result does not prove that
    // the group exists.
    EXPECT_TRUE(MvFaceGraphNodeGroupManager::IsBuiltInGroup("never made"));
    EXPECT_FALSE(MvFaceGraphNodeGroupManager::IsBuiltInGroup("Eyes"));

    MvFaceGraphNodeGroup* mouth = MvFaceGraphNodeGroupManager::FindGroup("Mouth");
    mouth->AddNode("A");
    // Adding a node that is already in the group leaves one entry, so the count stays 1.
    mouth->AddNode("A");
    EXPECT_EQ(mouth->GetNumNodes(), 1u);
}

TEST_F(NodeGroups, RebuildWithoutAFaceGraphChangesNothing)
{
    MakeActor();
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    const uint32_t before = MvFaceGraphNodeGroupManager::GetNumGroups();
    ASSERT_TRUE(session->CloseActor());
    // Drops whatever was sent while making and closing the actor, so the count below covers the
    // rebuild alone.
    forwarder.received.clear();
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    EXPECT_EQ(MvFaceGraphNodeGroupManager::GetNumGroups(), before);
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 0);
}

using Cameras = SessionFixture;

TEST_F(Cameras, AddRemoveNotifyAndMarkModifiedUnlessFromTheScene)
{
    MakeActor();
    Listener listener;
    MvCameraManager& cameras = MvCameraManager::Get();
    cameras.AddListener(&listener);
    ASSERT_TRUE(cameras.AddCamera(Camera("Front"), nullptr, true));
    EXPECT_TRUE(session->GetModifiedFlag());
    // Removes the entry for Front, so the next check sees only what the refused add does and the
    // later list starts with Scene.
    listener.calls.clear();
    // Names are unique: a second Front is refused with false, and listeners hear nothing.
    EXPECT_FALSE(cameras.AddCamera(Camera("Front"), nullptr, false));
    EXPECT_TRUE(listener.calls.empty());

    // Front has set the flag, so it is reset here; the check after the removal then covers both
    // adding and removing the scene camera.
    session->SetModified(false);
    ASSERT_TRUE(cameras.AddCamera(Camera("Scene", true), nullptr, true));
    // Cleared between the add and the removal, so the single message counted below comes from the
    // removal.
    forwarder.received.clear();
    ASSERT_TRUE(cameras.RemoveCamera("Scene", nullptr));
    EXPECT_FALSE(session->GetModifiedFlag());
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 1);
    const std::vector<std::string> expected = {"added Scene user", "pre Scene", "post Scene"};
    EXPECT_EQ(listener.calls, expected);

    MvCamera renamed = Camera("Side");
    // The camera is looked up by its old name and takes the new one from the passed camera;
    // listeners get both names in one call.
    ASSERT_TRUE(cameras.EditCamera("Front", renamed, nullptr));
    EXPECT_EQ(listener.calls.back(), "edited Front->Side");
    // A failed lookup still yields a camera, with an empty name and an unset position, so callers
    // must check the name to tell that nothing was found.
    EXPECT_EQ(cameras.FindCamera("Missing").GetName(), MvName());
    EXPECT_EQ(cameras.FindCamera("Missing").GetPosition(), kMvUnsetVec3);
    // The listener is a local registered by address, so it has to be taken out before it goes out
    // of scope.
    cameras.RemoveListener(&listener);
}

TEST_F(Cameras, BlockSkipsSceneCamerasAndReadingReplacesTheList)
{
    MakeActor();
    MvCameraManager& cameras = MvCameraManager::Get();
    MvCamera close = Camera("Close");
    close.SetFov(20.0f);
    close.SetNearClip(1.0f);
    cameras.AddCamera(close, nullptr, true);
    cameras.AddCamera(Camera("Wide"), nullptr, true);
    cameras.AddCamera(Camera("Imported", true), nullptr, true);
    CameraBlock block;
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(block, data, size), MV_ERROR_SUCCESS);

    // Attached after the three adds and the save, so it records only what the load does.
    Listener listener;
    cameras.AddListener(&listener);
    ASSERT_EQ(MvLoadObjectFromMemory(block, "MvActorEditorOnlyData", data, size, nullptr, 0.01f), MV_ERROR_SUCCESS);
    // The buffer belongs to the caller after saving. It is released before the values are checked,
    // as the cameras now live in the manager.
    MvFree(data, size);
    // Loading first removes all three current cameras, the imported one included, each as a pre
    // and post pair. It then adds the two that were saved, reported as user cameras, which leaves
    // two in the list.
    const std::vector<std::string> expected = {"pre Close",     "post Close",       "pre Wide",        "post Wide",
                                               "pre Imported",  "post Imported",    "added Close user", "added Wide user"};
    EXPECT_EQ(listener.calls, expected);
    ASSERT_EQ(cameras.GetNumCameras(), 2u);
    EXPECT_FLOAT_EQ(cameras.FindCamera("Close").GetFov(), 20.0f);
    EXPECT_FLOAT_EQ(cameras.FindCamera("Close").GetNearClip(), 1.0f);
    cameras.RemoveListener(&listener);
}

}  // namespace
}  // namespace MvTesting
