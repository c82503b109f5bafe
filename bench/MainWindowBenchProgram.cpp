// Not a benchmark itself: the program the main-window benchmark starts.
// "studio" opens the studio's main window, "bare" a plain frame of the same
// size; each runs to the frame's first idle event, then, given a number of
// seconds, stays idle that long and prints its CPU time per second of wall
// time ("cpu <value>"), and exits.
//
// usage: mv_main_window_bench_program studio|bare <documents folder> [idle seconds]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "app/MvStudioApp.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/mainwin/MvStudioMainWin.h"

using namespace KelbruEnt::Mien;

namespace
{

double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc < 3)
            return false;
        const std::string mode = argv[1].ToStdString();
        m_idleSeconds = argc > 3 ? std::atof(argv[3].ToStdString().c_str()) : 0.0;
        wxInitAllImageHandlers();
        if (mode == "studio")
        {
            MvCommandLineState& state = MvStudioApp::GetCommandLineState();
            state.commandLineMode = false;
            state.renderSystem = "null";
            MvSDKStartup(nullptr, 2);
            std::string folder = argv[2].ToStdString();
            if (folder.back() != '/')
                folder += '/';
            MvStudioApp::InitRun(MV_BENCH_APP_DIR, folder);
            MvStudioApp::CreateUserFolders();
            auto* studio = new MvStudioMainWin(nullptr, wxID_ANY, wxDefaultPosition, wxSize(1024, 768));
            studio->Show();
            studio->OnShown();
            m_frame = studio;
        }
        else
        {
            m_frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1024, 768));
            m_frame->Show();
        }
        m_frame->Bind(wxEVT_IDLE, &BenchApp::OnFirstIdle, this);
        return true;
    }

    int OnExit() override
    {
        if (MvStudioApp::GetCommandLineState().renderSystem == "null")
            MvSDKShutdown();
        return 0;
    }

private:
    void OnFirstIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (m_seenIdle)
            return;
        m_seenIdle = true;
        if (m_idleSeconds <= 0.0)
        {
            CallAfter([this] { m_frame->Close(true); });
            return;
        }
        m_cpuStart = CpuSeconds();
        m_wallStart = std::chrono::steady_clock::now();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
            std::printf("cpu %.6f\n", (CpuSeconds() - m_cpuStart) / wall);
            std::fflush(stdout);
            m_frame->Close(true);
        });
        m_timer.StartOnce(static_cast<int>(m_idleSeconds * 1000.0));
    }

    wxFrame* m_frame = nullptr;
    bool m_seenIdle = false;
    double m_idleSeconds = 0.0;
    double m_cpuStart = 0.0;
    std::chrono::steady_clock::time_point m_wallStart;
    wxTimer m_timer;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char* argv[])
{
    return wxEntry(argc, argv);
}
