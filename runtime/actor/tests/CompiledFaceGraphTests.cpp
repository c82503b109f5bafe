#include "runtime/actor/MvCompiledFaceGraph.h"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/actor/tests/ActorTestRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MakeNode;
using MvTesting::MvScopedActorRuntime;
using MvTesting::Params;

namespace {

class CompiledFaceGraphTest : public testing::Test
{
protected:
    // A failed assertion leaves only this helper, not the test that called it; the test is still
    // marked as failed.
    void Add(MvFaceGraphNode* node) { ASSERT_TRUE(graph.AddNode(node)); }
    void Link(const char* destination, const char* source, const char* fn = "linear",
              std::initializer_list<float> params = {1.0f, 0.0f})
    {
        // Link takes the destination before the source and returns 0 on success. The default
        // "linear" with 1 and 0 passes the source value through.
        ASSERT_EQ(graph.Link(MvName(destination), MvName(source), MvName(fn), Params(params)), 0)
            << source << " -> " << destination;
    }
    // Gives -1 for an unknown name, so a caller that casts the result to an unsigned index needs a
    // name that exists.
    int32_t Index(const char* name) const { return compiled.FindNodeIndex(MvName(name)); }
    std::vector<std::string> Order() const
    {
        std::vector<std::string> order;
        for (const MvName& name : compiled.names)
            order.push_back(name.GetAsCstr());
        return order;
    }
    // Lists the positions of the set bits in ascending order, so an expected list has to be sorted
    // too.
    static std::vector<uint32_t> Bits(const MvBitArray& bits)
    {
        std::vector<uint32_t> set;
        for (uint32_t b = 0; b < bits.bitCount; ++b)
            if (bits.Test(b))
                set.push_back(b);
        return set;
    }

    MvScopedActorRuntime runtime;
    MvFaceGraph graph;
    MvCompiledFaceGraph compiled;
};

// Same records, names and base values, bit for bit.
void ExpectSameCompiledGraph(const MvCompiledFaceGraph& a, const MvCompiledFaceGraph& b)
{
    // Asserted rather than expected, because the loop indexes both graphs by the length of the
    // first.
    ASSERT_EQ(a.nodes.Length(), b.nodes.Length());
    for (uint32_t i = 0; i < a.nodes.Length(); ++i)
    {
        SCOPED_TRACE(a.names[i].GetAsCstr());
        const MvCompiledFaceGraphNode& x = a.nodes[i];
        const MvCompiledFaceGraphNode& y = b.nodes[i];
        EXPECT_EQ(a.names[i], b.names[i]);
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.min, y.min);
        EXPECT_EQ(x.inverseMin, y.inverseMin);
        EXPECT_EQ(x.max, y.max);
        EXPECT_EQ(x.inverseMax, y.inverseMax);
        EXPECT_EQ(x.inputOperation, y.inputOperation);
        // Comparing bytes tells 0 from -0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&a.baseValues[i], &b.baseValues[i], sizeof(float)), 0);
        ASSERT_EQ(x.links.Length(), y.links.Length());
        // The bytes cover the source index, the cached value and parameters that the link function
        // may not use, so a round trip has to keep those as well.
        for (uint32_t l = 0; l < x.links.Length(); ++l)
            EXPECT_EQ(std::memcmp(&x.links[l], &y.links[l], sizeof(MvCompiledFaceGraphLink)), 0) << "link " << l;
        ASSERT_EQ(a.userProperties[i].Length(), b.userProperties[i].Length());
        for (uint32_t p = 0; p < a.userProperties[i].Length(); ++p)
            EXPECT_EQ(a.userProperties[i][p].GetStringValue(), b.userProperties[i][p].GetStringValue());
    }
    EXPECT_EQ(a.hasCurrentTimeNode, b.hasCurrentTimeNode);
}

}  // namespace

