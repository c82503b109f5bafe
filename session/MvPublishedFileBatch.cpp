/*
 * Archives actors and animation sets into memory, then writes the buffers to their files in two
 * passes. AddAnimSet and AddActor each queue one entry, and Commit works through the entries in
 * that order. The entries own their buffers until the destructor frees them.
 */
#include "session/MvPublishedFileBatch.h"

#include <memory>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvAtomicFileWriter.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

MvPublishedFileBatch::~MvPublishedFileBatch()
{
    for (Entry& entry : m_entries)
        if (entry.data)
            MvFree(entry.data, entry.size);
}

bool MvPublishedFileBatch::AddAnimSet(MvAnimSet& set, const MvString& path, int32_t byteOrder)
{
    Entry entry;
    entry.path = path;
    if (MvSaveAnimSetToMemory(set, entry.data, entry.size, byteOrder) != MV_ERROR_SUCCESS)
        return false;
    // The queued copy takes over the buffer. Entry has no destructor that frees data, so the local
    // going out of scope releases nothing.
    m_entries.PushBack(entry);
    return true;
}

bool MvPublishedFileBatch::AddActor(MvActor& actor, const MvString& path, int32_t byteOrder)
{
    Entry entry;
    entry.path = path;
    if (MvSaveActorToMemory(actor, entry.data, entry.size, byteOrder) != MV_ERROR_SUCCESS)
        return false;
    m_entries.PushBack(entry);
    return true;
}

bool MvPublishedFileBatch::Commit(MvString& failedPath, int& systemError)
{
    systemError = 0;
    std::vector<std::unique_ptr<MvAtomicFileWriter>> writers;
    for (const Entry& entry : m_entries)
    {
        auto writer = std::make_unique<MvAtomicFileWriter>();
        if (!writer->Open(entry.path.GetData()) || !writer->Write(entry.data, entry.size))
        {
            failedPath = entry.path;
            systemError = writer->GetSystemError();
            return false;  // the writers discard their temporaries
        }
        writers.push_back(std::move(writer));
    }
    // Writer i belongs to entry i, since the first pass pushed one writer per entry. If the second
    // of three renames fails, the first file is already replaced and the third is not.
    for (uint32_t i = 0; i < writers.size(); ++i)
        if (!writers[i]->Commit())
        {
            failedPath = m_entries[i].path;
            systemError = writers[i]->GetSystemError();
            return false;
        }
    return true;
}

MV_NAMESPACE_END
