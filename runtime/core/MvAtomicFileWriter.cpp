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

#include "runtime/core/MvFileTrust.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kMaxLinkHops = 40;  // the kernel's own limit (ELOOP)
constexpr int kNameAttempts = 100;
constexpr char kTemporaryMarker[] = ".tmp-";
constexpr size_t kRandomChars = 6;

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file the path names once symbolic links in its last component are
// followed; a dangling link gives the path it points to, which a save
// creates. The links are followed here, not by the kernel, so each is
// checked as the kernel's protected-symlinks rule would (which a rename
// onto the resolved path sidesteps): a link another user may have planted
// is not followed, and refused names it. False with errno for a loop, an
// unreadable or a refused link.
bool ResolveLinks(const char* target, std::string& resolved, std::string& refused, MvLinkTrust& trust)
{
    resolved = target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop)
    {
        struct stat info;
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        // The user's own links are followed wherever they are, and another
        // user's nowhere: only root's need a look at their folder.
        const uid_t follower = ::geteuid();
        struct stat folder {};
        if (info.st_uid != follower && info.st_uid == 0 && ::stat(FolderOf(resolved).c_str(), &folder) != 0)
            return false;
        trust = MvCheckLinkTrust(info.st_uid, folder.st_mode, folder.st_uid, follower);
        if (trust != MvLinkTrust::Trusted)
        {
            refused = resolved;
            errno = EACCES;
            return false;
        }
        std::string text(PATH_MAX, '\0');
        const ssize_t length = ::readlink(resolved.c_str(), text.data(), text.size());
        if (length < 0)
            return false;
        if (static_cast<size_t>(length) >= text.size())
        {
            errno = ENAMETOOLONG;
            return false;
        }
        text.resize(static_cast<size_t>(length));
        resolved = text[0] == '/' ? text : FolderOf(resolved) + "/" + text;
    }
    errno = ELOOP;
    return false;
}

// Longest name the folder takes.
size_t NameLimit(const std::string& folder)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

void AppendRandomChars(std::string& name)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomChars];
    if (::getrandom(bytes, sizeof(bytes), GRND_NONBLOCK) != static_cast<ssize_t>(sizeof(bytes)))
    {
        // Only uniqueness matters here; O_EXCL and the retries catch clashes.
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t mix = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32);
        for (unsigned char& byte : bytes)
        {
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    for (unsigned char byte : bytes)
        name += kAlphabet[byte % (sizeof(kAlphabet) - 1)];
}

// "<folder>/<base>.tmp-XXXXXX" with the base shortened (at a character
// boundary) so that the name fits the folder's limit.
std::string TemporaryPath(const std::string& target)
{
    const std::string folder = FolderOf(target);
    std::string base = BaseNameOf(target);
    const size_t suffix = sizeof(kTemporaryMarker) - 1 + kRandomChars;
    const size_t limit = NameLimit(folder);
    if (base.size() + suffix > limit)
    {
        size_t keep = limit > suffix ? limit - suffix : 0;
        // Do not cut a UTF-8 sequence: back up over continuation bytes.
        while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
            --keep;
        base.resize(keep);
    }
    std::string path = (folder == "/" ? "" : folder) + "/" + base + kTemporaryMarker;
    AppendRandomChars(path);
    return path;
}

// An unnamed file in the folder, or -1 where the file system has none.
int OpenUnnamed(const std::string& folder)
{
    int descriptor;
    do
        descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

int OpenNamed(const std::string& target, std::string& path)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        path = TemporaryPath(target);
        int descriptor;
        do
            descriptor = ::open(path.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        while (descriptor < 0 && errno == EINTR);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Gives the unnamed file behind descriptor a fresh temporary name.
bool LinkUnnamed(int descriptor, const std::string& target, std::string& path)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(descriptor);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        path = TemporaryPath(target);
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // Without /proc, AT_EMPTY_PATH does the same (it needs privilege).
        if (errno == ENOENT && ::linkat(descriptor, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The reason an existing file may not be replaced, or 0: no write bit at
// all (which the superuser's access test ignores), or the access test's
// own answer for everyone else.
int ReadOnlyError(const std::string& path, const struct stat& info)
{
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        return errno;
    return 0;
}

// Makes a rename durable; a folder that cannot be synced loses nothing
// that the rename has not already made visible.
void SyncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    Discard();
    m_failure = MvFileWriteFailure::None;
    m_error = 0;
    m_position = 0;
    m_target = target ? target : "";

    std::string resolved;
    if (!target || !*target)
    {
        Fail(MvFileWriteFailure::Open, "open", ENOENT);
        return false;
    }
    std::string refused;
    MvLinkTrust trust = MvLinkTrust::Trusted;
    if (!ResolveLinks(target, resolved, refused, trust))
    {
        const int error = errno;
        if (!refused.empty())
            MV_LOG(Logging::Warning) << "MvAtomicFileWriter: not following the symbolic link \"" << refused.c_str()
                                     << "\": " << MvLinkTrustReason(trust) << ".";
        Fail(MvFileWriteFailure::Open, "open", error);
        return false;
    }
    m_target = resolved.c_str();

    // Only regular files are replaced; the previous one lends its mode.
    struct stat info;
    const bool exists = ::stat(resolved.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
    {
        Fail(MvFileWriteFailure::Open, "open", S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    const int readOnly = exists ? ReadOnlyError(resolved, info) : 0;
    if (readOnly != 0)
    {
        Fail(MvFileWriteFailure::Open, "open", readOnly);
        return false;
    }

    int descriptor = kind == MvTemporaryKind::Unnamed ? OpenUnnamed(FolderOf(resolved)) : -1;
    std::string named;
    if (descriptor < 0)
        descriptor = OpenNamed(resolved, named);
    if (descriptor < 0)
    {
        Fail(MvFileWriteFailure::Open, "open", errno);
        return false;
    }
    m_descriptor = descriptor;
    m_temporaryPath = named.c_str();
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
    const std::string target = m_target.GetData();
    // The bytes must be on disk before the rename makes them the target.
    if (::fsync(m_descriptor) != 0)
    {
        Fail(MvFileWriteFailure::Write, "sync", errno);
        Discard();
        return false;
    }
    if (m_temporaryPath.IsEmpty())
    {
        std::string linked;
        if (!LinkUnnamed(m_descriptor, target, linked))
        {
            Fail(MvFileWriteFailure::Write, "link", errno);
            Discard();
            return false;
        }
        m_temporaryPath = linked.c_str();
    }
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0)
    {
        Fail(MvFileWriteFailure::Write, "close", errno);
        Discard();
        return false;
    }
    if (::rename(m_temporaryPath.GetData(), target.c_str()) != 0)
    {
        Fail(MvFileWriteFailure::Write, "rename", errno);
        Discard();
        return false;
    }
    m_temporaryPath = MvString();
    SyncFolder(FolderOf(target));
    return true;
}

void MvAtomicFileWriter::Discard()
{
    if (m_descriptor >= 0)
    {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporaryPath.IsEmpty())
    {
        ::unlink(m_temporaryPath.GetData());
        m_temporaryPath = MvString();
    }
}

MV_NAMESPACE_END
