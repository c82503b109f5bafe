// The event editor's costs, each as a ratio alternated in one run: a pan
// of the view with 10,000 events against 100 (the lanes stay, about 1), a
// zoom (laid out again, n log n), selecting an animation of 100,000
// events (seconds), the lane layout of one row of 1,000 overlapping bars
// against 100, a bar drag's motion over that row, and painting (run under
// xvfb-run): the whole animation of 10,000 events against 100, 2,000 bars
// of which 50 are visible against 50 bars, and 200 wide bars with blend
// envelopes against the same bars without; and a time change's paint (its
// two columns) against the whole editor drawn anew, at 100 and 10,000 events.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "bench/MvBenchRatio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/eventeditor/MvEventEditorCore.h"
#include "ui/widgets/eventeditor/MvEventWidget.h"

using namespace KelbruEnt::Mien;

namespace {

class LinearAxis : public MvEventEditorServices
{
public:
    explicit LinearAxis(float seconds) : max(seconds) {}
    void Execute(const std::string&) override {}
    float CoordToTime(int x, const MvEventRect& area) override
    {
        return area.width <= 0 ? min : min + float(x - area.x) / float(area.width) * (max - min);
    }
    int TimeToCoord(float time, const MvEventRect& area) override
    {
        return area.x + int(area.width * ((time - min) / (max - min)));
    }
    void GetTimeRange(float& lo, float& hi) override { lo = min, hi = max; }
    bool SetTimeRange(float lo, float hi) override
    {
        min = lo, max = hi;
        return true;
    }
    float SnapTime(float time) override { return time; }
    void BroadcastTime(float) override {}
    bool HasAnimGroup(const MvName&) override { return true; }
    bool HasAnim(const MvName&, const MvName&) override { return true; }
    bool AskCreateMissingAnimation() override { return false; }
    bool ClipboardHasEvents() override { return false; }
    float min = 0.0f;
    float max;
};

// An actor whose animation "Speech/Talk" holds count events playing
// "Gestures/Nod", spaced by step seconds and length seconds long.
struct Scene
{
    Scene(int count, float step, float length, bool blends, float visibleSeconds)
        : axis(visibleSeconds), core(axis, 15)
    {
        actor.AddAnimGroup("Speech");
        actor.AddAnimGroup("Gestures");
        MvAnim talk, nod;
        talk.SetName("Talk");
        nod.SetName("Nod");
        actor.AddAnim("Speech", talk);
        actor.AddAnim("Gestures", nod);
        MvAnim* anim = actor.GetAnim("Speech", "Talk");
        for (int i = 0; i < count; ++i)
        {
            MvChildEvent event("Gestures", "Nod");
            event.SetStartRange(i * step, i * step);
            event.SetDurationRange(length, length);
            event.SetBlendInRange(blends ? 0.2f * length : 0.0f, blends ? 0.2f * length : 0.0f);
            event.SetBlendOutRange(blends ? 0.2f * length : -1.0f, blends ? 0.2f * length : -1.0f);
            anim->GetEventTemplate().AddEvent(event);
        }
        core.SetActor(&actor);
        core.SetClientSize(1600, 700);
        core.SetAnimation("Speech", anim, true);
    }
    MvActor actor;
    LinearAxis axis;
    MvEventEditorCore core;
};

struct Runtime
{
    Runtime() { MvSDKStartup(&log, 2); }
    ~Runtime() { MvSDKShutdown(); }
    MvTesting::MvCaptureListener log;
};

void LayoutThousandAgainstHundred(benchmark::State& state)
{
    Runtime runtime;
    // Every bar overlaps the next: the lanes grow with the count.
    Scene thousand(1000, 0.01f, 0.05f, false, 20.0f);
    Scene hundred(100, 0.1f, 0.5f, false, 20.0f);
    ReportAlternatingRatio(state, [&] { thousand.core.LayoutBars(); }, [&] { hundred.core.LayoutBars(); });
}

void DragMotionOverThousandBars(benchmark::State& state)
{
    Runtime runtime;
    Scene scene(1000, 0.01f, 0.05f, false, 20.0f);
    // Select one bar, then press on it: each motion moves it and lays out the row.
    const MvEventTrackModel& model = scene.core.GetModel();
    const MvEventBarPlace bar = model.Place(model.GetGroupRow(0).animRows[0].bars[500]);
    const MvEventPointer at{(bar.maxStartX + bar.earliestEndX) / 2, bar.rect.y + 5, false};
    scene.core.Motion(at);
    scene.core.LeftDown(at);
    scene.core.LeftUp(at);
    scene.core.Motion(at);
    scene.core.LeftDown(at);
    int dx = 0;
    ReportAlternatingRatio(
        state, [&] { scene.core.Motion({at.x + (++dx % 40), at.y, false}); }, [&] { scene.core.LayoutBars(); });
}

// A change of the visible range with 10,000 events against 100 over the
// same 20 s view, as the ruler's drag, the timeline's scroll or the wheel
// makes it: change sets the axis for the step-th change, the same for both.
template <typename Change>
void RangeChangeTenThousandAgainstHundred(benchmark::State& state, Change change)
{
    Runtime runtime;
    Scene many(10000, 0.1f, 0.05f, false, 20.0f);
    Scene few(100, 10.0f, 5.0f, false, 20.0f);
    int step = 0;
    const auto apply = [&](Scene& scene) {
        change(scene.axis, step);
        scene.core.OnVisibleRangeChanged();
    };
    ReportAlternatingRatio(
        state,
        [&] {
            ++step;
            apply(many);
        },
        [&] { apply(few); });
}

// A pan keeps the scale, so only the bars' places change, not their lanes.
void PanTenThousandAgainstHundred(benchmark::State& state)
{
    RangeChangeTenThousandAgainstHundred(state, [](LinearAxis& axis, int step) {
        axis.min = float(step % 2433) * 0.37f;
        axis.max = axis.min + 20.0f;
    });
}

// A zoom (20 s to about 1150 s): the lanes hang on the pixels, so every
// bar is laid out again (n log n).
void ZoomTenThousandAgainstHundred(benchmark::State& state)
{
    RangeChangeTenThousandAgainstHundred(state, [](LinearAxis& axis, int step) {
        axis.min = 0.0f;
        axis.max = 20.0f * std::pow(1.5f, float(step % 11));
    });
}

// Selecting an animation of 100,000 events: rows, bars, lanes (the
// whole animation in view); the time is the counter "seconds".
void SelectAnimationOfHundredThousandEvents(benchmark::State& state)
{
    Runtime runtime;
    Scene scene(100000, 0.01f, 0.05f, false, 1000.0f);
    MvAnim* anim = scene.core.GetAnim();
    for (auto _ : state)
    {
        scene.core.SetAnimation("Speech", nullptr, true);
        scene.core.SetAnimation("Speech", anim, true);
    }
    state.counters["seconds"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Paint(const MvEventEditorCore& core, wxMemoryDC& dc, float seconds = 20.0f)
{
    MvEventPaintInput input;
    input.core = &core;
    input.client = wxRect(0, 0, 1600, 700);
    input.currentTimeX = 300;
    const MvEventRect area = core.GetRegions().trackArea;
    input.timeAtX = [area, seconds](int x) { return float(x - area.x) / float(area.width) * seconds; };
    MvPaintEventEditor(dc, input);
}

void PaintTwoThousandWithFiftyVisible(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    // 20 s visible of 800 s of events, 0.4 s apart: 50 of 2,000 on screen.
    Scene many(2000, 0.4f, 0.3f, false, 20.0f);
    Scene few(50, 0.4f, 0.3f, false, 20.0f);
    wxBitmap bitmap(1600, 700);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { Paint(many.core, dc); }, [&] { Paint(few.core, dc); });
}

void PaintWideEnvelopes(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    // 200 bars each about 800 pixels wide.
    Scene enveloped(200, 0.05f, 10.0f, true, 20.0f);
    Scene plain(200, 0.05f, 10.0f, false, 20.0f);
    wxBitmap bitmap(1600, 700);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { Paint(enveloped.core, dc); }, [&] { Paint(plain.core, dc); });
}

// The whole animation in view: 10,000 events over 1000 s against 100.
void PaintWholeAnimationTenThousandAgainstHundred(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    Scene many(10000, 0.1f, 0.05f, false, 1000.0f);
    Scene few(100, 10.0f, 5.0f, false, 1000.0f);
    wxBitmap bitmap(1600, 700);
    wxMemoryDC dc(bitmap);
    const MvAlternatingTimes times = ReportAlternatingRatio(
        state, [&] { Paint(many.core, dc, 1000.0f); }, [&] { Paint(few.core, dc, 1000.0f); });
    state.counters["ms_per_paint"] =
        std::chrono::duration<double, std::milli>(times.measured).count() / double(state.iterations());
}

// A time change as the window paints it (the old and the new line's
// columns of the update region) against the whole editor drawn anew, with
// the given number of events over the view (at most 0.1 wanted).
void TimeChangeAgainstFullPaint(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    Scene scene(count, 20.0f / float(count), 40.0f / float(count), false, 20.0f);
    wxBitmap bitmap(1600, 700);
    wxMemoryDC dc(bitmap);
    const MvEventRect area = scene.core.GetRegions().trackArea;
    MvEventPaintInput input;
    input.core = &scene.core;
    input.client = wxRect(0, 0, 1600, 700);
    input.timeAtX = [area](int x) { return float(x - area.x) / float(area.width) * 20.0f; };
    int step = 0;
    ReportAlternatingRatio(
        state,
        [&] {
            const int before = area.x + 200 + step % 800;
            const int after = before + 3;
            ++step;
            input.currentTimeX = after;
            input.update.clear();
            for (const int x : {before, after})
            {
                const MvEventRect r = scene.core.GetTimeLineArea(x);
                input.update.emplace_back(r.x, r.y, r.width, r.height);
            }
            MvPaintEventEditor(dc, input);
        },
        [&] {
            input.update.clear();
            MvPaintEventEditor(dc, input);
        });
}

}  // namespace

BENCHMARK(PanTenThousandAgainstHundred)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZoomTenThousandAgainstHundred)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectAnimationOfHundredThousandEvents)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWholeAnimationTenThousandAgainstHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(LayoutThousandAgainstHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(DragMotionOverThousandBars)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintTwoThousandWithFiftyVisible)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWideEnvelopes)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeChangeAgainstFullPaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
