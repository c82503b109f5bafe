// The node browser over a real rig and its node groups, with the lines
// recorded.

#include <gtest/gtest.h>

#include "PanelsTesting.h"
#include "session/MvActorDataChangedFlag.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphSelectModel.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

// A model over a real graph of four nodes and one group. Lines set up with Build or Run change the
// graph, while the lines the model sends are only recorded, so an action under test leaves the
// graph as it was.
class SelectModelTest : public PanelsFixture
{
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        // The names are picked for their order: they are added unsorted, "A" and "a" differ only
        // in case, and "ghost" is put into the group although no such node is added.
        Build({Add("MvCombinerNode", "b"), Add("MvCombinerNode", "A"), Add("MvCombinerNode", "a"),
               Add("MvMorphTargetNode", "Jaw_Open"), "nodeGroup -create -group \"Mouth\"",
               "nodeGroup -group \"Mouth\" -edit -add -nodes \"Jaw_Open|b|ghost\""});
        model.SetCommands(&engine);
        model.OnActorChanged(session->GetActor());
    }
    void Select(const std::vector<const char*>& names) { model.OnNodeSelectionChanged(Names(names)); }

    MvFaceGraphSelectModel model;
};

// The header steps through three orders: as added, ascending, descending, then as added again.
TEST_F(SelectModelTest, TheHeaderCyclesTheSortOrder)
{
    EXPECT_EQ(model.GetCurrentGroup(), "<All Nodes>");
    EXPECT_EQ(model.GetNodeNames(), (Lines{"b", "A", "a", "Jaw_Open"}));
    model.CycleSortMode();
    // Case is ignored, since a plain byte order would put Jaw_Open before a. Between A and a the
    // capital comes first, and the descending list below is the exact reverse of this one.
    EXPECT_EQ(model.GetNodeNames(), (Lines{"A", "a", "b", "Jaw_Open"}));
    model.CycleSortMode();
    EXPECT_EQ(model.GetNodeNames(), (Lines{"Jaw_Open", "b", "a", "A"}));
    model.CycleSortMode();
    EXPECT_EQ(model.GetNodeNames(), (Lines{"b", "A", "a", "Jaw_Open"}));
}

// A group shows its members in the order they were given to it, whatever the order in the graph,
// and lists "ghost" although it matches no node.
TEST_F(SelectModelTest, AUserGroupListsItsMembersInItsOrder)
{
    model.OnGroupSelectionChanged(MvName("Mouth"));
    EXPECT_EQ(model.GetNodeNames(), (Lines{"Jaw_Open", "b", "ghost"}));
    EXPECT_TRUE(model.IsUserGroup());
    const Lines groups = model.GetGroupNames();
    EXPECT_EQ(groups.front(), "<All Nodes>");
    EXPECT_EQ(groups.back(), "Mouth");
    // Once removed, the next data change shows every node.
    ASSERT_EQ(Run("nodeGroup -edit -remove -group \"Mouth\""), MvCommandResult::Success);
    // The group was removed behind the model's back, so the model learns of it only through this
    // flag and falls back to the list of all nodes. A change of curves concerns neither nodes nor
    // groups and reports false.
    EXPECT_TRUE(model.OnActorDataChanged(ADCF_NodeGroups));
    EXPECT_EQ(model.GetCurrentGroup(), "<All Nodes>");
    EXPECT_FALSE(model.OnActorDataChanged(ADCF_Curves));
}

// Walks from no actor to an actor with a selection and a user group, so that each row adds one
// condition to the row before it.
TEST_F(SelectModelTest, ControlsFollowActorSelectionAndGroup)
{
    struct Case
    {
        bool actor;
        const char* group;
        std::vector<const char*> selection;
        bool add;
        bool removeGroup;
        const char* tooltip;
    };
    const Case cases[] = {
        {false, "<All Nodes>", {"b"}, false, false, "Delete selected nodes from the Face Graph"},
        {true, "<All Nodes>", {}, false, false, "Delete selected nodes from the Face Graph"},
        {true, "<All Nodes>", {"b"}, true, false, "Delete selected nodes from the Face Graph"},
        {true, "Mouth", {"b"}, true, true, "Remove selected nodes from the node group."},
    };
    for (const Case& c : cases)
    {
        // One model serves all the cases, so actor, group and selection are set anew each time;
        // otherwise a case would inherit what the previous one left behind.
        model.OnActorChanged(c.actor ? session->GetActor() : nullptr);
        model.OnGroupSelectionChanged(MvName(c.group));
        Select(c.selection);
        EXPECT_EQ(model.IsListEnabled(), c.actor);
        EXPECT_EQ(model.IsAddEnabled(), c.add) << c.group;
        // Add and Remove share one expected value: both need an actor and at least one selected
        // node. The first case has a node selected but no actor, the second an actor but no node.
        EXPECT_EQ(model.IsRemoveEnabled(), c.add) << c.group;
        // Removing a group depends on a user group being shown, not on the list of all nodes.
        EXPECT_EQ(model.IsRemoveGroupEnabled(), c.removeGroup) << c.group;
        // The same button deletes nodes from the graph or only takes them out of the group, and
        // the tooltip has to say which.
        EXPECT_STREQ(model.GetRemoveTooltip(), c.tooltip);
    }
}

