// "event -add" through the command engine: 3,000 events added one by one to
// the template of one keyed animation, each drawn into its take. "ratio" is
// the time of the last 100 adds over that of the first 100: an add that
// redid work over every event already there makes it grow with the count;
// it should stay about 1.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MvBenchStudio.h"
#include "console/MvVM.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr int kAdds = 3000;
constexpr int kMeasured = 100;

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
};

void BM_EventAdds3000LastHundredAgainstFirst(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration first{}, last{}, all{};
    for (auto _ : state)
    {
        state.PauseTiming();
        Studio studio;
        state.ResumeTiming();
        for (int i = 0; i < kAdds; ++i)
        {
            const std::string line = "event -add -group \"Bench\" -anim \"speech\" -eventgroup \"Bench\" -eventanim "
                                     "\"nod\" -start " + std::to_string((i % 1000) * 0.01) + " -duration 0.5";
            const Clock::time_point start = Clock::now();
            Run(line);
            const Clock::duration took = Clock::now() - start;
            all += took;
            if (i < kMeasured)
                first += took;
            else if (i >= kAdds - kMeasured)
                last += took;
        }
    }
    state.counters["ratio"] = static_cast<double>(last.count()) / static_cast<double>(first.count());
    state.counters["first_100_ms"] = std::chrono::duration<double, std::milli>(first).count() / state.iterations();
    state.counters["last_100_ms"] = std::chrono::duration<double, std::milli>(last).count() / state.iterations();
    state.counters["all_s"] = std::chrono::duration<double>(all).count() / state.iterations();
}
BENCHMARK(BM_EventAdds3000LastHundredAgainstFirst)->Unit(benchmark::kSecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
