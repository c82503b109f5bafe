// "key -insert" through the command engine: keys inserted in time order
// into one curve, 200k against 100k. Each insert looks for a key at its time
// first, so a look-up that scanned the curve would make the ratio about 4;
// it should stay about 2.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "MvBenchStudio.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvSessionProxy.h"
#include "session/MvAnimController.h"
#include "session/MvStudioSession.h"

using namespace KelbruEnt::Mien;

namespace {


// The engine with the commands and a headless session whose selected
// animation "face" holds the one curve "open".
class Studio : public MvBenchStudio
{
public:
    Studio()
    {
        Run("newactor -name \"Bench\"");
        Run("anim -add -group \"Default\" -name \"face\"");
        Run("curve -add -group \"Default\" -anim \"face\" -name \"open\"");
    }

    static void Run(const char* line)
    {
        if (MvVM::ExecuteCommand(MvString(line)) != MvCommandResult::Success)
        {
            std::fprintf(stderr, "failed: %s\n", line);
            std::abort();
        }
    }

    // An empty curve and an empty history, outside the timed part.
    void Reset()
    {
        MvVM::FlushUndoRedo();
        Session().GetAnimController().SetCurveShown(0, true);
        Run("key -select");
        Run("key -removeSelection");
        MvVM::FlushUndoRedo();
    }

    // Inserts count keys 2 ms apart (farther than the same-time test), in
    // time order.
    static void Insert(uint32_t count)
    {
        char line[96];
        for (uint32_t i = 0; i < count; ++i)
        {
            std::snprintf(line, sizeof line, "key -insert -curveIndex 0 -time %.3f -value 1", 0.002 * i);
            Run(line);
        }
    }

    uint32_t KeyCount() const { return Session().GetSelectedAnim()->GetAnimCurve(0).GetNumKeys(); }
};

// The argument is the smaller count; the other is twice as many.
void BM_RatioKeyInsertDoubleToSingle(benchmark::State& state)
{
    const uint32_t single = static_cast<uint32_t>(state.range(0));
    using Clock = std::chrono::steady_clock;
    Studio studio;
    Clock::duration measured{};
    Clock::duration baseline{};
    for (auto _ : state)
    {
        state.PauseTiming();
        studio.Reset();
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        Studio::Insert(2 * single);
        measured += Clock::now() - t0;
        if (studio.KeyCount() != 2 * single)
            std::abort();
        state.PauseTiming();
        studio.Reset();
        state.ResumeTiming();
        const Clock::time_point t1 = Clock::now();
        Studio::Insert(single);
        baseline += Clock::now() - t1;
        if (studio.KeyCount() != single)
            std::abort();
    }
    state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(baseline.count());
}
BENCHMARK(BM_RatioKeyInsertDoubleToSingle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
