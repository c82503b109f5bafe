#include "launcher/MvLauncherFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr mode_t kFolderMode = 0700;

}  // namespace

MvLauncherFolder::~MvLauncherFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::string MvLauncherFolder::DefaultPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = (runtime != nullptr && *runtime != '\0') ? runtime : "/tmp";
    path += "/movara-studio-";
    path += std::to_string(::getuid());
    return path;
}

bool MvLauncherFolder::Fail(const std::string& reason)
{
    m_error = m_path + ": " + reason;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    return false;
}

bool MvLauncherFolder::Open(const std::string& path)
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_path = path;
    m_error.clear();

    bool created = ::mkdir(path.c_str(), kFolderMode) == 0;
    if (!created && errno != EEXIST)
        return Fail(std::strerror(errno));

    // O_NOFOLLOW: a symbolic link in the folder's place is refused, not
    // followed to wherever it points.
    m_descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_descriptor < 0)
        return Fail(errno == ELOOP || errno == ENOTDIR ? "not a folder" : std::strerror(errno));

    // A restrictive umask may have left out bits of a folder made just now.
    if (created && ::fchmod(m_descriptor, kFolderMode) != 0)
        return Fail(std::strerror(errno));

    // Checked on the open folder, so it cannot be swapped after the check.
    struct stat info;
    if (::fstat(m_descriptor, &info) != 0)
        return Fail(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return Fail("not a folder");
    if (info.st_uid != ::geteuid())
        return Fail("owned by another user");
    if ((info.st_mode & 07777) != kFolderMode)
        return Fail("open to other users (its mode must be 0700)");
    return true;
}

MV_NAMESPACE_END