TEST_F(CompiledFaceGraphTest, OrdersIsolatedNodesFirstThenEachSinkAfterItsInputs)
{
    Add(MakeNode<MvCombinerNode>("c"));
    Add(MakeNode<MvCombinerNode>("b"));
    Add(MakeNode<MvCombinerNode>("lonely", -2.0f, 0.5f));
    Add(MakeNode<MvCombinerNode>("a"));
    Add(MakeNode<MvCombinerNode>("d"));
    Link("b", "a");
    Link("c", "b");
    Link("d", "a");
    compiled.Compile(graph);

    // "lonely" has no links and comes first. The sinks are c and d: c pulls in a and b ahead of
    // itself, and d then finds a already placed.
    EXPECT_EQ(Order(), (std::vector<std::string>{"lonely", "a", "b", "c", "d"}));
    // With the order above a is 1, b 2, c 3 and d 4. A node belongs to its own dependents, and a
    // reaches c through b.
    EXPECT_EQ(Bits(compiled.dependents[Index("a")]), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Bits(compiled.dependents[Index("c")]), (std::vector<uint32_t>{3}));
    // A combiner without inputs evaluates to 0, clamped into its range.
    EXPECT_EQ(compiled.baseValues[Index("lonely")], 0.0f);
    // The range of "lonely" is -2 to 0.5, so the stored reciprocals are -0.5 and 2.
    EXPECT_EQ(compiled.nodes[Index("lonely")].inverseMax, 2.0f);
    EXPECT_EQ(compiled.nodes[Index("a")].inverseMin, 1.0f);
    EXPECT_EQ(compiled.nodes[Index("a")].inverseMax, 1.0f);
    EXPECT_EQ(compiled.nodes[Index("lonely")].inverseMin, -0.5f);
    EXPECT_EQ(compiled.nodes[Index("b")].GetNumLinksFrom(static_cast<uint32_t>(Index("a"))), 1u);
    EXPECT_EQ(Index("nobody"), -1);
    EXPECT_FALSE(compiled.hasCurrentTimeNode);
    EXPECT_TRUE(compiled.alwaysDirty.IsZero());
    for (const MvBitArray& bits : compiled.dependents)
        EXPECT_EQ(bits.bitCount, 5u);
}

TEST_F(CompiledFaceGraphTest, DeltaAndTimeNodesMakeTheirDependentsAlwaysDirty)
{
    Add(MakeNode<MvCombinerNode>("in"));
    Add(MakeNode<MvDeltaNode>("delta"));
    Add(MakeNode<MvCombinerNode>("out"));
    Add(MakeNode<MvCurrentTimeNode>("time"));
    Add(MakeNode<MvCombinerNode>("clock", 0.0f, 100.0f));
    Add(MakeNode<MvCombinerNode>("still"));
    Link("delta", "in");
    Link("out", "delta");
    Link("clock", "time");
    compiled.Compile(graph);
    EXPECT_TRUE(compiled.hasCurrentTimeNode);
    // A delta depends on the previous evaluation and a time node on the clock, so neither can rest
    // on a cached value, nor can the nodes that read them. "in" and "still" stay out of the set.
    std::vector<uint32_t> expected = {static_cast<uint32_t>(Index("delta")), static_cast<uint32_t>(Index("out")),
                                      static_cast<uint32_t>(Index("time")), static_cast<uint32_t>(Index("clock"))};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Bits(compiled.alwaysDirty), expected);
}

