// Evaluation of a compiled face graph over a register state: base values,
// dirty propagation by whole words, then each dirty node from its links and
// its registers, in array order.

#include <cstring>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/actor/MvLinkFn.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kInputStart[4] = {0.0f, 1.0f, -3.4028235e38f, 3.4028235e38f};

bool TestBit(const uint32_t* words, uint32_t bit)
{
    return (words[bit >> 5] >> (bit & 31u)) & 1u;
}

// Bit k set when node k of a block has a register in the active set; the
// block's registers are `channels` words, channel bits of a node adjacent.
uint32_t ActiveNodeMask(const uint32_t* words, uint32_t channels)
{
    if (channels == 1)
        return words[0];
    if (channels == 2)
    {
        auto compress = [](uint32_t x) {
            x = (x | (x >> 1)) & 0x55555555u;
            x = (x | (x >> 1)) & 0x33333333u;
            x = (x | (x >> 2)) & 0x0F0F0F0Fu;
            x = (x | (x >> 4)) & 0x00FF00FFu;
            x = (x | (x >> 8)) & 0x0000FFFFu;
            return x;
        };
        return compress(words[0]) | (compress(words[1]) << 16);
    }
    uint32_t mask = 0;
    for (uint32_t k = 0; k < 32; ++k)
        for (uint32_t c = 0; c < channels; ++c)
        {
            const uint32_t bit = k * channels + c;
            if ((words[bit >> 5] >> (bit & 31u)) & 1u)
            {
                mask |= 1u << k;
                break;
            }
        }
    return mask;
}

// into = a | b, word by word (no aliasing, so it vectorises).
void OrWordsInto(uint32_t* __restrict into, const uint32_t* __restrict a, const uint32_t* __restrict b,
                 uint32_t count)
{
    for (uint32_t w = 0; w < count; ++w)
        into[w] = a[w] | b[w];
}

bool AllZero(const MvBitArray& bits)
{
    for (uint32_t w = 0; w < bits.wordCount; ++w)
        if (bits.words[w])
            return false;
    return true;
}

// Combines a value into an accumulator by a register operation, the
// operation bits tested in their fixed order.
[[gnu::always_inline]] inline float CombineByOp(uint32_t flags, float value, float into)
{
    if (flags & RO_Add)
        return value + into;
    if (flags & RO_Multiply)
        return value * into;
    if (flags & RO_Replace)
        return value;
    if (flags & RO_Max)
        return value > into ? value : into;
    if (flags & RO_Min)
        return value < into ? value : into;
    return 0.0f;
}

// min if min > u, else max if max < u, else u; both sides computed so that
// the choice is a select, not a branch on the value.
[[gnu::always_inline]] inline float ClampToNode(const MvCompiledFaceGraphNode& node, float u)
{
    const float upper = node.max < u ? node.max : u;
    return node.min > u ? node.min : upper;
}

struct Pass
{
    const MvCompiledFaceGraph& graph;
    MvInstanceRegisters& r;
    float time;
    float* values;
    uint32_t* dirty;
    bool weightsReady;
    // Hoisted so stores through the value and word arrays do not reload them.
    MvRegister* registers;
    const MvCompiledFaceGraphNode* records;
    const float* weights;
    const uint32_t* activeWords;
    uint32_t channels;

    [[gnu::always_inline]] float LinkValue(const MvCompiledFaceGraphLink& link, bool deltaInput) const
    {
        if (!TestBit(dirty, link.source))
            return link.cachedValue;
        if (deltaInput && link.linkFnType == 9)
            return link.params[0];
        const float x = values[link.source];
        // Only the corrective function reads the source's bounds.
        if (link.linkFnType == 9)
            return MvLinkFn::ComputeValue(9, x, link.params, records[link.source].inverseMin,
                                          records[link.source].inverseMax);
        return MvLinkFn::ComputeValue(link.linkFnType, x, link.params, 1.0f, 1.0f);
    }

