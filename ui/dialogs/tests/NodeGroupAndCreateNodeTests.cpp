// The node-group manager's rules (filters, groups, the nodeGroup lines
// with "|" lists, the NodeGroups notification on closing) and the
// create-node dialog's (Create clears the sliders, Cancel removes the node
// exactly once).

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "session/MvActorDataChangedFlag.h"
#include "ui/dialogs/MvCreateNodeModel.h"
#include "ui/dialogs/MvNodeGroupManagerModel.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

namespace MvTesting {
namespace {

using Mien::MvNodeGroupManagerModel;

// A widget that stores every flag it is notified of and the latest sender, so that a test can
// count notifications and check where they came from.
class WatchingView : public Mien::MvWidget
{
public:
    explicit WatchingView(Mien::MvWidgetMediator* mediator) : Mien::MvWidget(mediator) {}
    void OnActorInternalDataChanged(Mien::MvNotificationSender sender, Mien::MvActorDataChangedFlag flags) override
    {
        seen.push_back(flags);
        lastSender = sender;
    }
    std::vector<Mien::MvActorDataChangedFlag> seen;
    // Starts as a non-null pointer, so finding null later proves that a notification set it.
    Mien::MvNotificationSender lastSender = this;
};

// The models here get an engine whose lines member holds the commands sent, so these tests compare
// command text. The typed group name comes from toolkit.text, and notifications arrive at the view
// through the mediator.
class NodeGroups : public DialogsFixture
{
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        MakeRealisticActor();
    }
    // Declared before the view, which takes its address: members are built in this order and
    // destroyed in reverse, so the mediator outlives the view.
    Mien::MvWidgetMediator mediator;
    WatchingView view{&mediator};
};

TEST_F(NodeGroups, FiltersAndGroupsShowTheActor)
{
    MvNodeGroupManagerModel model(actor, &engine, &mediator);
    // All four nodes share one class, so they add a single entry after "All".
    EXPECT_EQ(model.GetFilterEntries(), (Lines{"All", "MvCombinerNode"}));
    EXPECT_EQ(model.GetNodes("All"), (Lines{"Jaw_Open", "Lip_Upper", "lip_corner", "Brow"}));
    EXPECT_EQ(model.GetNodes("MvCombinerNode").size(), 4u);
    // An unknown class gives an empty list and does not fall back to all nodes.
    EXPECT_TRUE(model.GetNodes("NoSuchClass").empty());
    const Lines groups = model.GetGroupEntries();
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.back(), "Mouth");
    EXPECT_EQ(model.GetGroupNodes("Mouth"), (Lines{"Jaw_Open", "Lip_Upper"}));
    // "<No Groups>" is an entry in its own right that stands for no group, so it has no nodes.
    EXPECT_TRUE(model.GetGroupNodes("<No Groups>").empty());
}

TEST_F(NodeGroups, ButtonRules)
{
    struct Case
    {
        std::string group;
        // The left count decides add and the right count decides remove; deleteGroup depends on
        // the group alone. With "Mouth" and both counts 0, only deleteGroup is on.
        int32_t left, right;
        bool add, remove, deleteGroup;
    };
    for (const Case& c : std::vector<Case>{{"Mouth", 0, 0, false, false, true},
                                          {"Mouth", 2, 1, true, true, true},
                                          {"<No Groups>", 1, 0, true, false, false}})
    {
        const Mien::MvNodeGroupButtons b = MvNodeGroupManagerModel::GetButtons(c.group, c.left, c.right);
        EXPECT_EQ(b.add, c.add);
        EXPECT_EQ(b.remove, c.remove);
        EXPECT_EQ(b.deleteGroup, c.deleteGroup);
    }
}

