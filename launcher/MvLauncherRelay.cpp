#include "launcher/MvLauncherRelay.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace {

// The channel's buffer is widened to this where the system allows, so a
// busy GUI program and the launcher take turns less often; one read takes
// what the buffer holds.
constexpr size_t kReadSize = 1024 * 1024;

ssize_t ReadRetrying(int descriptor, void* buffer, size_t size)
{
    ssize_t got;
    do
        got = ::read(descriptor, buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

void MvLauncherRelay::Write(const std::string& text)
{
    size_t done = 0;
    while (!m_outputFailed && done < text.size())
    {
        const ssize_t written = ::write(m_output, text.data() + done, text.size() - done);
        if (written > 0)
        {
            done += static_cast<size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            // Standard output was handed to us non-blocking.
            pollfd ready{m_output, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        m_outputFailed = true;
    }
}

bool MvLauncherRelay::ReadPipe(int pipe)
{
    const ssize_t got = ReadRetrying(pipe, m_buffer.data(), m_buffer.size());
    if (got <= 0)
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    Relay(m_buffer.data(), static_cast<size_t>(got));
    return true;
}

void MvLauncherRelay::Relay(const unsigned char* data, size_t size)
{
    if (m_outputFailed)
        return;
    m_text.clear();
    m_decoder.Decode(data, size, m_text);
    Write(m_text);
}

void MvLauncherRelay::Drain(int pipe)
{
    // Only what is buffered now: a process that goes on writing must not
    // keep the launcher here.
    int pending = 0;
    if (::ioctl(pipe, FIONREAD, &pending) != 0)
        return;
    while (pending > 0)
    {
        const ssize_t got = ReadRetrying(pipe, m_buffer.data(), std::min(m_buffer.size(), static_cast<size_t>(pending)));
        if (got <= 0)
            return;
        pending -= static_cast<int>(got);
        Relay(m_buffer.data(), static_cast<size_t>(got));
    }
}

MvRelayEnd MvLauncherRelay::Run(int pipe, int event, int ended)
{
    const MvRelayEnd end = Watch(pipe, event, ended);
    if (!m_outputFailed)
    {
        m_text.clear();
        m_decoder.Finish(m_text);
        Write(m_text);
    }
    return end;
}

MvRelayEnd MvLauncherRelay::Watch(int pipe, int event, int ended)
{
    // Fails without harm where the limit is lower; the default stays.
    ::fcntl(pipe, F_SETPIPE_SZ, static_cast<int>(kReadSize));
    m_buffer.resize(kReadSize);
    enum Slot { PipeSlot, EventSlot, EndedSlot };
    pollfd watched[3] = {{pipe, POLLIN, 0}, {event, POLLIN, 0}, {ended, POLLIN, 0}};
    for (;;)
    {
        if (::poll(watched, 3, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            // Nothing can be watched any more: relay what is there and let
            // the caller wait for the child.
            if (watched[PipeSlot].fd >= 0)
                Drain(pipe);
            return MvRelayEnd::ChildEnded;
        }
        if (watched[PipeSlot].revents != 0 && !ReadPipe(pipe))
            watched[PipeSlot].fd = -1;  // the writer closed it: the relay is over
        if (watched[EventSlot].revents != 0)
        {
            char byte;
            const ssize_t got = ReadRetrying(event, &byte, 1);
            if (got == 1)
            {
                if (watched[PipeSlot].fd >= 0)
                    Drain(pipe);
                return MvRelayEnd::Released;
            }
            // Opened and closed without a byte: that releases nothing.
            if (got == 0)
                watched[EventSlot].fd = -1;
        }
        if (watched[EndedSlot].revents != 0)
        {
            // Everything the child wrote is in the pipe's buffer now; a
            // process it left behind holding the pipe is not waited for.
            if (watched[PipeSlot].fd >= 0)
                Drain(pipe);
            return MvRelayEnd::ChildEnded;
        }
    }
}

MV_NAMESPACE_END
