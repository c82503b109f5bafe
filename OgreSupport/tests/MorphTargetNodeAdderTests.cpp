/*
 * Runs MvAddMissingMorphTargetNodes on small face graphs and a list of target names, then checks
 * the graph, the return value and the warnings flag. Helpers build the starting nodes, and the
 * fixture registers the runtime classes before a graph is made. The return value tells whether a
 * node was added and the flag whether a name was blocked, so the two vary independently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OgreSupport/Inc/MvOgreMorphTargetNodeAdder.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/sdk/MvRuntimeClasses.h"

using namespace KelbruEnt::Mien;

namespace {

// Name and driven target are separate: the target is user property 0. The property is edited in a
// local object, so it has to go back through ReplaceUserProperty to reach the node.
MvFaceGraphNode* MorphTargetNode(const char* name, const char* target)
{
    auto* node = new MvMorphTargetNode;
    node->SetName(MvName(name));
    MvFaceGraphNodeUserProperty property = node->GetUserProperty(0);
    property.SetStringValue(MvString(target));
    node->ReplaceUserProperty(property);
    return node;
}

MvFaceGraphNode* Combiner(const char* name)
{
    auto* node = new MvCombinerNode;
    node->SetName(MvName(name));
    return node;
}

MvArray<MvName> Names(const std::vector<const char*>& names)
{
    MvArray<MvName> result;
    for (const char* name : names)
        result.PushBack(MvName(name));
    return result;
}

class MorphTargetNodeAdder : public ::testing::Test
{
protected:
    MorphTargetNodeAdder() { MvRegisterRuntimeClasses(); }

    MvTesting::MvScopedConsoleEngine console;
};

TEST_F(MorphTargetNodeAdder, OnlyTargetsThatNoNodeDrivesGetOne)
{
    MvFaceGraph graph;
    // "smile" is driven by a node of another name; "blink" is taken by a combiner.
    ASSERT_TRUE(graph.AddNode(MorphTargetNode("Grin", "smile")));
    ASSERT_TRUE(graph.AddNode(Combiner("blink")));
    bool warnings = false;
    EXPECT_TRUE(MvAddMissingMorphTargetNodes(graph, Names({"jaw_open", "smile", "blink"}), nullptr, warnings));
    EXPECT_TRUE(warnings);
    // Grin, blink and the new jaw_open; smile got no node because Grin already drives it.
    ASSERT_EQ(graph.GetNumNodes(), 3u);
    const MvFaceGraphNode* added = graph.FindNode(MvName("jaw_open"));
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsKindOf(MvMorphTargetNode::StaticClass()));
    EXPECT_EQ(added->GetUserProperty(0).GetStringValue(), MvString("jaw_open"));
    EXPECT_EQ(console.view.Texts(),
              (std::vector<std::string>{"Added morph target node jaw_open to the Face Graph.",
                                        "Warning: morph target node blink could not be added to the Face Graph "
                                        "because a non-morph target node with the same name already exists."}));

    // A second load finds everything in place.
    console.view.messages.clear();
    // Reset by hand, so that a true left from the first call can't pass for a new warning. The
    // list leaves out blink, which is still blocked.
    warnings = false;
    EXPECT_FALSE(MvAddMissingMorphTargetNodes(graph, Names({"jaw_open", "smile"}), nullptr, warnings));
    EXPECT_FALSE(warnings);
    EXPECT_TRUE(console.view.messages.empty());
}

TEST_F(MorphTargetNodeAdder, AMorphTargetNodeDrivingAnotherTargetAlsoBlocksTheName)
{
    MvFaceGraph graph;
    // No node drives the target smile, yet the name is taken, so the call adds nothing and warns.
    ASSERT_TRUE(graph.AddNode(MorphTargetNode("smile", "smile_wide")));
    bool warnings = false;
    EXPECT_FALSE(MvAddMissingMorphTargetNodes(graph, Names({"smile"}), nullptr, warnings));
    EXPECT_TRUE(warnings);
    EXPECT_EQ(graph.GetNumNodes(), 1u);
}

}  // namespace
