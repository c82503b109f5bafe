/*
 * Implements the file-backed stores and the shared disposal of any store. Written bytes collect in
 * a 64 KiB buffer, which the archive may also fill directly through the window, and move on to the
 * atomic writer when room runs out, on Seek and on Commit. Closing or destroying the store without
 * Commit drops them together with the temporary file. The fast variant reads the whole file on
 * opening and passes reads, Tell, Seek and Length to an in-memory reader over that buffer.
 */
#include "runtime/core/MvArchiveStore.h"

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr size_t kWriteBufferBytes = 64 * 1024;

void LogOpenFailure(const MvString& path)
{
    MV_LOG(Logging::Warning) << "MvFile::Open: could not open file \"" << path.GetData() << "\"";
}

}  // namespace

void MvArchiveStore::Dispose(MvArchiveStore* store)
{
    if (!store)
        return;
    // GetSize is virtual, so it must be asked while the object is still alive; after Destroy only
    // the raw memory is left to free.
    const uint32_t size = store->GetSize();
    store->Close();
    store->Destroy();
    MvFree(store, size);
}

// ---- MvArchiveStoreFile ----

MvArchiveStoreFile* MvArchiveStoreFile::Create(const char* path)
{
    return new MvArchiveStoreFile(path);
}

MvArchiveStoreFile::MvArchiveStoreFile(const char* path) : m_path(path ? path : ""), m_writeBuffer(nullptr) {}

MvArchiveStoreFile::~MvArchiveStoreFile()
{
    DiscardTemporary();
}

bool MvArchiveStoreFile::OpenRead()
{
    if (!m_file.Open(m_path, MFM_Read | MFM_Binary))
        return false;
    // Archive positions and lengths are 32-bit.
    if (m_file.Length() > 0xFFFFFFFFu)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreFile::OpenRead: file too large!";
        m_file.Close();
        return false;
    }
    return true;
}

bool MvArchiveStoreFile::OpenWrite()
{
    // Ends any earlier unfinished writing first, which also frees its buffer before a new one is
    // allocated below.
    DiscardTemporary();
    if (!m_writer.Open(m_path.GetData()))
    {
        NoteWriteError();
        LogOpenFailure(m_path);
        return false;
    }
    m_writeBuffer = static_cast<uint8_t*>(MvAlloc(kWriteBufferBytes));
    m_writeWindow = {m_writeBuffer, m_writeBuffer + kWriteBufferBytes};
    return true;
}

// The window's next pointer marks the end of the buffered bytes. It is rewound whether or not the
// write succeeded; a failure stays visible through the writer's GetFailure, which Write checks.
void MvArchiveStoreFile::FlushWriteBuffer()
{
    const size_t buffered = static_cast<size_t>(m_writeWindow.next - m_writeBuffer);
    if (buffered == 0 || !m_writer.IsOpen())
        return;
    m_writer.Write(m_writeBuffer, buffered);
    m_writeWindow.next = m_writeBuffer;
}

void MvArchiveStoreFile::ReleaseWriteBuffer()
{
    if (m_writeBuffer)
        MvFree(m_writeBuffer, kWriteBufferBytes);
    m_writeBuffer = nullptr;
    // The window must not keep pointing into freed memory; with both ends null it has no room, so
    // Append refuses anything but zero bytes.
    m_writeWindow = {};
}

void MvArchiveStoreFile::NoteWriteError()
{
    // The sink is left alone unless a write has failed, so its owner sets the starting value.
    if (m_errorSink && m_writer.GetFailure() != MvFileWriteFailure::None)
        *m_errorSink = m_writer.GetSystemError();
}

void MvArchiveStoreFile::DiscardTemporary()
{
    // The error is copied out before Discard ends this writing. Buffered bytes are dropped, not
    // flushed, since the temporary file goes too.
    NoteWriteError();
    ReleaseWriteBuffer();
    m_writer.Discard();
}

bool MvArchiveStoreFile::Commit()
{
    if (!m_writer.IsOpen())
        return false;
    // The last partial block is still only in memory, so it has to reach the writer before the
    // commit.
    FlushWriteBuffer();
    ReleaseWriteBuffer();
    const bool committed = m_writer.Commit();
    NoteWriteError();
    return committed;
}

bool MvArchiveStoreFile::Close()
{
    DiscardTemporary();
    m_file.Close();
    return true;
}

bool MvArchiveStoreFile::Read(void* destination, uint32_t count)
{
    // Reading nothing succeeds without touching the file or looking at the destination.
    if (count == 0)
        return true;
    return m_file.Read(destination, count) == count;
}

