#include "app/MvStudioServices.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cinttypes>

#include "app/MvFileUtilities.h"
#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioAudioPreload.h"
#include "app/MvStudioConsoleHooks.h"
#include "app/MvStudioVMHooks.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonVMHooks.h"
#include "runtime/core/MvVersion.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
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

void MvStartStudioEngine(MvStudioSession& session)
{
    MvRegisterSessionClasses();
    MvRegisterStudioCommandClasses();
    MvStudioApp::LoadClientSpec();
    MvSessionProxy::SetSession(&session);
    MvVM::SetHooks(new MvPythonVMHooks<MvStudioVMHooks>());
    MvVM::Startup();
    if (MvConsoleVariable* renderSystem = MvVM::FindConsoleVariable(MvString("ogre_rendersystem")))
        renderSystem->SetString(MvString(MvStudioApp::GetRenderSystem().c_str()));
}

void MvStopStudioEngine()
{
    MvVM::Shutdown();
    MvVM::DestroyEngine();
    MvSessionProxy::SetSession(nullptr);
}

void MvOpenStudioConsole(MvConsoleView* view)
{
    MvConsole::Instance()->SetHooks(new MvStudioConsoleHooks());
    MvConsole::Open(MvString(MvStudioApp::GetLogsDirectory().c_str()), MvString("studio-log.txt"), view);
}

void MvStartStudioClocks(MvStudioAudioPreload* preload, MvTickTimer* playbackTimer)
{
    MvTimeManager::Startup();
    MvStudioAnimPlayer::Startup(nullptr, playbackTimer);
    MvStudioAudioCache::Get()->SetPreloadHook(preload);
}

void MvStopStudioClocks()
{
    MvStudioAnimPlayer::Shutdown();
    MvTimeManager::Shutdown();
    MvStudioAudioCache::Destroy();
}

void MvPrintStudioBanner(const MvStudioBannerOptions& options)
{
    if (options.commandLineMode)
        MvConsoleMsg("Console initialized.");
    MvConsoleMsg("Initializing %s...", MvGetProductName().c_str());
    MvConsoleMsg("%s", MvGetCopyrightText().c_str());
    MvConsoleMsg("%s", MvGetTrademarkText().c_str());
    MvConsoleMsg("Using Movara SDK version %s", MvSDKGetVersionString().GetData());
    if (options.commandLineMode)
        MvConsoleMsg("Licensee version: %s", MvSDKGetLicenseeVersionString().GetData());
    else
        MvConsoleMsg("Build Id: %s", MvSDKGetBuildId().GetData());
    MvPython::LogVersion();
    MvConsoleMsg("Using %s", options.toolkitText.c_str());
    MvConsoleMsg("OS Version: %s", OperatingSystemText().c_str());
    const int64_t memory = MvGetAvailableMemory();
    if (memory < 0)
        MvConsoleMsg("Memory: n/a");
    else
        MvConsoleMsg("Memory: %" PRIu64 " bytes free", static_cast<uint64_t>(memory));
    MvConsoleMsg("System: %s", HostName().c_str());
    MvConsoleMsg("User: %s", UserName().c_str());
    MvConsoleMsg("Command Line Mode: %s", options.commandLineMode ? "yes" : "no");
    MvConsoleMsg("Remote Desktop: %s", MvStudioApp::IsRemoteSession() ? "yes" : "no");
    if (options.commandLineMode)
        MvConsoleMsg("Initializing widgets...");
    else
        MvConsoleMsg("Morph target animation preview: yes");
}

MV_NAMESPACE_END
