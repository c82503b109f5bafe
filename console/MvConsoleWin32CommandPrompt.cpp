/*
 * Carries console messages to the launcher through a FIFO and points the process's standard
 * streams at the same FIFO. Connect must succeed before Print does anything. Print writes its line
 * straight to the descriptor, after escaping control bytes, and sets the colour before and after
 * it. Disconnect closes that descriptor, after signalling the launcher through a second FIFO if
 * asked.
 */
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
            // A signal interrupted the write before any byte went out, so the same bytes are tried
            // again.
            if (errno == EINTR)
                continue;
            return;
        }
        // A write may take only part of the text: if 4 of 10 bytes went out, the next round sends
        // the remaining 6.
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

// The line as the channel carries it: the text's own control bytes (names
// and lines read from files) become visible escapes such as "\x11", so none
// of them is taken for a colour selection or a progress frame, or reaches
// the terminal.
bool IsTextControl(unsigned char byte) { return MvIsTextControlByte(byte); }

MvString ChannelLine(const MvString& text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    uint32_t first = 0;
    while (first < text.Length() && !IsTextControl(static_cast<unsigned char>(text[first])))
        ++first;
    if (first == text.Length())
        return text + "\n";
    MvString line(text.GetData(), first);
    for (uint32_t i = first; i < text.Length(); ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (IsTextControl(byte))
        {
            // The high and low four bits pick one digit each, so 0x1b becomes the four characters
            // "\x1b".
            const char escape[5] = {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15], '\0'};
            line += escape;
        }
        else
            line += static_cast<char>(byte);
    }
    // Added after the escaping, so that it stays a real line end.
    line += "\n";
    return line;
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
    // The streams are still untouched here and m_fd stays -1, so Connect can be tried again later.
    if (fd < 0)
        return false;
    m_fd = fd;
    // Text still buffered belongs to the old destinations; flushed after dup2, it would go to the
    // launcher instead.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    // Without buffers, printf output reaches the FIFO at once and keeps its order with the lines
    // Print writes directly to the descriptor.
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
        // If the event FIFO cannot be opened, the signal is skipped and the channel is closed all
        // the same.
        if (event >= 0)
        {
            const char signal = 1;
            WriteAll(event, &signal, 1);
            ::close(event);
        }
    }
    ::close(m_fd);
    // Keeps the destructor from closing this number again, when it may already belong to another
    // file. Standard output and error hold their own duplicates and stay open.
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
    const MvString line = ChannelLine(text);
    WriteAll(m_fd, line.GetData(), line.Length());
    MvConsoleSetColour(MvConsoleColourDefault);
}

void MvConsoleWin32CommandPrompt::Print(int level, const MvWString& text)
{
    Print(level, MvWideToUtf8(text));
}

MV_NAMESPACE_END
