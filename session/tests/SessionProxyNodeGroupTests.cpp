// The session proxy's node-group edits.

#include "SessionTesting.h"
#include "session/MvSessionProxyNodeGroups.h"

namespace MvTesting {
namespace {

// Checks how node groups are created, filled, listed and removed, and how built-in groups differ
// from the user's own. SetUp empties the recorded notifications after the actor is made, so a test
// counts just those its own edits cause. Texts turns names into strings that can be compared with
// a literal list.
class NodeGroupEditTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        forwarder.received.clear();
    }
    static std::vector<std::string> Texts(const MvArray<MvName>& names)
    {
        std::vector<std::string> texts;
        for (const MvName& name : names)
            texts.push_back(name.GetAsCstr());
        return texts;
    }
};

TEST_F(NodeGroupEditTest, CreateAddRemoveAndListTwice)
{
    ASSERT_TRUE(MvSessionProxy::CreateFaceGraphNodeGroup("mouth", Names({"A", "B", "A"})));
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 1);
    EXPECT_FALSE(MvSessionProxy::CreateFaceGraphNodeGroup("mouth", Names({})));
    EXPECT_FALSE(MvSessionProxy::CreateFaceGraphNodeGroup(MvFaceGraphNodeGroupManager::GetAllNodesGroupName(),
                                                          Names({})))
        << "built-in names are taken";
    // B is already a member and is not added twice: A, B becomes A, B, C, and removing A leaves B,
    // C.
    ASSERT_TRUE(MvSessionProxy::AddNodesToFaceGraphNodeGroup("mouth", Names({"C", "B"})));
    ASSERT_TRUE(MvSessionProxy::RemoveNodesFromFaceGraphNodeGroup("mouth", Names({"A"})));
    MvArray<MvName> nodes;
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeGroupNodes("mouth", nodes));
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeGroupNodes("mouth", nodes));
    EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"B", "C", "B", "C"})) << "appended, not emptied";
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodeGroupNodes("mouth", Names({"C"})));
    // Cleared by hand because the getter appends; otherwise the earlier four names would still be
    // in front.
    nodes.Clear();
    MvSessionProxy::GetFaceGraphNodeGroupNodes("mouth", nodes);
    EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"C"}));
    EXPECT_FALSE(MvSessionProxy::SetFaceGraphNodeGroupNodes("absent", Names({"C"})));
    ASSERT_TRUE(MvSessionProxy::RemoveFaceGraphNodeGroup("mouth"));
    EXPECT_FALSE(MvSessionProxy::RemoveFaceGraphNodeGroup("mouth"));
    EXPECT_FALSE(MvSessionProxy::AddNodesToFaceGraphNodeGroup("mouth", Names({"C"})));
    // Removing a built-in group answers true although the group stays, so success here does not
    // mean that it is gone.
    EXPECT_TRUE(MvSessionProxy::RemoveFaceGraphNodeGroup(MvFaceGraphNodeGroupManager::GetAllNodesGroupName()));
    EXPECT_NE(MvFaceGraphNodeGroupManager::FindGroup(MvFaceGraphNodeGroupManager::GetAllNodesGroupName()), nullptr)
        << "built-in groups stay";
}

}  // namespace
}  // namespace MvTesting
