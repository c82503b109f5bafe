// Colour fades on the pulse: a tick with 500 faders whose fades are done
// against a tick with none (finished faders leave the pulse, so about 1),
// and the repaints one fader asks for during a 1 s fade at the 15 ms tick
// (about 66).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "MvBenchRatio.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvPulse.h"
#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/testing/MvFakeClock.h"

using namespace KelbruEnt::Mien;

namespace
{

void BM_PulseTickWithIdleFaders(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    MvPulse::Create();
    MvFakeClock clock;
    const MvName face("face");
    int repaints = 0;
    std::vector<std::unique_ptr<MvColourFaderRedux>> faders;
    for (int i = 0; i < 500; ++i)
    {
        faders.push_back(std::make_unique<MvColourFaderRedux>([&repaints] { ++repaints; }, &clock));
        faders.back()->AddColour(face, wxColour(0, 0, 0));
        faders.back()->FadeColour(face, wxColour(255, 255, 255), 100);
    }
    clock.Advance(200);
    MvPulse::Get()->OnTimer();  // every fade is done: all leave
    MvPulse empty;
    ReportAlternatingRatio(
        state, [] { MvPulse::Get()->OnTimer(); }, [&empty] { empty.OnTimer(); });
    state.counters["connections"] = MvPulse::Get()->GetNumConnections();
    faders.clear();
    MvPulse::Destroy();
}
BENCHMARK(BM_PulseTickWithIdleFaders)->Iterations(200000);

void BM_RepaintsDuringAOneSecondFade(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    MvPulse::Create();
    MvFakeClock clock;
    const MvName face("face");
    int repaints = 0;
    for (auto _ : state)
    {
        repaints = 0;
        MvColourFaderRedux fader([&repaints] { ++repaints; }, &clock);
        fader.AddColour(face, wxColour(0, 0, 0));
        fader.FadeColour(face, wxColour(255, 255, 255), 1000);
        while (fader.IsConnected())
        {
            clock.Advance(MvPulse::kTimerIntervalMilliseconds);
            MvPulse::Get()->OnTimer();
        }
    }
    state.counters["repaints"] = repaints;
    MvPulse::Destroy();
}
BENCHMARK(BM_RepaintsDuringAOneSecondFade);

}  // namespace

BENCHMARK_MAIN();
