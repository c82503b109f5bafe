#include "runtime/core/MvArchiveStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr size_t kWriteBufferBytes = 64 * 1024;

// The mode a newly created target would get: the existing target's, else
// what the umask leaves of 0666 (mkstemp alone would make it 0600).
mode_t TargetMode(const char* path, bool& refused)
{
    refused = false;
    struct stat info;
    if (::stat(path, &info) == 0)
    {
        // Only regular files are replaced, as MvFile only opens those.
        refused = !S_ISREG(info.st_mode);
        return info.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void MvArchiveStore::Dispose(MvArchiveStore* store)
{
    if (!store)
        return;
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

MvArchiveStoreFile::MvArchiveStoreFile(const char* path)
    : m_path(path ? path : ""), m_writeStream(nullptr), m_writeFailed(false), m_writeBuffer(nullptr)
{
}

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
    DiscardTemporary();
    m_writeFailed = false;
    bool refused = false;
    const mode_t mode = TargetMode(m_path.GetData(), refused);
    if (refused)
    {
        MV_LOG(Logging::Warning) << "MvFile::Open: could not open file \"" << m_path.GetData() << "\"";
        return false;
    }

    MvString pattern = m_path + ".tmp-XXXXXX";
    MvCharBuffer name = pattern.GetCharBuffer();
    const int fd = ::mkstemp(name.GetData());
    if (fd < 0)
    {
        MV_LOG(Logging::Warning) << "MvFile::Open: could not open file \"" << m_path.GetData() << "\"";
        return false;
    }
    m_temporaryPath = name.GetData();
    m_writeStream = ::fdopen(fd, "wb");
    // The store buffers itself (m_writeBuffer): no second copy in stdio.
    if (m_writeStream)
        std::setvbuf(m_writeStream, nullptr, _IONBF, 0);
    if (!m_writeStream || ::fchmod(fd, mode) != 0)
    {
        if (!m_writeStream)
            ::close(fd);
        DiscardTemporary();
        MV_LOG(Logging::Warning) << "MvFile::Open: could not open file \"" << m_path.GetData() << "\"";
        return false;
    }
    m_writeBuffer = static_cast<uint8_t*>(MvAlloc(kWriteBufferBytes));
    m_writeWindow = {m_writeBuffer, m_writeBuffer + kWriteBufferBytes};
    return true;
}

void MvArchiveStoreFile::FlushWriteBuffer()
{
    const size_t buffered = static_cast<size_t>(m_writeWindow.next - m_writeBuffer);
    if (buffered == 0 || !m_writeStream)
        return;
    if (::fwrite_unlocked(m_writeBuffer, 1, buffered, m_writeStream) != buffered)
        m_writeFailed = true;
    m_writeWindow.next = m_writeBuffer;
}

void MvArchiveStoreFile::ReleaseWriteBuffer()
{
    if (m_writeBuffer)
        MvFree(m_writeBuffer, kWriteBufferBytes);
    m_writeBuffer = nullptr;
    m_writeWindow = {};
}

void MvArchiveStoreFile::DiscardTemporary()
{
    ReleaseWriteBuffer();
    if (m_writeStream)
    {
        std::fclose(m_writeStream);
        m_writeStream = nullptr;
    }
    if (!m_temporaryPath.IsEmpty())
    {
        ::unlink(m_temporaryPath.GetData());
        m_temporaryPath = MvString();
    }
}

bool MvArchiveStoreFile::Commit()
{
    if (!m_writeStream)
        return false;
    FlushWriteBuffer();
    ReleaseWriteBuffer();
    std::FILE* stream = m_writeStream;
    m_writeStream = nullptr;
    bool ok = !m_writeFailed;
    ok = std::fflush(stream) == 0 && ok;
    ok = std::ferror(stream) == 0 && ok;
    // The data must be on disk before the rename makes it the target.
    ok = ::fsync(::fileno(stream)) == 0 && ok;
    ok = std::fclose(stream) == 0 && ok;
    if (ok && std::rename(m_temporaryPath.GetData(), m_path.GetData()) != 0)
        ok = false;
    if (ok)
        m_temporaryPath = MvString();
    else
        DiscardTemporary();
    return ok;
}

bool MvArchiveStoreFile::Close()
{
    DiscardTemporary();
    m_file.Close();
    return true;
}

bool MvArchiveStoreFile::Read(void* destination, uint32_t count)
{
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
    if (!m_writeStream)
    {
        MV_LOG(Logging::Error) << "MvFile::Write: invalid file!";
    }
    if (!source || !m_writeStream)
        return false;
    if (count == 0)
        return true;
    if (!m_writeWindow.Append(source, count))
    {
        FlushWriteBuffer();
        // The stream is this store's alone: no per-call locking.
        if (!m_writeWindow.Append(source, count) && ::fwrite_unlocked(source, 1, count, m_writeStream) != count)
            m_writeFailed = true;
    }
    return !m_writeFailed;
}

uint32_t MvArchiveStoreFile::Tell()
{
    if (m_writeStream)
    {
        const off_t position = ::ftello(m_writeStream);
        const off_t buffered = m_writeWindow.next - m_writeBuffer;
        return position >= 0 ? static_cast<uint32_t>(position + buffered) : 0;
    }
    return static_cast<uint32_t>(m_file.Tell());
}

void MvArchiveStoreFile::Seek(uint32_t position)
{
    if (m_writeStream)
    {
        FlushWriteBuffer();
        if (::fseeko(m_writeStream, static_cast<off_t>(position), SEEK_SET) != 0)
            m_writeFailed = true;
        return;
    }
    m_file.Seek(position);
}

uint32_t MvArchiveStoreFile::Length()
{
    if (m_writeStream)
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
        m_bufferLength = length;
        // A file that shrank since it was measured is not read as whole.
        if (m_file.Read(m_buffer, length) != length)
        {
            ReleaseBuffer();
            m_file.Close();
            return false;
        }
    }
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
