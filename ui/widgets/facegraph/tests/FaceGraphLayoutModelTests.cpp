// The layout records over a real graph: connectors per link and the free
// ones, the size and placement rules, removal, stored positions, copied
// user-data pointers, the selection and the node type list.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "FaceGraphTesting.h"
#include "console/MvConsoleVariable.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"

namespace MvTesting {
namespace {

class LayoutModelTest : public FaceGraphFixture
{
protected:
    LayoutModelTest()
    {
        model.SetPositionSource([](const MvName& name, int32_t& x, int32_t& y) {
            return MvSessionProxy::GetFaceGraphNodePosition(name, x, y);
        });
    }

    // hub takes three inputs (a, b, c) and feeds two targets (t1, t2).
    void BuildHub()
    {
        Build({Add("MvCombinerNode", "a", 0, 0), Add("MvCombinerNode", "b", 0, 200),
               Add("MvCombinerNode", "c", 0, 400), Add("MvCombinerNode", "hub", 300, 100),
               Add("MvMorphTargetNode", "t1", 600, 0), Add("MvMorphTargetNode", "t2", 600, 300),
               Link("a", "hub"), Link("b", "hub"), Link("c", "hub"), Link("hub", "t1"), Link("hub", "t2")});
        model.SetFaceGraph(&Graph());
    }
    MvFaceGraphNodeUserData& R(const char* name) { return *model.Record(Node(name)); }

