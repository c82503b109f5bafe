#include "launcher/MvLauncherMain.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "launcher/MvChannelDecoder.h"
#include "launcher/MvConsoleStateGuard.h"
#include "launcher/MvLauncherChannel.h"
#include "launcher/MvLauncherChild.h"
#include "launcher/MvLauncherFolder.h"
#include "launcher/MvLauncherOwnOptions.h"
#include "launcher/MvLauncherRelay.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the control handler needs: written by the main thread while the
// handled signals are blocked, read by the handler.
struct LauncherProcessState
{
    std::atomic<pid_t> child{0};
    // The last handled signal that reached the launcher, 0 for none.
    std::atomic<int> interrupted{0};
};

LauncherProcessState g_launcher;

class HandledSignalsBlocked
{
public:
    HandledSignalsBlocked()
    {
        sigset_t handled;
        sigemptyset(&handled);
        for (int sig : kHandledSignals)
            sigaddset(&handled, sig);
        ::sigprocmask(SIG_BLOCK, &handled, &m_previous);
    }
    ~HandledSignalsBlocked() { ::sigprocmask(SIG_SETMASK, &m_previous, nullptr); }
    HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
    HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;

private:
    sigset_t m_previous;
};

void InstallHandlers()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = LauncherCtrlHandler;
    sigemptyset(&action.sa_mask);
    for (int sig : kHandledSignals)
        sigaddset(&action.sa_mask, sig);
    for (int sig : kHandledSignals)
        ::sigaction(sig, &action, nullptr);
    // A reader of our output that went away must not end us: the GUI
    // program's status is still to be returned.
    ::signal(SIGPIPE, SIG_IGN);
}

void ReportError(const char* message, const std::string& reason)
{
    std::fprintf(stderr, "%s\n", message);
    if (!reason.empty())
        std::fprintf(stderr, "%s\n", reason.c_str());
    std::fflush(stderr);
}

void WriteAll(int output, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t written = ::write(output, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += static_cast<size_t>(written);
    }
}

constexpr const char* kCouldNotCreateProcess = "ERROR: Could not create process.";
constexpr const char* kCouldNotCreatePipe = "ERROR: Could not create named pipe.";

}  // namespace

std::string LauncherStudioPath()
{
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        return {};
    std::string self(buffer.data(), static_cast<size_t>(length));
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return {};
    return self.substr(0, slash + 1) + "movara-studio";
}

void LauncherCtrlHandler(int signal)
{
    // The GUI program gets the same signal, so it can clean up before it
    // ends; the launcher waits for it and relays what it still writes.
    const int savedErrno = errno;
    g_launcher.interrupted = signal;
    const pid_t child = g_launcher.child.load();
    if (child > 0)
        ::kill(child, signal);
    errno = savedErrno;
}

int LauncherMain(int argc, char* argv[], const std::string& studio)
{
    switch (LauncherOwnOption(argc, argv))
    {
    case MvLauncherOwnOption::Help: WriteAll(STDOUT_FILENO, LauncherUsage()); return 0;
    case MvLauncherOwnOption::Version: WriteAll(STDOUT_FILENO, LauncherVersion()); return 0;
    case MvLauncherOwnOption::None: break;
    }
    return LauncherRun(argc, argv, studio);
}

int LauncherRun(int argc, char* argv[], const std::string& studio)
{
    g_launcher.interrupted = 0;
    MvConsoleStateGuard guard(STDOUT_FILENO);
    MvLauncherFolder folder;
    MvLauncherChild child;
    MvLauncherChannel channel;
    {
        // Until the process state is complete, a Ctrl+C waits; it reaches
        // the GUI program once that runs.
        HandledSignalsBlocked blocked;
        InstallHandlers();

        if (studio.empty())
        {
            ReportError(kCouldNotCreateProcess, "the launcher's own folder is unknown");
            return kLauncherFailed;
        }
        if (!folder.Open(MvLauncherFolder::DefaultPath()))
        {
            ReportError(kCouldNotCreatePipe, folder.Error());
            return kLauncherFailed;
        }
        const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        if (!child.Create(studio, arguments))
        {
            ReportError(kCouldNotCreateProcess, child.Error());
            return kLauncherFailed;
        }
        g_launcher.child = child.Pid();
        if (!channel.Create(folder.Descriptor(), child.Pid()))
        {
            g_launcher.child = 0;
            child.Terminate();
            ReportError(kCouldNotCreatePipe, channel.Error());
            return kLauncherFailed;
        }
        if (!child.Start())
        {
            g_launcher.child = 0;
            channel.Close();
            ReportError(kCouldNotCreateProcess, child.Error());
            return kLauncherFailed;
        }
    }

    MvChannelDecoder decoder(guard.IsConsole() ? MvOutputPath::Console : MvOutputPath::Redirected);
    MvLauncherRelay relay(decoder, STDOUT_FILENO);
    const MvRelayEnd end = relay.Run(channel.Pipe(), channel.Event(), child.EndedDescriptor());

    std::optional<int> status;
    {
        HandledSignalsBlocked blocked;
        // The process id may be reused once reaped: the handler must not
        // signal it.
        g_launcher.child = 0;
        channel.Close();
        status = child.Status(end == MvRelayEnd::ChildEnded);
    }
    // A signal held back above has been handled now.
    if (const int signal = g_launcher.interrupted.load())
        return kLauncherInterruptedBase + signal;
    return status ? *status : kLauncherReleased;
}

MV_NAMESPACE_END
