/*
 * Brings the studio up without a window, runs a script through the exec command and takes
 * everything down again. Init must come first and Shutdown last; the destructor does not call
 * Shutdown. The launcher pipe is shared: the console is opened on it and the widgets' progress
 * display hooks into it, so both are detached before it is disconnected.
 */
#include "app/MvCommandLineMode.h"

#include "app/MvStudioProgress.h"

#include "app/MvCommandLineWidgets.h"
#include "app/MvFileUtilities.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioPython.h"
#include "app/MvStudioServices.h"
#include "analysis/audio/MvAudioLib.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvStudioAudioConsoleOutputRedirector.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

MvCommandLineMode::MvCommandLineMode(MvCommandLineWidgets* widgets) : m_session(&m_host), m_widgets(widgets) {}

MvCommandLineMode::~MvCommandLineMode() = default;

bool MvCommandLineMode::Init()
{
    // Nobody to answer: replacing a changed actor discards the changes.
    m_session.SetPromptToSave(false);
    MvStartStudioEngine(m_session);
    // The console is opened on this pipe, so the pipe is connected first.
    m_launcherPipe.Connect();
    MvOpenStudioConsole(&m_launcherPipe);
    // Before the banner, which names the interpreter's version.
    MvStartStudioPython();
    MvPrintStudioBanner(MvStudioBannerOptions());
    // Playback without a window: the clocks, but no widgets wired in.
    MvStartStudioClocks(&m_audioPreload);
    if (m_widgets)
    {
        m_widgets->Create(m_session, m_host);
        m_widgetsCreated = true;
        if (MvStudioProgress* progress = m_widgets->GetProgress())
        {
            m_host.SetProgressDisplays(progress);
            m_launcherPipe.SetProgressLineEraser(MvFunctor<void>(progress, &MvStudioProgress::ClearConsoleLine));
        }
    }
    // The audio library's messages (a file refused, and why) reach the console.
    MvAudioLibStartup(nullptr, new MvStudioAudioConsoleOutputRedirector());
    MvConsoleMsg("Movara Studio initialized properly.");
    MvStudioApp::RunStartupActions();
    return true;
}

MvCommandResult MvCommandLineMode::ExecuteScript(const std::string& path)
{
    const std::string line = MvBuildFileCommandLine("exec", path);
    // Nothing reaches the command engine when the line comes back empty.
    if (line.empty())
        return MvCommandResult::Failure;
    return MvVM::ExecuteCommand(MvString(line.c_str()));
}

void MvCommandLineMode::Shutdown()
{
    // Goes out while the widgets still exist, so the shut-down is broadcast before Destroy deletes
    // them.
    m_session.OnAppShutdown(nullptr);
    if (m_widgetsCreated)
    {
        // Host and pipe were both handed the progress display, so both drop it before Destroy can
        // leave them with a dead pointer.
        m_host.SetProgressDisplays(nullptr);
        m_launcherPipe.SetProgressLineEraser(MvFunctor<void>());
        m_widgets->Destroy(m_session);
        m_widgetsCreated = false;
    }
    MvStopStudioClocks();
    MvAudioLibShutdown();
    MvStopStudioPython();
    MvStopStudioEngine();
    MvConsole::Close();
    m_launcherPipe.Disconnect(false);
}

MV_NAMESPACE_END