    MvFaceGraphLayoutModel model;
};

TEST_F(LayoutModelTest, ConnectorsFollowTheLinksWithOneFreeConnectorPerOpenSide)
{
    BuildHub();
    ASSERT_TRUE(model.IsLayoutValid());
    struct Case
    {
        const char* node;
        size_t inputs;
        size_t outputs;
    };
    for (const Case& c : {Case{"a", 1, 2}, Case{"hub", 4, 3}, Case{"t1", 2, 1}})
    {
        SCOPED_TRACE(c.node);
        const MvFaceGraphNodeUserData& record = R(c.node);
        ASSERT_EQ(record.inputs.size(), c.inputs);
        ASSERT_EQ(record.outputs.size(), c.outputs);
        EXPECT_TRUE(record.inputs.back()->IsFree());
        EXPECT_TRUE(record.outputs.back()->IsFree());
        const size_t n = c.inputs > c.outputs ? c.inputs : c.outputs;
        EXPECT_EQ(record.height, 48 + static_cast<int>(n) * 18 + (static_cast<int>(n) + 1) * 10 + 24);
        EXPECT_EQ(record.width, 11 * static_cast<int>(std::string(c.node).size()) + 60);
    }
    // Partners pair the two ends of one link and name each other's node.
    const MvFaceGraphNodeConnector& in = *R("hub").inputs[1];
    ASSERT_NE(in.partner, nullptr);
    EXPECT_EQ(in.partner->partner, &in);
    EXPECT_TRUE(in.otherNode == MvName("b"));
    EXPECT_TRUE(in.partner->otherNode == MvName("hub"));
    EXPECT_EQ(in.side, MvFaceGraphNodeConnector::Input);
}

TEST_F(LayoutModelTest, AnUnlinkedNodeIs110HighAndKindsWithoutRoomGetNoFreeInput)
{
    Build({Add("MvCombinerNode", "lonely"), Add("MvCurrentTimeNode", "now"), Add("MvDeltaNode", "delta"),
           Add("MvCombinerNode", "feed"), Link("feed", "delta")});
    model.SetFaceGraph(&Graph());
    EXPECT_EQ(R("lonely").height, 110);
    EXPECT_EQ(R("lonely").width, 11 * 6 + 60);
    EXPECT_EQ(R("lonely").inputs.size(), 1u);
    EXPECT_EQ(R("now").inputs.size(), 0u);      // takes no inputs at all
    EXPECT_EQ(R("now").outputs.size(), 1u);
    EXPECT_EQ(R("delta").inputs.size(), 1u);    // its one input is used
    EXPECT_FALSE(R("delta").inputs[0]->IsFree());
}

TEST_F(LayoutModelTest, ConnectorsSitOnTheEdgesBelowTheHeader)
{
    BuildHub();
    const MvFaceGraphNodeUserData& hub = R("hub");
    EXPECT_EQ(hub.x, 300);
    EXPECT_EQ(hub.y, 100);
    for (uint32_t i = 0; i < hub.inputs.size(); ++i)
    {
        const MvRect& rect = hub.inputs[i]->rect;
        EXPECT_EQ(rect.x, 300 - 14 + 1);
        EXPECT_EQ(rect.y, 100 + 48 + static_cast<int>(i) * 18 + (static_cast<int>(i) + 1) * 10);
        EXPECT_EQ(rect.width, 14);
        EXPECT_EQ(rect.height, 18);
    }
    EXPECT_EQ(hub.outputs[2]->rect.x, 300 + hub.width - 1);
    // Moving re-places only the moved node's connectors.
    model.SetNodeSelected(Node("hub"), true);
    model.MoveSelectedNodes(10, -5);
    EXPECT_EQ(hub.inputs[0]->rect.x, 310 - 13);
    EXPECT_EQ(hub.inputs[0]->rect.y, 95 + 58);
    EXPECT_EQ(R("a").x, 0);
}

TEST_F(LayoutModelTest, RemovingANodeTakesTheConnectorsPointingAtItFromItsNeighbours)
{
    BuildHub();
    MvFaceGraphNode* hub = Node("hub");
    model.RemoveNodeLayout(hub);
    EXPECT_EQ(model.Record(hub), nullptr);
    EXPECT_EQ(hub->GetUserData(), nullptr);
    EXPECT_EQ(R("a").outputs.size(), 1u);
    EXPECT_TRUE(R("a").outputs[0]->IsFree());
    EXPECT_EQ(R("t1").inputs.size(), 1u);
    // The command then removes it, and the rebuild finds the graph without it.
    ASSERT_EQ(Run("graph -removenode -name \"hub\""), MvCommandResult::Success);
    model.RebuildLayout();
    EXPECT_EQ(R("t1").inputs.size(), 1u);
    EXPECT_EQ(R("t1").height, 110);
}

TEST_F(LayoutModelTest, CopiedUserDataPointersAreNotTakenAsRecords)
{
    BuildHub();
    MvFaceGraph copy(Graph());
    MvFaceGraphNode* copied = copy.FindNode(MvName("hub"));
    // As a copy that carried the user-data pointer along would hold it.
    copied->SetUserData(Node("hub")->GetUserData());
    MvFaceGraphLayoutModel other;
    other.SetFaceGraph(&copy);
    EXPECT_NE(other.Record(copied), model.Record(Node("hub")));
    EXPECT_EQ(copied->GetUserData(), other.Record(copied));
    EXPECT_EQ(Node("hub")->GetUserData(), model.Record(Node("hub")));
    other.DetachFaceGraph();
    model.DetachFaceGraph();
    EXPECT_EQ(Node("hub")->GetUserData(), nullptr);
    EXPECT_FALSE(model.IsLayoutValid());
}

TEST_F(LayoutModelTest, NewRecordsTakeTheSessionsPositionsAndTheExchangeRoundTrips)
{
    Build({Add("MvCombinerNode", "a", 120, -40), Add("MvCombinerNode", "b", 7, 9)});
    model.SetFaceGraph(&Graph());
    EXPECT_EQ(R("a").x, 120);
    EXPECT_EQ(R("a").y, -40);
    MvArray<MvFaceGraphNodePosition> positions;
    model.GetPositions(positions);
    ASSERT_EQ(positions.Length(), 2u);
    EXPECT_STREQ(positions[1].name.GetData(), "b");
    positions[1].x = 500;
    MvFaceGraphNodePosition ghost;
    ghost.name = MvString("ghost");
    positions.PushBack(ghost);  // names no node: ignored
    model.SetPositions(positions);
    EXPECT_EQ(R("b").x, 500);
    EXPECT_EQ(Node("ghost"), nullptr);
}

// Nodes that reach the graph without a stored position (the morph targets
// a render asset brings) are placed right of the laid-out nodes, apart from
// every node and each other, connectors included; stored positions stay.
TEST_F(LayoutModelTest, NodesWithoutAStoredPositionArePlacedInFreeSpace)
{
    struct Case
    {
        const char* name;
        bool hub;
        int newNodes;
        bool beforeShowing;
        size_t columns;
    };
    // Columns as tall as the laid-out graph (at least 600): four nodes each.
    for (const Case& c : {Case{"empty graph", false, 3, false, 1}, Case{"one beside the hub", true, 1, false, 1},
                          Case{"many in columns", true, 14, false, 4}, Case{"many when loaded", true, 14, true, 4}})
    {
        SCOPED_TRACE(c.name);
        if (c.hub)
            BuildHub();
        else
            Build({});
        if (!c.beforeShowing)
            model.SetFaceGraph(&Graph());
        std::vector<std::string> added;
        for (int i = 0; i < c.newNodes; ++i)
        {
            added.push_back("target_" + std::to_string(i));
            auto* node = new MvMorphTargetNode;
            node->SetName(MvName(added.back().c_str()));
            ASSERT_TRUE(Graph().AddNode(node));
            if (!c.beforeShowing)
            {
                model.AttachRecord(node);
                model.RebuildLayout();
            }
        }
        if (c.beforeShowing)
            model.SetFaceGraph(&Graph());

        MvRect laidOut{0, 0, 0, 0};
        if (c.hub)
        {
            for (const auto& [name, x, y] : {std::tuple{"a", 0, 0}, {"c", 0, 400}, {"hub", 300, 100}, {"t2", 600, 300}})
            {
                EXPECT_EQ(R(name).x, x) << name;
                EXPECT_EQ(R(name).y, y) << name;
            }
            laidOut = MvRect{0, 0, 600 + R("t1").width, R("c").Bottom() + 1};
        }
        else
        {
            EXPECT_EQ(R("target_0").x, 0);
            EXPECT_EQ(R("target_0").y, 0);
        }
        std::set<int32_t> columns;
        for (const std::string& name : added)
        {
            const MvFaceGraphNodeUserData& record = R(name.c_str());
            columns.insert(record.x);
            if (c.hub)
            {
                EXPECT_GT(record.x - kMvConnectorWidth, MvRectRight(laidOut)) << name;
                EXPECT_GE(record.y, laidOut.y) << name;
            }
            // The connectors stick out of both sides.
            const MvRect outer{record.x - kMvConnectorWidth, record.y, record.width + 2 * kMvConnectorWidth,
                               record.height};
            for (uint32_t i = 0; i < Graph().GetNumNodes(); ++i)
            {
                const MvFaceGraphNodeUserData* other = model.Record(Graph().GetNode(i));
                ASSERT_NE(other, nullptr);
                if (other == &record)
                    continue;
                const MvRect otherOuter{other->x - kMvConnectorWidth, other->y, other->width + 2 * kMvConnectorWidth,
                                        other->height};
                EXPECT_FALSE(MvRectsIntersect(outer, otherOuter))
                    << name << " over " << Graph().GetNode(i)->GetName().GetAsCstr();
            }
            EXPECT_EQ(record.inputs.front()->rect.x, record.x - kMvConnectorWidth + 1);
        }
        EXPECT_EQ(columns.size(), c.columns);
        model.SetFaceGraph(nullptr);
        session->CloseActor();
    }
}

TEST_F(LayoutModelTest, AnnouncedSelectionSetsFlagsAndKeepsTheLinkOnlyForOneOfItsEnds)
{
    BuildHub();
    struct Case
    {
        std::vector<const char*> names;
        bool linkKept;
    };
    for (const Case& c : {Case{{"hub"}, true}, Case{{"t1"}, true}, Case{{"a"}, false}, Case{{"hub", "t1"}, false}})
    {
        model.SetSelectedLink(MvName("hub"), MvName("t1"));
        MvArray<MvName> names;
        for (const char* name : c.names)
            names.PushBack(MvName(name));
        model.ApplyAnnouncedSelection(names);
        EXPECT_EQ(model.IsLinkSelected(MvName("t1"), MvName("hub")), c.linkKept) << c.names[0];
        for (const char* name : c.names)
            EXPECT_TRUE(model.IsNodeSelected(Node(name)));
        EXPECT_FALSE(model.IsNodeSelected(Node("c")));
    }
    EXPECT_FALSE(model.IsNodeSelected(nullptr));
}

TEST_F(LayoutModelTest, BoundsCoverAllOrTheSelectedRecords)
{
    BuildHub();
    MvRect bounds;
    uint32_t count = 0;
    ASSERT_TRUE(model.GetBounds(false, bounds, &count));
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, 0);
    EXPECT_EQ(MvRectRight(bounds), 600 + R("t1").width - 1);
    EXPECT_FALSE(model.GetBounds(true, bounds, &count));
    EXPECT_EQ(count, 0u);
}

TEST_F(LayoutModelTest, NodeTypeListPutsTheCombinerFirstAndSwapsTheUnrealPair)
{
    for (bool unreal : {false, true})
    {
        SCOPED_TRACE(unreal);
        MvFaceGraphNodeTypeList::Build(unreal);
        const auto& list = MvFaceGraphNodeTypeList::Get();
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].className, "MvCombinerNode");
        std::vector<std::string> shown;
        for (const MvFaceGraphNodeType& type : list)
            if (type.shown)
                shown.push_back(type.className);
        std::vector<std::string> expected = {"MvCombinerNode", "MvBoneWeightNode"};
        if (unreal)
            expected.insert(expected.end(), {"FUnrealMovaraMorphNode", "FUnrealMovaraMaterialParameterNode"});
        else
            expected.insert(expected.end(), {"MvMorphTargetNode", "MvMaterialParameterNode"});
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(MvFaceGraphNodeTypeList::FromMenuId(9285), &list[0]);
        EXPECT_EQ(MvFaceGraphNodeTypeList::FromMenuId(9285 + static_cast<int>(list.size())), nullptr);
        EXPECT_EQ(MvFaceGraphNodeTypeList::FromMenuId(9284), nullptr);
    }
    // The console variable decides when asked to read it.
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("fg_enableunrealnodes"));
    ASSERT_NE(variable, nullptr);
    ASSERT_TRUE(variable->SetString(MvString("1")));
    MvFaceGraphNodeTypeList::BuildFromConsoleVariable();
    bool morphShown = true;
    for (const MvFaceGraphNodeType& type : MvFaceGraphNodeTypeList::Get())
        if (type.className == "MvMorphTargetNode")
            morphShown = type.shown;
    EXPECT_FALSE(morphShown);
}

}  // namespace
}  // namespace MvTesting
