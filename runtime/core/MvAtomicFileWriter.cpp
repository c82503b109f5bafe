/*
 * Builds the replacement for a file in a temporary and swaps it in with one rename. Open resolves
 * the folder, vets an existing target and creates the temporary; Write, Seek and Read then share
 * one descriptor and its tracked position, and Commit syncs, links if needed, closes and renames,
 * in that order. The first failure is kept until the next Open: it blocks further data calls and
 * turns Commit into Discard. The folder descriptor has to stay open until the rename or unlink,
 * because the names are relative to it.
 */
#include "runtime/core/MvAtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kNameAttempts = 100;
constexpr char kTemporaryMarker[] = ".tmp-";
constexpr size_t kRandomChars = 6;

// Longest name the folder takes.
size_t NameLimit(int folder)
{
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    // fpathconf gives -1 both for an error and for no fixed limit; NAME_MAX serves for either.
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

void AppendRandomChars(std::string& name)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomChars];
    // GRND_NONBLOCK makes the call fail instead of waiting when the kernel's random pool is not
    // ready; a short result takes the fallback too.
    if (::getrandom(bytes, sizeof(bytes), GRND_NONBLOCK) != static_cast<ssize_t>(sizeof(bytes)))
    {
        // Only uniqueness matters here; O_EXCL and the retries catch clashes.
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t mix = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32);
        for (unsigned char& byte : bytes)
        {
            // One step of a linear congruential generator; the top byte is used because the low
            // bits repeat after short periods.
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    // The - 1 leaves out the terminator, giving 62 characters: byte 65 becomes 65 % 62 = 3, which
    // is 'D'.
    for (unsigned char byte : bytes)
        name += kAlphabet[byte % (sizeof(kAlphabet) - 1)];
}

// "<name>.tmp-XXXXXX" with the name shortened (at a character boundary) so
// that it fits the folder's limit.
std::string TemporaryName(int folder, const std::string& name)
{
    std::string base = name;
    const size_t suffix = sizeof(kTemporaryMarker) - 1 + kRandomChars;
    const size_t limit = NameLimit(folder);
    if (base.size() + suffix > limit)
    {
        // The suffix takes 5 + 6 = 11 bytes, so with a limit of 255 a name longer than 244 bytes
        // is cut to 244 or slightly less.
        size_t keep = limit > suffix ? limit - suffix : 0;
        // Do not cut a UTF-8 sequence: back up over continuation bytes.
        while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
            --keep;
        base.resize(keep);
    }
    base += kTemporaryMarker;
    AppendRandomChars(base);
    return base;
}