    // The channel weights at this time, once per evaluation that reaches a node.
    void PrepareWeights()
    {
        if (weightsReady)
            return;
        for (uint32_t j = 0; j < r.numChannels; ++j)
            r.currentWeights[j] = r.AdvanceChannelWeight(j, time);
        weightsReady = true;
    }

    void EvaluateDelta(uint32_t i, const MvCompiledFaceGraphNode& node)
    {
        values[i] = 0.0f;
        if (node.links.IsEmpty())
            return;
        const float input = LinkValue(node.links[0], true);
        const uint32_t index = r.Index(i, 0);
        MvRegister& reg = r.registers[index];
        MvRegisterBlend& blend = r.blends[index];
        if (reg.flags & RF_FirstEvaluation)
            reg.flags &= ~RF_FirstEvaluation;
        else
            values[i] = input - reg.value;
        reg.value = input;
        blend.target = input;
        reg.flags &= ~RF_Blending;
        if (blend.target != blend.baseValue)
            r.nonDefault.Set(index);
    }

    // The register share of node i combined into u (channels, then channel 0's operation).
    float ApplyRegisters(uint32_t i, float u)
    {
        PrepareWeights();
        const uint32_t first = i * channels;
        MvRegister& reg0 = registers[first];
        const float q0 = r.AdvanceRegister(first, time) + reg0.contribution;
        reg0.contribution = 0.0f;
        const float w0 = weights[0];
        float a = q0 * w0;

        for (uint32_t j = 1; j < channels; ++j)
        {
            const uint32_t index = first + j;
            MvRegister& reg = registers[index];
            // Outside both sets and not blending, a register has nothing to
            // advance and takes no part: skipping it changes nothing.
            if (!TestBit(activeWords, index) && !(reg.flags & RF_Blending) && reg.contribution == 0.0f)
                continue;
            const float q = r.AdvanceRegister(index, time) + reg.contribution;
            reg.contribution = 0.0f;
            const float w = weights[j];
            const float v = q * w;
            if ((reg.flags & RO_Ignore) || w == 0.0f)
                continue;
            if (!r.nonDefault.Test(index) && !r.changed.Test(index))
                continue;
            a = CombineByOp(reg.flags, v, a);
        }

        if ((reg0.flags & RO_Ignore) || w0 == 0.0f)
            return u;
        return CombineByOp(reg0.flags, a, u);
    }

    // The pending nodes of one block on a one-channel register state, in
    // node order. A node without links, the commonest of a face graph, takes
    // the general path's steps with its link and channel loops empty: its
    // register share, clamped. The loop keeps its few values in locals
    // (channel 0's weight read once) instead of the general walk's state.
    void EvaluateBlockSingleChannel(uint32_t first, uint32_t pending)
    {
        const MvCompiledFaceGraphNode* const nodes = records;
        MvRegister* const slots = registers;
        float* const out = values;
        const float now = time;
        bool weighted = false;
        float w0 = 0.0f;
        bool weightless = true;
        while (pending)
        {
            const uint32_t i = first + static_cast<uint32_t>(__builtin_ctz(pending));
            pending &= pending - 1;
            const MvCompiledFaceGraphNode& node = nodes[i];
            if (node.type == CNT_CurrentTime || node.type == CNT_Delta || !node.links.IsEmpty())
            {
                if (node.type == CNT_CurrentTime)
                    out[i] = now;
                else if (node.type == CNT_Delta)
                    EvaluateDelta(i, node);
                else
                    EvaluateNode(i, node);
                continue;
            }
            if (!weighted)
            {
                PrepareWeights();
                w0 = weights[0];
                weightless = w0 == 0.0f;
                weighted = true;
            }
            MvRegister& reg = slots[i];
            const float q = ((reg.flags & RF_Blending) ? r.AdvanceRegister(i, now) : reg.value) + reg.contribution;
            reg.contribution = 0.0f;
            const uint32_t flags = reg.flags;
            const float u = ((flags & RO_Ignore) || weightless) ? 0.0f : CombineByOp(flags, q * w0, 0.0f);
            out[i] = ClampToNode(node, u);
        }
    }

