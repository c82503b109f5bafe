// The phoneme bar's paint and drag costs, each body run in turn with its
// baseline ("ratio" is body time over baseline time):
// - a full paint of 5,000 phonemes zoomed out against one of 50, and of
//   10,000 against 100 (the whole animation in view; at about a column a
//   phoneme, the many boxes are all frame and go out as a few fills, so
//   the ratio is at most about 1);
// - the repaint after a current-time move against a full paint of the same
//   bar (5,000 phonemes, a ten-second view);
// - a boundary drag on 5,000 phonemes with pl_realtimeupdate on, each
//   motion regenerating the analysis curves through the analysis widget,
//   against the same motions with it off ("ms_per_motion" for both);
// - the same live drag over 5,000 phonemes against one over 100 (each
//   motion regenerates the analysis curves from the whole list, as the
//   analysis widget does, so this grows with the list).
// Needs a display: xvfb-run -a -s "-screen 0 1600x1200x24" with
// GDK_BACKEND=x11.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvTimeManager.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/analysis/MvAnalysisWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"
#include "ui/widgets/phonemebar/MvPhonemeBarPainter.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 50;

class QuietHost : public MvPhonemeBarHost
{
public:
    void Repaint() override {}
    void UpdateNow() override {}
    bool IsShownOnScreen() const override { return true; }
    void TakeFocus() override {}
    bool HasCapture() const override { return captured; }
    void CaptureMouse() override { captured = true; }
    void ReleaseMouse() override { captured = false; }
    void ShowCursor(MvPhonemeBarCursor) override {}
    void ShowContextMenu(MvMenu&) override {}
    bool AskChangePhoneme(int32_t&) override { return false; }
    void ShowOptions() override {}
    bool AskReanalyzeText(MvWString&) override { return false; }
    void ShowHelp() override {}
    void PlayRange(float, float) override {}
    void PlayFromCurrentTime() override {}
    bool captured = false;
};

class NoCommands : public MvCommandExecutor
{
public:
    bool ExecuteCommand(const MvString&) override { return true; }
    bool LastCommandSucceeded() const override { return true; }
    bool CanUndo() const override { return false; }
    void FlushUndoRedo() override {}
};

// A speaking actor's list: real phonemes of 60 to 120 ms, a word of four
// phonemes after every silence.
void BuildSpeech(MvPhonWordList& list, int count)
{
    static const MvPhoneme kCycle[] = {PHONEME_SIL, PHONEME_HH, PHONEME_AH, PHONEME_L, PHONEME_OW,
                                       PHONEME_SIL, PHONEME_W,  PHONEME_ER, PHONEME_L, PHONEME_D};
    list.Clear();
    float t = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        const float duration = 0.06f + 0.015f * static_cast<float>(i % 5);
        list.AppendPhoneme(kCycle[i % 10], t, t + duration, 40 + i % 60);
        t += duration;
    }
    for (int first = 1; first + 3 < count; first += 5)
        list.GroupPhonemes(MvWString(u"word"), first, first + 3);
}

// The studio with animation "talk" selected, so the time group takes
// ranges, and a bar over its list.
struct BarStudio : MvBenchStudio
{
    BarStudio() : MvBenchStudio({true, nullptr})
    {
        if (MvVM::ExecuteCommand(MvString("newactor -name \"Bench\"")) != MvCommandResult::Success)
            std::abort();
        MvAnim anim;
        anim.SetName("talk");
        anim.CreateEditorOnlyData();
        Actor().AddAnim("Default", anim);
        // The bar shows the selected animation's phonemes: it must be talk.
        if (!MvSessionProxy::SetSelectedAnimGroup(MvName("Default")) || !MvSessionProxy::SetSelectedAnim(MvName("talk")) ||
            !Session().GetSelectedAnim())
            std::abort();
        MvTimeManager::Startup();
    }
    ~BarStudio() { MvTimeManager::Shutdown(); }
    MvAnim& Talk()
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName("talk"), anim);
        return *anim;
    }
};

// The analysis widget on the studio's actor with the default mapping: the
// live update of a boundary drag regenerates the curves through it.
struct LiveAnalysis
{
    static MvAnalysisWidgetPaths Paths()
    {
        MvAnalysisWidgetPaths paths;
        paths.analysisDataPath = MvUtf8ToWide(MvString(MvBenchAnalysisDataFile().c_str()));
        return paths;
    }
    explicit LiveAnalysis(BarStudio& studio) : widget(&mediator, Paths())
    {
        studio.Actor().GetPhonemeMap().SetDefaultMapping();
        widget.OnActorChanged(nullptr, &studio.Actor());
        widget.OnPhonemeMappingChanged(nullptr, &studio.Actor().GetPhonemeMap());
    }
    MvWidgetMediator mediator;
    MvAnalysisWidget widget;
};