// An unnamed file in the folder, or -1 where the file system has none.
int OpenUnnamed(int folder)
{
    int descriptor;
    do
        descriptor = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Only a clash (EEXIST) leads to another name; other errors end the search at once with errno
// intact. On success name holds the name that was created.
int OpenNamed(int folder, const std::string& target, std::string& name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        name = TemporaryName(folder, target);
        int descriptor;
        do
            descriptor = ::openat(folder, name.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_RDWR | O_CLOEXEC, 0666);
        while (descriptor < 0 && errno == EINTR);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Gives the unnamed file behind descriptor a fresh temporary name.
bool LinkUnnamed(int descriptor, int folder, const std::string& target, std::string& name)
{
    // The /proc entry is a link to the open file, so linkat with AT_SYMLINK_FOLLOW names the file
    // itself. linkat does not overwrite, hence the retry with a fresh name on EEXIST.
    const std::string procPath = "/proc/self/fd/" + std::to_string(descriptor);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        name = TemporaryName(folder, target);
        if (::linkat(AT_FDCWD, procPath.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // Without /proc, AT_EMPTY_PATH does the same (it needs privilege).
        if (errno == ENOENT && ::linkat(descriptor, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The reason an existing file may not be replaced, or 0: no write bit at
// all (which the superuser's access test ignores), or the access test's
// own answer for everyone else.
int ReadOnlyError(int folder, const std::string& name, const struct stat& info)
{
    // Mode 0444 has none of the bits in 0222 and is refused even for root; 0200 goes on to the
    // access test.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        return errno;
    return 0;
}

// Makes a rename durable; a folder that cannot be synced (or read: one
// the user may only pass through) loses nothing that the rename has not
// already made visible.
void SyncFolder(int folder)
{
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

MvAtomicFileWriter::~MvAtomicFileWriter()
{
    Discard();
}

void MvAtomicFileWriter::Fail(MvFileWriteFailure failure, const char* action, int error)
{
    // Keeps the first cause: a failure that follows from it neither replaces it nor logs again.
    if (m_failure != MvFileWriteFailure::None)
        return;
    m_failure = failure;
    m_error = error;
    if (failure == MvFileWriteFailure::Open)
        MV_LOG(Logging::Warning) << "MvAtomicFileWriter: could not open \"" << m_target.GetData()
                                 << "\" for writing: " << std::strerror(error);
    else
        MV_LOG(Logging::Error) << "MvAtomicFileWriter: writing \"" << m_target.GetData() << "\" failed (" << action
                               << "): " << std::strerror(error);
}

bool MvAtomicFileWriter::Open(const char* target, MvTemporaryKind kind)
{
    // The earlier temporary must go first: Discard unlinks it through m_folder, which is about to
    // be opened for the new target.
    Discard();
    m_failure = MvFileWriteFailure::None;
    m_error = 0;
    m_position = 0;
    m_target = target ? target : "";

    if (!m_folder.Open(target))
    {
        // Saved before logging, which may change errno.
        const int error = errno;
        if (!m_folder.GetRefusedLink().empty())
            MV_LOG(Logging::Warning) << "MvAtomicFileWriter: not following the symbolic link \""
                                     << m_folder.GetRefusedLink().c_str()
                                     << "\": " << MvLinkTrustReason(m_folder.GetRefusal()) << ".";
        Fail(MvFileWriteFailure::Open, "open", error);
        return false;
    }
    m_target = m_folder.GetResolvedPath().c_str();
    const int folder = m_folder.GetDescriptor();
    const std::string& name = m_folder.GetName();

    // Only regular files are replaced; the previous one lends its mode.
    struct stat info;
    // A link found under the final name is examined itself, not its destination, so it fails the
    // regular-file check with EINVAL. A failed fstatat counts as no previous file.
    const bool exists = ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(info.st_mode))
    {
        Fail(MvFileWriteFailure::Open, "open", S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        m_folder.Close();
        return false;
    }
    const int readOnly = exists ? ReadOnlyError(folder, name, info) : 0;
    if (readOnly != 0)
    {
        Fail(MvFileWriteFailure::Open, "open", readOnly);
        m_folder.Close();
        return false;
    }

    int descriptor = kind == MvTemporaryKind::Unnamed ? OpenUnnamed(folder) : -1;
    std::string named;
    if (descriptor < 0)
        descriptor = OpenNamed(folder, name, named);
    if (descriptor < 0)
    {
        Fail(MvFileWriteFailure::Open, "open", errno);
        m_folder.Close();
        return false;
    }
    // Stored before fchmod so that Discard can close and remove the temporary if that fails.
    m_descriptor = descriptor;
    m_temporaryName = named;
    // fchmod ignores the umask, so a previous 0664 stays 0664 even under umask 022. The mask 07777
    // drops the file-type bits.
    if (exists && ::fchmod(descriptor, info.st_mode & 07777) != 0)
    {
        const int error = errno;
        Discard();
        Fail(MvFileWriteFailure::Open, "open", error);
        return false;
    }
    return true;
}

bool MvAtomicFileWriter::Write(const void* data, size_t count)
{
    if (!IsOpen() || m_failure != MvFileWriteFailure::None)
        return false;
    const char* next = static_cast<const char*>(data);
    while (count > 0)
    {
        const ssize_t written = ::write(m_descriptor, next, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write that takes nothing and reports nothing is a full disk.
            Fail(MvFileWriteFailure::Write, "write", written < 0 ? errno : ENOSPC);
            return false;
        }
        next += written;
        count -= static_cast<size_t>(written);
        m_position += static_cast<uint64_t>(written);
    }
    return true;
}

bool MvAtomicFileWriter::Seek(uint64_t position)
{
    if (!IsOpen() || m_failure != MvFileWriteFailure::None)
        return false;
    // off_t is signed, so a larger position could turn negative in the cast. Seeking past the end
    // is allowed; a write there leaves a gap that reads as zeros.
    if (position > static_cast<uint64_t>(INT64_MAX) ||
        ::lseek(m_descriptor, static_cast<off_t>(position), SEEK_SET) < 0)
    {
        Fail(MvFileWriteFailure::Write, "seek", position > static_cast<uint64_t>(INT64_MAX) ? EINVAL : errno);
        return false;
    }
    m_position = position;
    return true;
}

size_t MvAtomicFileWriter::Read(void* data, size_t count)
{
    if (!IsOpen() || m_failure != MvFileWriteFailure::None)
        return 0;
    size_t total = 0;
    while (total < count)
    {
        const ssize_t read = ::read(m_descriptor, static_cast<char*>(data) + total, count - total);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        total += static_cast<size_t>(read);
    }
    m_position += total;
    return total;
}

// Asks the file itself, as the position may lie before the end after a Seek.
uint64_t MvAtomicFileWriter::Length() const
{
    struct stat info;
    if (!IsOpen() || ::fstat(m_descriptor, &info) != 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
}

bool MvAtomicFileWriter::Commit()
{
    if (!IsOpen())
        return false;
    if (m_failure != MvFileWriteFailure::None)
    {
        Discard();
        return false;
    }
    const int folder = m_folder.GetDescriptor();
    const std::string& name = m_folder.GetName();
    // The bytes must be on disk before the rename makes them the target.
    if (::fsync(m_descriptor) != 0)
    {
        Fail(MvFileWriteFailure::Write, "sync", errno);
        Discard();
        return false;
    }
    // The link gets a temporary name, not the target's: linkat fails on an existing name, while
    // the later rename replaces it in one step.
    if (m_temporaryName.empty())
    {
        std::string linked;
        if (!LinkUnnamed(m_descriptor, folder, name, linked))
        {
            Fail(MvFileWriteFailure::Write, "link", errno);
            Discard();
            return false;
        }
        m_temporaryName = linked;
    }
    // Cleared before closing because Linux releases the descriptor even when close reports an
    // error; a second close in Discard could hit a number already reused elsewhere.
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0)
    {
        Fail(MvFileWriteFailure::Write, "close", errno);
        Discard();
        return false;
    }
    // Both names in the folder that was checked, whatever its path names now.
    if (::renameat(folder, m_temporaryName.c_str(), folder, name.c_str()) != 0)
    {
        Fail(MvFileWriteFailure::Write, "rename", errno);
        Discard();
        return false;
    }
    // The temporary name is gone after the rename, so a later Discard must not try to unlink it.
    m_temporaryName.clear();
    SyncFolder(folder);
    m_folder.Close();
    return true;
}

// The descriptor and the name are reset once released, so a second call does not release them
// again. m_failure and m_error stay, so the reason can still be read afterwards. An unnamed
// temporary vanishes when its descriptor closes; a named one needs the unlink, which must come
// before the folder is closed.
void MvAtomicFileWriter::Discard()
{
    if (m_descriptor >= 0)
    {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporaryName.empty())
    {
        ::unlinkat(m_folder.GetDescriptor(), m_temporaryName.c_str(), 0);
        m_temporaryName.clear();
    }
    m_folder.Close();
}

MV_NAMESPACE_END
