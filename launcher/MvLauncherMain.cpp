#include "launcher/MvLauncherMain.h"

#include <atomic>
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
#include "launcher/MvLauncherRelay.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr size_t kNameSize = 64;

// What the control handler needs, written by the main thread while the
// handled signals are blocked and read only by the handler.
struct LauncherProcessState
{
    std::atomic<pid_t> child{0};
    std::atomic<bool> console{false};
    std::atomic<bool> channelMade{false};
    int folder = -1;
    char pipeName[kNameSize] = {};
    char eventName[kNameSize] = {};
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

void CopyName(char (&target)[kNameSize], const std::string& name)
{
    std::snprintf(target, kNameSize, "%s", name.c_str());
}

void ReportError(const char* message, const std::string& reason)
{
    std::fprintf(stderr, "%s\n", message);
    if (!reason.empty())
        std::fprintf(stderr, "%s\n", reason.c_str());
    std::fflush(stderr);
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

void LauncherCtrlHandler(int)
{
    const pid_t child = g_launcher.child.load();
    if (child > 0)
        ::kill(child, SIGKILL);
    MvConsoleStateGuard::Restore(STDOUT_FILENO, g_launcher.console.load());
    if (g_launcher.channelMade.load())
    {
        ::unlinkat(g_launcher.folder, g_launcher.pipeName, 0);
        ::unlinkat(g_launcher.folder, g_launcher.eventName, 0);
    }
    ::_exit(kLauncherInterrupted);
}

int LauncherMain(int argc, char* argv[], const std::string& studio)
{
    MvConsoleStateGuard guard(STDOUT_FILENO);
    MvLauncherFolder folder;
    MvLauncherChild child;
    MvLauncherChannel channel;
    {
        // Until the process state is complete, a Ctrl+C waits; a child that
        // is waiting to run then dies with the launcher's kill.
        HandledSignalsBlocked blocked;
        g_launcher.console = guard.IsConsole();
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
        g_launcher.folder = folder.Descriptor();
        CopyName(g_launcher.pipeName, MvLauncherChannel::PipeName(child.Pid()));
        CopyName(g_launcher.eventName, MvLauncherChannel::EventName(child.Pid()));
        g_launcher.channelMade = true;
        if (!child.Start())
        {
            g_launcher.child = 0;
            channel.Close();
            g_launcher.channelMade = false;
            ReportError(kCouldNotCreateProcess, child.Error());
            return kLauncherFailed;
        }
    }

    MvChannelDecoder decoder(guard.IsConsole() ? MvOutputPath::Console : MvOutputPath::Redirected);
    MvLauncherRelay relay(decoder, STDOUT_FILENO);
    const MvRelayEnd end = relay.Run(channel.Pipe(), channel.Event(), child.EndedDescriptor());

    HandledSignalsBlocked blocked;
    // The process id may be reused once reaped: the handler must not kill it.
    g_launcher.child = 0;
    channel.Close();
    g_launcher.channelMade = false;
    const std::optional<int> status = child.Status(end == MvRelayEnd::ChildEnded);
    return status ? *status : kLauncherReleased;
}

MV_NAMESPACE_END
