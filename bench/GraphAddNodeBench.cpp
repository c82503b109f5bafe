// Node adds by command: 8,000 `graph -addnode` lines into a new actor
// against 4,000. Each add must cost about the same whatever the size of the
// graph, so the ratio stays near 2 (at most 2.5).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "runtime/actor/MvActor.h"

using namespace KelbruEnt::Mien;

namespace {

void Run(const std::string& line)
{
    if (MvVM::ExecuteCommand(MvString(line.c_str())) != MvCommandResult::Success)
        std::abort();
}

// A new actor, then `count` combiner nodes added one command at a time; the
// face is evaluated at the end, which needs the whole graph compiled.
void AddNodes(MvBenchStudio& studio, uint32_t count)
{
    Run("newactor -name \"Adds\"");
    for (uint32_t i = 0; i < count; ++i)
        Run("graph -addnode -nodetype MvCombinerNode -name node_" + std::to_string(i) + " -nodex " +
            std::to_string(i % 40 * 100) + " -nodey " + std::to_string(i / 40 * 60));
    if (studio.Actor().GetCompiledFaceGraph().nodes.Length() != count)
        std::abort();
}

void BM_RatioAddNodes8000To4000(benchmark::State& state)
{
    MvBenchStudio studio({true});
    const MvAlternatingTimes times =
        ReportAlternatingRatio(state, [&] { AddNodes(studio, 8000); }, [&] { AddNodes(studio, 4000); });
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_8000"] = std::chrono::duration<double, std::milli>(times.measured).count() / runs;
    state.counters["ms_4000"] = std::chrono::duration<double, std::milli>(times.baseline).count() / runs;
}
BENCHMARK(BM_RatioAddNodes8000To4000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
