// The archive manager: the process-wide table of mounted archives. Slots may
// be null after an unmount; they are neither reused nor compacted.

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveTables.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvLazyLoader.h"
#include "runtime/core/MvLog.h"

// Keeps one global array of archive pointers, created by Startup and deleted by Shutdown, and runs
// the public calls over it. Mounting hands an archive to the array; unmounting settles its lazy
// loaders, closes it, deletes it and leaves a null slot. The calls between Startup and Shutdown
// first go through HasMountTable, which logs an error and makes them do nothing while the array is
// missing.
MV_NAMESPACE_BEGIN

namespace {

MvArray<MvArchive*>* g_mountedArchives = nullptr;

bool HasMountTable(const char* refusal)
{
    if (g_mountedArchives)
        return true;
    MV_LOG(Logging::Error) << refusal;
    return false;
}

constexpr const char* kUseBeforeStartup = "Attempt to use mounted archives before MvArchive::Startup() called!";

}  // namespace

void MvArchive::Startup()
{
    MV_LOG(Logging::Detail) << "Starting up archive manager...";
    Logging::MvLogManager::Indent();
    // A second Startup keeps the existing table, so archives mounted earlier are not lost.
    if (!g_mountedArchives)
        g_mountedArchives = new MvArray<MvArchive*>();
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Archive manager startup complete.";
}

void MvArchive::Shutdown()
{
    MV_LOG(Logging::Detail) << "Shutting down archive manager...";
    Logging::MvLogManager::Indent();
    // Tested here so that Shutdown without Startup does not log a use error.
    if (g_mountedArchives)
        UnmountAllArchives(false);
    delete g_mountedArchives;
    g_mountedArchives = nullptr;
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Archive manager shutdown complete.";
}

// The table takes ownership: Unmount deletes the archive, so mount a heap object, and only once.
void MvArchive::Mount(MvArchive* archive)
{
    if (!HasMountTable("Attempt to mount archive before MvArchive::Startup() called!"))
        return;
    g_mountedArchives->PushBack(archive);
}

// Counts slots, not live archives: after mounting three and unmounting index 1 it still returns 3,
// the right bound for walking the indices.
uint32_t MvArchive::GetNumMountedArchives()
{
    if (!HasMountTable(kUseBeforeStartup))
        return 0;
    return g_mountedArchives->Length();
}

void MvArchive::Unmount(uint32_t index, bool loadLazyData)
{
    if (!HasMountTable("Attempt to unmount archive before MvArchive::Startup() called!"))
        return;
    if (index >= g_mountedArchives->Length())
        return;
    MvArchive*& slot = (*g_mountedArchives)[index];
    if (!slot)
        return;
    // The lazy loaders are handled while the archive is still open and its tables exist; Close and
    // delete must come after.
    slot->ClearLazyLoaders(loadLazyData);
    slot->Close();
    delete slot;
    slot = nullptr;
}

void MvArchive::UnmountAllArchives(bool loadLazyData)
{
    if (!HasMountTable(kUseBeforeStartup))
        return;
    for (uint32_t i = 0; i < g_mountedArchives->Length(); ++i)
        Unmount(i, loadLazyData);
    // Unmount only nulls the slots, so the length holds during the loop; clearing makes the next
    // mount start at index 0 again.
    g_mountedArchives->Clear();
}

namespace {

// Does not test the table itself, so callers check HasMountTable first. Null slots, archives
// without tables and null loaders are skipped. Both lengths are read again each round, so entries
// appended by a visit are visited too.
template <typename Visit>
void ForEachLazyLoader(MvArchiveTables* (*tablesOf)(MvArchive*), Visit visit)
{
    for (uint32_t i = 0; i < g_mountedArchives->Length(); ++i)
    {
        MvArchive* archive = (*g_mountedArchives)[i];
        MvArchiveTables* tables = archive ? tablesOf(archive) : nullptr;
        if (!tables)
            continue;
        for (uint32_t j = 0; j < tables->lazyLoaders.Length(); ++j)
            if (MvLazyLoader* loader = tables->lazyLoaders[j])
                visit(loader);
    }
}

}  // namespace

void MvArchive::LoadAllLazyData()
{
    if (!HasMountTable(kUseBeforeStartup))
        return;
    ForEachLazyLoader([](MvArchive* archive) { return archive->m_tables; },
                      [](MvLazyLoader* loader) { loader->Load(); });
}

void MvArchive::UnloadAllLazyData()
{
    if (!HasMountTable(kUseBeforeStartup))
        return;
    ForEachLazyLoader([](MvArchive* archive) { return archive->m_tables; },
                      [](MvLazyLoader* loader) { loader->Unload(); });
}

MV_NAMESPACE_END
