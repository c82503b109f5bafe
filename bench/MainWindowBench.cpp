// The main window under a display (xvfb-run -a -s "-screen 0 1600x1200x24"):
// a program's start to the frame's first idle event, the studio's main
// window against a bare frame of the same size, each started in turn; and
// the CPU time per second of an idle minute's worth of seconds, the studio
// frame (pulse, clocks, the 50 ms update-UI interval) against the bare one.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"

using namespace KelbruEnt::Mien;

namespace
{

// Runs the program to its end; the "cpu" line's value, or -1.
double RunProgram(const std::string& mode, const std::string& folder, double idleSeconds)
{
    const std::string command = std::string("ALSOFT_DRIVERS=null HOME='") + folder + "' '" MV_BENCH_PROGRAM "' " +
                                mode + " '" + folder + "' " + std::to_string(idleSeconds) + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1.0;
    double cpu = -1.0;
    std::array<char, 256> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe))
        std::sscanf(line.data(), "cpu %lf", &cpu);
    ::pclose(pipe);
    return cpu;
}

void BM_StartupToFirstIdle_StudioVsBareFrame(benchmark::State& state)
{
    MvBenchFolder folder("/tmp", "mv-main-window-bench");
    ReportAlternatingRatio(
        state, [&] { RunProgram("studio", folder.Path(), 0.0); }, [&] { RunProgram("bare", folder.Path(), 0.0); });
}
BENCHMARK(BM_StartupToFirstIdle_StudioVsBareFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdleCpu_StudioVsBareFrame(benchmark::State& state)
{
    MvBenchFolder folder("/tmp", "mv-main-window-bench");
    double studio = 0.0;
    double bare = 0.0;
    int runs = 0;
    for (auto _ : state)
    {
        studio += RunProgram("studio", folder.Path(), 5.0);
        bare += RunProgram("bare", folder.Path(), 5.0);
        ++runs;
    }
    state.counters["studio_cpu_per_s"] = studio / runs;
    state.counters["bare_cpu_per_s"] = bare / runs;
    state.counters["ratio"] = bare > 0.0 ? studio / bare : 0.0;
}
BENCHMARK(BM_IdleCpu_StudioVsBareFrame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
