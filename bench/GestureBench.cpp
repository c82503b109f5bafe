// Speech-gesture analysis: pitch tracking over speech-like audio, reported
// as a real-time factor (seconds of audio per second of work).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/MvStressDetector.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

// A voiced tone gliding between 110 and 220 Hz with a syllable-rate envelope.
std::vector<double> SpeechLike(double seconds)
{
    const int rate = 16000;
    // One value per sample: 10 seconds give 160,000.
    std::vector<double> out(static_cast<size_t>(seconds * rate));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = static_cast<double>(i) / rate;
        const double hz = 165.0 + 55.0 * std::sin(2.0 * M_PI * 0.7 * t);
        // The phase is summed sample by sample because the frequency changes all the time.
        // Computing sin(2 * pi * hz * t) directly would bend the pitch away from hz as t grows.
        phase += 2.0 * M_PI * hz / rate;
        const double envelope = 0.5 + 0.5 * std::sin(2.0 * M_PI * 4.0 * t);
        // The second harmonic makes the tone less pure. With the envelope at most 1, values stay
        // within 6000 * 1.4 = 8,400 either way, so the samples are not scaled to the range -1 to
        // 1.
        out[i] = 6000.0 * envelope * (std::sin(phase) + 0.4 * std::sin(2.0 * phase));
    }
    return out;
}

void BM_PitchTracking(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    const double seconds = static_cast<double>(state.range(0));
    const std::vector<double> audio = SpeechLike(seconds);
    for (auto _ : state)
    {
        // The detector is built anew in each pass, so its construction is part of the time. The
        // audio is made once, outside the loop.
        MvStressDetector detector(audio.data(), static_cast<int32_t>(audio.size()), 16000, 0.025f, 0.01f, true);
        detector.AnalyzeFrames();
        benchmark::DoNotOptimize(detector.GetNumFrames());
    }
    // The library divides this total by the elapsed time. If a pass over 60 s of audio took 20 ms,
    // the counter would read 3,000.
    state.counters["audio_s_per_s"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PitchTracking)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// Runs the same detector with its last argument false. Set beside the 60-second case of
// BM_PitchTracking, which uses the same audio, it shows what that flag costs.
void BM_PowerOnly(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    const std::vector<double> audio = SpeechLike(60.0);
    for (auto _ : state)
    {
        MvStressDetector detector(audio.data(), static_cast<int32_t>(audio.size()), 16000, 0.025f, 0.01f, false);
        detector.AnalyzeFrames();
        benchmark::DoNotOptimize(detector.GetNumFrames());
    }
    state.counters["audio_s_per_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PowerOnly)->Unit(benchmark::kMillisecond);

// The whole gesture stage on one minute of speech: analysis and writing
// through an analysis actor without gesture material.
void BM_GestureStage(benchmark::State& state)
{
    // The inner block makes the actor, the animations and the generator go before the shutdown
    // below, which must come last.
    MvSDKStartup(nullptr, 0);
    {
        const std::vector<double> audio = SpeechLike(60.0);
        MvActor actor;
        // Every gesture group present, so every step (pitch included) runs.
        for (const char* group : {"_PhonemeEventGroup", "_StressEventGroup", "_AnimEventGroup", "_SilenceEventGroup",
                                  "_PitchEventGroup", "_RhythmEventGroup", "_TempoEvents", "_GazeEvents"})
            actor.AddAnimGroup(MvName(group));
        MvAnim source;
        source.SetName("minute");
        MvPhonWordList& list = source.GetPhonWordList();
        // Syllables of a consonant and a vowel, a pause every 3 s.
        for (int i = 0; i < 600; ++i)
        {
            const float t = 0.1f * static_cast<float>(i);
            const int32_t phoneme = (i % 30 == 29) ? 0 : (i % 2 ? 38 : 3);
            list.AppendPhoneme(static_cast<MvPhoneme>(phoneme), t, t + 0.1f);
        }
        for (auto _ : state)
        {
            // Each pass works on its own copy, so events written in one pass don't pile up in the
            // next. The copy is inside the timed part.
            MvAnim anim = source;
            MvGestureGenerator generator;
            MvArray<MvName> curves;
            MvArray<MvName> groups;
            // The order matters: this call fills the two name lists that ReadEventGroups takes,
            // and the audio is analysed before the events are written.
            generator.CollectOutputNames(&actor, curves, groups);
            generator.ReadEventGroups(&actor, curves, groups);
            generator.AnalyzeAudio(audio.data(), static_cast<int32_t>(audio.size()), 16000, &anim);
            generator.WriteEvents(&anim, -2147483648.0f, -2147483648.0f);
            benchmark::DoNotOptimize(anim.GetEventTemplate().GetNumGroups());
        }
    }
    MvSDKShutdown();
}
BENCHMARK(BM_GestureStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
