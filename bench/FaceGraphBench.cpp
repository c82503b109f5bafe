// Face-graph evaluation benchmarks: one frame of Evaluate on a generated
// 500-node, 1500-link graph with 1, 50 and 500 dirty nodes against a flat
// loop over plain arrays that evaluates the same links, an at-rest frame
// against a memcpy of the base values, and the allocations per frame
// counted through a custom allocation policy.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

// Generates one pseudo-random graph, compiles it, and times a frame three ways: the compiled
// graph's Evaluate, a hand-written loop over flat arrays, and a bare copy of the base values.
// Setup runs the steps in order, since the flat arrays are read from the compiled graph and that
// from the built one. The fixed seed gives each benchmark the same graph, so PickRegisterNodes
// returns the same sets for the same argument. A RuntimeScope must be made before a Setup and
// outlive it.
constexpr uint32_t kNumNodes = 500;
constexpr uint32_t kNumLinks = 1500;

uint64_t g_allocations = 0;

// Fills both allocation slots of the policy, so a block is counted whichever of the two is called.
void* CountingAllocate(uint32_t size)
{
    ++g_allocations;
    return std::malloc(size);
}

void CountingFree(void* block, uint32_t)
{
    std::free(block);
}

const MvAllocationPolicy kCountingPolicy(MAT_Custom, false, &CountingAllocate, &CountingAllocate, &CountingFree);

// The managers evaluation needs: memory (counting), classes, names, link functions.
class RuntimeScope
{
public:
    RuntimeScope()
    {
        MvMemoryManager::Startup(kCountingPolicy);
        MvClass::Startup();
        MvName::Startup();
        MvLinkFn::Startup();
    }
    // Exact reverse of the startup, so memory stops last. The scope is the first local of a
    // benchmark, so graphs and registers are destroyed before this runs.
    ~RuntimeScope()
    {
        MvLinkFn::Shutdown();
        MvName::Shutdown();
        MvClass::Shutdown();
        MvMemoryManager::Shutdown();
    }
};

