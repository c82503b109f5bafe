// 10,000 lines appended to a log view (time prefix, append count, the bar
// following the text) against the same lines appended to a plain toolkit
// text control of the same style, run in turn; "ratio" is log view time
// over plain time. Needs a display (xvfb-run -a).

#include <benchmark/benchmark.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "MvBenchRatio.h"
#include "ui/controls/MvLogView.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace
{

constexpr int kLines = 10000;

void BM_LogViewAppendsAgainstPlainText(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 400));
    frame->Show();
    const wxString line = "Loaded the actor and its 12 animation groups";
    ReportAlternatingRatio(
        state,
        [&] {
            // Below the clearing limit of 2500 pieces per view.
            for (int done = 0; done < kLines;)
            {
                MvLogView view(frame, "/logs/run-log.txt", true);
                for (int i = 0; i < 2000; ++i, ++done)
                    view.AppendText(line);
            }
        },
        [&] {
            for (int done = 0; done < kLines;)
            {
                wxTextCtrl plain(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxTE_RICH2 | wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
                for (int i = 0; i < 2000; ++i, ++done)
                    plain.AppendText("12:00:00: " + line + "\n");
            }
        });
    delete frame;
}
BENCHMARK(BM_LogViewAppendsAgainstPlainText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
