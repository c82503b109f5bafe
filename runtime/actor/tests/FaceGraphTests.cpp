/*
 * Exercises the graph as the owner of its nodes: adding, linking, unlinking, removing, renaming,
 * sorting, copying and changing a node's class. The fixture gives each test a fresh runtime and an
 * empty graph, and its helpers address nodes by name. Much of the checking concerns data that is
 * held twice and must stay in step: a link is known to its destination as an input link and to its
 * source as an output node, and nodes are also listed by class. Refused links are checked through
 * both the returned code and the captured log.
 */
#include "runtime/actor/MvFaceGraph.h"

#include <gtest/gtest.h>

#include "runtime/actor/tests/ActorTestRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MakeNode;
using MvTesting::MvScopedActorRuntime;
using MvTesting::Params;

namespace {

class FaceGraphTest : public testing::Test
{
protected:
    // The graph owns the node once it is accepted, so tests do not delete what they add. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void Add(MvFaceGraphNode* node) { ASSERT_TRUE(graph.AddNode(node)); }
    // The destination comes first and the source second, as in MvFaceGraph::Link. Returns the
    // graph's code, where 0 means the link was made.
    int32_t Link(const char* destination, const char* source, const char* fn = "linear")
    {
        return graph.Link(MvName(destination), MvName(source), MvName(fn), Params({1.0f, 0.0f}));
    }
    // The node called "from" must exist, since the lookup result is used without a null check.
    bool HasOutput(const char* from, const char* to)
    {
        const MvFaceGraphNode* node = graph.FindNode(MvName(from));
        for (uint32_t i = 0; i < node->GetNumOutputNodes(); ++i)
            if (node->GetOutputNode(i)->GetName() == MvName(to))
                return true;
        return false;
    }

    // Must stay ahead of the graph: members are destroyed in reverse order, so the graph and its
    // nodes go while the runtime is still up.
    MvScopedActorRuntime runtime;
    MvFaceGraph graph;
};

}  // namespace