bool MvArchiveStoreFile::Write(const void* source, uint32_t count)
{
    if (!source)
    {
        MV_LOG(Logging::Panic) << "MvFile::Write: null data!";
    }
    if (!m_writer.IsOpen())
    {
        MV_LOG(Logging::Error) << "MvFile::Write: invalid file!";
    }
    if (!source || !m_writer.IsOpen())
        return false;
    // An empty write still reports an earlier failure.
    if (count == 0)
        return m_writer.GetFailure() == MvFileWriteFailure::None;
    // With 65530 bytes buffered, 10 more do not fit in the remaining 6: the buffer is flushed and
    // the 10 start it afresh. A block of 100000 bytes fits not even then and goes straight to the
    // writer, after the flushed bytes, so the order is kept.
    if (!m_writeWindow.Append(source, count))
    {
        FlushWriteBuffer();
        if (!m_writeWindow.Append(source, count))
            m_writer.Write(source, count);
    }
    // Covers earlier flushes as well: bytes that were only buffered may be reported as written now
    // and fail in a later call.
    return m_writer.GetFailure() == MvFileWriteFailure::None;
}

uint32_t MvArchiveStoreFile::Tell()
{
    // Buffered bytes count as written: with 65536 bytes in the writer and 100 in the buffer the
    // position is 65636.
    if (m_writer.IsOpen())
        return static_cast<uint32_t>(m_writer.Tell() + static_cast<uint64_t>(m_writeWindow.next - m_writeBuffer));
    return static_cast<uint32_t>(m_file.Tell());
}

void MvArchiveStoreFile::Seek(uint32_t position)
{
    if (m_writer.IsOpen())
    {
        // Buffered bytes belong at the old position, so they must go out before the writer moves.
        FlushWriteBuffer();
        m_writer.Seek(position);
        return;
    }
    m_file.Seek(position);
}

uint32_t MvArchiveStoreFile::Length()
{
    if (m_writer.IsOpen())
        return 0;
    return static_cast<uint32_t>(m_file.Length());
}

// ---- MvArchiveStoreFileFast ----

MvArchiveStoreFileFast* MvArchiveStoreFileFast::Create(const char* path)
{
    return new MvArchiveStoreFileFast(path);
}

MvArchiveStoreFileFast::MvArchiveStoreFileFast(const char* path)
    : MvArchiveStoreFile(path), m_buffer(nullptr), m_bufferLength(0), m_reader(nullptr)
{
}

MvArchiveStoreFileFast::~MvArchiveStoreFileFast()
{
    ReleaseBuffer();
}

void MvArchiveStoreFileFast::ReleaseBuffer()
{
    // The reader points into m_buffer without owning it, so it goes first. Dispose accepts null,
    // which makes this callable in any state.
    MvArchiveStore::Dispose(m_reader);
    m_reader = nullptr;
    if (m_buffer)
        MvFree(m_buffer, m_bufferLength);
    m_buffer = nullptr;
    m_bufferLength = 0;
}

bool MvArchiveStoreFileFast::OpenRead()
{
    ReleaseBuffer();
    if (!MvArchiveStoreFile::OpenRead())
        return false;
    const uint32_t length = static_cast<uint32_t>(m_file.Length());
    if (length > 0)
    {
        m_buffer = static_cast<uint8_t*>(MvAlloc(length));
        // Set before the read, because ReleaseBuffer on the failure path frees with this length.
        m_bufferLength = length;
        // A file that shrank since it was measured is not read as whole.
        if (m_file.Read(m_buffer, length) != length)
        {
            ReleaseBuffer();
            m_file.Close();
            return false;
        }
    }
    // An empty file opens successfully too: the reader then has null data and length 0, and
    // refuses every read.
    m_reader = MvArchiveStoreMemoryNoCopy::Create(m_buffer, length);
    return m_reader != nullptr;
}

bool MvArchiveStoreFileFast::OpenWrite()
{
    MV_LOG(Logging::Panic) << "Attempt to open MvArchiveStoreFileFast for writing!";
    return false;
}

bool MvArchiveStoreFileFast::Close()
{
    ReleaseBuffer();
    return MvArchiveStoreFile::Close();
}

bool MvArchiveStoreFileFast::Read(void* destination, uint32_t count)
{
    if (!m_reader)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreFileFast::Read: invalid memory store!";
        return false;
    }
    // The reader is always a plain memory store: a direct call per primitive.
    return m_reader->MvArchiveStoreMemoryNoCopy::Read(destination, count);
}

bool MvArchiveStoreFileFast::Write(const void*, uint32_t)
{
    MV_LOG(Logging::Panic) << "Attempt to write to MvArchiveStoreFileFast!";
    return false;
}

uint32_t MvArchiveStoreFileFast::Tell()
{
    if (!m_reader)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreFileFast::Tell: invalid memory store!";
        return 0;
    }
    return m_reader->Tell();
}

void MvArchiveStoreFileFast::Seek(uint32_t position)
{
    if (!m_reader)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreFileFast::Seek: invalid memory store!";
        return;
    }
    m_reader->Seek(position);
}

uint32_t MvArchiveStoreFileFast::Length()
{
    if (!m_reader)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreFileFast::Length: invalid memory store!";
        return 0;
    }
    return m_reader->Length();
}

MV_NAMESPACE_END