TEST_F(SelectModelTest, TheContextMenu)
{
    const auto texts = [this] {
        Lines items;
        // An item with id 0 is a separator and is written as "-", so the expected lists also check
        // where separators fall.
        for (const MvFaceGraphSelectMenuItem& item : model.BuildMenu())
            items.push_back(item.id ? item.text : "-");
        return items;
    };
    Select({"b"});
    // Rename is offered for exactly one selected node here; the two-node menu below lacks it
    // together with its separator.
    EXPECT_EQ(texts(), (Lines{"Rename node...", "-", "Add selected nodes to a node group...",
                              "Delete selected nodes from the Face Graph"}));
    model.OnGroupSelectionChanged(MvName("Mouth"));
    Select({"b", "Jaw_Open"});
    // Inside a user group the delete entry gives way to removal from the group, and the entry for
    // the group itself follows after a separator.
    EXPECT_EQ(texts(), (Lines{"Add selected nodes to a node group...", "Remove selected nodes from node group", "-",
                              "Remove the node group Mouth"}));
    Select({});
    // With nothing selected the node entries go, and no separator is left at the top of the menu.
    EXPECT_EQ(texts(), Lines{"Remove the node group Mouth"});
}

// Runs each action on a given group and selection and compares the exact lines, where an empty
// list means the action must send nothing.
TEST_F(SelectModelTest, ActionsSendTheirLines)
{
    struct Case
    {
        const char* group;
        std::vector<const char*> selection;
        std::function<void(MvFaceGraphSelectModel&)> action;
        Lines lines;
    };
    // "Brows" does not exist yet, so its creation comes before the add, while "Mouth" needs only
    // the add. One removed node goes as a single line and two are wrapped in a batch. While
    // "Mouth" is shown, RemoveNodes edits the group and leaves the graph alone. A true last
    // argument stands for a cancelled prompt. A group name with a bar or a quote stops the
    // creation line as well as the add.
    const Case cases[] = {
        {"<All Nodes>", {}, [](auto& m) { m.ChooseGroup("Mouth"); }, {"select -type \"nodegroup\" -names \"Mouth\""}},
        {"<All Nodes>", {}, [](auto& m) { m.ReportListSelection({"b", "A", "Jaw_Open"}); },
         {"select -type \"node\" -names \"b|A|Jaw_Open\""}},
        {"<All Nodes>", {}, [](auto& m) { m.ReportListSelection({}); }, {"select -type \"node\" -clear"}},
        {"<All Nodes>", {"b", "A"}, [](auto& m) { m.AddToGroup("Brows", false); },
         {"nodeGroup -create -group \"Brows\"", "nodeGroup -group \"Brows\" -edit -add -nodes \"b|A\""}},
        {"<All Nodes>", {"A"}, [](auto& m) { m.AddToGroup("Mouth", false); },
         {"nodeGroup -group \"Mouth\" -edit -add -nodes \"A\""}},
        {"<All Nodes>", {"A"}, [](auto& m) { m.AddToGroup("Mouth", true); }, {}},
        {"<All Nodes>", {"A"}, [](auto& m) { m.AddToGroup("Bad|Group", false); }, {}},
        {"<All Nodes>", {"A"}, [](auto& m) { m.AddToGroup("Bad\"Group", false); }, {}},
        {"<All Nodes>", {"A"}, [](auto& m) { m.RemoveNodes(); }, {"graph -removenode -name \"A\""}},
        {"<All Nodes>", {"A", "b"}, [](auto& m) { m.RemoveNodes(); },
         {"batch", "graph -removenode -name \"A\"", "graph -removenode -name \"b\"", "execBatch -removednodes"}},
        {"<All Nodes>", {}, [](auto& m) { m.RemoveNodes(); }, {}},
        {"Mouth", {"b", "Jaw_Open"}, [](auto& m) { m.RemoveNodes(); },
         {"nodeGroup -group \"Mouth\" -edit -remove -nodes \"b|Jaw_Open\""}},
        {"Mouth", {}, [](auto& m) { m.RemoveGroup(); }, {"nodeGroup -edit -remove -group \"Mouth\""}},
        {"<All Nodes>", {}, [](auto& m) { m.RemoveGroup(); }, {}},
        {"<All Nodes>", {"b"}, [](auto& m) { m.RenameNode("brow", false); },
         {"setName -facegraphnode -old \"b\" -new \"brow\""}},
        // Cancel or an empty answer sends nothing; nor does a duplicate.
        {"<All Nodes>", {"b"}, [](auto& m) { m.RenameNode("brow", true); }, {}},
        {"<All Nodes>", {"b"}, [](auto& m) { m.RenameNode("", false); }, {}},
        {"<All Nodes>", {"b"}, [](auto& m) { m.RenameNode("A", false); }, {}},
        {"<All Nodes>", {"b"}, [](auto& m) { m.RenameNode("br|ow", false); }, {}},
        {"<All Nodes>", {"b"}, [](auto& m) { m.RenameNode("br\x01ow", false); }, {}},
    };
    // Several cases share the same group and selection, so the index tells which one failed.
    int index = 0;
    for (const Case& c : cases)
    {
        // Cleared before the group and selection are set, so the comparison also shows that
        // following a selection made elsewhere sends no line back.
        engine.lines.clear();
        model.OnGroupSelectionChanged(MvName(c.group));
        Select(c.selection);
        c.action(model);
        EXPECT_EQ(engine.lines, c.lines) << "case " << index;
        ++index;
    }
}

// The table above shows only that a duplicate sends nothing; this checks the message the user gets
// for it.
TEST_F(SelectModelTest, RenamingToAnotherNodesNameSaysSo)
{
    Select({"b"});
    const MvFaceGraphSelectOutcome outcome = model.RenameNode("Jaw_Open", false);
    EXPECT_EQ(outcome.caption, "Duplicate Node");
    EXPECT_EQ(outcome.message, "A node with that name already exists in the Face Graph");
}

}  // namespace
}  // namespace MvTesting
