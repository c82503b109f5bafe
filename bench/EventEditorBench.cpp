// The event editor's costs, each as a ratio alternated in one run: the lane
// layout of one row of 1,000 overlapping bars against 100 (quadratic, so
// about 100), a bar drag's motion over that row, and painting (run under
// xvfb-run): 2,000 bars of which 50 are visible against 50 bars, and 200
// wide bars with blend envelopes against the same bars without.

#include <benchmark/benchmark.h>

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
        return area.width <= 0 ? 0.0f : float(x - area.x) / float(area.width) * max;
    }
    int TimeToCoord(float time, const MvEventRect& area) override { return area.x + int(area.width * (time / max)); }
    void GetTimeRange(float& lo, float& hi) override { lo = 0.0f, hi = max; }
    bool SetTimeRange(float, float) override { return false; }
    float SnapTime(float time) override { return time; }
    void BroadcastTime(float) override {}
    bool HasAnimGroup(const MvName&) override { return true; }
    bool HasAnim(const MvName&, const MvName&) override { return true; }
    bool AskCreateMissingAnimation() override { return false; }
    bool ClipboardHasEvents() override { return false; }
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
    const MvEventBar& bar = scene.core.GetModel().GetGroupRow(0).animRows[0].bars[500];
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

void Paint(const MvEventEditorCore& core, wxMemoryDC& dc)
{
    MvEventPaintInput input;
    input.core = &core;
    input.client = wxRect(0, 0, 1600, 700);
    input.currentTimeX = 300;
    const MvEventRect area = core.GetRegions().trackArea;
    const float seconds = 20.0f;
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

}  // namespace

BENCHMARK(LayoutThousandAgainstHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(DragMotionOverThousandBars)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintTwoThousandWithFiftyVisible)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWideEnvelopes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