TEST_F(CompiledFaceGraphTest, CompileDecompileCompileGivesIdenticalRecords)
{
    Add(MakeNode<MvCombinerNode>("a", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("b", -0.5f, 2.0f));
    Add(MakeNode<MvMorphTargetNode>("smile"));
    Add(MakeNode<MvMaterialParameterNode>("blush"));
    Add(MakeNode<MvBonePoseNode>("jawPose"));
    Add(MakeNode<MvBoneWeightNode>("jawWeight"));
    Add(MakeNode<MvBoneWeightNode>("jawWeight2"));
    Add(MakeNode<MvDeltaNode>("speed"));
    Add(MakeNode<MvCurrentTimeNode>("time"));
    Add(MakeNode<FUnrealMovaraMorphNode>("ueMorph"));
    Add(MakeNode<FUnrealMovaraMaterialParameterNode>("ueParam"));
    Add(MakeNode<MvGenericTargetNode>("generic"));
    graph.FindNode(MvName("b"))->SetInputOperation(MvFaceGraphNode::IO_Max);
    // The property is edited as a copy and put back, so the round trip has to carry a user
    // property that differs from its default.
    MvFaceGraphNodeUserProperty name = graph.FindNode(MvName("smile"))->GetUserProperty(0);
    name.SetStringValue(MvString("Smile_L"));
    graph.FindNode(MvName("smile"))->ReplaceUserProperty(name);

    Link("b", "a", "quadratic", {0.5f});
    Link("smile", "b", "true quadratic", {0.75f});
    Link("smile", "a", "clamped linear", {2.0f, 0.1f, 0.2f, -1.0f});
    Link("blush", "b", "square root", {0.3f});
    Link("blush", "a", "corrective", {0.4f});
    Link("jawPose", "a", "cubic", {2.0f});
    Link("jawPose", "b", "negate", {});
    Link("speed", "b", "inverse", {});
    Link("generic", "speed", "oneclamp", {});
    Link("generic", "time", "constant", {0.25f});
    Link("ueMorph", "a", "custom", {});
    Link("ueParam", "b", "perlin noise", {});
    Link("jawWeight", "jawWeight2", "linear", {0.5f, 0.25f});

    compiled.Compile(graph);
    MvFaceGraph decompiled;
    compiled.Decompile(decompiled);
    MvCompiledFaceGraph again;
    again.Compile(decompiled);
    ExpectSameCompiledGraph(compiled, again);
    // Checked against a literal as well, since two graphs with the same mistake would pass the
    // comparison.
    EXPECT_EQ(again.nodes[static_cast<uint32_t>(again.FindNodeIndex(MvName("smile")))].links[0].params[0], 0.75f);
}

TEST_F(CompiledFaceGraphTest, DecompileKeepsEnginePluginBaseNodesAndFunctionlessLinks)
{
    Add(MakeNode<MvCombinerNode>("a", -1.0f, 1.0f));
    Add(MakeNode<FUnrealMovaraNode>("plugin", -0.5f, 2.0f));
    Add(MakeNode<MvCombinerNode>("out"));
    graph.FindNode(MvName("plugin"))->SetInputOperation(MvFaceGraphNode::IO_Multiply);
    MvFaceGraphNodeUserProperty extra(MvFaceGraphNodeUserProperty::UPT_Real);
    extra.SetName(MvName("Gain"));
    extra.SetRealValue(0.5f);
    graph.FindNode(MvName("plugin"))->AddUserProperty(extra);
    Link("plugin", "a");
    Link("out", "plugin", "cubic", {3.0f});
    compiled.Compile(graph);
    ASSERT_EQ(compiled.nodes[static_cast<uint32_t>(Index("plugin"))].type, CNT_Unknown);
    // As loaded from an archive that named a function nobody registers.
    MvCompiledFaceGraphLink& link = compiled.nodes[static_cast<uint32_t>(Index("out"))].links[0];
    link.linkFnType = -1;
    // No function reads this parameter while the type is -1, but the byte comparison of links at
    // the end requires it to survive.
    link.params[1] = 7.0f;
    // The edited link changes what "out" evaluates to. Without this the stored values would still
    // be those of the cubic link, and the recompiled graph would differ.
    compiled.ComputeBaseValues();

    MvFaceGraph decompiled;
    compiled.Decompile(decompiled);
    const MvFaceGraphNode* plugin = decompiled.FindNode(MvName("plugin"));
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->GetClassDesc()->IsExactly(FUnrealMovaraNode::StaticClass()));
    EXPECT_EQ(plugin->GetMin(), -0.5f);
    EXPECT_EQ(plugin->GetMax(), 2.0f);
    EXPECT_EQ(plugin->GetInputOperation(), MvFaceGraphNode::IO_Multiply);
    EXPECT_EQ(plugin->GetNumInputLinks(), 1u);
    const MvFaceGraphNode* out = decompiled.FindNode(MvName("out"));
    ASSERT_EQ(out->GetNumInputLinks(), 1u);
    EXPECT_EQ(out->GetInputLink(0).GetLinkFnType(), -1);
    // The rebuilt link has to be registered at its source as well as at its destination.
    EXPECT_EQ(plugin->GetNumOutputNodes(), 1u);

    MvCompiledFaceGraph again;
    again.Compile(decompiled);
    ExpectSameCompiledGraph(compiled, again);
    ASSERT_EQ(plugin->GetNumUserProperties(), 1u);
    EXPECT_EQ(plugin->GetUserProperty(0).GetRealValue(), 0.5f);
}

namespace {

// The hooks are plain functions without a context argument, so they count in globals.
int g_preCompile = 0;
int g_postDecompile = 0;
void CountPreCompile(MvCompiledFaceGraph*, MvFaceGraph*) { ++g_preCompile; }
void CountPostDecompile(MvCompiledFaceGraph*, MvFaceGraph*) { ++g_postDecompile; }
void Nothing(MvCompiledFaceGraph*, MvFaceGraph*) {}

}  // namespace

TEST_F(CompiledFaceGraphTest, HooksRunAroundCompileAndDecompile)
{
    Add(MakeNode<MvCombinerNode>("a"));
    MvCompiledFaceGraph::SetCompileHooks(&CountPreCompile, nullptr, nullptr, &CountPostDecompile);
    compiled.Compile(graph);
    MvFaceGraph back;
    compiled.Decompile(back);
    EXPECT_EQ(g_preCompile, 1);
    EXPECT_EQ(g_postDecompile, 1);
    // The hooks are set for the class and not for one graph, so harmless ones replace the counters
    // before other tests run.
    MvCompiledFaceGraph::SetCompileHooks(&Nothing, nullptr, nullptr, &Nothing);
}
