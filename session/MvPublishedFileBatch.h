#pragma once
// The files of one published platform, written together: each object is
// archived into memory first, then every file goes to a temporary beside
// its target, and only when all of them were written are they renamed into
// place. A failure before the renames leaves every target as it was, so a
// platform is never half-written.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnimSet;

class MvPublishedFileBatch
{
public:
    MvPublishedFileBatch() = default;
    ~MvPublishedFileBatch();
    MvPublishedFileBatch(const MvPublishedFileBatch&) = delete;
    MvPublishedFileBatch& operator=(const MvPublishedFileBatch&) = delete;

    // Archives the object in the byte order (MvArchiveByteOrder); false
    // when it could not be archived.
    bool AddAnimSet(MvAnimSet& set, const MvString& path, int32_t byteOrder);
    bool AddActor(MvActor& actor, const MvString& path, int32_t byteOrder);

    // Writes every file; false with nothing replaced when a temporary could
    // not be made or written. failedPath names the first file that failed,
    // systemError the system's reason (0 when there was none).
    bool Commit(MvString& failedPath, int& systemError);

private:
    struct Entry
    {
        MvString path;
        void* data = nullptr;
        uint32_t size = 0;
    };
    MvArray<Entry> m_entries;
};

MV_NAMESPACE_END
