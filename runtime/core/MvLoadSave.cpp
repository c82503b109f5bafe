/*
 * Runs complete loads and saves by pairing an object's Serialize with archives over file or memory
 * stores. The public functions log the operation, choose a store and pass it to a shared helper:
 * LoadFromStore for reading, WritePasses for writing. Serialize itself returns nothing here, so
 * its success is read from the archive's error state afterwards. The saves differ only in their
 * store and in the commit step that turns a clean writing pass into a finished result.
 */
#include "runtime/core/MvLoadSave.h"

#include <cstring>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvArchiveTables.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

namespace {

// Indents the log for one load or save and closes it with "done.".
class LoggedOperation
{
public:
    // Construct this after logging the opening message, so that message keeps the outer
    // indentation and only the lines in between are indented.
    LoggedOperation() { Logging::MvLogManager::Indent(); }
    ~LoggedOperation()
    {
        // Unindent comes first so that "done." lines up with the opening message. It is logged on
        // failure as well, since the destructor runs on every return.
        Logging::MvLogManager::Unindent();
        MV_LOG(Logging::Detail) << "done.";
    }
    LoggedOperation(const LoggedOperation&) = delete;
    LoggedOperation& operator=(const LoggedOperation&) = delete;
};

MV_ERROR LoadFromStore(MvObject& fresh, const char* className, MvArchiveStore* store, MvProgressCallback progress,
                       float step)
{
    MvArchive archive(store, MAM_Load, MABO_LittleEndian);
    MV_ERROR result = archive.Open();
    if (result != MV_ERROR_SUCCESS)
        return result;
    // Checked after Open and before Serialize, so an archive without the class is refused while
    // fresh is still untouched.
    if (!archive.ContainsClass(className))
        return MV_ERROR_WRONG_OBJECT_TYPE;
    archive.SetProgressCallback(progress, step);
    fresh.Serialize(archive);
    return archive.GetError();
}

// The two passes into the writing archive; `commit` runs after a clean
// writing pass, before the archive closes (the file store renames its
// temporary file there).
template <typename Commit>
MV_ERROR WritePasses(MvObject& object, MvArchive& writing, int byteOrder, MvProgressCallback progress, float step,
                     Commit commit)
{
    // Uses the same byte order as the writing archive. It stays alive to the end of the function
    // because tables below refers into it.
    MvArchive collecting(MvArchiveStoreNull::Create(), MAM_Collect, byteOrder);

    MV_ERROR result = collecting.Open();
    if (result != MV_ERROR_SUCCESS)
        return result;
    object.Serialize(collecting);
    if (collecting.HasError())
        return collecting.GetError();

    // The target is opened only after the collecting pass has succeeded, so an object that cannot
    // be serialized fails before the writing archive is opened.
    result = writing.Open();
    if (result != MV_ERROR_SUCCESS)
        return result;
    const MvArchiveTables& tables = collecting.GetTables();
    // The tables must be handed over before Serialize, since they precede the body in the output.
    writing.AdoptTables(tables);
    writing.SetProgressCallback(progress, step);
    object.Serialize(writing);
    if (writing.HasError())
        return writing.GetError();
    // Both passes must produce the same primitives, or the tables would not
    // describe the body.
    if (writing.GetBytesWrittenWithoutTables() != tables.byteCount)
    {
        MV_LOG(Logging::Error) << "Save error: the writing pass wrote " << writing.GetBytesWrittenWithoutTables()
                               << " bytes, the collecting pass " << tables.byteCount << "!";
        return MV_ERROR_INTERNAL;
    }
    // Reached only when both passes agree; a commit that returns false is reported as a store that
    // cannot be written.
    return commit(writing) ? MV_ERROR_SUCCESS : MV_ERROR_STORE_NOT_WRITABLE;
}

template <typename Commit>
MV_ERROR SaveToStore(MvObject& object, MvArchiveStore* store, int byteOrder, MvProgressCallback progress, float step,
                     Commit commit)
{
    MvArchive writing(store, MAM_Write, byteOrder);
    return WritePasses(object, writing, byteOrder, progress, step, commit);
}

MV_ERROR SaveToMemoryBlock(MvObject& object, void*& data, uint32_t& size, int byteOrder, MvProgressCallback progress,
                           float step)
{
    // Cleared first so that each failure path leaves the caller with null and 0.
    data = nullptr;
    size = 0;
    MvArchiveStoreMemory* store = MvArchiveStoreMemory::Create(nullptr, 0);
    // The lambda runs while the archive, and so its store, still exists. The bytes are copied out
    // because the caller must own a block that outlives both.
    return SaveToStore(object, store, byteOrder, progress, step, [&](MvArchive&) {
        const uint32_t length = store->GetDataSize();
        // Allocated at exactly the length reported in size, because the caller passes that size
        // back to MvFree.
        data = MvAlloc(length);
        if (length)
            std::memcpy(data, store->GetMemory(), length);
        size = length;
        return true;
    });
}

}  // namespace

