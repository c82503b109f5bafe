#include "runtime/core/MvFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

static_assert(sizeof(off_t) >= 8, "files over 2 GiB need 64-bit stdio positions");

namespace {

// A descriptor of a regular file; -1 for anything else. The descriptor is
// opened non-blocking so that a FIFO without a writer cannot hang the open,
// and made blocking again once it is known to be a file.
int OpenRegularDescriptor(const char* path, int flags)
{
    if (!path)
        return -1;
    int fd;
    do
        fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;

    // The status flags are known (the access mode and creation flags are
    // not status flags): one call clears O_NONBLOCK.
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, flags & ~(O_ACCMODE | O_CREAT | O_TRUNC)) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Opens a regular file as a stdio stream; null for anything else.
std::FILE* OpenRegularFile(const char* path, int mode)
{
    const bool write = (mode & MFM_Write) != 0;
    const bool binary = (mode & MFM_Binary) != 0;
    const int fd = OpenRegularDescriptor(path, write ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY);
    if (fd < 0)
        return nullptr;
    // Text and binary streams are the same here; no "t" is passed on.
    std::FILE* file = ::fdopen(fd, write ? (binary ? "wb" : "w") : (binary ? "rb" : "r"));
    if (!file)
        ::close(fd);
    return file;
}

void LogOpenFailure(const char* path)
{
    MV_LOG(Logging::Warning) << "MvFile::Open: could not open file \"" << (path ? path : "") << "\"";
}

}  // namespace

MvFile::MvFile() : m_mode(0), m_file(nullptr), m_length(0) {}

MvFile::MvFile(const MvString& path, int mode) : m_path(path), m_mode(mode), m_file(nullptr), m_length(0) {}

MvFile::~MvFile()
{
    Close();
}

bool MvFile::Open(const char* path, int mode)
{
    // The path may be our own, which Close forgets.
    MvString requested(path);
    Close();
    m_path.Swap(requested);
    m_mode = mode;

    m_file = OpenRegularFile(m_path.GetData(), mode);
    if (!m_file)
    {
        LogOpenFailure(m_path.GetData());
        return false;
    }
    if (mode & MFM_Read)
    {
        ::fseeko(m_file, 0, SEEK_END);
        const off_t end = ::ftello(m_file);
        m_length = end > 0 ? static_cast<uint64_t>(end) : 0;
        ::fseeko(m_file, 0, SEEK_SET);
    }
    return true;
}

bool MvFile::Open()
{
    return Open(m_path.GetData(), m_mode);
}

void MvFile::Close()
{
    if (m_file)
    {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_path = MvString();
    m_mode = 0;
    m_length = 0;
}

uint32_t MvFile::Read(void* buffer, uint32_t count)
{
    if (!buffer)
    {
        MV_LOG(Logging::Panic) << "MvFile::Read: null data!";
    }
    if (!m_file)
    {
        MV_LOG(Logging::Error) << "MvFile::Read: invalid file!";
    }
    if (!buffer || !m_file)
        return 0;
    return static_cast<uint32_t>(std::fread(buffer, 1, count, m_file));
}

uint32_t MvFile::Write(const void* data, uint32_t count)
{
    if (!data)
    {
        MV_LOG(Logging::Panic) << "MvFile::Write: null data!";
    }
    if (!m_file)
    {
        MV_LOG(Logging::Error) << "MvFile::Write: invalid file!";
    }
    if (!data || !m_file)
        return 0;
    return static_cast<uint32_t>(std::fwrite(data, 1, count, m_file));
}

uint64_t MvFile::Tell()
{
    if (!m_file)
    {
        MV_LOG(Logging::Error) << "MvFile::Tell: invalid file!";
        return 0;
    }
    const off_t position = ::ftello(m_file);
    return position > 0 ? static_cast<uint64_t>(position) : 0;
}

void MvFile::Seek(uint64_t position)
{
    if (!m_file)
    {
        MV_LOG(Logging::Error) << "MvFile::Seek: invalid file!";
        return;
    }
    ::fseeko(m_file, static_cast<off_t>(position), SEEK_SET);
}

uint64_t MvFile::Length()
{
    if (!m_file)
    {
        MV_LOG(Logging::Error) << "MvFile::Length: invalid file!";
    }
    return m_length;
}

int MvFile::OpenRegularForReading(const char* path)
{
    return OpenRegularDescriptor(path, O_RDONLY);
}

bool MvFile::Exists(const char* path)
{
    std::FILE* file = OpenRegularFile(path, MFM_Read | MFM_Text);
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

bool MvFile::IsRegularFile(const char* path)
{
    struct stat info;
    return path && ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

void* MvFile::ReadWholeFile(const char* path, uint32_t& length)
{
    length = 0;
    MvFile file;
    if (!file.Open(path, MFM_Read | MFM_Binary))
        return nullptr;
    const uint64_t size = file.Length();
    // MvAlloc takes a 32-bit size.
    if (size > 0xFFFFFFFFu)
    {
        LogOpenFailure(path);
        return nullptr;
    }
    const auto count = static_cast<uint32_t>(size);
    void* block = MvAlloc(count);
    const uint32_t read = file.Read(block, count);
    // A file that shrank since open leaves no stale bytes behind.
    if (read < count)
        std::memset(static_cast<char*>(block) + read, 0, count - read);
    length = count;
    return block;
}

MV_NAMESPACE_END