    // Combines the links by one input operation (the operation chosen once per node).
    template <int Operation>
    [[gnu::always_inline]] float CombineLinks(const MvCompiledFaceGraphNode& node, float u, float& correction) const
    {
        for (const MvCompiledFaceGraphLink& link : node.links)
        {
            const float value = LinkValue(link, false);
            if (link.linkFnType == 9)
            {
                correction = correction + value >= 1.0f ? 1.0f : correction + value;
                continue;
            }
            if constexpr (Operation == 0)
                u = u + value;
            else if constexpr (Operation == 1)
                u = u * value;
            else if constexpr (Operation == 2)
                u = u <= value ? value : u;
            else if constexpr (Operation == 3)
                u = u >= value ? value : u;
        }
        return u;
    }

    void EvaluateNode(uint32_t i, const MvCompiledFaceGraphNode& node)
    {
        const int32_t operation = node.inputOperation;
        const bool knownOperation = static_cast<uint32_t>(operation) < 4u;
        float u = (!node.links.IsEmpty() && knownOperation) ? kInputStart[operation] : 0.0f;
        float correction = 0.0f;
        switch (operation)
        {
        case 0: u = CombineLinks<0>(node, u, correction); break;
        case 1: u = CombineLinks<1>(node, u, correction); break;
        case 2: u = CombineLinks<2>(node, u, correction); break;
        case 3: u = CombineLinks<3>(node, u, correction); break;
        default: u = CombineLinks<-1>(node, u, correction); break;
        }
        u = ApplyRegisters(i, u);
        u = (1.0f - correction) * u;
        values[i] = ClampToNode(node, u);
    }
};

// Adds the dependents of the block's active nodes that are not yet dirty to
// the dirty set, in node order. The block's own word stays in a register, so
// the next node's test waits on no store; other words are mostly zero.
void MarkDependents(MvInstanceRegisters& r, const MvArray<MvBitArray>& dependents, uint32_t w, uint32_t activeNodes)
{
    uint32_t* dirty = r.dirty.words;
    uint32_t blockDirty = dirty[w];
    const uint32_t first = w * 32;
    const MvBitArray* const sets = dependents.GetData();
    bool marked = false;
    while (activeNodes)
    {
        const uint32_t k = static_cast<uint32_t>(__builtin_ctz(activeNodes));
        activeNodes &= activeNodes - 1;
        if ((blockDirty >> k) & 1u)
            continue;
        // The dirty set is a union of dependent sets, so it is closed under
        // dependents: only a node outside it adds anything.
        const MvBitArray& deps = sets[first + k];
        marked = true;
        // A node nothing takes as input: its set holds its own bit alone
        // (by an exact set count; loaded sets count 0 and take the loop).
        if (deps.setCount == 1 && w < deps.wordCount && ((deps.words[w] >> k) & 1u))
        {
            blockDirty |= 1u << k;
            continue;
        }
        if (w < deps.wordCount)
            blockDirty |= deps.words[w];
        // Most nodes have no dependents in later blocks: no store for those.
        for (uint32_t d = w + 1; d < deps.wordCount; ++d)
            if (deps.words[d])
                dirty[d] |= deps.words[d];
    }
    dirty[w] = blockDirty;
    if (marked)
        r.dirty.setCount = 0;
}

}  // namespace

