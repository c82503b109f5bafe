// The windowed start: the toolkit on the display, the launcher released,
// the theme, the main window, the notices, the splash, the shell, the
// update check, the show and the start-up actions, then the event loop.

#include <cstdlib>
#include <utility>
#include <vector>

#include <unistd.h>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/frame.h>
#include <wx/splash.h>
#include <wx/utils.h>

#include "app/MvStartupNotices.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioWxApp.h"
#include "app/MvTerminationSignals.h"
#include "app/MvWindowedStudio.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvConsoleWin32CommandPrompt.h"
#include "console/MvDisplayCheck.h"
#include "console/MvVM.h"
#include "python/MvPython.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kSplashMilliseconds = 1500;

// The launcher stays only to report failures: once the windows can open it
// returns at once. The channel binds the standard output and error to the
// launcher's pipe, whose reader is gone once it has returned: they go back
// to what the studio was started with (the launcher's terminal or log), or
// every later line (a toolkit warning, a script's print) was lost.
void ReleaseLauncher()
{
    const int output = ::dup(STDOUT_FILENO);
    const int error = ::dup(STDERR_FILENO);
    {
        MvConsoleWin32CommandPrompt prompt;
        if (prompt.Connect())
            prompt.Disconnect(true);
    }
    for (const auto& [saved, stream] : {std::pair{output, STDOUT_FILENO}, std::pair{error, STDERR_FILENO}})
    {
        if (saved < 0)
            continue;
        ::dup2(saved, stream);
        ::close(saved);
    }
}

void ShowSplash()
{
    const wxString path = wxString::FromUTF8(MvStudioApp::GetBitmapPath("Splash.bmp").c_str());
    if (!wxFileExists(path))
        return;
    wxBitmap bitmap;
    if (!bitmap.LoadFile(path, wxBITMAP_TYPE_BMP) || !bitmap.IsOk())
        return;
    new wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, kSplashMilliseconds, nullptr, wxID_ANY,
                       wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    wxSafeYield();
}

// The shell's script runs with the output window held shut, so it does not
// pop up at start.
void StartShell()
{
    if (!MvPython::IsWxPythonActive())
    {
        MvConsoleError("Skipping iPython shell initialization because wxPython was not initialized properly!");
        return;
    }
    MvConsoleVariable* outputWindow = MvVM::FindConsoleVariable(MvString("py_enableoutputwindow"));
    const int32_t remembered = outputWindow ? outputWindow->GetInt() : 0;
    if (outputWindow)
        outputWindow->SetInt(0);
    MvVM::ExecuteCommand(MvString("exec -f ipython.py"));
    if (outputWindow)
        outputWindow->SetInt(remembered);
}

void CheckForUpdatesAtStart()
{
    MvConsoleVariable* check = MvVM::FindConsoleVariable(MvString("g_checkforupdatesonstartup"));
    if (check && check->GetSwitch())
        MvStudioApp::CheckForUpdates(true);
}

}  // namespace

int MvStudioApp::RunWindowed(int argc, char* argv[])
{
    AppState& state = State();
    // Without a display the toolkit would end the process: say so first.
    if (!MvHasDisplay())
    {
        ReportWithoutConsole(kMvNoDisplayText);
        return kMvExitFailure;
    }
    if (!state.windowed)
    {
        ReportWithoutConsole(kMvNoWindowsText);
        return kMvExitFailure;
    }
    // The 3D engine's GL windows need X11.
    ::setenv("GDK_BACKEND", "x11", 1);
    wxApp::SetInstance(new MvStudioWxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        ReportWithoutConsole(kMvNoDisplayText);
        return kMvExitFailure;
    }
    ReleaseLauncher();
    // wxPython registers the image readers when it starts; without it the
    // studio's own icons and pictures still need them.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler());
    if (!state.themeName.empty())
        state.windowed->LoadTheme(state.themeName);

    MvStudioMainWindow* mainWindow = state.windowed->CreateMainWindow();
    state.mainWindow = mainWindow;
    wxTheApp->SetTopWindow(mainWindow->GetFrame());
    MvShowCrashRecoveryNotice(GetSettingsDirectory());
    MvShowWxPythonNotice();
    if (state.commandLine.splashEnabled)
        ShowSplash();
    StartShell();
    CheckForUpdatesAtStart();
    wxMilliSleep(TestDelayMilliseconds(kMvWindowedShowDelayMilliseconds));
    wxFrame* frame = mainWindow->GetFrame();
    frame->Show();
    frame->Layout();
    mainWindow->OnShown();

    // A termination signal is served from the loop, never inside its
    // handler; unwatched, it ends the process at once. The start-up actions
    // are watched too: the actor they open and a script they run are work
    // a signal must not lose (the end of each command serves it there).
    int exitCode = kMvExitFailure;
    {
        MvTerminationSignalWatch signalWatch;
        MvSetTerminationSignalsServed(signalWatch.IsWatching());
        RunStartupActions();
        exitCode = wxTheApp->OnRun();
        MvSetTerminationSignalsServed(false);
    }
    // The frame is gone once the loop ends; Python stops only now, after
    // the windows that held its handlers.
    state.mainWindow = nullptr;
    state.windowed->FinishShutdown();
    if (MvPython::LeftThreadsBehind())
        exitCode = kMvExitFailure;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return exitCode;
}

MV_NAMESPACE_END
