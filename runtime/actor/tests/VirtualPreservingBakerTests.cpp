#include "runtime/actor/MvVirtualPreservingFaceGraphBakerWithPolicy.h"

#include <string>
#include <vector>

#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/tests/ActorTesting.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

// Every node's name, range and input links (source, function, parameters)
// in graph and input order.
std::string DescribeGraph(const MvFaceGraph& graph)
{
    std::string text;
    for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = graph.GetNode(i);
        text += std::string(node->GetNameAsCstr()) + "[" + std::to_string(node->GetMin()) + "," +
                std::to_string(node->GetMax()) + "]{";
        for (uint32_t k = 0; k < node->GetNumInputLinks(); ++k)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(k);
            text += std::string(link.GetSourceName().GetAsCstr()) + ":" + link.GetLinkFnName().GetAsCstr();
            for (uint32_t p = 0; p < link.GetFunctionParameters().Length(); ++p)
                text += "," + std::to_string(link.GetFunctionParameters()[p]);
            text += ";";
        }
        text += "} ";
    }
    return text;
}

float g_minSeen = 0.0f;
float g_maxSeen = 0.0f;
uint32_t g_linksSeen = 0;
MvActor* g_watched = nullptr;
// Looks at the graph while the bake runs.
void WatchDuringBake(float)
{
    const MvFaceGraphNode* b = g_watched->GetFaceGraph().FindNode(MvName("B"));
    g_minSeen = b->GetMin();
    g_maxSeen = b->GetMax();
    g_linksSeen = 0;
    for (uint32_t i = 0; i < g_watched->GetFaceGraph().GetNumNodes(); ++i)
        g_linksSeen += g_watched->GetFaceGraph().GetNode(i)->GetNumInputLinks();
}

class VirtualPreservingBakerTest : public ActorFixture
{
protected:
    void SetUp() override
    {
        ActorFixture::SetUp();
        actor = new MvActor();
        BuildActor(*actor);  // A, B (inputs: A linear), C
        MvFaceGraph& graph = actor->GetFaceGraph();
        auto* d = new MvGenericTargetNode();
        d->SetName(MvName("D"));
        d->SetMin(-0.5f);
        d->SetMax(2.0f);
        graph.AddNode(d);
        MvArray<float> params;
        params.PushBack(0.25f);
        params.PushBack(0.75f);
        // B gets a second input after A, with parameters, so order matters.
        EXPECT_EQ(graph.Link(MvName("B"), MvName("C"), MvName("linear"), params), MvFaceGraph::LR_Linked);
        EXPECT_EQ(graph.Link(MvName("D"), MvName("A"), MvName("linear"), MvArray<float>()), MvFaceGraph::LR_Linked);
        actor->CompileFaceGraph();
        before = DescribeGraph(graph);
        g_watched = actor;
    }
    void TearDown() override
    {
        delete actor;
        ActorFixture::TearDown();
    }
    MvArray<MvName> Names(std::initializer_list<const char*> names)
    {
        MvArray<MvName> out;
        for (const char* n : names)
            out.PushBack(MvName(n));
        return out;
    }

    MvActor* actor = nullptr;
    std::string before;
};

TEST_F(VirtualPreservingBakerTest, GraphIsIdenticalAfterBakeWithRangesLinksAndOrder)
{
    MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
    baker.SetAnimation(MvName("Default"), MvName("talk"));
    baker.SetProgressCallback(WatchDuringBake);
    ASSERT_TRUE(baker.Bake(Names({"B", "C", "D", "missing"}), true));
    // During the bake: no links at all, B widened to (-1, 1).
    EXPECT_EQ(g_linksSeen, 0u);
    EXPECT_FLOAT_EQ(g_minSeen, -1.0f);
    EXPECT_FLOAT_EQ(g_maxSeen, 1.0f);
    EXPECT_EQ(DescribeGraph(actor->GetFaceGraph()), before);
    // The compiled graph was rebuilt with the links back in place.
    const MvCompiledFaceGraph& compiled = actor->GetCompiledFaceGraph();
    EXPECT_EQ(compiled.GetNumNodes(), actor->GetFaceGraph().GetNumNodes());
    EXPECT_GT(baker.GetNumResultCurves(), 0u);
}

TEST_F(VirtualPreservingBakerTest, BakedNodeFollowsItsOwnCurveNotItsInputs)
{
    // "talk" drives A only; B's value through the link would follow A, but
    // with the links removed B has no curve and bakes flat at 0.
    MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
    baker.SetAnimation(MvName("Default"), MvName("talk"));
    ASSERT_TRUE(baker.Bake(Names({"B"}), true));
    ASSERT_EQ(baker.GetNumResultCurves(), 1u);
    const MvAnimCurve& curve = baker.GetResultCurve(0);
    for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        EXPECT_FLOAT_EQ(curve.GetKey(k).GetValue(), 0.0f);
    EXPECT_EQ(DescribeGraph(actor->GetFaceGraph()), before);
}

TEST_F(VirtualPreservingBakerTest, NodesWithoutInputsKeepTheirRangeButTheGraphIsStillUnlinked)
{
    MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
    baker.SetAnimation(MvName("Default"), MvName("blink"));
    g_watched = actor;
    baker.SetProgressCallback(WatchDuringBake);
    ASSERT_TRUE(baker.Bake(Names({"C"}), false));
    EXPECT_EQ(g_linksSeen, 0u);
    EXPECT_FLOAT_EQ(g_minSeen, 0.0f);  // B not baked: not widened
    EXPECT_FLOAT_EQ(g_maxSeen, 1.0f);
    EXPECT_EQ(DescribeGraph(actor->GetFaceGraph()), before);
}

TEST_F(VirtualPreservingBakerTest, RefusalsChangeNothingAndFailedBakeStillRestores)
{
    MvVirtualPreservingFaceGraphBakerWithPolicy noActor(nullptr);
    EXPECT_FALSE(noActor.Bake(Names({"B"}), true));

    MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
    baker.SetAnimation(MvName("Default"), MvName("talk"));
    EXPECT_FALSE(baker.Bake(MvArray<MvName>(), true));
    EXPECT_EQ(DescribeGraph(actor->GetFaceGraph()), before);

    // An unknown animation fails inside the wrapped bake, after unlinking.
    baker.SetAnimation(MvName("Default"), MvName("no such anim"));
    EXPECT_FALSE(baker.Bake(Names({"B", "D"}), true));
    EXPECT_EQ(DescribeGraph(actor->GetFaceGraph()), before);

    // The same baker serves another bake afterwards.
    baker.SetAnimation(MvName("Default"), MvName("talk"));
    EXPECT_TRUE(baker.Bake(Names({"D"}), true));
    EXPECT_EQ(DescribeGraph(actor->GetFaceGraph()), before);
}

}  // namespace
