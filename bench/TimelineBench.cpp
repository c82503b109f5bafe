// The main timeline's drawing, each as a ratio of two runs alternated in
// one loop: a paint with 10,000 keys on the selected curves against one
// with 100 over the same 10 s view; a current-time change that moves its
// columns in the back buffer and copies only those to the screen against
// a full repaint copied whole (target at most 0.1); and the time grid's
// rebuilds counted over a burst of paints and time changes, then after a
// resize, a range change and a grid-format change. Needs a display:
// xvfb-run -a -s "-screen 0 1600x1200x24" with GDK_BACKEND=x11.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "MvBenchRatio.h"
#include "app/MvStudioOptions.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvTimeManager.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/timeline/MvNewTimelineWidget.h"

using namespace KelbruEnt::Mien;

namespace
{

constexpr int kWidth = 960;
constexpr float kSeconds = 10.0f;

// Four selected curves sharing the keys evenly over 10 s.
std::unique_ptr<MvAnim> MakeAnim(int keys)
{
    auto anim = std::make_unique<MvAnim>();
    anim->CreateEditorOnlyData();
    const char* names[] = {"Jaw", "LipsWide", "Blink", "BrowUp"};
    for (int c = 0; c < 4; ++c)
    {
        MvAnimCurve curve;
        curve.SetName(names[c]);
        const int count = keys / 4;
        for (int k = 0; k < count; ++k)
            curve.InsertKey(MvAnimKey(kSeconds * (k + 0.25f * c) / count, 0.5f, 0.0f, 0.0f));
        anim->AddAnimCurve(curve);
    }
    anim->FindBounds();
    return anim;
}

struct Studio
{
    Studio()
    {
        MvSDKStartup(nullptr, 1);
        MvTimeManager::Startup();
        frame = new wxFrame(nullptr, wxID_ANY, "timeline", wxPoint(0, 0), wxSize(kWidth, 300));
        frame->Show();
    }
    // The frame, with its timelines and their last paints, goes before the
    // animations they show.
    ~Studio()
    {
        frame->Destroy();
        MvSettleEvents(2);
        anims.clear();
        MvTimeManager::Shutdown();
        MvSDKShutdown();
    }
    MvAnim& Keep(std::unique_ptr<MvAnim> anim)
    {
        anims.push_back(std::move(anim));
        return *anims.back();
    }
    // A timeline over the animation, the four curves selected.
    MvNewTimelineWidget* Timeline(MvAnim& anim, int y)
    {
        auto* timeline = new MvNewTimelineWidget(frame, nullptr);
        timeline->SetSize(0, y, kWidth, 70);
        timeline->OnActorChanged(&actor);
        timeline->OnAnimChanged(&anim);
        MvArray<MvName> curves;
        for (const char* name : {"Jaw", "LipsWide", "Blink", "BrowUp"})
            curves.PushBack(MvName(name));
        timeline->OnAnimCurveSelChanged(curves);
        timeline->OnTimeChanged(2.5f);
        timeline->FlushBackBuffer();
        return timeline;
    }
    wxFrame* frame = nullptr;
    MvActor actor;
    std::vector<std::unique_ptr<MvAnim>> anims;
};

void BM_PaintTenThousandKeysAgainstOneHundred(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Studio studio;
    MvNewTimelineWidget* many = studio.Timeline(studio.Keep(MakeAnim(10000)), 0);
    MvNewTimelineWidget* few = studio.Timeline(studio.Keep(MakeAnim(100)), 100);
    wxBitmap bitmap(kWidth, 70);
    wxMemoryDC dc(bitmap);
    ReportAlternatingRatio(state, [&] { many->PaintTo(dc); }, [&] { few->PaintTo(dc); });
}
BENCHMARK(BM_PaintTenThousandKeysAgainstOneHundred)->Unit(benchmark::kMicrosecond);

// Both bodies end with what the paint handler does: the refreshed
// rectangles copied from the back buffer to the window's picture.
void BM_CurrentTimeMoveAgainstFullRepaint(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Studio studio;
    MvNewTimelineWidget* timeline = studio.Timeline(studio.Keep(MakeAnim(static_cast<int>(state.range(0)))), 0);
    wxBitmap screen(kWidth, 70);
    wxMemoryDC target(screen);
    std::vector<wxRect> refreshed;
    auto copy = [&] {
        wxMemoryDC back;
        back.SelectObjectAsSource(timeline->GetBackBuffer());
        for (const wxRect& r : refreshed)
            target.Blit(r.x, r.y, r.width, r.height, &back, r.x, r.y);
    };
    float time = 0.0f;
    ReportAlternatingRatio(
        state,
        [&] {
            time = time > 9.0f ? 0.0f : time + 0.04f;
            timeline->OnTimeChanged(time);
            timeline->FlushBackBuffer(&refreshed);
            copy();
        },
        [&] {
            timeline->OnRefresh();
            timeline->FlushBackBuffer(&refreshed);
            copy();
        });
}
BENCHMARK(BM_CurrentTimeMoveAgainstFullRepaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_GridRebuildsDuringAPaintBurst(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Studio studio;
    MvNewTimelineWidget* timeline = studio.Timeline(studio.Keep(MakeAnim(1000)), 0);
    int paints = 0;
    const int before = timeline->GetGridRebuildCount();
    for (auto _ : state)
    {
        timeline->OnRefresh();
        timeline->FlushBackBuffer();
        timeline->OnTimeChanged(0.04f * static_cast<float>(paints % 200));
        timeline->FlushBackBuffer();
        ++paints;
    }
    const int burst = timeline->GetGridRebuildCount() - before;
    timeline->SetSize(kWidth - 100, 70);
    const int resize = timeline->GetGridRebuildCount() - before - burst;
    timeline->SetVisibleRange(1.0f, 4.0f, false);
    const int range = timeline->GetGridRebuildCount() - before - burst - resize;
    MvStudioOptions::SetTimelineGridFormat(2);
    timeline->OnRecalculateGrid();
    MvStudioOptions::SetTimelineGridFormat(0);
    const int format = timeline->GetGridRebuildCount() - before - burst - resize - range;
    state.counters["paints"] = 2.0 * paints;
    state.counters["rebuildsInBurst"] = burst;
    state.counters["rebuildsOnResize"] = resize;
    state.counters["rebuildsOnRange"] = range;
    state.counters["rebuildsOnFormat"] = format;
}
BENCHMARK(BM_GridRebuildsDuringAPaintBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
