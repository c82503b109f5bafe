// The themed choice and scroll bar under a display (run with xvfb-run):
// opening a choice of 1,000 items against one of 10 (the list paints only
// the rows in view, so about 1), and the repaints a hover fade asks for
// per second against the pulse's tick rate (one a tick at most, so 1 or
// less).

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "MvBenchRatio.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvPulse.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvChoiceDropdown.h"
#include "ui/controls/MvChoicePopupTransientWindow.h"
#include "ui/controls/MvScrollBar.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// Each benchmark starts the GUI toolkit first and skips itself when that fails, then places real
// controls on a panel in a shown frame. The list benchmark gives two bodies to
// ReportAlternatingRatio, both going through OpenAndPaint. The fade benchmarks share
// FadeOnThePulse, which steps a fake clock and the pulse by hand and reads the count kept by a
// Refresh override, so their figures come from counted ticks and not from wall time.
wxArrayString Items(int count)
{
    wxArrayString items;
    for (int i = 0; i < count; ++i)
        items.Add(wxString::Format("Phoneme target %d\tkey %d", i, i));
    return items;
}

// Opens the list and paints it as its paint handler would.
int OpenAndPaint(MvChoice& choice)
{
    choice.OpenList();
    MvChoiceDropdown* list = choice.GetPopup()->GetDropdown();
    const wxSize size = list->GetClientSize();
    // Paints into an off-screen image of the list's own size, so the figure does not wait for the
    // window system to send a paint event.
    MvRenderToImage(size.x, size.y, [&](wxDC& dc) { list->PaintTo(dc); });
    const int painted = list->GetPaintedRows();
    choice.GetPopup()->Dismiss();
    // The choice is told of the close after the popup is dismissed, so the next call starts from a
    // closed list.
    choice.OnListClosed();
    return painted;
}

void BM_OpenAThousandItemChoiceAgainstTen(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(50, 50), wxSize(400, 300));
    wxPanel* panel = new wxPanel(frame);
    frame->Show();
    MvChoice many(panel, wxID_ANY, wxPoint(10, 10), wxSize(200, -1), Items(1000));
    MvChoice few(panel, wxID_ANY, wxPoint(10, 40), wxSize(200, -1), Items(10));
    many.SetSelection(500);
    few.SetSelection(5);
    // Overwritten by each opening, so the counters report the rows of the last one.
    int paintedMany = 0;
    int paintedFew = 0;
    ReportAlternatingRatio(
        state, [&] { paintedMany = OpenAndPaint(many); }, [&] { paintedFew = OpenAndPaint(few); });
    state.counters["rows_painted_1000"] = paintedMany;
    state.counters["rows_painted_10"] = paintedFew;
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
BENCHMARK(BM_OpenAThousandItemChoiceAgainstTen)->Iterations(50)->Unit(benchmark::kMillisecond);

// Counts the repaints its fader asks for.
class CountingChoice : public MvChoice
{
public:
    using MvChoice::MvChoice;
    // Counts requests, not paints: two calls before one paint count as two. Each call is passed
    // on, so the control still repaints as usual.
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override
    {
        ++repaints;
        MvChoice::Refresh(erase, rect);
    }
    int repaints = 0;
};

// The same counter for the scroll bar. FadeOnThePulse takes either control because it needs just
// the repaints field and GetFader.
class CountingScrollBar : public MvScrollBar
{
public:
    using MvScrollBar::MvScrollBar;
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override
    {
        ++repaints;
        MvScrollBar::Refresh(erase, rect);
    }
    int repaints = 0;
};

// Runs the pulse on the fake clock until the fader leaves it; the
// repaints a second and their ratio to the tick rate.
template <typename Control>
void FadeOnThePulse(benchmark::State& state, Control& control, MvFakeClock& clock,
                    const std::function<void()>& startFade, int fadeMilliseconds)
{
    double perSecond = 0.0;
    for (auto _ : state)
    {
        // Reset before the fade starts, so a repaint asked for by the start itself is counted.
        control.repaints = 0;
        startFade();
        int ticks = 0;
        // The cap of 1,000 ticks ends the loop if the fader stays on the pulse.
        while (control.GetFader().IsConnected() && ticks < 1000)
        {
            // Time moves before the tick, so whatever the tick runs reads a clock one interval
            // further on.
            clock.Advance(MvPulse::kTimerIntervalMilliseconds);
            MvPulse::Get()->OnTimer();
            ++ticks;
        }
        // Divides by the nominal fade length, not by the ticks run: 10 repaints in a 400 ms fade
        // give 25 a second. Each iteration replaces the last one's rate.
        perSecond = control.repaints * 1000.0 / fadeMilliseconds;
    }
    const double tickRate = 1000.0 / MvPulse::kTimerIntervalMilliseconds;
    state.counters["repaints_per_second"] = perSecond;
    state.counters["ticks_per_second"] = tickRate;
    state.counters["ratio"] = perSecond / tickRate;
}

// The display check comes before the runtime and the pulse, so a skipped run has nothing to tear
// down.
void BM_ChoiceLeaveFadeRepaintsAgainstTheTickRate(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    MvTesting::MvScopedCoreRuntime runtime;
    MvPulse::Create();
    // The choice is given this clock's address, so the clock is declared outside the block and
    // outlives it.
    MvFakeClock clock;
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(50, 50), wxSize(400, 300));
        wxPanel* panel = new wxPanel(frame);
        frame->Show();
        CountingChoice choice(panel, wxID_ANY, wxPoint(10, 10), wxSize(200, -1), Items(3), &clock);
        FadeOnThePulse(
            state, choice, clock, [&] { choice.HandleMouse(wxMouseEvent(wxEVT_LEAVE_WINDOW)); },
            MvChoice::kRestMilliseconds);
        frame->Destroy();
    }
    // Destroying a frame only schedules its deletion. The choice is a stack object and has left
    // its panel by the end of the block above, so the deletion run here does not reach it.
    wxTheApp->ProcessPendingEvents();
    MvPulse::Destroy();
}
BENCHMARK(BM_ChoiceLeaveFadeRepaintsAgainstTheTickRate)->Iterations(20);

void BM_ScrollBarHoverFadeRepaintsAgainstTheTickRate(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    MvTesting::MvScopedCoreRuntime runtime;
    MvPulse::Create();
    MvFakeClock clock;
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(50, 50), wxSize(400, 300));
        wxPanel* panel = new wxPanel(frame);
        frame->Show();
        CountingScrollBar bar(panel, wxID_ANY, wxPoint(0, 0), wxSize(-1, 200), wxSB_VERTICAL, &clock);
        bar.SetScrollbar(0, 10, 100, 10, 1);
        // Kept across iterations and flipped before use: the first fade is an enter, the twentieth
        // a leave. An odd iteration count would end on an enter fade, yet still divide by the rest
        // time.
        bool hover = false;
        FadeOnThePulse(
            state, bar, clock,
            [&] {
                hover = !hover;
                bar.HandleMouse(hover ? MvScrollMouse::Enter : MvScrollMouse::Leave, wxPoint(4, 4));
            },
            MvScrollBar::kRestMilliseconds);
        frame->Destroy();
    }
    wxTheApp->ProcessPendingEvents();
    MvPulse::Destroy();
}
// Even iterations: leave fades (400 ms), the last one counted.
BENCHMARK(BM_ScrollBarHoverFadeRepaintsAgainstTheTickRate)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
