// The owner-drawn menus under a display (xvfb-run): a popup's repaint per
// pointer motion with 50 rows against one with 5, and opening a menu of
// 200 rows against opening one of 5, each pair alternated in one loop.

#include <benchmark/benchmark.h>

#include <memory>

#include <wx/app.h>
#include <wx/frame.h>

#include "MvBenchRatio.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvPopupMenu.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace
{

std::unique_ptr<MvMenu> MenuOf(int rows)
{
    auto menu = std::make_unique<MvMenu>();
    for (int i = 0; i < rows; ++i)
        menu->AppendItem(1000 + i, wxString::Format("Animation row %d\tCtrl+%d", i, i % 10));
    return menu;
}

struct Host
{
    Host()
    {
        MvMenu::InitMenuSystem();
        MvMenu::SetMenuFont(MvTestFont(8));
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(50, 50), wxSize(400, 300));
        frame->Show();
        wxYield();
    }
    ~Host()
    {
        MvMenu::CloseAllMenus();
        frame->Destroy();
        wxYield();
        MvMenu::ShutdownMenuSystem();
    }
    wxFrame* frame;
};

// Moves the pointer between the first two rows: the highlight changes and
// the whole popup repaints each time.
void Wiggle(MvPopupMenu* popup, int& flip)
{
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(wxPoint(60, 18 * (flip ^= 1) + 5));
    motion.SetEventObject(popup);
    popup->GetEventHandler()->ProcessEvent(motion);
    // Two popups take turns: the capture goes back after each move.
    if (popup->HasCapture())
        popup->ReleaseMouse();
}

void BM_PopupMotionRepaint50Against5(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Host host;
    auto big = MenuOf(50);
    auto small = MenuOf(5);
    MvMenu::Popup(big.get(), host.frame, wxPoint(100, 100));
    MvMenu::Popup(small.get(), host.frame, wxPoint(600, 100));
    int flipBig = 0;
    int flipSmall = 0;
    ReportAlternatingRatio(
        state, [&] { Wiggle(big->GetPopup(), flipBig); }, [&] { Wiggle(small->GetPopup(), flipSmall); });
}
BENCHMARK(BM_PopupMotionRepaint50Against5)->Unit(benchmark::kMicrosecond);

void BM_OpenMenu200Against5(benchmark::State& state)
{
    if (!MvStartGuiToolkit())
    {
        state.SkipWithError("no display");
        return;
    }
    Host host;
    auto big = MenuOf(200);
    auto small = MenuOf(5);
    auto open = [&](MvMenu* menu) {
        MvMenu::Popup(menu, host.frame, wxPoint(100, 100));
        menu->GetPopup()->Update();
        MvMenu::CloseAllMenus();
    };
    ReportAlternatingRatio(state, [&] { open(big.get()); }, [&] { open(small.get()); });
}
BENCHMARK(BM_OpenMenu200Against5)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