void MvCompiledFaceGraph::Evaluate(float time, MvInstanceRegisters& r) const
{
    const uint32_t n = nodes.Length();
    auto resetValues = [&]() {
        if (n)
            std::memcpy(r.nodeValues.GetData(), baseValues.GetData(), n * sizeof(float));
    };

    // At rest: nothing active and nothing evaluated every frame. The scratch
    // sets keep their words (every evaluating frame rewrites them first).
    if (r.nonDefault.setCount == 0 && r.changed.setCount == 0 && AllZero(alwaysDirty))
    {
        resetValues();
        r.active.setCount = 0;
        r.dirty.setCount = 0;
        return;
    }

    uint32_t* active = r.active.words;
    OrWordsInto(active, r.nonDefault.words, r.changed.words, r.active.wordCount);
    r.active.setCount = 0;
    r.dirty.CopyWords(alwaysDirty);

    Pass pass{*this, r, time, r.nodeValues.GetData(), r.dirty.words, false, r.registers.GetData(),
              nodes.GetData(), r.currentWeights.GetData(), active, r.numChannels};
    uint32_t* dirty = pass.dirty;
    const uint32_t channels = r.numChannels;

    // Blocks of 32 nodes; a block's registers are exactly `channels` words
    // of the active set (the last block may have fewer).
    const uint32_t blocks = MvBitArray::WordsFor(n);
    const uint32_t activeWords = r.active.wordCount;
    auto blockActive = [&](uint32_t w) {
        const uint32_t begin = w * channels;
        const uint32_t end = begin + channels < activeWords ? begin + channels : activeWords;
        uint32_t any = 0;
        for (uint32_t c = begin; c < end; ++c)
            any |= active[c];
        return any;
    };
    bool valuesReset = false;
    for (uint32_t w = 0; w < blocks; ++w)
    {
        // Skip quiet blocks in a tight loop of its own.
        if (channels == 2)
            while (w < blocks && !(dirty[w] | active[2 * w] | (2 * w + 1 < activeWords ? active[2 * w + 1] : 0u)))
                ++w;
        else if (channels == 1)
            while (w < blocks && !(dirty[w] | active[w]))
                ++w;
        else
            while (w < blocks && !(dirty[w] | blockActive(w)))
                ++w;
        if (w == blocks)
            break;
        // The base values go in once the scan has found work: copied before
        // it, their stores stall the scan's loads.
        if (!valuesReset)
        {
            resetValues();
            valuesReset = true;
        }
        const uint32_t begin = w * channels;
        const uint32_t end = begin + channels < activeWords ? begin + channels : activeWords;
        const uint32_t anyActive = blockActive(w);

        const uint32_t first = w * 32;
        const uint32_t inBlock = n - first < 32 ? n - first : 32;
        const uint32_t valid = inBlock == 32 ? 0xFFFFFFFFu : (1u << inBlock) - 1u;
        uint32_t activeNodes = 0;
        if (anyActive && channels <= 32)
        {
            uint32_t blockWords[32];
            for (uint32_t c = 0; c < channels; ++c)
                blockWords[c] = begin + c < end ? active[begin + c] : 0u;
            activeNodes = ActiveNodeMask(blockWords, channels);
        }
        else if (anyActive)
        {
            for (uint32_t k = 0; k < inBlock; ++k)
                if (r.active.TestRange((first + k) * channels, channels))
                    activeNodes |= 1u << k;
        }
        activeNodes &= valid;
        MarkDependents(r, dependents, w, activeNodes);
        // Sources precede their consumers, so a node's dependents lie at or
        // above it: marking the block's dependents before evaluating it marks
        // what the node-by-node walk would, and no node's sources change
        // after it is evaluated.
        uint32_t pending = (dirty[w] | activeNodes) & valid;
        if (channels == 1)
        {
            pass.EvaluateBlockSingleChannel(first, pending);
            continue;
        }
        while (pending)
        {
            const uint32_t k = static_cast<uint32_t>(__builtin_ctz(pending));
            pending &= pending - 1;
            const uint32_t i = first + k;
            const MvCompiledFaceGraphNode& node = nodes[i];
            if (node.type == CNT_CurrentTime)
                pass.values[i] = time;
            else if (node.type == CNT_Delta)
                pass.EvaluateDelta(i, node);
            else
                pass.EvaluateNode(i, node);
        }
    }
    if (!valuesReset)
        resetValues();
}

MV_NAMESPACE_END
