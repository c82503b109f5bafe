/*
 * Brings the runtime's managers up in dependency order and takes them down in reverse. The log
 * manager brackets everything: it is created first and deleted last, so that each step in between
 * can write log lines. The two globals hold the objects this code allocates itself, while the
 * other managers are reached through their own static Startup and Shutdown calls.
 */
#include "runtime/sdk/MvSDK.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/actor/MvEventSystem.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvRefString.h"
#include "runtime/sdk/MvRuntimeClasses.h"

MV_NAMESPACE_BEGIN

namespace {

// Process-wide objects owned by start-up and shut-down.
Logging::MvLogManager* g_logManager = nullptr;
MvResourceManager* g_resourceManager = nullptr;

void LogBuildSettings()
{
    MV_LOG(Logging::Verbose) << "MV_ENABLE_LOGGING is " << 1 << ".";
    MV_LOG(Logging::Verbose) << "MV_ENABLE_LOGGING_AUTO_TABS is " << 1 << ".";
    MV_LOG(Logging::Verbose) << "MV_ENABLE_AUTO_DEBUG_LOGGING is " << 0 << ".";
    MV_LOG(Logging::Verbose) << "MV_MAX_LOGGING_LEVEL is " << "Logging::Verbose" << ".";
    MV_LOG(Logging::Verbose) << "Build type is KELBRU_INTERNAL_BUILD.";
    MV_LOG(Logging::Verbose) << "MV_LITTLE_ENDIAN is defined.";
}

void LogVersions()
{
    MV_LOG(Logging::Detail) << "version: " << MvSDKGetVersionString().GetData();
    MV_LOG(Logging::Detail) << "build_id: " << kMvBuildId;
    MV_LOG(Logging::Detail) << "licensee version: " << MvSDKGetLicenseeVersionString().GetData();
    MV_LOG(Logging::Detail) << "file format version: " << kMvFileFormatVersion;
}

}  // namespace

// The log level and listener are set before the first line is written, so the build settings come
// out ahead of the opening banner. Indent and Unindent must stay paired, or the closing line and
// all later ones would be shifted.
void MvSDKStartup(const MvAllocationPolicy& policy, Logging::MvLogListener* listener, int level)
{
    g_logManager = new Logging::MvLogManager();
    g_logManager->SetLevel(level);
    g_logManager->AddListener(listener);
    LogBuildSettings();

    MV_LOG(Logging::Info) << "Starting up Movara SDK...";
    Logging::MvLogManager::Indent();
    MvMemoryManager::Startup(policy);
    LogVersions();
    MvClass::Startup();
    MvName::Startup();
    // Needs the class and name managers started just above, and has no counterpart in shut-down:
    // after a restart the classes are registered again.
    MvRegisterRuntimeClasses();
    g_resourceManager = new MvResourceManager();
    MvLinkFn::Startup();
    MvArchive::Startup();
    MvEventSystemStartup();
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Info) << "Movara SDK startup complete.";
}

void MvSDKStartup(Logging::MvLogListener* listener, int level)
{
    MvSDKStartup(MvAllocationPolicy(), listener, level);
}

void MvSDKShutdown()
{
    MV_LOG(Logging::Info) << "Shutting down Movara SDK...";
    Logging::MvLogManager::Indent();
    MvEventSystemShutdown();
    MvArchive::Shutdown();
    MvLinkFn::Shutdown();
    // Deleted while names, classes and memory are still up, since the actors it hands out use all
    // three.
    delete g_resourceManager;
    g_resourceManager = nullptr;
    MvName::Shutdown();
    MvClass::Shutdown();
    MvMemoryManager::Shutdown();
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Info) << "Movara SDK shutdown complete.";

    // The closing line above still goes through the log manager, so this has to be the last step.
    delete g_logManager;
    g_logManager = nullptr;
}

MV_NAMESPACE_END