TEST_F(FaceGraphTest, LinkRefusalsReturnTheirCodesAndLogTheirTexts)
{
    Add(MakeNode<MvCombinerNode>("A"));
    Add(MakeNode<MvCombinerNode>("B"));
    Add(MakeNode<MvCombinerNode>("C"));
    Add(MakeNode<MvBoneWeightNode>("W"));
    Add(MakeNode<MvDeltaNode>("D"));
    struct Case
    {
        const char* destination;
        const char* source;
        const char* fn;
        int32_t code;
        // Null marks a link that must succeed and log nothing at all.
        const char* line;
    };
    // The rows share one graph and depend on their order. After B feeds A and A feeds C, a link
    // from C to B would close the ring B, A, C, B and gives 3, as does the shorter ring from A to
    // B. Code 1 covers an unknown node ("Z") as well as an unknown function ("warp"), 2 a repeated
    // pair, and 4 a refusal by the node: "W" takes no combiner, and "D" has room for one input.
    const Case cases[] = {
        {"A", "A", "linear", 3, "Cannot create a link from \"A\" to \"A\": the link would create a cylce!"},
        {"A", "B", "linear", 0, nullptr},
        {"A", "B", "linear", 2, "Cannot create a link from \"B\" to \"A\": the link is a duplicate!"},
        {"C", "A", "linear", 0, nullptr},
        {"B", "C", "linear", 3, "Cannot create a link from \"C\" to \"B\": the link would create a cycle!"},
        {"B", "A", "linear", 3, "Cannot create a link from \"A\" to \"B\": the link would create a cycle!"},
        {"A", "Z", "linear", 1, "Cannot create a link from \"Z\" to \"A\": the link is invalid!"},
        {"C", "B", "warp", 1, "Cannot create a link from \"B\" to \"C\": the link is invalid!"},
        {"W", "A", "linear", 4, "Cannot create a link from \"A\" to \"W\": the link was refused by one of the nodes!"},
        {"D", "A", "linear", 0, nullptr},
        {"D", "B", "linear", 4, "Cannot create a link from \"B\" to \"D\": the link was refused by one of the nodes!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.source << " -> " << c.destination);
        // Each case must see only its own messages, or an earlier error would break the check that
        // a successful link logs nothing.
        runtime.capture().Clear();
        EXPECT_EQ(Link(c.destination, c.source, c.fn), c.code);
        if (c.line)
            EXPECT_TRUE(runtime.capture().ContainsAtLevel(c.line, Logging::Error)) << runtime.capture().Texts().size();
        else
            EXPECT_TRUE(runtime.capture().lines.empty());
    }
    // The refused cycles left both ends as they were.
    EXPECT_EQ(graph.FindNode(MvName("B"))->GetNumInputLinks(), 0u);
    // The refused link to "B" was the only one with "C" as its source, so an entry here would be
    // left over from it.
    EXPECT_EQ(graph.FindNode(MvName("C"))->GetNumOutputNodes(), 0u);
    EXPECT_FALSE(graph.HasCycle());
}

TEST_F(FaceGraphTest, NewGraphFindsNothingAndRefusesNullNodes)
{
    EXPECT_EQ(graph.FindNode(MvName("A")), nullptr);
    EXPECT_FALSE(graph.AddNode(nullptr));
    Add(MakeNode<MvCombinerNode>("A"));
    MvCombinerNode* twin = MakeNode<MvCombinerNode>("A");
    // Names are unique within a graph. A refused node stays with the caller, which is why the twin
    // is deleted here.
    EXPECT_FALSE(graph.AddNode(twin));
    delete twin;
    EXPECT_TRUE(graph.ContainsNode(graph.FindNode(MvName("A"))));
}

TEST_F(FaceGraphTest, UnlinkAndRemoveKeepOutputListsInStep)
{
    Add(MakeNode<MvCombinerNode>("A"));
    Add(MakeNode<MvMorphTargetNode>("B"));
    Add(MakeNode<MvCombinerNode>("C"));
    ASSERT_EQ(Link("B", "A"), 0);
    ASSERT_EQ(Link("C", "B"), 0);
    ASSERT_EQ(Link("C", "A"), 0);
    // "A" is the source of this link but is passed first, where Link expects the destination.
    EXPECT_TRUE(graph.Unlink(MvName("A"), MvName("C")));  // either direction
    EXPECT_FALSE(graph.Unlink(MvName("A"), MvName("C")));
    EXPECT_FALSE(HasOutput("A", "C"));

    EXPECT_EQ(graph.GetNumNodes(MvMorphTargetNode::StaticClass()), 1u);
    // "B" sits between the other two, so its removal has to clear an output of "A" and an input of
    // "C"; both are checked below.
    EXPECT_TRUE(graph.RemoveNode(MvName("B")));
    EXPECT_FALSE(graph.RemoveNode(MvName("B")));
    // Removing the last node of a class drops its list as well. Asking for that class must then
    // still work, with a count of 0 and an empty range.
    EXPECT_EQ(graph.FindClassList(MvMorphTargetNode::StaticClass()), -1);
    EXPECT_EQ(graph.GetNumNodes(MvMorphTargetNode::StaticClass()), 0u);
    EXPECT_EQ(graph.Begin(MvMorphTargetNode::StaticClass()), graph.End(MvMorphTargetNode::StaticClass()));
    EXPECT_EQ(graph.FindNode(MvName("A"))->GetNumOutputNodes(), 0u);
    EXPECT_EQ(graph.FindNode(MvName("C"))->GetNumInputLinks(), 0u);
    // Asking for the base class counts nodes of derived kinds too, here the combiners "A" and "C".
    EXPECT_EQ(graph.GetNumNodes(MvFaceGraphNode::StaticClass()), 2u);
}

TEST_F(FaceGraphTest, RemoveNodeDropsLinksWhoseSourceWasNeverResolved)
{
    Add(MakeNode<MvCombinerNode>("A"));
    Add(MakeNode<MvCombinerNode>("B"));
    ASSERT_EQ(Link("B", "A"), 0);
    // The link is added on the node itself, because graph.Link refuses an unknown source.
    MvFaceGraphNode* b = graph.FindNode(MvName("B"));
    // As a loaded link whose source name was not found.
    b->AddInputLink(MvFaceGraphNodeLink(MvName(), nullptr, MvName("linear"), 1, MvArray<float>()));
    // "B" now has one input link with a source and one without. Removal has to get past the null
    // source and still take "B" off the outputs of "A".
    EXPECT_TRUE(graph.RemoveNode(MvName("B")));
    EXPECT_EQ(graph.GetNumNodes(), 1u);
    EXPECT_EQ(graph.FindNode(MvName("A"))->GetNumOutputNodes(), 0u);
}

TEST_F(FaceGraphTest, RenameRelinksTheOutputsAndRefusesTakenNames)
{
    Add(MakeNode<MvCombinerNode>("A"));
    Add(MakeNode<MvCombinerNode>("B"));
    Add(MakeNode<MvCombinerNode>("C"));
    ASSERT_EQ(Link("B", "A"), 0);
    // A name held by another node is refused, and "A" keeps its own, as the next rename relies on.
    EXPECT_FALSE(graph.RenameNode(MvName("A"), MvName("C")));
    EXPECT_TRUE(graph.RenameNode(MvName("A"), MvName("Z")));
    EXPECT_EQ(graph.FindNode(MvName("A")), nullptr);
    ASSERT_NE(graph.FindNode(MvName("Z")), nullptr);
    // A link stores its source's name beside the pointer, so a rename that changed only the node
    // would leave "A" behind in this link.
    const MvFaceGraphNodeLink& link = graph.FindNode(MvName("B"))->GetInputLink(0);
    EXPECT_STREQ(link.GetSourceName().GetAsCstr(), "Z");
    EXPECT_EQ(link.GetSourceNode(), graph.FindNode(MvName("Z")));
}

TEST_F(FaceGraphTest, SortNodesOrdersByteWise)
{
    Add(MakeNode<MvCombinerNode>("a"));
    Add(MakeNode<MvCombinerNode>("B"));
    Add(MakeNode<MvCombinerNode>("c"));
    ASSERT_EQ(Link("a", "c"), 0);
    ASSERT_EQ(Link("a", "B"), 0);
    // Upper case sorts before lower case by byte value: 'B' is 66, 'a' 97 and 'c' 99. An order
    // that ignored case would put "a" first.
    graph.SortNodes();
    EXPECT_STREQ(graph.GetNode(0)->GetNameAsCstr(), "B");
    EXPECT_STREQ(graph.GetNode(1)->GetNameAsCstr(), "a");
    EXPECT_STREQ(graph.GetNode(2)->GetNameAsCstr(), "c");
    const MvFaceGraphNode* a = graph.GetNode(1);
    // The input links are ordered by source name as well: "c" was linked first, yet "B" now stands
    // at index 0.
    EXPECT_STREQ(a->GetInputLink(0).GetSourceName().GetAsCstr(), "B");
}

TEST_F(FaceGraphTest, CopyAndReplaceKeepNodesLinksAndClassLists)
{
    Add(MakeNode<MvCombinerNode>("A", -1.0f, 2.0f));
    Add(MakeNode<MvMorphTargetNode>("B"));
    Add(MakeNode<MvCombinerNode>("C"));
    ASSERT_EQ(Link("B", "A", "quadratic"), 0);
    ASSERT_EQ(Link("C", "B"), 0);

    MvFaceGraph copy(graph);
    ASSERT_EQ(copy.GetNumNodes(), 3u);
    // One list for the combiners "A" and "C" and one for the morph target "B".
    EXPECT_EQ(copy.GetNumClassLists(), 2u);
    EXPECT_EQ(copy.GetNumNodes(MvCombinerNode::StaticClass()), 2u);
    EXPECT_EQ(copy.FindNode(MvName("A"))->GetMin(), -1.0f);
    const MvFaceGraphNode* b = copy.FindNode(MvName("B"));
    ASSERT_EQ(b->GetNumInputLinks(), 1u);
    EXPECT_EQ(b->GetInputLink(0).GetLinkFnType(), 2);
    // The copied link must point at the copy's own "A". A pointer carried over unchanged would tie
    // the copy to nodes that the first graph owns.
    EXPECT_EQ(b->GetInputLink(0).GetSourceNode(), copy.FindNode(MvName("A")));
    EXPECT_NE(b->GetInputLink(0).GetSourceNode(), graph.FindNode(MvName("A")));

    copy.ReplaceNodeClass(MvName("B"), FUnrealMovaraMorphNode::StaticClass());
    copy.ReplaceNodeClass(MvName("B"), MvBone::StaticClass());  // not a node kind: nothing
    // Looked up again because the node of the new class is a different object, so the pointer
    // fetched earlier no longer stands for "B" in this graph.
    const MvFaceGraphNode* replaced = copy.FindNode(MvName("B"));
    EXPECT_TRUE(replaced->GetClassDesc()->IsExactly(FUnrealMovaraMorphNode::StaticClass()));
    EXPECT_EQ(replaced->GetNumInputLinks(), 1u);
    EXPECT_EQ(copy.GetNumNodes(MvMorphTargetNode::StaticClass()), 0u);
    EXPECT_EQ(copy.GetNumNodes(FUnrealMovaraMorphNode::StaticClass()), 1u);
    // Both neighbours must follow the swap: the input link of "C" and the output list of "A" have
    // to point at the new node.
    EXPECT_EQ(copy.FindNode(MvName("C"))->GetInputLink(0).GetSourceNode(), replaced);
    EXPECT_EQ(copy.FindNode(MvName("A"))->GetOutputNode(0), replaced);
}
