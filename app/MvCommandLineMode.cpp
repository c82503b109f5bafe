#include "app/MvCommandLineMode.h"

#include "app/MvStudioProgress.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cinttypes>

#include "app/MvCommandLineWidgets.h"
#include "app/MvFileUtilities.h"
#include "app/MvProductInfo.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioConsoleHooks.h"
#include "app/MvStudioVMHooks.h"
#include "app/MvStudioPython.h"
#include "analysis/audio/MvAudioLib.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvStudioAudioConsoleOutputRedirector.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonVMHooks.h"
#include "runtime/core/MvVersion.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvTimeManager.h"

MV_NAMESPACE_BEGIN

namespace {

std::string OperatingSystemText()
{
    utsname name;
    if (::uname(&name) != 0)
        return "unknown";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "unknown";
    return name;
}

std::string UserName()
{
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_name ? user->pw_name : std::to_string(::getuid());
}

}  // namespace

MvCommandLineMode::MvCommandLineMode(MvCommandLineWidgets* widgets) : m_session(&m_host), m_widgets(widgets) {}

MvCommandLineMode::~MvCommandLineMode() = default;

bool MvCommandLineMode::Init()
{
    MvRegisterSessionClasses();
    MvRegisterStudioCommandClasses();
    MvStudioApp::LoadClientSpec();
    // Nobody to answer: replacing a changed actor discards the changes.
    m_session.SetPromptToSave(false);
    MvSessionProxy::SetSession(&m_session);
    MvVM::SetHooks(new MvPythonVMHooks<MvStudioVMHooks>());
    MvVM::Startup();
    if (MvConsoleVariable* renderSystem = MvVM::FindConsoleVariable(MvString("ogre_rendersystem")))
        renderSystem->SetString(MvString(MvStudioApp::GetRenderSystem().c_str()));
    m_launcherPipe.Connect();
    MvConsole::Instance()->SetHooks(new MvStudioConsoleHooks());
    MvConsole::Open(MvString(MvStudioApp::GetLogsDirectory().c_str()), MvString("studio-log.txt"), &m_launcherPipe);
    // Before the banner, which names the interpreter's version.
    MvStartStudioPython();
    PrintBanner();
    // Playback without a window: the clocks, but no widgets wired in.
    MvTimeManager::Startup();
    MvStudioAnimPlayer::Startup();
    MvStudioAudioCache::Get()->SetPreloadHook(&m_audioPreload);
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

void MvCommandLineMode::PrintBanner()
{
    MvConsoleMsg("Console initialized.");
    MvConsoleMsg("Initializing %s...", MvGetProductName().c_str());
    MvConsoleMsg("%s", MvGetCopyrightText().c_str());
    MvConsoleMsg("%s", MvGetTrademarkText().c_str());
    MvConsoleMsg("Using Movara SDK version %s", MvSDKGetVersionString().GetData());
    MvConsoleMsg("Licensee version: %s", MvSDKGetLicenseeVersionString().GetData());
    MvPython::LogVersion();
    MvConsoleMsg("Using %s", "wxWidgets 3.2");
    MvConsoleMsg("OS Version: %s", OperatingSystemText().c_str());
    const int64_t memory = MvGetAvailableMemory();
    if (memory < 0)
        MvConsoleMsg("Memory: n/a");
    else
        MvConsoleMsg("Memory: %" PRIu64 " bytes free", static_cast<uint64_t>(memory));
    MvConsoleMsg("System: %s", HostName().c_str());
    MvConsoleMsg("User: %s", UserName().c_str());
    MvConsoleMsg("Command Line Mode: yes");
    MvConsoleMsg("Remote Desktop: %s", MvStudioApp::IsRemoteSession() ? "yes" : "no");
    MvConsoleMsg("Initializing widgets...");
}

MvCommandResult MvCommandLineMode::ExecuteScript(const std::string& path)
{
    const std::string line = MvBuildFileCommandLine("exec", path);
    if (line.empty())
        return MvCommandResult::Failure;
    return MvVM::ExecuteCommand(MvString(line.c_str()));
}

void MvCommandLineMode::Shutdown()
{
    m_session.OnAppShutdown(nullptr);
    if (m_widgetsCreated)
    {
        m_host.SetProgressDisplays(nullptr);
        m_launcherPipe.SetProgressLineEraser(MvFunctor<void>());
        m_widgets->Destroy(m_session);
        m_widgetsCreated = false;
    }
    MvStudioAnimPlayer::Shutdown();
    MvTimeManager::Shutdown();
    MvStudioAudioCache::Destroy();
    MvAudioLibShutdown();
    MvStopStudioPython();
    MvVM::Shutdown();
    MvVM::DestroyEngine();
    MvSessionProxy::SetSession(nullptr);
    MvConsole::Close();
    m_launcherPipe.Disconnect(false);
}

MV_NAMESPACE_END
