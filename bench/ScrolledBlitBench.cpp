// Scrolling the second scrolled window by blit steps (the kept content
// copied, only the exposed strip painted by the owner) against full
// repaints of the same window (view and bars) at the same position, run in turn; "ratio"
// is blit step time over full repaint time. The owner paints only the
// cells its update region touches, as a list of many rows would. Needs a
// display: xvfb-run -a -s "-screen 0 1600x1200x24" with GDK_BACKEND=x11.

#include <dlfcn.h>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include "MvBenchRatio.h"
#include "ui/controls/MvScrolledWindow2.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvNumberedGrid.h"

using namespace KelbruEnt::Mien;

namespace
{

constexpr int kCellWidth = kMvGridCellWidth;
constexpr int kCellHeight = kMvGridCellHeight;
constexpr int kColumns = 40;
constexpr int kRows = 400;

void PaintCells(wxDC& dc, const wxRect& area) { MvPaintNumberedGrid(dc, area, kColumns, kRows); }

// Waits for the display to finish the drawing, so both bodies pay for it.
void SyncDisplay()
{
    using Flush = void (*)();
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "gdk_flush"));
    if (flush)
        flush();
}

void Pump()
{
    for (int i = 0; i < 50; ++i)
    {
        wxYield();
        wxMilliSleep(5);
    }
}

// range(0): the step in pixels; range(1): 1 for the vertical axis.
void BM_BlitStepsAgainstFullRepaints(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    const int step = static_cast<int>(state.range(0));
    const bool vertical = state.range(1) != 0;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 700));
    wxPanel* panel = new wxPanel(frame);
    MvScrolledWindow2* window = new MvScrolledWindow2(panel, wxID_ANY, wxPoint(0, 0), wxSize(816, 616));
    window->SetBackgroundColour(*wxWHITE);
    window->Bind(wxEVT_PAINT, [window](wxPaintEvent&) {
        wxPaintDC dc(window);
        window->PrepareDC(dc);
        wxRect area = window->GetUpdateRegion().GetBox();
        area.Offset(window->GetScrollPos(wxHORIZONTAL), window->GetScrollPos(wxVERTICAL));
        PaintCells(dc, area);
    });
    window->SetVirtualSize(kColumns * kCellWidth, kRows * kCellHeight);
    frame->Show();
    Pump();
    MvScrollBar* bar = vertical ? window->GetVerticalBar() : window->GetHorizontalBar();
    const int last = bar->GetRange() - bar->GetThumbSize();
    int direction = 1;
    int steps = 0;
    ReportAlternatingRatio(
        state,
        [&] {
            // Back and forth inside the range.
            int next = bar->GetThumbPosition() + direction * step;
            if (next < 0 || next > last)
            {
                direction = -direction;
                next = bar->GetThumbPosition() + direction * step;
            }
            bar->SetThumbPosition(next);
            SyncDisplay();
            ++steps;
        },
        [&] {
            // A scroll by repainting: the whole view, and the bars whose
            // thumb moved.
            window->Refresh(true);
            window->Update();
            for (wxWindow* part : {static_cast<wxWindow*>(window->GetVerticalBar()),
                                   static_cast<wxWindow*>(window->GetHorizontalBar()), window->GetCorner()})
            {
                part->Refresh(false);
                part->Update();
            }
            SyncDisplay();
        });
    state.counters["steps"] = steps;
    frame->Destroy();
    Pump();
}
BENCHMARK(BM_BlitStepsAgainstFullRepaints)
    ->ArgNames({"step", "vertical"})
    ->Args({kCellHeight, 1})
    ->Args({600, 1})
    ->Args({kCellWidth, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
