// "event -add" through the command engine: 3,000 events added one by one to
// the template of one keyed animation, and 600 to one whose template and
// take an analysis filled (355 gesture events over two minutes, as the
// analysis of a two-minute clip leaves them), each drawn into its take.
// "ratio" is the time of the last 100 adds over that of the first 100: an
// add that redid work over every event already there makes it grow with the
// count; it should stay about 1. Before a figure counts, the template and
// the take are checked to hold the events the adds say.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MvBenchStudio.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvEventTemplate.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr int kMeasured = 100;
constexpr uint32_t kAnalysisEvents = 355;
constexpr float kAnalysedLength = 120.0f;

void Run(const std::string& line)
{
    if (MvVM::ExecuteCommand(MvString(line.c_str())) != MvCommandResult::Success)
    {
        std::fprintf(stderr, "failed: %s\n", line.c_str());
        std::abort();
    }
}

// "speech" keyed over ten seconds, and the short "nod" the events play.
class Studio : public MvBenchStudio
{
public:
    Studio() : MvBenchStudio(MvBenchStudioOptions{true, nullptr})
    {
        Run("newactor -name \"Bench\"");
        Run("animgroup -create -group \"Bench\"");
        for (const char* anim : {"speech", "nod"})
        {
            Run(std::string("anim -add -group \"Bench\" -name \"") + anim + "\"");
            Run(std::string("curve -add -group \"Bench\" -anim \"") + anim + "\" -name \"open\"");
        }
        Run("select -type \"anim\" -group \"Bench\" -names \"speech\"");
        for (int k = 0; k <= 10; ++k)
            Run("key -insert -curveIndex 0 -time " + std::to_string(k) + " -value 0.5");
        Run("select -type \"anim\" -group \"Bench\" -names \"nod\"");
        Run("key -insert -curveIndex 0 -time 0 -value 0");
        Run("key -insert -curveIndex 0 -time 0.5 -value 1");
    }

    // The speech as an analysis leaves it: keyed over its length, the
    // analysis's gestures (blinks, brow raises and the phrase ends) one
    // group each in the template, a take drawn from them, its editor data
    // naming the analysis; selected, at a time in its middle.
    void Analyse()
    {
        for (const char* anim : {"blink", "raise", "."})
        {
            Run(std::string("anim -add -group \"Bench\" -name \"") + anim + "\"");
            Run(std::string("curve -add -group \"Bench\" -anim \"") + anim + "\" -name \"open\"");
        }
        Run("select -type \"anim\" -group \"Bench\" -names \"speech\"");
        for (int k = 11; k <= static_cast<int>(kAnalysedLength); ++k)
            Run("key -insert -curveIndex 0 -time " + std::to_string(k) + " -value 0.5");
        MvAnim* speech = Actor().GetAnim(MvName("Bench"), MvName("speech"));
        const char* gestures[] = {"blink", "raise", "."};
        for (uint32_t e = 0; e < kAnalysisEvents; ++e)
        {
            MvChildEvent gesture(MvName("Bench"), MvName(gestures[e % 3]));
            const float start = kAnalysedLength * static_cast<float>(e) / kAnalysisEvents;
            gesture.SetStartRange(start, start);
            speech->GetEventTemplate().AddEvent(gesture);
        }
        speech->CreateEditorOnlyData();
        speech->GetEditorOnlyData()->SetAnalysisActor(MvString("Default"));
        speech->GetEditorOnlyData()->SetAnalysisEventTemplate(speech->GetEventTemplate());
        Run("event -newtake -group \"Bench\" -anim \"speech\"");
        Run("currenttime -new 60");
    }
};

// Fails the run unless the speech's template holds the events added (and
// the analysis's) and its take an event playing "nod" for each add.
void CheckAdded(MvBenchStudio& studio, int adds, bool analysed)
{
    MvAnim* speech = studio.Actor().GetAnim(MvName("Bench"), MvName("speech"));
    uint32_t template_ = 0;
    for (uint32_t g = 0; g < speech->GetEventTemplate().GetNumGroups(); ++g)
        template_ += speech->GetEventTemplate().GetGroup(g).GetNumEvents();
    uint32_t nods = 0;
    for (uint32_t i = 0; i < speech->GetEventTake().GetNumEvents(); ++i)
        nods += speech->GetEventTake().GetEvent(i).GetAnimName() == MvName("nod") ? 1u : 0u;
    const uint32_t expected = static_cast<uint32_t>(adds) + (analysed ? kAnalysisEvents : 0u);
    if (template_ != expected || nods != static_cast<uint32_t>(adds))
    {
        std::fprintf(stderr, "set-up: %u template events (%u expected), %u take events playing nod (%d expected)\n",
                     template_, expected, nods, adds);
        std::abort();
    }
}

void MeasureAdds(benchmark::State& state, int adds, bool analysed)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration first{}, last{}, all{};
    for (auto _ : state)
    {
        state.PauseTiming();
        Studio studio;
        if (analysed)
            studio.Analyse();
        state.ResumeTiming();
        for (int i = 0; i < adds; ++i)
        {
            const std::string line = "event -add -group \"Bench\" -anim \"speech\" -eventgroup \"Bench\" -eventanim "
                                     "\"nod\" -start " + std::to_string((i % 1000) * 0.01) + " -duration 0.5";
            const Clock::time_point start = Clock::now();
            Run(line);
            const Clock::duration took = Clock::now() - start;
            all += took;
            if (i < kMeasured)
                first += took;
            else if (i >= adds - kMeasured)
                last += took;
        }
        state.PauseTiming();
        CheckAdded(studio, adds, analysed);
        state.ResumeTiming();
    }
    state.counters["ratio"] = static_cast<double>(last.count()) / static_cast<double>(first.count());
    state.counters["first_100_ms"] = std::chrono::duration<double, std::milli>(first).count() / state.iterations();
    state.counters["last_100_ms"] = std::chrono::duration<double, std::milli>(last).count() / state.iterations();
    state.counters["all_s"] = std::chrono::duration<double>(all).count() / state.iterations();
}

void BM_EventAdds3000LastHundredAgainstFirst(benchmark::State& state)
{
    MeasureAdds(state, 3000, false);
}
BENCHMARK(BM_EventAdds3000LastHundredAgainstFirst)->Unit(benchmark::kSecond)->Iterations(5);

void BM_EventAdds600ToAnAnalysedAnimLastHundredAgainstFirst(benchmark::State& state)
{
    MeasureAdds(state, 600, true);
}
BENCHMARK(BM_EventAdds600ToAnAnalysedAnimLastHundredAgainstFirst)->Unit(benchmark::kSecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