TEST_F(NodeGroups, EachActionIsOneNodeGroupLine)
{
    MvNodeGroupManagerModel model(actor, &engine, &mediator);
    toolkit.text = "Brows";
    EXPECT_EQ(model.CreateGroup(), "Brows");
    EXPECT_TRUE(model.AddNodes("Mouth", {"lip_corner", "Brow"}));
    EXPECT_TRUE(model.RemoveNodes("Mouth", {"Jaw_Open"}));
    EXPECT_TRUE(model.DeleteGroup("Mouth"));
    // Several nodes share one -nodes argument, joined with "|", so adding two takes one line.
    // Deleting a group uses the same -edit -remove as removing nodes; the -nodes argument is what
    // tells the two apart.
    EXPECT_EQ(engine.lines, (Lines{"nodeGroup -create -group \"Brows\"",
                                   "nodeGroup -group \"Mouth\" -edit -add -nodes \"lip_corner|Brow\"",
                                   "nodeGroup -group \"Mouth\" -edit -remove -nodes \"Jaw_Open\"",
                                   "nodeGroup -edit -remove -group \"Mouth\""}));
}

TEST_F(NodeGroups, BadNamesAndMissingGroupsSendNothing)
{
    MvNodeGroupManagerModel model(actor, &engine, &mediator);
    toolkit.text = "";
    EXPECT_EQ(model.CreateGroup(), "");
    toolkit.text = "A \"quoted\" group";
    EXPECT_EQ(model.CreateGroup(), "");
    // "|" separates node names in the list, so this one name would read as the two nodes Jaw and
    // Open.
    EXPECT_FALSE(model.AddNodes("Mouth", {"Jaw|Open"}));
    EXPECT_FALSE(model.AddNodes("<No Groups>", {"Brow"}));
    EXPECT_FALSE(model.AddNodes("Gone", {"Brow"}));
    // An empty list has to be refused: without node names, the line would come close to the one
    // that deletes the group.
    EXPECT_FALSE(model.RemoveNodes("Mouth", {}));
    EXPECT_FALSE(model.DeleteGroup("<No Groups>"));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(NodeGroups, ClosingTellsEveryWidgetOnce)
{
    MvNodeGroupManagerModel model(actor, &engine, &mediator);
    model.Closing();
    ASSERT_EQ(view.seen.size(), 1u);
    EXPECT_EQ(view.seen[0], Mien::ADCF_NodeGroups);
    EXPECT_EQ(view.lastSender, nullptr);
    MvNodeGroupManagerModel noMediator(actor, &engine, nullptr);
    // With a null mediator there is nobody to tell. The call must still work, and the view's count
    // stays at 1.
    noMediator.Closing();
    EXPECT_EQ(view.seen.size(), 1u);
}

TEST_F(NodeGroups, WithoutAnActorOnlyAllIsOffered)
{
    MvNodeGroupManagerModel model(nullptr, &engine, &mediator);
    EXPECT_EQ(model.GetFilterEntries(), (Lines{"All"}));
    EXPECT_TRUE(model.GetNodes("All").empty());
    EXPECT_EQ(model.CreateGroup(), "");
}

TEST_F(NodeGroups, CreateNodeCancelRemovesTheNodeOnce)
{
    struct Case
    {
        bool hasActor;
        std::string node;
        Lines lines;
    };
    // Only an actor together with a node name yields a remove line. The engine is shared by all
    // cases, hence the clearing at the start of each pass.
    for (const Case& c : std::vector<Case>{{true, "New Combiner", {"graph -removenode -name \"New Combiner\""}},
                                          {false, "New Combiner", {}},
                                          {true, "", {}}})
    {
        engine.lines.clear();
        Mien::MvCreateNodeModel model(c.hasActor, c.node, &engine);
        model.Cancel();
        model.Cancel();  // the close box after the button
        EXPECT_EQ(engine.lines, c.lines);
        // Cancel finishes the dialog even when it had nothing to send.
        EXPECT_TRUE(model.IsFinished());
    }
    engine.lines.clear();
    Mien::MvCreateNodeModel created(true, "N", &engine);
    created.Create();
    // Create has already finished the dialog, so a later Cancel must not remove the node the user
    // chose to keep.
    created.Cancel();
    EXPECT_TRUE(engine.lines.empty());
}

}  // namespace
}  // namespace MvTesting
