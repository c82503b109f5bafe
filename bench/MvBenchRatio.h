// The ratio of a measured body to a baseline, both run in turn in one loop
// so that noise on the shared machine falls on both alike.

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace KelbruEnt::Mien {

// Total time of each body over the run; callers add their own counters.
struct MvAlternatingTimes
{
    std::chrono::steady_clock::duration measured{};
    std::chrono::steady_clock::duration baseline{};
};

// Runs measured then baseline once per iteration and sets the "ratio" counter.
template <typename Measured, typename Baseline>
MvAlternatingTimes ReportAlternatingRatio(benchmark::State& state, Measured measured, Baseline baseline)
{
    using Clock = std::chrono::steady_clock;
    MvAlternatingTimes times;
    for (auto _ : state)
    {
        const Clock::time_point t0 = Clock::now();
        measured();
        const Clock::time_point t1 = Clock::now();
        baseline();
        const Clock::time_point t2 = Clock::now();
        times.measured += t1 - t0;
        times.baseline += t2 - t1;
    }
    state.counters["ratio"] =
        static_cast<double>(times.measured.count()) / static_cast<double>(times.baseline.count());
    return times;
}

} // namespace KelbruEnt::Mien