// A fixed pseudo-random layered graph: node i takes its inputs from earlier nodes.
void BuildGraph(MvFaceGraph& graph)
{
    uint32_t seed = 12345;
    auto next = [&seed]() {
        // The arithmetic wraps at 32 bits. The low bits of such a generator repeat quickly (the
        // lowest just alternates), so they are shifted out before the small remainders below use
        // the result.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    char text[32];
    for (uint32_t i = 0; i < kNumNodes; ++i)
    {
        MvFaceGraphNode* node = (i % 7 == 6) ? static_cast<MvFaceGraphNode*>(new MvMorphTargetNode())
                                             : static_cast<MvFaceGraphNode*>(new MvCombinerNode());
        std::snprintf(text, sizeof(text), "node_%03u", i);
        node->SetName(MvName(text));
        node->SetMin(-1.0f);
        node->SetMax(1.0f);
        // About one node in four gets operation 2, the largest input in FlatEvaluate; the others
        // get 0, the sum. The flat loop handles just these two, so another value here needs a
        // branch there.
        node->SetInputOperation(static_cast<int32_t>(next() % 4 == 0 ? 2 : 0));
        graph.AddNode(node);
    }
    const char* functions[] = {"linear", "quadratic", "clamped linear", "true quadratic", "corrective", "negate"};
    uint32_t links = 0;
    for (uint32_t i = 4; i < kNumNodes && links < kNumLinks; ++i)
        for (uint32_t k = 0; k < 3 && links < kNumLinks; ++k)
        {
            // The source lies below i (node 10 draws from 0 to 9), so the links cannot form a
            // cycle.
            const uint32_t source = next() % i;
            MvArray<float> params;
            params.PushBack(0.5f + static_cast<float>(next() % 100) / 100.0f);
            params.PushBack(0.1f);
            const char* fn = functions[next() % 6];
            // A link counts only when the call returns 0. A refused one is not retried, so a node
            // can end up with fewer than three inputs.
            if (graph.Link(graph.GetNode(i)->GetName(), graph.GetNode(source)->GetName(), MvName(fn), params) == 0)
                ++links;
        }
}

// The same links as plain arrays, for the flat reference loop.
struct FlatGraph
{
    std::vector<uint32_t> first;  // per node, index of its first link; one extra at the end
    std::vector<uint32_t> source;
    std::vector<int32_t> type;
    std::vector<float> params;  // 4 per link
    std::vector<float> min, max, invMin, invMax;
    std::vector<int32_t> operation;
    std::vector<float> base;
};

// Node i's links run from first[i] up to, but not including, first[i + 1]: nodes with 0, 2 and 3
// links give 0, 0, 2, 5. Indices stay those of the compiled graph.
FlatGraph Flatten(const MvCompiledFaceGraph& compiled)
{
    FlatGraph flat;
    for (const MvCompiledFaceGraphNode& node : compiled.nodes)
    {
        flat.first.push_back(static_cast<uint32_t>(flat.source.size()));
        for (const MvCompiledFaceGraphLink& link : node.links)
        {
            flat.source.push_back(link.source);
            flat.type.push_back(link.linkFnType);
            flat.params.insert(flat.params.end(), link.params, link.params + 4);
        }
        flat.min.push_back(node.min);
        flat.max.push_back(node.max);
        flat.invMin.push_back(node.inverseMin);
        flat.invMax.push_back(node.inverseMax);
        flat.operation.push_back(node.inputOperation);
    }
    flat.first.push_back(static_cast<uint32_t>(flat.source.size()));
    flat.base.assign(compiled.baseValues.begin(), compiled.baseValues.end());
    return flat;
}

// dirtyNodes must list sources ahead of the nodes that read them, because values is updated in
// place and later nodes read earlier results. Nodes outside the list keep their base value.
void FlatEvaluate(const FlatGraph& g, const std::vector<uint32_t>& dirtyNodes, float* values)
{
    // Starting value by operation: 0 for the sum, the lowest float for the maximum, so that the
    // first input replaces it.
    static const float start[4] = {0.0f, 1.0f, -3.4028235e38f, 3.4028235e38f};
    std::memcpy(values, g.base.data(), g.base.size() * sizeof(float));
    for (uint32_t i : dirtyNodes)
    {
        const uint32_t begin = g.first[i], end = g.first[i + 1];
        float u = begin == end ? 0.0f : start[g.operation[i]];
        float correction = 0.0f;
        for (uint32_t l = begin; l < end; ++l)
        {
            const uint32_t s = g.source[l];
            // The inverse range passed is the source's, not this node's.
            const float v = MvLinkFn::ComputeValue(g.type[l], values[s], &g.params[l * 4], g.invMin[s], g.invMax[s]);
            // Type 9 links stay out of the sum or maximum. They add up to a correction, capped at
            // 1, and the result is scaled by 1 - correction: 0.7 and 0.6 cap at 1 and give 0,
            // while 0.25 turns 0.8 into 0.6.
            if (g.type[l] == 9)
            {
                correction = correction + v >= 1.0f ? 1.0f : correction + v;
                continue;
            }
            if (g.operation[i] == 0)
                u += v;
            else if (u <= v)
                u = v;
        }
        u = (1.0f - correction) * (u + 0.0f);
        values[i] = g.min[i] > u ? g.min[i] : (g.max[i] < u ? g.max[i] : u);
    }
}

// Register nodes, from the end, until the union of their dependents holds `target` nodes.
std::vector<uint32_t> PickRegisterNodes(const MvCompiledFaceGraph& compiled, uint32_t target,
                                        std::vector<uint32_t>& dirtyNodes)
{
    const uint32_t n = compiled.GetNumNodes();
    std::vector<bool> dirty(n, false);
    uint32_t count = 0;
    std::vector<uint32_t> picked;
    // The test comes before the decrement, so the unsigned index visits n - 1 down to 0. Nodes
    // near the end have at most n - i dependents in the scan below, which lets small targets be
    // met.
    for (uint32_t i = n; i-- > 0 && count < target;)
    {
        uint32_t added = 0;
        for (uint32_t d = i; d < n; ++d)
            if (compiled.dependents[i].Test(d) && !dirty[d])
                ++added;
        // Passes over a node that would overshoot: at 48 of 50, one adding 3 is skipped and one
        // adding 2 completes the set. A node that adds nothing new is still picked.
        if (count + added > target && added > 1)
            continue;
        picked.push_back(i);
        for (uint32_t d = i; d < n; ++d)
            if (compiled.dependents[i].Test(d) && !dirty[d])
            {
                dirty[d] = true;
                ++count;
            }
    }
    // Ascending order, as FlatEvaluate needs. The list can stay shorter than target if the walk
    // runs out of fitting nodes, so the benchmarks report its real size.
    dirtyNodes.clear();
    for (uint32_t d = 0; d < n; ++d)
        if (dirty[d])
            dirtyNodes.push_back(d);
    return picked;
}

struct Setup
{
    Setup()
    {
        BuildGraph(graph);
        compiled.Compile(graph);
        flat = Flatten(compiled);
    }
    // Register i belongs to compiled node i, so the registers fit only this Setup's graph.
    void InitRegisters(MvInstanceRegisters& r) const
    {
        r.Init(compiled.GetNumNodes(), 1);
        for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
            for (uint32_t j = 0; j < 2; ++j)
                r.SetBase(i, j, compiled.baseValues[i]);
    }

    MvFaceGraph graph;
    MvCompiledFaceGraph compiled;
    FlatGraph flat;
};

void BM_EvaluateDirty(benchmark::State& state)
{
    RuntimeScope runtime;
    Setup setup;
    MvInstanceRegisters r;
    setup.InitRegisters(r);
    std::vector<uint32_t> dirtyNodes;
    // The range expression runs once, before the first pass, and fills dirtyNodes as well.
    for (uint32_t node : PickRegisterNodes(setup.compiled, static_cast<uint32_t>(state.range(0)), dirtyNodes))
        r.SetValue(node, 0, 0.25f, 0.0f, 0.0f);
    // One untimed frame, so that whatever the first evaluation allocates stays out of
    // allocs_per_frame.
    setup.compiled.Evaluate(0.0f, r);
    const uint64_t before = g_allocations;
    float time = 0.0f;
    for (auto _ : state)
    {
        setup.compiled.Evaluate(time, r);
        time += 0.016f;
        benchmark::DoNotOptimize(r.nodeValues.GetData());
    }
    state.counters["dirty_nodes"] = static_cast<double>(dirtyNodes.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EvaluateDirty)->Arg(1)->Arg(50)->Arg(500);

void BM_FlatLoopDirty(benchmark::State& state)
{
    RuntimeScope runtime;
    Setup setup;
    std::vector<uint32_t> dirtyNodes;
    // The returned register nodes are not needed, since the flat loop works from the dirty list
    // alone.
    PickRegisterNodes(setup.compiled, static_cast<uint32_t>(state.range(0)), dirtyNodes);
    std::vector<float> values(setup.flat.base.size());
    for (auto _ : state)
    {
        FlatEvaluate(setup.flat, dirtyNodes, values.data());
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["dirty_nodes"] = static_cast<double>(dirtyNodes.size());
}
BENCHMARK(BM_FlatLoopDirty)->Arg(1)->Arg(50)->Arg(500);

void BM_EvaluateAtRest(benchmark::State& state)
{
    RuntimeScope runtime;
    Setup setup;
    MvInstanceRegisters r;
    setup.InitRegisters(r);
    // No frame has run yet, so the count includes the first one.
    const uint64_t before = g_allocations;
    for (auto _ : state)
    {
        setup.compiled.Evaluate(0.0f, r);
        benchmark::DoNotOptimize(r.nodeValues.GetData());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EvaluateAtRest);

void BM_MemcpyBaseValues(benchmark::State& state)
{
    RuntimeScope runtime;
    Setup setup;
    std::vector<float> values(setup.compiled.GetNumNodes());
    for (auto _ : state)
    {
        std::memcpy(values.data(), setup.compiled.baseValues.GetData(), values.size() * sizeof(float));
        benchmark::DoNotOptimize(values.data());
        // Makes the compiler assume the copied memory is read, so the memcpy is not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyBaseValues);

}  // namespace

BENCHMARK_MAIN();