float EndOf(const MvPhonWordList& list)
{
    return list.GetPhonemeEndTime(static_cast<int32_t>(list.GetNumPhonemes()) - 1);
}

// Arguments: the phonemes of the measured bar and of the baseline bar.
void BM_FullPaintZoomedOut(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    BarStudio studio;
    MvAnim small;
    BuildSpeech(studio.Talk().GetPhonWordList(), static_cast<int>(state.range(0)));
    BuildSpeech(small.GetPhonWordList(), static_cast<int>(state.range(1)));
    QuietHost host;
    NoCommands commands;
    MvPhonemeBarEditor big(host, &commands, nullptr, nullptr);
    MvPhonemeBarEditor few(host, &commands, nullptr, nullptr);
    big.SetClientSize(kWidth, kHeight);
    few.SetClientSize(kWidth, kHeight);
    big.SetAnim(&studio.Talk());
    few.SetAnim(&small);
    const float bigEnd = EndOf(*big.GetList());
    const float fewEnd = EndOf(*few.GetList());
    wxBitmap bitmap(kWidth, kHeight);
    wxMemoryDC dc(bitmap);
    MvPhonemeBarPainter painter;
    ReportAlternatingRatio(
        state,
        [&] {
            MvTimeManager::SetTimeRange(0.0f, bigEnd, 0);
            painter.Paint(dc, big, kHeight);
        },
        [&] {
            MvTimeManager::SetTimeRange(0.0f, fewEnd, 0);
            painter.Paint(dc, few, kHeight);
        });
}
BENCHMARK(BM_FullPaintZoomedOut)->Args({5000, 50})->Args({10000, 100})->Unit(benchmark::kMillisecond);

void BM_TimeChangeAgainstFullPaint(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    BarStudio studio;
    BuildSpeech(studio.Talk().GetPhonWordList(), 5000);
    QuietHost host;
    NoCommands commands;
    MvPhonemeBarEditor bar(host, &commands, nullptr, nullptr);
    bar.SetClientSize(kWidth, kHeight);
    bar.SetAnim(&studio.Talk());
    const float viewStart = 100.0f;
    MvTimeManager::SetTimeRange(viewStart, viewStart + static_cast<float>(state.range(0)), 0);
    wxBitmap bitmap(kWidth, kHeight);
    wxMemoryDC dc(bitmap);
    MvPhonemeBarPainter painter;
    bar.SetCurrentTime(viewStart);
    painter.Paint(dc, bar, kHeight);
    float time = viewStart;
    ReportAlternatingRatio(
        state,
        [&] {
            // One frame at 30 frames a second, wrapping inside the view.
            time += 1.0f / 30.0f;
            if (time > viewStart + static_cast<float>(state.range(0)))
                time = viewStart;
            const float previous = bar.SetCurrentTime(time);
            int newX = 0;
            bar.GetCurrentX(newX);
            benchmark::DoNotOptimize(painter.PaintTimeChange(dc, bar, bar.XAt(previous), newX, kHeight));
        },
        [&] { painter.Paint(dc, bar, kHeight); });
}
BENCHMARK(BM_TimeChangeAgainstFullPaint)->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_RealtimeBoundaryDragAgainstDragAlone(benchmark::State& state)
{
    BarStudio studio;
    LiveAnalysis live(studio);
    MvWidgetMediator& mediator = live.mediator;
    MvAnalysisWidget& analysis = live.widget;
    MvAnim& talk = studio.Talk();
    BuildSpeech(talk.GetPhonWordList(), 5000);
    analysis.OnAnimChanged(nullptr, MvName("Default"), &talk);

    QuietHost host;
    NoCommands commands;
    MvPhonemeBarEditor bar(host, &commands, &mediator, nullptr);
    bar.SetClientSize(kWidth, kHeight);
    bar.SetAnim(&talk);
    // A ten-second view in the middle of the speech.
    const float viewStart = 200.0f;
    MvTimeManager::SetTimeRange(viewStart, viewStart + 10.0f, 0);
    const int32_t index = talk.GetPhonWordList().FindPhonemeAtTime(viewStart + 5.0f);
    const int boundaryX = bar.XAt(talk.GetPhonWordList().GetPhonemeEndTime(index));
    MvPhonemeBarMouse mouse;
    mouse.x = boundaryX;
    mouse.y = 10;
    bar.OnLeftDown(mouse);
    mouse.leftDown = true;

    int step = 0;
    auto move = [&] {
        // Back and forth over three pixels each side of the boundary.
        mouse.x = boundaryX + (step++ % 7) - 3;
        bar.OnMouseMove(mouse);
    };
    MvVM::RegisterConsoleVariable(MvString("pl_realtimeupdate"), MvString("0"), 0);
    MvConsoleVariable* realtime = MvVM::FindConsoleVariable(MvString("pl_realtimeupdate"));
    const MvAlternatingTimes times = ReportAlternatingRatio(
        state,
        [&] {
            realtime->AssignInt(1);
            move();
        },
        [&] {
            realtime->AssignInt(0);
            move();
        });
    bar.OnLeftUp();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_per_motion_realtime"] =
        std::chrono::duration<double, std::milli>(times.measured).count() / iterations;
    state.counters["ms_per_motion_drag_alone"] =
        std::chrono::duration<double, std::milli>(times.baseline).count() / iterations;
    analysis.OnAppShutdown(nullptr);
}
BENCHMARK(BM_RealtimeBoundaryDragAgainstDragAlone)->Unit(benchmark::kMillisecond);

