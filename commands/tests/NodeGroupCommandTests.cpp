/*
 * Runs nodegroup lines against an actor and reads the Face Graph node groups back through the
 * session, first across create, edit, undo and redo, then for the selection and for bad input. A
 * helper turns a group into one string, so membership and order are checked together. The expected
 * strings build on the steps before them, so the lines of a case can't be reordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/tests/CommandTesting.h"
#include "session/MvSessionProxyNodeGroups.h"

namespace MvTesting {
namespace {

class NodeGroupCommandTest : public CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        MakeActor();
    }
    // The group's nodes joined by '|', or "none" without the group.
    std::string Nodes(const char* group)
    {
        MvArray<MvName> nodes;
        if (!MvSessionProxy::GetFaceGraphNodeGroupNodes(MvName(group), nodes))
            return "none";
        // An existing group without nodes gives an empty string, which keeps it apart from a
        // missing one.
        std::string text;
        for (const MvName& node : nodes)
            text += (text.empty() ? "" : "|") + std::string(node.GetAsCstr());
        return text;
    }
};

TEST_F(NodeGroupCommandTest, CreateEditAndDeleteUndoAndRedo)
{
    ASSERT_TRUE(Run("nodegroup -create -group Mouth -nodes \"A|B\""));
    EXPECT_EQ(Nodes("Mouth"), "A|B");
    ASSERT_TRUE(Run("nodegroup -edit -add -group Mouth -nodes \"B|C\""));
    EXPECT_EQ(Nodes("Mouth"), "A|B|C");
    ASSERT_TRUE(Run("nodegroup -edit -remove -group Mouth -nodes \"A|Z\""));
    EXPECT_EQ(Nodes("Mouth"), "B|C");
    // With neither -add nor -remove, the edit replaces the whole node list.
    ASSERT_TRUE(Run("nodegroup -edit -group Mouth -nodes \"C\""));
    EXPECT_EQ(Nodes("Mouth"), "C");

    MvVM::Undo(false);
    EXPECT_EQ(Nodes("Mouth"), "B|C");
    MvVM::Undo(false);
    // Undo adds back what was named, held or not.
    EXPECT_EQ(Nodes("Mouth"), "B|C|A|Z");
    MvVM::Undo(false);
    // B was held before the add, so its undo leaves it.
    EXPECT_EQ(Nodes("Mouth"), "B|A|Z");
    // This takes back the create, so the group disappears together with the nodes that earlier
    // undos had added.
    MvVM::Undo(false);
    EXPECT_EQ(Nodes("Mouth"), "none");
    MvVM::Redo(false);
    EXPECT_EQ(Nodes("Mouth"), "A|B");
}

TEST_F(NodeGroupCommandTest, DeletingTheSelectedGroupSelectsAllNodesAndUndoSelectsItAgain)
{
    ASSERT_TRUE(Run("nodegroup -create -group Eyes -nodes \"C\""));
    ASSERT_TRUE(MvSessionProxy::SetSelectedFaceGraphNodeGroup(MvName("Eyes")));
    // Without -nodes, -remove deletes the group itself.
    ASSERT_TRUE(Run("nodegroup -edit -remove -group Eyes"));
    EXPECT_EQ(Nodes("Eyes"), "none");
    MvString selected;
    MvSessionProxy::GetSelectedFaceGraphNodeGroup(selected);
    EXPECT_STREQ(selected.GetData(), "<All Nodes>");
    MvVM::Undo(false);
    EXPECT_EQ(Nodes("Eyes"), "C");
    MvSessionProxy::GetSelectedFaceGraphNodeGroup(selected);
    EXPECT_STREQ(selected.GetData(), "Eyes");
}

TEST_F(NodeGroupCommandTest, BadInputFails)
{
    // The group exists before the table runs, so the row that creates it again is refused as a
    // duplicate. It starts without nodes, and the empty string at the end shows that no row added
    // one.
    ASSERT_TRUE(Run("nodegroup -create -group Mouth"));
    const struct
    {
        const char* line;
        const char* message;
    } rows[] = {
        {"nodegroup -create", "-group must be specified"},
        {"nodegroup -group Mouth -nodes A", "-edit or -create must be specified."},
        {"nodegroup -edit -add -group Mouth", "No action specified."},
        {"nodegroup -create -group Mouth", ""},
        {"nodegroup -create -group \"<All Nodes>\"", ""},
        {"nodegroup -edit -add -group Nope -nodes A", ""},
    };
    for (const auto& row : rows)
    {
        EXPECT_FALSE(Run(row.line)) << row.line;
        EXPECT_TRUE(Printed(row.message)) << row.line;
    }
    EXPECT_EQ(Nodes("Mouth"), "");
}

}  // namespace
}  // namespace MvTesting
