#include "launcher/MvLauncherChannel.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr mode_t kFifoMode = 0600;

}  // namespace

MvLauncherChannel::~MvLauncherChannel()
{
    Close();
}

std::string MvLauncherChannel::PipeName(pid_t pid)
{
    return std::to_string(pid) + "cout";
}

std::string MvLauncherChannel::EventName(pid_t pid)
{
    return "launcher_die_event" + std::to_string(pid);
}

int MvLauncherChannel::MakeFifo(const std::string& name)
{
    // A name of this process id can only be a leftover of a launcher that
    // was killed: its GUI program is gone.
    if (::unlinkat(m_folder, name.c_str(), 0) != 0 && errno != ENOENT)
    {
        m_error = name + ": " + std::strerror(errno);
        return -1;
    }
    if (::mkfifoat(m_folder, name.c_str(), kFifoMode) != 0)
    {
        m_error = name + ": " + std::strerror(errno);
        return -1;
    }
    const int descriptor = ::openat(m_folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
    {
        m_error = name + ": " + std::strerror(errno);
        ::unlinkat(m_folder, name.c_str(), 0);
        return -1;
    }
    // The umask may have taken the owner's write bit; and what was opened
    // must be the FIFO made just now, owned by this user.
    struct stat info;
    const bool ours = ::fchmod(descriptor, kFifoMode) == 0 && ::fstat(descriptor, &info) == 0 &&
                      S_ISFIFO(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == kFifoMode;
    if (!ours)
    {
        m_error = name + ": not a private FIFO of this user";
        ::close(descriptor);
        ::unlinkat(m_folder, name.c_str(), 0);
        return -1;
    }
    return descriptor;
}

bool MvLauncherChannel::Create(int folder, pid_t pid)
{
    Close();
    m_folder = folder;
    m_error.clear();
    m_pipeName = PipeName(pid);
    m_eventName = EventName(pid);
    m_pipe = MakeFifo(m_pipeName);
    if (m_pipe >= 0)
        m_event = MakeFifo(m_eventName);
    if (m_pipe < 0 || m_event < 0)
    {
        Close();
        return false;
    }
    return true;
}

void MvLauncherChannel::Close()
{
    if (m_pipe >= 0)
    {
        ::close(m_pipe);
        ::unlinkat(m_folder, m_pipeName.c_str(), 0);
    }
    if (m_event >= 0)
    {
        ::close(m_event);
        ::unlinkat(m_folder, m_eventName.c_str(), 0);
    }
    m_pipe = -1;
    m_event = -1;
}

MV_NAMESPACE_END