// Live boundary drags (pl_realtimeupdate on) over 5,000 phonemes and over
// 100, in turn, each bar over its own animation in the same view.
void BM_RealtimeBoundaryDragFiveThousandAgainstAHundred(benchmark::State& state)
{
    BarStudio studio;
    LiveAnalysis live(studio);
    MvWidgetMediator& mediator = live.mediator;
    MvAnalysisWidget& analysis = live.widget;
    {
        MvAnim anim;
        anim.SetName("short");
        anim.CreateEditorOnlyData();
        studio.Actor().AddAnim("Default", anim);
    }
    MvAnim* shortTalk = nullptr;
    MvSessionProxy::GetAnim(MvName("Default"), MvName("short"), shortTalk);
    MvAnim& longTalk = studio.Talk();
    BuildSpeech(longTalk.GetPhonWordList(), 5000);
    BuildSpeech(shortTalk->GetPhonWordList(), 100);
    MvTimeManager::SetTimeRange(1.0f, 6.0f, 0);
    MvVM::RegisterConsoleVariable(MvString("pl_realtimeupdate"), MvString("1"), 0);
    MvVM::FindConsoleVariable(MvString("pl_realtimeupdate"))->AssignInt(1);

    QuietHost host;
    NoCommands commands;
    struct Drag
    {
        Drag(MvAnim& anim, QuietHost& host, NoCommands& commands, MvWidgetMediator& mediator, MvAnalysisWidget& analysis)
            : anim(anim), analysis(analysis), bar(host, &commands, &mediator, nullptr)
        {
            bar.SetClientSize(kWidth, kHeight);
            bar.SetAnim(&anim);
            const int32_t index = anim.GetPhonWordList().FindPhonemeAtTime(3.5f);
            boundaryX = bar.XAt(anim.GetPhonWordList().GetPhonemeEndTime(index));
            mouse.x = boundaryX;
            mouse.y = 10;
            analysis.OnAnimChanged(nullptr, MvName("Default"), &anim);
            bar.OnLeftDown(mouse);
            mouse.leftDown = true;
        }
        void Motion()
        {
            // Only the current animation's curves are regenerated.
            analysis.OnAnimChanged(nullptr, MvName("Default"), &anim);
            mouse.x = boundaryX + (step++ % 7) - 3;
            bar.OnMouseMove(mouse);
        }
        MvAnim& anim;
        MvAnalysisWidget& analysis;
        MvPhonemeBarEditor bar;
        MvPhonemeBarMouse mouse;
        int boundaryX = 0;
        int step = 0;
    };
    Drag many(longTalk, host, commands, mediator, analysis);
    Drag few(*shortTalk, host, commands, mediator, analysis);
    // Each bar holds its list and its press grabbed a boundary: a motion moves it.
    for (Drag* drag : {&many, &few})
    {
        const MvPhonWordList& list = drag->anim.GetPhonWordList();
        const int32_t index = list.FindPhonemeAtTime(3.5f);
        const float end = list.GetPhonemeEndTime(index);
        drag->Motion();
        if (list.GetPhonemeEndTime(index) == end || list.GetNumPhonemes() != (drag == &many ? 5000u : 100u))
        {
            state.SkipWithError("the drag could not be set up");
            analysis.OnAppShutdown(nullptr);
            return;
        }
    }
    const MvAlternatingTimes times = ReportAlternatingRatio(state, [&] { many.Motion(); }, [&] { few.Motion(); });
    many.bar.OnLeftUp();
    few.bar.OnLeftUp();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_per_motion_5000"] = std::chrono::duration<double, std::milli>(times.measured).count() / iterations;
    state.counters["ms_per_motion_100"] = std::chrono::duration<double, std::milli>(times.baseline).count() / iterations;
    analysis.OnAppShutdown(nullptr);
}
BENCHMARK(BM_RealtimeBoundaryDragFiveThousandAgainstAHundred)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
