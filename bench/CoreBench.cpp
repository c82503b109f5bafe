// Runtime core benchmarks: names against std::unordered_map, the pooled
// allocator against malloc, and a muted log statement against an empty loop.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr int kNumTexts = 100000;

const std::vector<std::string>& Texts()
{
    // Built on the first call and shared after that; the benchmarks call this before their loops,
    // so making the strings is not timed.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(kNumTexts);
        // The largest product is 99999 * 7919 = 791,892,081, which fits a 32-bit int; past about
        // 271,000 texts it would overflow.
        for (int i = 0; i < kNumTexts; ++i)
            t.push_back("Node_" + std::to_string(i * 7919));
        return t;
    }();
    return texts;
}

// Declared ahead of the timing loop, so it outlives the names and blocks made in there, and
// startup and shutdown are not timed.
class RuntimeScope
{
public:
    explicit RuntimeScope(const MvAllocationPolicy& policy = MvAllocationPolicy()) { MvSDKStartup(policy, nullptr, 0); }
    ~RuntimeScope() { MvSDKShutdown(); }
};

// Creates 100k distinct names, then looks each one up again.
void BM_NameCreateAndLookup(benchmark::State& state)
{
    const auto& texts = Texts();
    RuntimeScope runtime;
    for (auto _ : state)
    {
        // Lives for one iteration, so destroying the names is part of the measured time.
        std::vector<MvName> names;
        names.reserve(texts.size());
        for (const auto& text : texts)
            names.emplace_back(text.c_str());
        size_t found = 0;
        for (const auto& text : texts)
        {
            MvName again(text.c_str());
            // found is both the hit count and the index of the next expected name: while the
            // lookups match, text 5 is compared with names[5]. After a mismatch it stays put, and
            // growing by at most one per text it cannot pass the end.
            found += again == names[found] ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * texts.size() * 2);
}
BENCHMARK(BM_NameCreateAndLookup)->Unit(benchmark::kMillisecond);

void BM_UnorderedMapCreateAndLookup(benchmark::State& state)
{
    const auto& texts = Texts();
    for (auto _ : state)
    {
        // A fresh map per iteration, like the vector of names above; growing and freeing it are
        // both timed.
        std::unordered_map<std::string, int> map;
        int next = 0;
        for (const auto& text : texts)
            map.emplace(text, next++);
        size_t found = 0;
        for (const auto& text : texts)
            found += map.find(text) != map.end() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * texts.size() * 2);
}
BENCHMARK(BM_UnorderedMapCreateAndLookup)->Unit(benchmark::kMillisecond);

// Small blocks of 8 to 128 bytes, allocated in batches and freed again.
constexpr int kBatch = 1024;

void BM_PooledAllocFree(benchmark::State& state)
{
    RuntimeScope runtime(MvAllocationPolicy(MAT_Heap, true, nullptr, nullptr, nullptr));
    void* blocks[kBatch];
    for (auto _ : state)
    {
        // Sizes cycle in 16 steps: i = 0 gives 8 bytes, i = 15 gives 128 and i = 16 gives 8 again,
        // so a batch holds 64 blocks of each size.
        for (int i = 0; i < kBatch; ++i)
            blocks[i] = MvAlloc(static_cast<uint32_t>(8 + (i % 16) * 8));
        // MvFree is given the block's size, so this formula must stay the same as the one used to
        // allocate.
        for (int i = 0; i < kBatch; ++i)
            MvFree(blocks[i], static_cast<uint32_t>(8 + (i % 16) * 8));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PooledAllocFree);

void BM_MallocFree(benchmark::State& state)
{
    void* blocks[kBatch];
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
        {
            blocks[i] = std::malloc(static_cast<size_t>(8 + (i % 16) * 8));
            // Without this the compiler may drop a malloc and free pair whose memory is not used.
            benchmark::DoNotOptimize(blocks[i]);
        }
        for (int i = 0; i < kBatch; ++i)
            std::free(blocks[i]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MallocFree);

// A statement above the threshold against an empty loop of the same length.
void BM_MutedLogStatement(benchmark::State& state)
{
    Logging::MvLogManager manager;
    manager.SetLevel(5);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            MV_LOG(Logging::Verbose) << "value " << i << " of " << 1.5f;
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MutedLogStatement);

void BM_EmptyLoop(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The barrier keeps the compiler from removing the loop; the muted loop has the same one,
        // so the two differ by the log statement.
        for (int i = 0; i < 1000; ++i)
            benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EmptyLoop);

}  // namespace

BENCHMARK_MAIN();
