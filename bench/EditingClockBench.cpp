// Benchmarks of the editing core's clocks and key edits. Each reports the
// alternating ratio of a measured body against a baseline run in the same
// loop (the machine is shared and noisy):
//   BM_RatioMoveSelectedKeys20kTo10k   moving every selected key of a
//       20,000-key curve against a 10,000-key one: about 2 when linear.
//   BM_RatioTimeGrid3840To1920         a seconds grid over a 3840-pixel view
//       against a 1920-pixel one over a sweep of ranges; the counter
//       max_lines must stay at or below limit (width / 40 + 1).
//   BM_RatioPlayerTickToDirectCall     a thousand player ticks (stop watch,
//       speed, one TimeChanged) against a thousand clock reads each followed
//       by the same virtual notification; ns_per_tick is the tick's cost.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "MvBenchRatio.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvAnimController.h"
#include "session/MvSessionNotifications.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvTimeManager.h"

namespace {

using namespace KelbruEnt::Mien;

// The shared ratio, plus this file's own counters.
template <typename Measured, typename Baseline>
void ReportAlternatingRatioWithTimes(benchmark::State& state, Measured measured, Baseline baseline)
{
    const MvAlternatingTimes times = ReportAlternatingRatio(state, measured, baseline);
    const auto measuredTime = times.measured;
    const auto baselineTime = times.baseline;
    state.counters["measured_ns"] = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(measuredTime).count() / state.iterations());
}

// An animation of one curve with every key selected and the curve shown.
struct SelectedCurve
{
    explicit SelectedCurve(uint32_t keys)
    {
        MvAnimCurve curve;
        curve.SetName("A");
        for (uint32_t k = 0; k < keys; ++k)
            curve.InsertKey(MvAnimKey(static_cast<float>(k) * 0.01f, static_cast<float>(k % 7), 0.0f, 0.0f));
        anim.AddAnimCurve(curve);
        controller.SetAnim(&anim);
        controller.SetCurveShown(0, true);
        controller.SelectKeysInRect(-1.0f, 1e6f, -1.0f, 10.0f);
    }
    ~SelectedCurve() { controller.ReleaseEditorMarkers(); }
    // Back and forth, so that repeated runs keep the keys where they were.
    void Move()
    {
        controller.MoveSelectedKeys(forward ? 0.005f : -0.005f, 0.0f, kMvUnsetValue);
        forward = !forward;
    }
    MvAnim anim;
    MvAnimController controller;
    bool forward = true;
};

void BM_RatioMoveSelectedKeys20kTo10k(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    SelectedCurve large(20000);
    SelectedCurve small(10000);
    ReportAlternatingRatioWithTimes(state, [&] { large.Move(); }, [&] { small.Move(); });
}
BENCHMARK(BM_RatioMoveSelectedKeys20kTo10k)->Unit(benchmark::kMicrosecond);

struct QuietSubscriber : MvTimeSubscriber
{
    void OnNotifyTimeChange() override {}
    float GetMinimumTime() override { return 0.0f; }
    float GetMaximumTime() override { return 1.0f; }
    int32_t GetPriority() override { return 1; }
};

void BM_RatioTimeGrid3840To1920(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    MvTimeManager::Startup();
    QuietSubscriber subscriber;
    MvTimeManager::RegisterSubscriber(&subscriber, 0);
    MvRect wide, narrow;
    wide.width = 3840;
    narrow.width = 1920;
    MvArray<MvTimeGridLine> lines;
    uint32_t maxLines = 0;
    const auto sweep = [&](const MvRect& rect) {
        // Spans from 0.02 s to about 9000 s at uneven starts.
        for (float span = 0.02f; span < 9000.0f; span *= 1.37f)
        {
            const float start = span * 0.318f - 0.7f;
            MvTimeManager::GetTimeGrid(lines, rect, 0, TF_Seconds, start, start + span);
            if (rect.width == wide.width)
                maxLines = std::max(maxLines, lines.Length());
            benchmark::DoNotOptimize(lines.GetData());
        }
    };
    ReportAlternatingRatioWithTimes(state, [&] { sweep(wide); }, [&] { sweep(narrow); });
    state.counters["max_lines"] = maxLines;
    state.counters["limit"] = wide.width / 40 + 1;
    MvTimeManager::Shutdown();
}
BENCHMARK(BM_RatioTimeGrid3840To1920)->Unit(benchmark::kMicrosecond);

struct QuietSession : MvSessionNotifications
{
    void OnTimeChanged(MvNotificationSender, float time, bool) override { last = time; }
    float last = 0.0f;
};

void BM_RatioPlayerTickToDirectCall(benchmark::State& state)
{
    MvTesting::MvScopedCoreRuntime runtime;
    QuietSession session;
    MvSessionNotifications* receiver = &session;
    MvStudioAnimPlayer player;
    player.SetSession(&session);
    player.PlayRange(0.0f, 1e9f);
    constexpr int kTicks = 1000;
    const auto origin = std::chrono::steady_clock::now();
    ReportAlternatingRatioWithTimes(
        state,
        [&] {
            for (int i = 0; i < kTicks; ++i)
                player.OnTimer();
        },
        [&] {
            for (int i = 0; i < kTicks; ++i)
            {
                const auto elapsed = std::chrono::steady_clock::now() - origin;
                receiver->OnTimeChanged(nullptr, std::chrono::duration<float>(elapsed).count(), true);
            }
        });
    state.counters["ns_per_tick"] = state.counters["measured_ns"] / kTicks;
    benchmark::DoNotOptimize(session.last);
}
BENCHMARK(BM_RatioPlayerTickToDirectCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
