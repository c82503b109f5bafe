/*
 * Evaluates compiled graphs over time and checks how registers, channels, links and node kinds
 * combine into node values. Tests build a graph, compile it, set registers at given times and read
 * values after an evaluation; blends, contributions and delta nodes carry state from one
 * evaluation to the next, so the order of calls and times matters. Two random tests go further:
 * one holds Evaluate against a plain reference written out here, the other holds its shortcuts
 * against the general path. Both feed the same changes to each state and demand bit-identical node
 * values.
 */
#include "runtime/actor/MvInstanceRegisters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/tests/ActorTestRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MakeNode;
using MvTesting::MvScopedActorRuntime;
using MvTesting::Params;

namespace {

// A small graph, compiled, with a register state set up as an instance would.
class EvaluationTest : public testing::Test
{
protected:
    void Add(MvFaceGraphNode* node) { ASSERT_TRUE(graph.AddNode(node)); }
    void Link(const char* destination, const char* source, const char* fn = "linear",
              std::initializer_list<float> params = {1.0f, 0.0f})
    {
        ASSERT_EQ(graph.Link(MvName(destination), MvName(source), MvName(fn), Params(params)), 0);
    }
    // Compiles the graph and prepares one register per node and channel, so it has to follow the
    // last Add and Link. Changes made to the compiled records before this call would be
    // overwritten.
    void Compile(uint32_t extraChannels = 0)
    {
        compiled.Compile(graph);
        r.Init(compiled.GetNumNodes(), extraChannels);
        for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
            for (uint32_t j = 0; j <= extraChannels; ++j)
            {
                // A register counts as non-default while its value differs from this base, which
                // decides whether its node is evaluated at all.
                r.SetBase(i, j, compiled.baseValues[i]);
                if (compiled.nodes[i].type == CNT_Delta)
                    r.SetFlags(i, j, r.GetFlags(i, j) | RF_KeepValue);
                // This replaces the flags instead of adding to them: the operation becomes Max and
                // the default Add goes away.
                if (compiled.nodes[i].type == CNT_BoneWeight)
                    r.SetFlags(i, j, RO_Max);
            }
    }
    // The name has to exist: a -1 from the lookup would turn into a huge index.
    uint32_t N(const char* name) const { return static_cast<uint32_t>(compiled.FindNodeIndex(MvName(name))); }
    float Value(const char* name) const { return r.nodeValues[N(name)]; }
    // Runs a full evaluation, which advances blends and uses up contributions. A second value of
    // the same moment is therefore read with Value.
    float At(float time, const char* name)
    {
        compiled.Evaluate(time, r);
        return Value(name);
    }

    MvScopedActorRuntime runtime;
    MvFaceGraph graph;
    MvCompiledFaceGraph compiled;
    MvInstanceRegisters r;
};

}  // namespace

TEST(SmoothBlend, FollowsTheCubicAndClamps)
{
    EXPECT_FLOAT_EQ(MvSmoothBlend(0.0f, 1.0f, 0.5f), 0.5f);
    // The blend weight is 3x² - 2x³: for x = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(MvSmoothBlend(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(MvSmoothBlend(0.2f, 1.0f, -1.0f), 0.2f);
    EXPECT_FLOAT_EQ(MvSmoothBlend(0.2f, 1.0f, 3.0f), 1.0f);
}

