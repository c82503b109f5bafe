#include "runtime/core/MvArchive.h"

#include "runtime/core/MvArray.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

// Mounted archives; slots may be null after an unmount.
MvArray<MvArchive*>* g_mountedArchives = nullptr;

}  // namespace

void MvArchive::Startup()
{
    MV_LOG(Logging::Detail) << "Starting up archive manager...";
    Logging::MvLogManager::Indent();
    if (!g_mountedArchives)
        g_mountedArchives = new MvArray<MvArchive*>();
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Archive manager startup complete.";
}

void MvArchive::Shutdown()
{
    MV_LOG(Logging::Detail) << "Shutting down archive manager...";
    Logging::MvLogManager::Indent();
    delete g_mountedArchives;
    g_mountedArchives = nullptr;
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Archive manager shutdown complete.";
}

MV_NAMESPACE_END
