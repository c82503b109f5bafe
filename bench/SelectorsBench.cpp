// The curve selector's list and the console widget (the paint and append
// runs need a display: xvfb-run -a). Each "ratio" is measured time over
// baseline time, both run in turn in one loop:
// - fill and sort of 2,000 curves (sorted by lower-cased name, half of them
//   equal but for case) against filling the same list in curve order;
// - the list's paint with 2,000 rows against the same list with 20 (only
//   the visible rows are painted: about 1);
// - 2,500 console messages into the Logs tab (decoded, routed to General
//   and the level's tab) against the same 2,500 lines appended straight to
//   two log views in a notebook.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "MvBenchRatio.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/controls/MvLogView.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/widgets/console/MvConsoleWidget.h"
#include "ui/widgets/selectors/MvCurveListControl.h"
#include "ui/widgets/selectors/MvCurveListModel.h"
#include "ui/widgets/selectors/MvCurveListOrder.h"

using namespace KelbruEnt::Mien;

namespace
{

std::vector<std::string> CurveNames(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
    {
        std::string name = "viseme_" + std::to_string(i / 2);
        if (i % 2)
            name[0] = 'V';
        names.push_back(name);
    }
    return names;
}

void Fill(MvCurveListModel& list, const std::vector<std::string>& names, MvCurveSortMode mode)
{
    list.Clear();
    for (uint32_t index : MvOrderCurves(names, mode))
        list.AppendItem(names[index], index % 3 == 0);
}

void BM_FillAndSort2000Curves(benchmark::State& state)
{
    const std::vector<std::string> names = CurveNames(2000);
    MvCurveListModel sorted;
    MvCurveListModel plain;
    const MvAlternatingTimes times = ReportAlternatingRatio(
        state, [&] { Fill(sorted, names, MvCurveSortMode::Ascending); },
        [&] { Fill(plain, names, MvCurveSortMode::CurveOrder); });
    state.counters["sorted_fill_ms"] =
        std::chrono::duration<double, std::milli>(times.measured).count() / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sorted.GetCount());
}
BENCHMARK(BM_FillAndSort2000Curves)->Unit(benchmark::kMicrosecond)->Iterations(200);

bool StartDisplay(benchmark::State& state)
{
    if (MvStartGuiToolkit())
        return true;
    state.SkipWithError("no display");
    return false;
}

void BM_ListPaint2000RowsAgainst20(benchmark::State& state)
{
    if (!StartDisplay(state))
        return;
    MvTesting::MvCaptureListener log;
    MvSDKStartup(&log, 6);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(500, 500));
    MvCurveListControl* many = new MvCurveListControl(frame, wxID_ANY, wxPoint(0, 0), wxSize(220, 400));
    MvCurveListControl* few = new MvCurveListControl(frame, wxID_ANY, wxPoint(240, 0), wxSize(220, 400));
    const std::vector<std::string> names = CurveNames(2000);
    for (int i = 0; i < 2000; ++i)
        many->AppendItem(wxString::FromUTF8(names[static_cast<size_t>(i)]), i % 3 == 0);
    for (int i = 0; i < 20; ++i)
        few->AppendItem(wxString::FromUTF8(names[static_cast<size_t>(i)]), i % 3 == 0);
    many->FinishFill();
    few->FinishFill();
    for (int i = 0; i < 2000; i += 7)
        many->SelectItem(i, true);
    for (int i = 0; i < 20; i += 7)
        few->SelectItem(i, true);
    frame->Show();
    MvSettleEvents();
    wxBitmap bitmap(220, 400);
    const auto paint = [&](MvCurveListControl* list) {
        wxMemoryDC dc(bitmap);
        for (int repeat = 0; repeat < 20; ++repeat)
            list->PaintTo(dc);
    };
    ReportAlternatingRatio(state, [&] { paint(many); }, [&] { paint(few); });
    delete frame;
    MvSDKShutdown();
}
BENCHMARK(BM_ListPaint2000RowsAgainst20)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ConsoleAppend2500Lines(benchmark::State& state)
{
    if (!StartDisplay(state))
        return;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 400));
    frame->Show();
    const char* levels[] = {"Loaded the actor Hero with its 12 animation groups",
                            "select -type \"anim\" -names \"greeting\";",
                            "Audio file greeting.wav is 48000 Hz; resampling.", "Curve jaw_open is missing."};
    ReportAlternatingRatio(
        state,
        [&] {
            MvConsoleWidget* console = new MvConsoleWidget(frame);
            for (int i = 0; i < 2500; ++i)
                console->Print(i % 4, MvString(levels[i % 4]));
            console->Destroy();
        },
        [&] {
            // The same two views as pages of a notebook, the first on show.
            MvNotebook* notebook = new MvNotebook(frame, wxID_ANY);
            MvLogView* general = new MvLogView(notebook->GetNotebook(), "/logs/run-log.txt", false);
            MvLogView* level = new MvLogView(notebook->GetNotebook(), "/logs/run-log.txt", true);
            notebook->AddPage(general, "General");
            notebook->AddPage(level, "Info");
            for (int i = 0; i < 2500; ++i)
            {
                const wxString line = wxString::FromUTF8(levels[i % 4]);
                general->AppendText(line);
                level->AppendText(line);
            }
            notebook->Destroy();
        });
    delete frame;
}
BENCHMARK(BM_ConsoleAppend2500Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
