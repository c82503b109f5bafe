/*
 * Builds the channel's paths from the user id and a process id, and opens a FIFO there only after
 * checking first the folder, then the opened object itself.
 */
#include "console/MvLauncherChannel.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace MvLauncherChannel {

std::string GetFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty variable counts as unset, so folder is never empty and back() is valid. For user
    // 1000, "/run/user/1000" gives "/run/user/1000/movara-studio-1000/".
    std::string folder = runtime && *runtime ? runtime : "/tmp";
    if (folder.back() != '/')
        folder += '/';
    return folder + "movara-studio-" + std::to_string(::getuid()) + "/";
}

std::string GetPipePath(int32_t processId) { return GetFolder() + std::to_string(processId) + "cout"; }

std::string GetEventPath(int32_t processId) { return GetFolder() + "launcher_die_event" + std::to_string(processId); }

bool IsPrivateFolder(const std::string& path)
{
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    // One group or other bit is enough to refuse: 0750 leaves 050 under the mask.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

int OpenForWriting(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || !IsPrivateFolder(path.substr(0, slash + 1)))
        return -1;
    // Without a reader the open fails (ENXIO) instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info{};
    // Asks the descriptor, not the path, so the answer concerns the very object that will be
    // written to.
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) || info.st_uid != ::getuid())
    {
        ::close(fd);
        return -1;
    }
    // Writes wait for the reader from here on, so no message is cut.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace MvLauncherChannel

MV_NAMESPACE_END
