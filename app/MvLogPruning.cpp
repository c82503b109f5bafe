#include "app/MvLogPruning.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <vector>

MV_NAMESPACE_BEGIN

namespace {

constexpr size_t kStampDigits = 17;
constexpr const char* kRunLogEnding = "-log.txt";
constexpr const char* kHoldEnding = ".lock";
constexpr int kTakeAttempts = 100;

bool IsStamp(const std::string& text, size_t from)
{
    if (text.size() < from + kStampDigits)
        return false;
    for (size_t i = from; i < from + kStampDigits; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

std::string HoldPath(const std::string& folder, const std::string& stamp)
{
    return folder + "." + stamp + kHoldEnding;
}

// ".<stamp>.lock": the stamp, else empty.
std::string StampOfHoldName(const std::string& name)
{
    const std::string ending = kHoldEnding;
    if (name.size() != 1 + kStampDigits + ending.size() || name[0] != '.' || !IsStamp(name, 1) ||
        name.compare(1 + kStampDigits, ending.size(), ending) != 0)
        return std::string();
    return name.substr(1, kStampDigits);
}

bool IsPlainFile(const std::string& path)
{
    struct stat info;
    // Only plain files: a link or folder named like a log is not ours.
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Only another holder's lock makes a lock fail with EWOULDBLOCK; on a file
// system without locks every lock fails otherwise, and nothing is held.
bool LockedByAnother(int fd, int operation)
{
    return ::flock(fd, operation | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// The hold file open for removal when nobody holds it (locked for us where
// the file system has locks), else -1.
int OpenUnheld(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    if (LockedByAnother(fd, LOCK_EX))
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool MvIsRunLogName(const std::string& name)
{
    const std::string ending = kRunLogEnding;
    if (name.size() < kStampDigits + 1 + ending.size() || name[kStampDigits] != '-' || !IsStamp(name, 0))
        return false;
    return name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

bool MvAreRunLogsHeld(const std::string& folder, const std::string& stamp)
{
    const int fd = ::open(HoldPath(folder, stamp).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = LockedByAnother(fd, LOCK_SH);
    ::close(fd);
    return held;
}

uint32_t MvPruneOldLogs(const std::string& folder, const std::string& today)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), ::closedir);
    if (!directory)
        return 0;
    uint32_t deleted = 0;
    std::map<std::string, bool> held;
    std::vector<std::string> holds;
    while (const dirent* entry = ::readdir(directory.get()))
    {
        const std::string name = entry->d_name;
        if (!StampOfHoldName(name).empty())
        {
            holds.push_back(name);
            continue;
        }
        if (!MvIsRunLogName(name) || name.compare(0, today.size(), today) == 0)
            continue;
        const std::string stamp = name.substr(0, kStampDigits);
        auto known = held.find(stamp);
        if (known == held.end())
            known = held.emplace(stamp, MvAreRunLogsHeld(folder, stamp)).first;
        if (known->second)
            continue;
        const std::string path = folder + name;
        if (IsPlainFile(path) && ::unlink(path.c_str()) == 0)
            ++deleted;
    }
    // A hold left by a run that ended without removing it (a crash), of
    // whatever day: a running studio's own is locked, and one that a
    // studio starting now has made but not yet locked it makes again.
    for (const std::string& name : holds)
    {
        const std::string path = folder + name;
        if (!IsPlainFile(path))
            continue;
        const int fd = OpenUnheld(path);
        if (fd < 0)
            continue;
        ::unlink(path.c_str());
        ::close(fd);
    }
    return deleted;
}

bool MvRunLogHold::Take(const std::string& folder, const std::string& stamp)
{
    Release();
    const std::string path = HoldPath(folder, stamp);
    // Another studio's pruning may remove the file between its creation and
    // the lock, or hold it for a moment while it removes it: then the lock
    // is on a file no longer in the folder, and it is made again.
    for (int attempt = 0; attempt < kTakeAttempts; ++attempt)
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                continue;
            // A hold file that holds nothing is not left behind.
            ::unlink(path.c_str());
            return false;
        }
        struct stat held;
        struct stat named;
        if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
        {
            m_fd = fd;
            m_path = path;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void MvRunLogHold::Release()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

MV_NAMESPACE_END