TEST_F(EvaluationTest, AtRestEveryValueIsItsBaseValueAndNoRegisterChanges)
{
    Add(MakeNode<MvCombinerNode>("a", 0.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("b"));
    Link("b", "a", "linear", {1.0f, 0.5f});
    Compile(1);
    EXPECT_EQ(compiled.baseValues[N("b")], 0.5f);
    // A stray value, to show that Evaluate resets untouched nodes to their base values and does
    // not just leave them alone.
    r.nodeValues[N("b")] = 9.0f;
    compiled.Evaluate(1.0f, r);
    EXPECT_EQ(Value("a"), 0.0f);
    EXPECT_EQ(Value("b"), 0.5f);
    // The first-evaluation flag is still set because a node that is not dirty is skipped before
    // its register is touched.
    EXPECT_EQ(r.registers[r.Index(N("a"), 0)].flags, RO_Add | RF_FirstEvaluation);
    EXPECT_TRUE(r.dirty.IsZero());
}

TEST_F(EvaluationTest, ChannelZeroRegisterDrivesItsNodeAndDependents)
{
    Add(MakeNode<MvCombinerNode>("a", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("b", -2.0f, 2.0f));
    Add(MakeNode<MvCombinerNode>("other"));
    Link("b", "a", "linear", {2.0f, 0.0f});
    Compile();
    // The arguments are node, channel, value, start time and blend duration; a duration of 0 takes
    // effect at once.
    r.SetValue(N("a"), 0, 0.25f, 0.0f, 0.0f);
    EXPECT_TRUE(r.nonDefault.Test(r.Index(N("a"), 0)));
    EXPECT_EQ(At(0.0f, "a"), 0.25f);
    // b is evaluated because it depends on a: 2 * 0.25 + 0 = 0.5.
    EXPECT_EQ(Value("b"), 0.5f);
    EXPECT_TRUE(r.dirty.Test(N("b")));
    EXPECT_FALSE(r.dirty.Test(N("other")));

    r.SetValue(N("a"), 0, 1e-8f, 0.0f, 0.0f);  // back to the base value within epsilon
    EXPECT_FALSE(r.nonDefault.Test(r.Index(N("a"), 0)));
    EXPECT_EQ(r.nonDefault.setCount, 0u);
}

TEST_F(EvaluationTest, BlendsSmoothlyAndLeavesTheNonDefaultSetOnItsBase)
{
    Add(MakeNode<MvCombinerNode>("a", 0.0f, 2.0f));
    Compile();
    const uint32_t index = r.Index(N("a"), 0);
    r.SetValue(N("a"), 0, 1.0f, 0.0f, 2.0f);
    // A quarter of the way through the 2 s blend, so the cubic gives 0.15625 where a straight
    // blend would give 0.25.
    EXPECT_FLOAT_EQ(At(0.5f, "a"), 0.15625f);
    EXPECT_FLOAT_EQ(At(1.0f, "a"), 0.5f);
    EXPECT_EQ(At(2.0f, "a"), 1.0f);
    EXPECT_FALSE(r.registers[index].flags & RF_Blending);
    EXPECT_TRUE(r.nonDefault.Test(index));  // ended off its base value 0

    // With the base moved to 1, the register jumps to 0 at time 3 and blends back to 1 by time 5.
    // Arriving on its base has to clear the non-default bit.
    r.SetBase(N("a"), 0, 1.0f);
    r.SetValue(N("a"), 0, 0.0f, 3.0f, 0.0f);
    r.SetValue(N("a"), 0, 1.0f, 3.0f, 2.0f);
    EXPECT_EQ(At(5.0f, "a"), 1.0f);
    EXPECT_FALSE(r.nonDefault.Test(index));

    // AddValue aims at the current target plus the amount.
    r.AddValue(N("a"), 0, 0.5f, 6.0f, 0.0f);
    EXPECT_EQ(r.GetValueAt(N("a"), 0, 6.0f), 1.5f);
    r.AddContribution(N("a"), 0, 0.25f);
    EXPECT_EQ(r.GetValueAt(N("a"), 0, 6.0f), 1.75f);
    EXPECT_EQ(At(6.0f, "a"), 1.75f);
    // A contribution counts for one evaluation. GetValueAt above includes it without using it up;
    // Evaluate adds it and sets it to 0.
    EXPECT_EQ(r.registers[index].contribution, 0.0f);
}

TEST_F(EvaluationTest, DeltaNodeOutputsTheChangeOfItsFirstInput)
{
    Add(MakeNode<MvCombinerNode>("in", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("other"));
    Add(MakeNode<MvDeltaNode>("delta"));
    Link("delta", "in");
    Compile();
    r.SetValue(N("in"), 0, 0.25f, 0.0f, 0.0f);
    EXPECT_EQ(At(0.0f, "delta"), 0.0f);  // first evaluation
    r.SetValue(N("in"), 0, 0.75f, 0.0f, 0.0f);
    EXPECT_EQ(At(0.1f, "delta"), 0.5f);
    // Nothing changed since the last call, so the difference falls back to 0. That works because
    // delta nodes are evaluated every time, even with a resting input.
    EXPECT_EQ(At(0.2f, "delta"), 0.0f);
    r.SetValue(N("in"), 0, -0.25f, 0.0f, 0.0f);
    EXPECT_EQ(At(0.3f, "delta"), -1.0f);
}

TEST_F(EvaluationTest, CorrectiveLinksScaleTheNodeDownAndCapAtOne)
{
    Add(MakeNode<MvCombinerNode>("x"));
    Add(MakeNode<MvCombinerNode>("c1"));
    Add(MakeNode<MvCombinerNode>("c2"));
    Add(MakeNode<MvCombinerNode>("target", 0.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("floor", 0.0f, 1.0f));
    Link("target", "x");
    Link("target", "c1", "corrective", {1.0f});
    Link("target", "c2", "corrective", {1.0f});
    Link("floor", "x");
    Link("floor", "c1", "corrective", {1.0f});
    Compile();
    // The graph is emptied before the first evaluation: from here on the compiled records have to
    // be enough.
    graph.Clear();
    r.SetValue(N("x"), 0, 0.8f, 0.0f, 0.0f);
    r.SetValue(N("c1"), 0, 0.7f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(At(0.0f, "target"), 0.8f * (1.0f - 0.7f));
    r.SetValue(N("c2"), 0, 0.6f, 0.0f, 0.0f);
    // The corrections add up to 0.7 + 0.6 = 1.3. Uncapped, the factor 1 - 1.3 would turn the value
    // negative; capped at 1 it gives 0.
    EXPECT_EQ(At(0.0f, "target"), 0.0f);
}

TEST_F(EvaluationTest, InputOperationsStartValuesAndClamping)
{
    Add(MakeNode<MvCombinerNode>("x", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("maxAlone", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("maxCorrected", -0.5f, 1.0f));
    Add(MakeNode<MvCombinerNode>("product", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("minOf", -1.0f, 1.0f));
    graph.FindNode(MvName("maxAlone"))->SetInputOperation(MvFaceGraphNode::IO_Max);
    graph.FindNode(MvName("maxCorrected"))->SetInputOperation(MvFaceGraphNode::IO_Max);
    graph.FindNode(MvName("product"))->SetInputOperation(MvFaceGraphNode::IO_Multiply);
    graph.FindNode(MvName("minOf"))->SetInputOperation(MvFaceGraphNode::IO_Min);
    Link("maxCorrected", "x", "corrective", {0.5f});
    Link("product", "x", "linear", {0.5f, 0.0f});
    Link("product", "maxAlone", "constant", {0.5f});
    Link("minOf", "x", "linear", {1.0f, 0.2f});
    Link("minOf", "maxAlone", "constant", {0.3f});
    Compile();
    EXPECT_EQ(compiled.baseValues[N("maxAlone")], 0.0f);  // no links: u = 0
    EXPECT_EQ(compiled.baseValues[N("maxCorrected")], -0.5f);  // -FLT_MAX, corrected by half, clamped
    r.SetValue(N("x"), 0, 0.8f, 0.0f, 0.0f);
    // The product starts at 1: 1 * (0.8 * 0.5) * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(At(0.0f, "product"), 0.2f);
    // The links give 0.8 + 0.2 = 1.0 and the constant 0.3, and the smaller one stays.
    EXPECT_FLOAT_EQ(Value("minOf"), 0.3f);
}

TEST_F(EvaluationTest, AnInvertedRangeClampsToMinFirst)
{
    Add(MakeNode<MvCombinerNode>("x", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("odd"));
    Link("odd", "x");
    compiled.Compile(graph);
    MvCompiledFaceGraphNode& odd = compiled.nodes[N("odd")];
    odd.min = 0.2f;
    odd.max = 0.1f;
    // Initialised by hand, since the fixture's Compile would rebuild the records and lose the
    // inverted range.
    r.Init(compiled.GetNumNodes(), 0);
    r.SetValue(N("x"), 0, 0.0f, 0.0f, 0.0f);
    // The base values were computed with the old range, and a node nobody touched just reports its
    // base. Marking the nodes makes Evaluate apply the new limits.
    r.MarkAllActive();
    EXPECT_EQ(At(0.0f, "odd"), 0.2f);
    r.SetValue(N("x"), 0, 0.9f, 0.0f, 0.0f);
    // 0.9 is not below the minimum 0.2, so the maximum 0.1 applies. For 0 the minimum test came
    // first and gave 0.2.
    EXPECT_EQ(At(0.0f, "odd"), 0.1f);
}

TEST_F(EvaluationTest, UserChannelsLayerOnChannelZeroByTheirOperation)
{
    Add(MakeNode<MvCombinerNode>("x", -1.0f, 1.0f));
    Add(MakeNode<MvCombinerNode>("node", -2.0f, 2.0f));
    Link("node", "x", "constant", {0.5f});
    Compile(1);
    const uint32_t n = N("node");
    r.SetOp(n, 1, RO_Replace);
    r.SetValue(n, 1, 0.3f, 0.0f, 0.0f);
    // Channel 0 adds A to the link result; channel 1 replaced A with 0.3.
    EXPECT_FLOAT_EQ(At(0.0f, "node"), 0.8f);
    r.SetChannelWeight(1, 0.0f, 0.0f, 0.0f);
    // A channel of weight 0 is skipped altogether. Replacing A with 0.3 * 0 happens to look the
    // same here, as A is 0 already.
    EXPECT_FLOAT_EQ(At(0.0f, "node"), 0.5f);
    r.SetChannelWeight(1, 1.0f, 0.0f, 0.0f);
    r.SetChannelFlags(1, RO_Ignore);
    EXPECT_FLOAT_EQ(At(0.0f, "node"), 0.5f);
    r.ClearChannelFlags(1, RO_Ignore);
    EXPECT_FLOAT_EQ(At(0.0f, "node"), 0.8f);

    // The channel weight blends like a register.
    r.SetChannelWeight(1, 0.0f, 1.0f, 2.0f);
    // The weight falls from 1 to 0 between times 1 and 3. At time 2 it is 0.5, so the channel
    // replaces A with 0.15.
    EXPECT_FLOAT_EQ(At(2.0f, "node"), 0.5f + 0.3f * 0.5f);
    EXPECT_FLOAT_EQ(At(3.0f, "node"), 0.5f);

    r.ResetUserChannels();
    // A reset user channel is set to be ignored, so it needs an operation again before its values
    // have an effect.
    EXPECT_EQ(r.GetFlags(n, 1) & kMvRegisterOpMask, RO_Ignore);
    EXPECT_FALSE(r.nonDefault.Test(r.Index(n, 1)));
}

TEST_F(EvaluationTest, BoneWeightRegistersTakeTheLargerShare)
{
    Add(MakeNode<MvBoneWeightNode>("w2"));
    Add(MakeNode<MvBoneWeightNode>("w"));
    Link("w", "w2", "constant", {0.4f});
    Compile();
    r.SetValue(N("w"), 0, 0.25f, 0.0f, 0.0f);
    // The register and the link result are combined by Max: 0.25 loses to the link's 0.4, and 0.75
    // below wins over it.
    EXPECT_FLOAT_EQ(At(0.0f, "w"), 0.4f);
    r.SetValue(N("w"), 0, 0.75f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(At(0.0f, "w"), 0.75f);
}

TEST_F(EvaluationTest, CurrentTimeNodeYieldsTheTime)
{
    Add(MakeNode<MvCurrentTimeNode>("time"));
    Add(MakeNode<MvCombinerNode>("clock", 0.0f, 10.0f));
    Link("clock", "time", "linear", {2.0f, 0.0f});
    Compile();
    // No register was set; the time node and its dependents are dirty in every evaluation.
    EXPECT_EQ(At(1.5f, "time"), 1.5f);
    EXPECT_EQ(Value("clock"), 3.0f);
}

TEST(InstanceRegisters, PauseMovesRunningBlendsLater)
{
    MvTesting::MvScopedCoreRuntime core;
    MvInstanceRegisters r;
    r.Init(2, 1);
    r.SetValue(0, 0, 1.0f, 0.5f, 2.0f);
    r.SetValue(1, 1, 1.0f, 0.5f, 0.0f);
    r.SetChannelWeight(1, 0.0f, 0.25f, 1.0f);
    r.Pause(1.0f);
    // If this call moved the pause to 1.5, the blends would shift by 1.5 and not by the full 2
    // between time 1 and time 3.
    r.Pause(1.5f);  // already paused
    r.Resume(3.0f);
    EXPECT_EQ(r.blends[r.Index(0, 0)].startTime, 2.5f);
    // This value was set with a duration of 0, so there is no running blend to move and its start
    // time stays.
    EXPECT_EQ(r.blends[r.Index(1, 1)].startTime, 0.5f);
    EXPECT_EQ(r.channelWeightBlends[1].startTime, 2.25f);
    EXPECT_FALSE(r.paused);
    EXPECT_EQ(r.pausedTime, kMvUnsetTime);

    r.ResetChannel(0);
    EXPECT_EQ(r.registers[r.Index(0, 0)].value, 0.0f);
    EXPECT_FALSE(r.nonDefault.Test(r.Index(0, 0)));
    r.Reset();
    EXPECT_EQ(r.numNodes, 0u);
    EXPECT_EQ(r.nonDefault.bitCount, 0u);
}

namespace {

// The evaluation exactly as its steps read, node by node and bit by bit,
// against which the word-skipping evaluation is checked.
void ReferenceEvaluate(const MvCompiledFaceGraph& g, float t, MvInstanceRegisters& r)
{
    const uint32_t n = g.GetNumNodes();
    const uint32_t channels = r.numChannels;
    // Start values indexed by input operation: 0 for a sum, 1 for a product, and the lowest and
    // highest float for Max and Min, so that the first link decides.
    const float start[4] = {0.0f, 1.0f, -3.4028235e38f, 3.4028235e38f};
    for (uint32_t i = 0; i < n; ++i)
        r.nodeValues[i] = g.baseValues[i];
    // A register is active if it is off its base or was changed, even if the change put it back on
    // its base.
    for (uint32_t w = 0; w < r.active.wordCount; ++w)
        r.active.words[w] = r.nonDefault.words[w] | r.changed.words[w];
    r.dirty.CopyWords(g.alwaysDirty);
    // Combines a layer with the value below it. The flags are tested in a fixed order, and without
    // any of these operations the result is 0.
    auto combine = [](uint32_t flags, float v, float into) {
        if (flags & RO_Add) return v + into;
        if (flags & RO_Multiply) return v * into;
        if (flags & RO_Replace) return v;
        if (flags & RO_Max) return v > into ? v : into;
        if (flags & RO_Min) return v < into ? v : into;
        return 0.0f;
    };
    // A source that is not dirty still has its base value, so the value cached in the link applies
    // and the function need not run.
    auto linkValue = [&](const MvCompiledFaceGraphLink& link, bool delta) {
        if (!r.dirty.Test(link.source))
            return link.cachedValue;
        if (delta && link.linkFnType == 9)
            return link.params[0];
        const MvCompiledFaceGraphNode& s = g.nodes[link.source];
        return MvLinkFn::ComputeValue(link.linkFnType, r.nodeValues[link.source], link.params, s.inverseMin,
                                      s.inverseMax);
    };
    for (uint32_t i = 0; i < n; ++i)
    {
        // Sources precede their dependents in the node order, so one forward pass is enough: by
        // the time a node is reached, what it depends on has already marked it.
        for (uint32_t j = 0; j < channels; ++j)
            if (r.active.Test(i * channels + j))
                r.dirty.OrWords(g.dependents[i]);
        if (!r.dirty.Test(i))
            continue;
        const MvCompiledFaceGraphNode& node = g.nodes[i];
        if (node.type == CNT_CurrentTime)
        {
            // The time goes out as it is, without the registers and the clamp to the node's range.
            r.nodeValues[i] = t;
            continue;
        }
        if (node.type == CNT_Delta)
        {
            r.nodeValues[i] = 0.0f;
            if (node.links.IsEmpty())
                continue;
            const float input = linkValue(node.links[0], true);
            const uint32_t index = r.Index(i, 0);
            // The first evaluation has no earlier input to subtract, so the output stays 0 and
            // only the flag changes.
            if (r.registers[index].flags & RF_FirstEvaluation)
                r.registers[index].flags &= ~RF_FirstEvaluation;
            else
                r.nodeValues[i] = input - r.registers[index].value;
            // The register of channel 0 serves as the node's memory. Value and target both take
            // the input and blending is switched off, so nothing moves the stored input before the
            // next evaluation.
            r.registers[index].value = input;
            r.blends[index].target = input;
            r.registers[index].flags &= ~RF_Blending;
            if (r.blends[index].target != r.blends[index].baseValue)
                r.nonDefault.Set(index);
            continue;
        }
        // Without links the result is 0 for every operation; the start value of Max would
        // otherwise clamp to the node's minimum.
        float u = node.links.IsEmpty() ? 0.0f : start[node.inputOperation];
        float d = 0.0f;
        for (const MvCompiledFaceGraphLink& link : node.links)
        {
            const float value = linkValue(link, false);
            if (link.linkFnType == 9)
            {
                // Links of this type do not take part in the input operation. Their values add up
                // in d, capped at 1, and scale the finished result.
                d = d + value;
                if (d >= 1.0f)
                    d = 1.0f;
                continue;
            }
            switch (node.inputOperation)
            {
            case 0: u = u + value; break;
            case 1: u = u * value; break;
            // On a tie the later value is taken, which matters for the bit comparison when 0 meets
            // -0.
            case 2: if (u <= value) u = value; break;
            default: if (u >= value) u = value; break;
            }
        }
        const uint32_t first = r.Index(i, 0);
        const float q0 = r.AdvanceRegister(first, t) + r.registers[first].contribution;
        r.registers[first].contribution = 0.0f;
        const float w0 = r.AdvanceChannelWeight(0, t);
        float a = q0 * w0;
        for (uint32_t j = 1; j < channels; ++j)
        {
            const uint32_t index = first + j;
            const float q = r.AdvanceRegister(index, t) + r.registers[index].contribution;
            // Cleared before the channel can be skipped below, so a contribution to an ignored
            // channel is lost and not saved for later.
            r.registers[index].contribution = 0.0f;
            const float w = r.AdvanceChannelWeight(j, t);
            const uint32_t flags = r.registers[index].flags;
            // Tested after AdvanceRegister, because a blend that ends on the base value clears the
            // non-default bit.
            if ((flags & RO_Ignore) || w == 0.0f || (!r.nonDefault.Test(index) && !r.changed.Test(index)))
                continue;
            a = combine(flags, q * w, a);
        }
        // The user channels have been layered onto a by now, and channel 0's own operation joins
        // the outcome to the link result.
        if (!(r.registers[first].flags & RO_Ignore) && w0 != 0.0f)
            u = combine(r.registers[first].flags, a, u);
        u = (1.0f - d) * u;
        // The minimum is tested first, which settles the result if the range is inverted.
        r.nodeValues[i] = node.min > u ? node.min : (node.max < u ? node.max : u);
    }
}

}  // namespace

TEST_F(EvaluationTest, MatchesTheStepByStepEvaluationOnRandomGraphs)
{
    uint32_t seed = 7;
    // A small generator with a fixed seed repeats the same run each time. The lowest 8 bits are
    // dropped, as they repeat after few steps in a generator of this kind.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    auto real = [&next](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next(1000)) / 1000.0f; };
    const char* functions[] = {"linear", "quadratic", "cubic", "square root", "negate", "inverse", "oneclamp",
                               "constant", "corrective", "custom", "clamped linear", "true quadratic"};
    char name[16];
    const uint32_t kNodes = 70;
    for (uint32_t i = 0; i < kNodes; ++i)
    {
        std::snprintf(name, sizeof(name), "n%u", i);
        const uint32_t kind = next(20);
        MvFaceGraphNode* node = kind == 0   ? static_cast<MvFaceGraphNode*>(new MvDeltaNode())
                                : kind == 1 ? static_cast<MvFaceGraphNode*>(new MvCurrentTimeNode())
                                            : static_cast<MvFaceGraphNode*>(new MvCombinerNode());
        node->SetName(MvName(name));
        node->SetMin(real(-2.0f, 0.0f));
        node->SetMax(real(0.0f, 2.0f));
        node->SetInputOperation(static_cast<int32_t>(next(4)));
        Add(node);
    }
    // Inputs come from nodes with a smaller number, so no cycle can arise. A node may draw the
    // same source twice, and the result of Link is not checked.
    for (uint32_t i = 1; i < kNodes; ++i)
        for (uint32_t k = next(4); k > 0; --k)
            graph.Link(graph.GetNode(i)->GetName(), graph.GetNode(next(i))->GetName(), MvName(functions[next(12)]),
                       Params({real(-2.0f, 2.0f), real(-1.0f, 1.0f), real(-1.0f, 1.0f), real(-1.0f, 1.0f)}));
    runtime.capture().Clear();
    compiled.Compile(graph);
    const uint32_t n = compiled.GetNumNodes();
    ASSERT_EQ(n, kNodes);

    // With 40 extra channels a node has 41 registers, more than one 32-bit word holds, so its bits
    // span words; the small counts put several nodes into one word.
    for (uint32_t extra : {0u, 1u, 2u, 40u})
    {
        SCOPED_TRACE(testing::Message() << "extra channels " << extra);
        MvInstanceRegisters fast, reference;
        for (MvInstanceRegisters* state : {&fast, &reference})
        {
            state->Init(n, extra);
            for (uint32_t i = 0; i < n; ++i)
                for (uint32_t j = 0; j <= extra; ++j)
                {
                    state->SetBase(i, j, compiled.baseValues[i]);
                    if (compiled.nodes[i].type == CNT_Delta)
                        state->SetFlags(i, j, state->GetFlags(i, j) | RF_KeepValue);
                }
        }
        const uint32_t ops[] = {RO_Add, RO_Multiply, RO_Replace, RO_Ignore, RO_Max, RO_Min};
        float time = 0.0f;
        for (uint32_t frame = 0; frame < 60; ++frame)
        {
            for (uint32_t change = next(4); change > 0; --change)
            {
                // The random numbers are drawn once, outside the loop over the states, so that
                // both receive the same change.
                const uint32_t node = next(n), channel = next(extra + 1), what = next(5);
                const float value = real(-1.0f, 1.0f), duration = next(2) ? 0.0f : real(0.1f, 1.0f);
                const uint32_t op = ops[next(6)];
                for (MvInstanceRegisters* state : {&fast, &reference})
                {
                    // The last branch is reached for what = 4 and also for what = 2 on channel 0,
                    // whose operation is left as it is.
                    if (what == 0)
                        state->SetValue(node, channel, value, time, duration);
                    else if (what == 1)
                        state->AddContribution(node, channel, value);
                    else if (what == 2 && channel > 0)
                        state->SetOp(node, channel, op);
                    else if (what == 3)
                        state->SetChannelWeight(channel, value + 1.0f, time, duration);
                    else
                        state->changed.ZeroWords();
                }
            }
            compiled.Evaluate(time, fast);
            ReferenceEvaluate(compiled, time, reference);
            for (uint32_t i = 0; i < n; ++i)
                ASSERT_EQ(std::memcmp(&fast.nodeValues[i], &reference.nodeValues[i], 4), 0)
                    << "frame " << frame << " node " << i << ": " << fast.nodeValues[i] << " vs "
                    << reference.nodeValues[i];
            for (uint32_t k = 0; k < n * (extra + 1); ++k)
            {
                // Registers are compared as well, since a wrong one might show in the node values
                // only some frames later.
                ASSERT_EQ(fast.registers[k].flags, reference.registers[k].flags) << "register " << k;
                ASSERT_EQ(fast.registers[k].value, reference.registers[k].value) << "register " << k;
                ASSERT_EQ(fast.registers[k].contribution, reference.registers[k].contribution) << "register " << k;
                ASSERT_EQ(fast.nonDefault.Test(k), reference.nonDefault.Test(k)) << "register " << k;
            }
            time += 0.05f;
        }
    }
}

// Nodes without links on a one-channel state, and nodes whose dependents are
// themselves alone, take shortcuts. A random graph evaluated under random
// register changes must give bit-identical results to the general path: a
// state with a (silent) user channel, and a graph whose dependent sets carry
// no set count, as loaded ones do.
TEST_F(EvaluationTest, ShortcutsMatchTheGeneralPath)
{
    std::mt19937 random(5);
    auto uniform = [&random](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    const char* functions[] = {"linear", "constant", "corrective"};
    constexpr uint32_t kNodes = 80;
    std::vector<std::string> names;
    for (uint32_t i = 0; i < kNodes; ++i)
    {
        char name[16];
        std::snprintf(name, sizeof name, "n%u", i);
        names.push_back(name);
        const float min = uniform(-1.0f, 0.0f);
        const float max = uniform(0.5f, 2.0f);
        MvFaceGraphNode* node;
        if (i % 9 == 4)
            node = MakeNode<MvDeltaNode>(name, min, max);
        else if (i % 2)
            node = MakeNode<MvGenericTargetNode>(name, min, max);
        else
            node = MakeNode<MvCombinerNode>(name, min, max);
        // Combiners alone get a random input operation; the condition repeats the choice of node
        // kinds above.
        if (i % 2 == 0 && i % 9 != 4)
            node->SetInputOperation(static_cast<int32_t>(random() % 4));
        Add(node);
        // About a third of the nodes take inputs from earlier ones.
        for (uint32_t l = 0; i > 0 && random() % 3 == 0 && l < 3; ++l)
        {
            // The loop's test for i > 0 comes before this, so the remainder is never taken by 0.
            // The one-in-three chance is drawn again for each further link, up to three.
            const uint32_t source = static_cast<uint32_t>(random() % i);
            graph.Link(MvName(names[i].c_str()), MvName(names[source].c_str()), MvName(functions[random() % 3]),
                       Params({uniform(-1.0f, 2.0f), uniform(-0.5f, 0.5f)}));
        }
    }
    Compile(0);
    MvCompiledFaceGraph uncounted;
    uncounted.Compile(graph);
    // The bits stay as they are; only the count that the shortcut relies on is gone.
    for (MvBitArray& bits : uncounted.dependents)
        bits.setCount = 0;
    // Sets a state up as the fixture's Compile does for r. Bone weights are left out because this
    // graph has none.
    auto initialise = [this](MvInstanceRegisters& state, uint32_t extraChannels) {
        state.Init(compiled.GetNumNodes(), extraChannels);
        for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
            for (uint32_t j = 0; j <= extraChannels; ++j)
            {
                state.SetBase(i, j, compiled.baseValues[i]);
                if (compiled.nodes[i].type == CNT_Delta)
                    state.SetFlags(i, j, state.GetFlags(i, j) | RF_KeepValue);
            }
    };
    MvInstanceRegisters twoChannels;
    MvInstanceRegisters general;
    // The extra channel never receives a value. It is there to keep this state off the one-channel
    // shortcut.
    initialise(twoChannels, 1);
    initialise(general, 0);

    float t = 0.0f;
    for (int frame = 0; frame < 400; ++frame)
    {
        t += uniform(0.0f, 0.1f);
        for (int change = static_cast<int>(random() % 4); change > 0; --change)
        {
            const uint32_t node = static_cast<uint32_t>(random() % kNodes);
            const float value = uniform(-1.0f, 1.0f);
            const float duration = random() % 2 ? uniform(0.05f, 0.5f) : 0.0f;
            const float contribution = uniform(-0.5f, 0.5f);
            for (MvInstanceRegisters* state : {&r, &twoChannels, &general})
            {
                state->SetValue(node, 0, value, t, duration);
                state->AddContribution(node, 0, contribution);
            }
        }
        // Without the changed bits, registers that are back on their base stop being active, so
        // the shortcuts are also tested on nodes at rest.
        if (frame % 50 == 0)
            for (MvInstanceRegisters* state : {&r, &twoChannels, &general})
                state->changed.ZeroWords();
        compiled.Evaluate(t, r);
        compiled.Evaluate(t, twoChannels);
        uncounted.Evaluate(t, general);
        ASSERT_EQ(std::memcmp(r.nodeValues.GetData(), twoChannels.nodeValues.GetData(), kNodes * sizeof(float)), 0)
            << "frame " << frame;
        ASSERT_EQ(std::memcmp(r.nodeValues.GetData(), general.nodeValues.GetData(), kNodes * sizeof(float)), 0)
            << "frame " << frame;
        // The dirty set and its count have to agree too, although the dependent sets of the second
        // graph carry no counts to build on.
        ASSERT_EQ(std::memcmp(r.dirty.words, general.dirty.words, r.dirty.wordCount * 4u), 0) << "frame " << frame;
        ASSERT_EQ(r.dirty.setCount, general.dirty.setCount) << "frame " << frame;
    }
}
