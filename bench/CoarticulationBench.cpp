// Coarticulation benchmarks: one minute of generated speech (syllables of a
// consonant and a vowel with pauses between phrases) coarticulated onto the
// default phoneme mapping, through the classic engine and through the newer
// path (duration pass plus a second engine for the tongue targets). Reported
// per minute of speech, with the keys kept against the samples taken.

#include <benchmark/benchmark.h>

#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#include "analysis/synthesis/MvCoarticulation.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr float kMinute = 60.0f;

// Ties the runtime to a scope. Each benchmark declares it first, so the lists, maps and engines
// made after it are destroyed before the shutdown.
struct Runtime
{
    Runtime() { MvSDKStartup(nullptr, 2); }
    ~Runtime() { MvSDKShutdown(); }
};

// Builds the same list on each call, since the seed is fixed, so both benchmarks work on identical
// speech. Each phoneme starts where the one before it ended.
MvPhonWordList MinuteOfSpeech()
{
    // The calls next(17) and next(13) below repeat the lengths of these two tables; change them
    // together.
    static const int32_t consonants[] = {1, 2, 3, 4, 5, 7, 8, 14, 15, 16, 18, 19, 20, 26, 28, 29, 32};
    static const int32_t vowels[] = {34, 37, 39, 41, 45, 50, 51, 54, 56, 57, 60, 62, 64};
    MvPhonWordList list;
    uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wraparound. It uses the upper 16
    // bits because the low ones repeat quickly, and returns 0 to n - 1, so n must not be 0.
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    float t = 0.0f;
    list.AppendPhoneme(PHONEME_SIL, 0.0f, 0.3f);
    t = 0.3f;
    while (t < kMinute - 0.5f)
    {
        // Four to eleven syllables per phrase, each a consonant of 0.05 to 0.09 s and a vowel of
        // 0.08 to 0.18 s. The order of the next calls fixes the whole list, so one more call
        // changes all that follows.
        const uint32_t syllables = 4 + next(8);
        for (uint32_t s = 0; s < syllables; ++s)
        {
            const float c = 0.05f + 0.01f * static_cast<float>(next(5));
            const float v = 0.08f + 0.02f * static_cast<float>(next(6));
            list.AppendPhoneme(static_cast<MvPhoneme>(consonants[next(17)]), t, t + c);
            list.AppendPhoneme(static_cast<MvPhoneme>(vowels[next(13)]), t + c, t + c + v);
            t += c + v;
        }
        const float pause = 0.1f + 0.1f * static_cast<float>(next(4));
        list.AppendPhoneme(PHONEME_SIL, t, t + pause);
        t += pause;
    }
    list.AppendPhoneme(PHONEME_SIL, t, kMinute);
    return list;
}

// Times the engine's full course, from taking in the phonemes to the finished curves. The list and
// the mapping are made once, outside the timed loop.
void BM_ClassicEngineMinute(benchmark::State& state)
{
    Runtime runtime;
    const MvPhonWordList list = MinuteOfSpeech();
    MvPhonemeMap map;
    map.SetDefaultMapping();
    uint64_t keys = 0, samples = 0;
    for (auto _ : state)
    {
        // A fresh engine each time, so no phonemes, mappings or curves carry over from the
        // previous iteration.
        MvCoarticulation engine;
        engine.BeginPhonemes(list.GetNumPhonemes());
        for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
            engine.AddPhoneme(list.GetPhoneme(i), list.GetPhonemeStartTime(i), list.GetPhonemeEndTime(i));
        engine.EndPhonemes();
        engine.CreatePhonemeNodes();
        for (uint32_t e = 0; e < map.GetNumMappingEntries(); ++e)
            engine.AddMapping(map.GetMappingEntry(e).phoneme, map.GetMappingEntry(e).target,
                              map.GetMappingEntry(e).amount);
        engine.PrepareGraph();
        engine.Compute();
        // Reset in each iteration, so the counter reports the keys of one minute and not a sum
        // that grows with the iteration count.
        keys = 0;
        for (uint32_t c = 0; c < engine.GetNumCurves(); ++c)
            keys += engine.GetCurve(c).GetNumKeys();
        // Time points of one sampling pass, times the targets read at each.
        samples = static_cast<uint64_t>(engine.GetNumSamples() / 2) * engine.GetNumCurves();
        benchmark::DoNotOptimize(keys);
    }
    state.counters["phonemes"] = static_cast<double>(list.GetNumPhonemes());
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["target_samples"] = static_cast<double>(samples);
    // The share of samples that ended up as keys: 0.1 would mean one key for every ten samples.
    // The casts keep the division from truncating to 0.
    state.counters["keys_per_sample"] = static_cast<double>(keys) / static_cast<double>(samples);
}
BENCHMARK(BM_ClassicEngineMinute)->Unit(benchmark::kMillisecond);

// Runs the same speech and mapping through a single call that fills an animation; the keys are
// then counted over all of its curves.
void BM_NewCoarticulationMinute(benchmark::State& state)
{
    Runtime runtime;
    const MvPhonWordList list = MinuteOfSpeech();
    MvPhonemeMap map;
    map.SetDefaultMapping();
    uint64_t keys = 0;
    for (auto _ : state)
    {
        // Starts empty in each iteration, so the key count covers one run alone.
        MvAnim animation;
        MvAnalysisRunNewCoarticulation(map, list, animation);
        keys = 0;
        for (uint32_t c = 0; c < animation.GetNumAnimCurves(); ++c)
            keys += animation.GetAnimCurve(c).GetNumKeys();
        benchmark::DoNotOptimize(keys);
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_NewCoarticulationMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