MV_ERROR MvLoadObjectFromFile(MvObject& fresh, const char* className, const char* path, bool wholeFileFirst,
                              MvProgressCallback progress, float step)
{
    MV_LOG(Logging::Detail) << "Loading " << className << " object from file " << (path ? path : "") << "...";
    LoggedOperation operation;
    // The cast gives both branches of the conditional a common type, the base store pointer.
    MvArchiveStore* store = wholeFileFirst ? static_cast<MvArchiveStore*>(MvArchiveStoreFileFast::Create(path))
                                           : MvArchiveStoreFile::Create(path);
    return LoadFromStore(fresh, className, store, progress, step);
}

MV_ERROR MvLoadObjectFromMemory(MvObject& fresh, const char* className, const void* data, uint32_t size,
                                MvProgressCallback progress, float step)
{
    MV_LOG(Logging::Detail) << "Loading " << className << " object from memory block " << data << " [" << size
                            << " bytes]...";
    LoggedOperation operation;
    // A null block is refused before a store is created, even when size is 0.
    if (!data)
        return MV_ERROR_INTERNAL;
    return LoadFromStore(fresh, className, MvArchiveStoreMemoryNoCopy::Create(data, size), progress, step);
}

MV_ERROR MvSaveToFile(MvObject& object, const char* path, int byteOrder, MvProgressCallback progress, float step,
                      int* systemError)
{
    MV_LOG(Logging::Detail) << "Saving " << object.GetClassDesc()->GetName().GetAsCstr() << " object to file "
                            << (path ? path : "") << "...";
    LoggedOperation operation;
    // The store keeps this variable's address, so it is declared outside the inner block and
    // outlives the archive that owns the store.
    int error = 0;
    MvArchiveStoreFile* store = MvArchiveStoreFile::Create(path);
    store->SetWriteErrorSink(&error);
    MV_ERROR result;
    {
        // The archive owns the store and may dispose of it on any failure.
        MvArchive writing(store, MAM_Write, byteOrder);
        // Commit is called on the file store directly, while the archive still holds it. Calling
        // WritePasses rather than SaveToStore lets the sink be attached first and the archive be
        // destroyed before error is read.
        result = WritePasses(object, writing, byteOrder, progress, step, [store](MvArchive&) { return store->Commit(); });
    }
    // On success the caller gets 0 even if the sink holds a number.
    if (systemError)
        *systemError = result == MV_ERROR_SUCCESS ? 0 : error;
    return result;
}

// The system's number wins whenever it is not 0. The text of std::strerror may be overwritten by a
// later call to it, so use or copy it promptly.
const char* MvGetSaveErrorString(MV_ERROR result, int systemError)
{
    return systemError != 0 ? std::strerror(systemError) : MvGetErrorString(result);
}

MV_ERROR MvSaveToMemory(MvObject& object, void*& data, uint32_t& size, int byteOrder, MvProgressCallback progress,
                        float step)
{
    MV_LOG(Logging::Detail) << "Saving " << object.GetClassDesc()->GetName().GetAsCstr()
                            << " object to memory block ";
    LoggedOperation operation;
    return SaveToMemoryBlock(object, data, size, byteOrder, progress, step);
}

MV_ERROR MvSaveToMemoryForHash(MvObject& object, void*& data, uint32_t& size, int byteOrder,
                               MvProgressCallback progress, float step)
{
    MV_LOG(Logging::Detail) << "Saving " << object.GetClassDesc()->GetName().GetAsCstr()
                            << " object to memory block for hash computation ";
    LoggedOperation operation;
    return SaveToMemoryBlock(object, data, size, byteOrder, progress, step);
}

MV_NAMESPACE_END
