// The curve editor's speed, each as a ratio of two runs alternated in one
// loop: a paint of 20 curves of 10,000 keys against 20 of 100 keys, one
// key a second, over the same 10 s view, so both draw the same picture
// (about 1 to 2: a key search per column and from the view's first key,
// never a walk over all keys); a move motion with 10,000 selected keys against
// 1,000 (about 10, and under one 60 Hz frame); the smoothing preview of
// 10 s in view against 1 s (about 10); in the real window over a session,
// a curve of 2,500 keys in a 3 s view repainted with all of them selected
// (as `key -i` leaves a script's inserts) against 100 of them (at most 2:
// a crowded curve's selected keys are painted into its picture, not
// stroked one by one). The paints need a display:
// xvfb-run -a -s "-screen 0 1600x1200x24" with GDK_BACKEND=x11.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvTimeManager.h"
#include "ui/widgets/curveeditor/MvCurveWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvAnimController.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/curveeditor/MvCurveAnimControllerAdapter.h"
#include "ui/widgets/curveeditor/MvCurveGesture.h"
#include "ui/widgets/curveeditor/MvCurveGestureListener.h"
#include "ui/widgets/curveeditor/MvCurvePainter.h"
#include "ui/widgets/curveeditor/MvSmoothingPanelModel.h"

using namespace KelbruEnt::Mien;

namespace
{

constexpr float kSeconds = 1000.0f;  // the moves' and previews' curves span 1000 s

class PlainTimeAxis : public MvCurveTimeAxis
{
public:
    void GetTimeRange(float& lo, float& hi) const override
    {
        lo = min;
        hi = max;
    }
    bool SetTimeRange(float lo, float hi) override
    {
        min = lo;
        max = hi;
        return true;
    }
    float GetMinimumTime() const override { return 0.0f; }
    float GetMaximumTime() const override { return kSeconds; }
    int32_t TimeToX(float time, const MvRect& area) const override
    {
        return static_cast<int32_t>(area.x + area.width * ((double(time) - min) / (double(max) - min)));
    }
    float XToTime(int32_t x, const MvRect& area) const override
    {
        return static_cast<float>(min + (double(x) - area.x) / area.width * (double(max) - min));
    }
    void GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& area) const override
    {
        lines.Clear();
        for (float t = std::ceil(min); t <= max; t += 1.0f)
        {
            MvTimeGridLine line;
            line.time = t;
            line.x = TimeToX(t, area);
            line.label = MvString(std::to_string(static_cast<int>(t)).c_str());
            lines.PushBack(line);
        }
    }
    float SnapToFrame(float time) const override { return time; }
    float min = 50.0f;
    float max = 60.0f;
};

class QuietListener : public MvCurveGestureListener
{
public:
    void Redraw(bool) override {}
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void BroadcastRefresh() override {}
    void BroadcastTime(float, bool) override {}
    void BroadcastStopAnimation() override {}
    void UpdateControlStates() override {}
    void ShowPivotInKeyFields() override {}
    void UpdateKeyFields() override {}
};

// Curves of evenly spread keys (over 1000 s, or one a second), shown, in
// a controller.
struct Curves
{
    Curves(int curves, int keys, bool oneASecond = false)
    {
        for (int c = 0; c < curves; ++c)
        {
            MvAnimCurve curve;
            curve.SetName(MvName(("curve" + std::to_string(c)).c_str()));
            for (int k = 0; k < keys; ++k)
            {
                const float t = oneASecond ? static_cast<float>(k) : kSeconds * static_cast<float>(k) / static_cast<float>(keys);
                curve.InsertKey(MvAnimKey(t, 0.5f + 0.4f * std::sin(t * 0.7f + static_cast<float>(c)), 0.0f, 0.0f));
            }
            anim.AddAnimCurve(curve);
        }
        anim.FindBounds();
        controller = std::make_unique<MvAnimController>();
        controller->SetAnim(&anim);
        controller->SetFaceGraph(&graph);
        for (int c = 0; c < curves; ++c)
            controller->SetCurveShown(c, true);
        adapter.SetController(controller.get());
    }
    ~Curves() { controller.reset(); }
    MvFaceGraph graph;
    MvAnim anim;
    std::unique_ptr<MvAnimController> controller;
    MvCurveAnimControllerAdapter adapter;
};

// What one editor paints: its axes, grid, layout and records.
struct Editor
{
    explicit Editor(MvCurveEditorController& controller) : axes(time), grid(axes)
    {
        layout = MvCurveLayout::Compute(MvRect{0, 0, 900, 420}, false);
        axes.SetArea(layout.curveArea);
        axes.SetValueRange(-0.1f, 1.1f);
        grid.Recalculate();
        displayed.Rebuild(&controller);
        displayed.ResizePointBuffers(layout.curveArea.width);
        scene.client = MvRect{0, 0, 900, 420};
        scene.layout = &layout;
        scene.axes = &axes;
        scene.grid = &grid;
        scene.controller = &controller;
        scene.displayed = &displayed;
        scene.active = true;
        scene.currentTime = 55.0f;
        column.bitmap = wxBitmap(1, layout.curveArea.height);
        scene.timeColumn = &column;
    }
    PlainTimeAxis time;
    MvCurveAxes axes;
    MvCurveGrid grid;
    MvCurveLayout layout;
    MvDisplayedCurves displayed;
    MvCurvePaintScene scene;
    MvSavedColumn column;
    MvCurvePainter painter;
};

