#pragma once
// Replaces a file all at once: the new bytes go to a temporary file beside
// the target (beside the file a symbolic link points to), which takes the
// place of the target only when every write, the sync and the close
// succeeded. A failed or interrupted save leaves the previous file as it was.
// A link that another user may have planted (MvCheckLinkTrust), anywhere on
// the path, is not followed: the save is refused, naming the link in the
// log. The temporary is made, and renamed, in the folder that was checked
// (MvCheckedFolder), so a folder swapped for a link meanwhile changes nothing.
//
// Where the file system allows, the temporary has no name until Commit
// (O_TMPFILE), so a killed program leaves nothing behind; elsewhere it is a
// named file "<target>.tmp-XXXXXX", shortened to fit the name limit. The
// replacement keeps the previous file's permission bits; a new file gets
// those the umask leaves of 0666. A file that may not be written (no write
// bit at all, or the access test says no) is refused before anything is
// written: a rename would replace it even so, and the superuser's access
// test always says yes.
//
// Failures are logged with the system's reason: one line when the file
// cannot be opened for writing, another when writing it failed.

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/core/MvCheckedFolder.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum class MvTemporaryKind
{
    Unnamed,  // no name until Commit where supported, else Named
    Named     // always a named temporary
};

enum class MvFileWriteFailure
{
    None,
    Open,  // the temporary could not be made (or the target is no file, or read-only)
    Write  // a write, seek, sync, close, link or rename failed
};

class MvAtomicFileWriter
{
public:
    MvAtomicFileWriter() = default;
    // Discards what was not committed.
    ~MvAtomicFileWriter();
    MvAtomicFileWriter(const MvAtomicFileWriter&) = delete;
    MvAtomicFileWriter& operator=(const MvAtomicFileWriter&) = delete;

    // Discards any earlier file, then creates the temporary for target.
    bool Open(const char* target, MvTemporaryKind kind = MvTemporaryKind::Unnamed);
    bool IsOpen() const { return m_descriptor >= 0; }

    // Writes all count bytes at the current position. After any failure
    // every later call fails too and Commit discards the file.
    bool Write(const void* data, size_t count);
    bool Seek(uint64_t position);
    uint64_t Tell() const { return m_position; }
    // Reads back what was written, from the current position (writers of
    // formats that patch their headers); the count read, 0 on failure.
    size_t Read(void* data, size_t count);
    // The temporary's length so far.
    uint64_t Length() const;

    // Syncs and closes the temporary and puts it in the target's place.
    // False, with the target untouched, when this or anything before failed.
    bool Commit();
    // Closes and removes the temporary; the target stays as it was.
    void Discard();

    MvFileWriteFailure GetFailure() const { return m_failure; }
    // The system's error number of the first failure (0 without one), for
    // messages that name the reason (std::strerror).
    int GetSystemError() const { return m_error; }
    // True while the temporary has no name.
    bool IsUnnamed() const { return IsOpen() && m_temporaryName.empty(); }
    // The file the temporary replaces: the target with its links followed.
    const MvString& GetResolvedTarget() const { return m_target; }
    // For writers that need a descriptor; Write keeps the position it tracks.
    int GetDescriptor() const { return m_descriptor; }

    // Open, write (a callable taking this writer, true on success), Commit.
    template <typename WriteBody>
    static bool Save(const char* target, WriteBody&& write, MvTemporaryKind kind = MvTemporaryKind::Unnamed)
    {
        MvAtomicFileWriter writer;
        if (!writer.Open(target, kind))
            return false;
        if (!write(writer))
        {
            writer.Discard();
            return false;
        }
        return writer.Commit();
    }

private:
    // Records the first failure and logs it with errno's text.
    void Fail(MvFileWriteFailure failure, const char* action, int error);

    int m_descriptor = -1;
    MvCheckedFolder m_folder;     // the target's, while open
    MvString m_target;            // resolved
    std::string m_temporaryName;  // in m_folder; empty while unnamed
    uint64_t m_position = 0;
    MvFileWriteFailure m_failure = MvFileWriteFailure::None;
    int m_error = 0;
};

MV_NAMESPACE_END
