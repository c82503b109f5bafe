// Animation data benchmarks: building a curve key by key against pushing
// keys into an array, compressed against plain evaluation, and a cursor
// sweep against random-access evaluation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvCompressedAnimCurve.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

// Measures building, storing and evaluating animation curves on one synthetic sine wave. KeyAt
// produces the keys, WavyCurve and CompressedWavyCurve each build a shared curve once on first
// use, and SampleTimes supplies the evaluation times. The benchmarks call EnsureRuntime before
// touching a curve, because the curves need the core managers running. Setup stays outside the
// timed loops, so these cover only insertion or evaluation.
constexpr float kFrameRate = 30.0f;
constexpr float kKeySpacing = 0.1f;

// The core managers for the benchmark run, with the log muted.
struct Runtime
{
    Runtime()
    {
        log.SetLevel(0);
        MvMemoryManager::Startup(MvAllocationPolicy());
        MvClass::Startup();
        MvName::Startup();
    }
    Logging::MvLogManager log;
};

Runtime& EnsureRuntime()
{
    // The first call starts the managers and later calls return the same object, so any benchmark
    // can run alone under a filter. Since this static is complete before the static curves are
    // built, it is also destroyed after them.
    static Runtime runtime;
    return runtime;
}

MvAnimKey KeyAt(uint32_t i)
{
    const float t = static_cast<float>(i) * kKeySpacing;
    // The slope is the exact derivative of the value below: 0.4 * 1.3 = 0.52. Key 10 lies at t =
    // 1.0 with value about 0.885 and slope about 0.139. Values stay within 0.1 to 0.9.
    const float slope = 0.52f * std::cos(t * 1.3f);
    return MvAnimKey(t, 0.5f + 0.4f * std::sin(t * 1.3f), slope, slope);
}

const MvAnimCurve& WavyCurve()
{
    static const MvAnimCurve curve = [] {
        MvAnimCurve c;
        c.SetName("Wave");
        // Keys run from 0 to 999.9 seconds in rising time order.
        for (uint32_t i = 0; i < 10000; ++i)
            c.InsertKey(KeyAt(i));
        return c;
    }();
    return curve;
}

const MvCompressedAnimCurve& CompressedWavyCurve()
{
    static const MvCompressedAnimCurve compressed = [] {
        int32_t percent = 0;
        // The frame rate given here is the one the compressed sweep later passes to Evaluate;
        // change them together.
        return MvCompressedAnimCurve(WavyCurve(), kFrameRate, 50, percent);
    }();
    return compressed;
}

// Sample times at 60 Hz over the curve, in order or shuffled.
std::vector<float> SampleTimes(bool shuffled)
{
    std::vector<float> times;
    // The end is 1000 seconds while the last key is at 999.9, so the last few of the roughly
    // 60,000 samples fall past the final key.
    const float end = 10000 * kKeySpacing;
    for (float t = 0.0f; t < end; t += 1.0f / 60.0f)
        times.push_back(t);
    if (shuffled)
    {
        uint32_t state = 12345;
        // A Fisher-Yates shuffle from the back: state % (i + 1) picks an index from 0 to i. The
        // fixed seed gives the same order in each run, and the unsigned multiply wraps by design.
        // The list must not be empty, or size() - 1 would wrap.
        for (size_t i = times.size() - 1; i > 0; --i)
        {
            state = state * 1664525u + 1013904223u;
            std::swap(times[i], times[state % (i + 1)]);
        }
    }
    return times;
}

void BM_InsertKeysInOrder(benchmark::State& state)
{
    EnsureRuntime();
    const uint32_t count = static_cast<uint32_t>(state.range(0));
    for (auto _ : state)
    {
        MvAnimCurve curve;
        // KeyAt's sine and cosine are part of the timed work here and in the array benchmark
        // alike, so the difference between the two comes from the containers.
        for (uint32_t i = 0; i < count; ++i)
            curve.InsertKey(KeyAt(i));
        benchmark::DoNotOptimize(curve.GetNumKeys());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InsertKeysInOrder)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PushKeysIntoArray(benchmark::State& state)
{
    EnsureRuntime();
    const uint32_t count = static_cast<uint32_t>(state.range(0));
    for (auto _ : state)
    {
        // The array starts empty with no reserve, so the cost of its growth is counted.
        MvArray<MvAnimKey> keys;
        for (uint32_t i = 0; i < count; ++i)
            keys.PushBack(KeyAt(i));
        benchmark::DoNotOptimize(keys.Length());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PushKeysIntoArray)->Arg(100000)->Unit(benchmark::kMillisecond);

// Per sample, the same 60 Hz sweep: the plain curve by random-access
// evaluation, the compressed curve through its cache.
void BM_EvaluatePlainSweep(benchmark::State& state)
{
    EnsureRuntime();
    const MvAnimCurve& curve = WavyCurve();
    const std::vector<float> times = SampleTimes(false);
    for (auto _ : state)
        for (float t : times)
            benchmark::DoNotOptimize(curve.Evaluate(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_EvaluatePlainSweep);

void BM_EvaluateCompressedSweep(benchmark::State& state)
{
    EnsureRuntime();
    const MvCompressedAnimCurve& compressed = CompressedWavyCurve();
    const std::vector<float> times = SampleTimes(false);
    for (auto _ : state)
    {
        // A new cache for each sweep, because time jumps back to 0 and nothing should carry over
        // from the end of the previous sweep.
        MvCompressedAnimCurveCache cache;
        for (float t : times)
            benchmark::DoNotOptimize(compressed.Evaluate(t, kFrameRate, cache));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
    // Divides by the key count of the plain source curve, so the figure is the storage cost per
    // original key: a 40,000-byte stream for 10,000 keys would give 4.
    state.counters["bytes_per_key"] =
        static_cast<double>(compressed.GetKeyStreamSize()) / static_cast<double>(WavyCurve().GetNumKeys());
}
BENCHMARK(BM_EvaluateCompressedSweep);

void BM_EvaluatePlainCursorSweep(benchmark::State& state)
{
    EnsureRuntime();
    const MvAnimCurve& curve = WavyCurve();
    const std::vector<float> times = SampleTimes(false);
    for (auto _ : state)
    {
        // The cursor persists across the samples of one sweep and returns to 0 with the time.
        uint32_t cursor = 0;
        for (float t : times)
            benchmark::DoNotOptimize(curve.EvaluateWithCursor(t, cursor));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_EvaluatePlainCursorSweep);

void BM_EvaluatePlainRandomAccess(benchmark::State& state)
{
    EnsureRuntime();
    const MvAnimCurve& curve = WavyCurve();
    // The same times as the ordered sweep, only permuted, so a difference from
    // BM_EvaluatePlainSweep shows the effect of access order alone.
    const std::vector<float> times = SampleTimes(true);
    for (auto _ : state)
        for (float t : times)
            benchmark::DoNotOptimize(curve.Evaluate(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_EvaluatePlainRandomAccess);

}  // namespace

BENCHMARK_MAIN();