// Paints of 20 curves of 10,000 keys against 20 of 100, alternated, in a
// 900 by 420 editor: a key a second in the editor's fixed window, or the
// keys spread over the whole animation with all of it in view.
void PaintManyKeysAgainstFew(benchmark::State& state, bool wholeAnimation)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    MvSDKStartup(nullptr, 0);
    {
        Curves many(20, 10000, !wholeAnimation);
        Curves few(20, 100, !wholeAnimation);
        Editor manyEditor(many.adapter);
        Editor fewEditor(few.adapter);
        if (wholeAnimation)
            for (Editor* editor : {&manyEditor, &fewEditor})
            {
                editor->time.SetTimeRange(0.0f, kSeconds);
                editor->grid.Recalculate();
            }
        wxBitmap bitmap(900, 420);
        wxMemoryDC dc(bitmap);
        const MvAlternatingTimes times = ReportAlternatingRatio(
            state, [&] { manyEditor.painter.Paint(dc, manyEditor.scene); },
            [&] { fewEditor.painter.Paint(dc, fewEditor.scene); });
        state.counters["ms_per_paint"] =
            std::chrono::duration<double, std::milli>(times.measured).count() / static_cast<double>(state.iterations());
    }
    MvSDKShutdown();
}

void BM_PaintTwentyCurvesOfTenThousandKeysAgainstAHundred(benchmark::State& state)
{
    PaintManyKeysAgainstFew(state, false);
}
BENCHMARK(BM_PaintTwentyCurvesOfTenThousandKeysAgainstAHundred)->Iterations(40)->Unit(benchmark::kMillisecond);

// The whole animation in view: 20 curves of 10,000 keys over 1000 s (about
// 12 keys a pixel column) against 20 of 100. A curve with more keys in view
// than columns is drawn per column (a span a column, its plain keys as one
// picture), so the paints should cost about the same.
void BM_PaintWholeAnimationTenThousandKeysAgainstAHundred(benchmark::State& state)
{
    PaintManyKeysAgainstFew(state, true);
}
BENCHMARK(BM_PaintWholeAnimationTenThousandKeysAgainstAHundred)->Iterations(20)->Unit(benchmark::kMillisecond);

// One drag motion (a live move of every selected key) over 10 curves.
void BM_MoveMotionTenThousandSelectedKeysAgainstAThousand(benchmark::State& state)
{
    MvSDKStartup(nullptr, 0);
    {
        Curves many(10, 1000);
        Curves few(10, 100);
        QuietListener listener;
        struct Drag
        {
            Drag(MvCurveEditorController& controller, MvCurveGestureListener& listener)
                : axes(time), grid(axes), view(axes, grid), gesture(axes, grid, view, listener)
            {
                axes.SetArea(MvRect{0, 27, 900, 393});
                axes.SetValueRange(-0.1f, 1.1f);
                grid.Recalculate();
                gesture.SetController(&controller);
                gesture.SetActive(true);
                gesture.SetSnap(false, false);
            }
            PlainTimeAxis time;
            MvCurveAxes axes;
            MvCurveGrid grid;
            MvCurveViewOperations view;
            MvCurveGesture gesture;
            int step = 0;
            void Motion()
            {
                MvCurveMouse mouse;
                mouse.left = true;
                mouse.x = 450 + (step++ % 2 ? 3 : -3);
                mouse.y = 200;
                gesture.OnMotion(mouse);
            }
        };
        for (Curves* curves : {&many, &few})
            curves->controller->SelectKeysInRect(-1.0f, kSeconds + 1.0f, -10.0f, 10.0f);
        Drag manyDrag(many.adapter, listener);
        Drag fewDrag(few.adapter, listener);
        for (Drag* drag : {&manyDrag, &fewDrag})
        {
            MvCurveMouse press;
            press.left = true;
            press.shift = true;  // move the selection from anywhere
            press.x = 450;
            press.y = 200;
            drag->gesture.OnLeftDown(press);
        }
        const MvAlternatingTimes times =
            ReportAlternatingRatio(state, [&] { manyDrag.Motion(); }, [&] { fewDrag.Motion(); });
        state.counters["selected"] = static_cast<double>(many.controller->GetNumSelectedKeys());
        state.counters["ms_per_motion"] =
            std::chrono::duration<double, std::milli>(times.measured).count() / static_cast<double>(state.iterations());
    }
    MvSDKShutdown();
}
BENCHMARK(BM_MoveMotionTenThousandSelectedKeysAgainstAThousand)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_SmoothingPreviewTenSecondsAgainstOne(benchmark::State& state)
{
    MvSDKStartup(nullptr, 0);
    {
        Curves curves(1, 2000);
        MvSmoothingPanelModel model;
        model.ApplyPreset(6138);
        const MvAnimCurve& curve = curves.anim.GetAnimCurve(0);
        const auto evaluate = [&curve](float t) { return curve.Evaluate(t); };
        const std::vector<float> anchors = {502.0f, 505.5f, 508.0f};
        std::vector<MvSmoothingPreviewPoint> points;
        ReportAlternatingRatio(
            state,
            [&] {
                MvSmoothingPreview::Compute(evaluate, model.GetShape(), model.PreviewSettings(500.0f, 510.0f), anchors,
                                            points);
                benchmark::DoNotOptimize(points.data());
            },
            [&] {
                MvSmoothingPreview::Compute(evaluate, model.GetShape(), model.PreviewSettings(500.0f, 501.0f), anchors,
                                            points);
                benchmark::DoNotOptimize(points.data());
            });
    }
    MvSDKShutdown();
}
BENCHMARK(BM_SmoothingPreviewTenSecondsAgainstOne)->Iterations(300)->Unit(benchmark::kMillisecond);

