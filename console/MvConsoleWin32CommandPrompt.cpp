#include "console/MvConsoleWin32CommandPrompt.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <unistd.h>

#include "console/MvConsoleControlBytes.h"
#include "console/MvConsoleLog.h"
#include "console/MvLauncherChannel.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

namespace {

// All of it, or as much as the reader took before it went away.
void WriteAll(int fd, const char* bytes, size_t length)
{
    while (length > 0)
    {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

int ColourOf(int level)
{
    switch (level)
    {
    case MvConsoleLevel::Command: return MvConsoleColourGreen;
    case MvConsoleLevel::Warning: return MvConsoleColourBlackOnYellow;
    case MvConsoleLevel::Error:
    case MvConsoleLevel::Critical: return MvConsoleColourYellowOnRed;
    default: return MvConsoleColourWhite;
    }
}

}  // namespace

MvConsoleWin32CommandPrompt::~MvConsoleWin32CommandPrompt()
{
    if (!IsConnected())
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    ::close(m_fd);
}

int32_t MvConsoleWin32CommandPrompt::ProcessId() const
{
    return m_processId != 0 ? m_processId : static_cast<int32_t>(::getpid());
}

bool MvConsoleWin32CommandPrompt::Connect()
{
    if (IsConnected())
        return true;
    // A launcher that has gone away must never end the studio.
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = MvLauncherChannel::OpenForWriting(MvLauncherChannel::GetPipePath(ProcessId()));
    if (fd < 0)
        return false;
    m_fd = fd;
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    return true;
}

bool MvConsoleWin32CommandPrompt::Disconnect(bool releaseLauncher)
{
    if (!IsConnected())
        return false;
    if (releaseLauncher)
    {
        const int event = MvLauncherChannel::OpenForWriting(MvLauncherChannel::GetEventPath(ProcessId()));
        if (event >= 0)
        {
            const char signal = 1;
            WriteAll(event, &signal, 1);
            ::close(event);
        }
    }
    ::close(m_fd);
    m_fd = -1;
    return true;
}

void MvConsoleWin32CommandPrompt::Print(int level, const MvString& text)
{
    if (!IsConnected())
        return;
    if (!m_eraseProgressLine.IsEmpty())
        m_eraseProgressLine();
    MvConsoleSetColour(ColourOf(level));
    const MvString line = text + "\n";
    WriteAll(m_fd, line.GetData(), line.Length());
    MvConsoleSetColour(MvConsoleColourDefault);
}

void MvConsoleWin32CommandPrompt::Print(int level, const MvWString& text)
{
    Print(level, MvWideToUtf8(text));
}

MV_NAMESPACE_END