// The curve editor in a frame over a session: one curve of 2,500 keys in a
// 3 s view (more keys than columns), repainted after a refresh with every
// key selected against the same with 100 selected.
void BM_WindowPaintAllOfTwoThousandFiveHundredKeysSelectedAgainstAHundred(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    constexpr int kKeys = 2500;
    constexpr float kViewSeconds = 3.0f;
    MvWidgetMediator mediator;
    MvBenchStudio studio({.muteConsole = true, .forwarder = &mediator});
    MvTimeManager::Startup();
    bool ok = MvVM::ExecuteCommand(MvString("newactor -name \"Keys\"")) == MvCommandResult::Success;
    {
        MvAnim anim;
        anim.SetName("crowd");
        MvAnimCurve curve;
        curve.SetName("jaw_open");
        for (int k = 0; k < kKeys; ++k)
        {
            const float t = kViewSeconds * static_cast<float>(k) / kKeys;
            curve.InsertKey(MvAnimKey(t, 0.5f + 0.4f * std::sin(t * 9.0f), 0.3f, 0.3f));
        }
        anim.AddAnimCurve(curve);
        anim.CreateEditorOnlyData();
        anim.FindBounds();
        studio.Actor().AddAnim("Default", anim);
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Curves", wxPoint(0, 0), wxSize(1000, 500));
    auto* widget = new MvCurveWidget(frame, &mediator);
    widget->SetAnimController(&studio.Session().GetAnimController());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(widget, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->SetClientSize(1000, 500);
    MvSettleEvents(20);
    ok = ok && MvVM::ExecuteCommand(MvString("select -type \"anim\" -group \"Default\" -names \"crowd\"")) ==
                   MvCommandResult::Success;
    ok = ok && MvVM::ExecuteCommand(MvString("select -type \"curve\" -names \"jaw_open\"")) ==
                   MvCommandResult::Success;
    MvTimeManager::SetTimeRange(0.0f, kViewSeconds, 0);
    widget->GetAxes().SetValueRange(-0.1f, 1.1f);
    widget->OnRecalculateGrid(nullptr);
    MvSettleEvents(10);
    MvAnimController& controller = studio.Session().GetAnimController();
    const auto select = [&](int count) {
        controller.ClearKeySelection();
        for (int k = 0; k < count; ++k)
            controller.SetKeySelected(0, (k * kKeys) / count, true);
    };
    const auto paint = [&] {
        widget->OnRefresh(nullptr);
        widget->Update();
    };
    // The view must hold the crowd, and the selections what they say.
    select(kKeys);
    ok = ok && controller.GetNumKeys(0) == kKeys && controller.GetNumSelectedKeys() == kKeys &&
         widget->GetAxes().GetArea().width < kKeys;
    if (!ok)
        state.SkipWithError("the crowded curve could not be set up");
    else
    {
        const int64_t before = widget->GetFullPaintCount();
        const MvAlternatingTimes times = ReportAlternatingRatio(
            state,
            [&] {
                select(kKeys);
                paint();
            },
            [&] {
                select(100);
                paint();
            });
        // Each paint painted the whole editor.
        if (widget->GetFullPaintCount() - before != 2 * static_cast<int64_t>(state.iterations()))
            state.SkipWithError("a refresh did not repaint the editor");
        const double iterations = static_cast<double>(state.iterations());
        state.counters["ms_per_paint_all_selected"] =
            std::chrono::duration<double, std::milli>(times.measured).count() / iterations;
        state.counters["ms_per_paint_100_selected"] =
            std::chrono::duration<double, std::milli>(times.baseline).count() / iterations;
    }
    frame->Destroy();
    MvSettleEvents(5);
    MvTimeManager::Shutdown();
}
BENCHMARK(BM_WindowPaintAllOfTwoThousandFiveHundredKeysSelectedAgainstAHundred)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
