#include "app/MvTerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include "app/MvLaunchTime.h"
#include "app/MvMessageBox.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStartupNotices.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "runtime/actor/MvActor.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A terminal's Ctrl+C, hang-up or a kill to the process group reaches the
// studio twice, once from the terminal and once relayed by the launcher;
// a kill may be sent twice. A repeat this soon after the first signal
// leaves the first one's serving to finish; a later one ends the process.
constexpr int64_t kRepeatSeconds = 5;

volatile sig_atomic_t g_noted = 0;
volatile sig_atomic_t g_served = 0;
// When the first signal came: monotonic seconds (plus one, so that 0 is
// none), for a repeat, and the wall clock's nanoseconds, for the copy's
// name. The two copies of one Ctrl+C may be handled on two threads at once:
// the first is the one that takes the time.
std::atomic<int64_t> g_notedAt{0};
std::atomic<int64_t> g_notedWall{0};
static_assert(std::atomic<int64_t>::is_always_lock_free, "read and written by a signal handler");
// Read end, write end.
int g_pipe[2] = {-1, -1};
// The same for the watcher, which sees that the signal is served soon
// whatever runs.
int g_watchPipe[2] = {-1, -1};
// A script that caught its KeyboardInterrupt and runs on is served this
// long after the signal, at its next line.
constexpr auto kServeWithin = std::chrono::seconds(1);

void EndBySignal(int signal)
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(signal);
}

// Only notes the signal: saving needs the loop's thread and state.
void OnTerminationSignal(int signal)
{
    if (!g_served)
    {
        EndBySignal(signal);
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    int64_t first = 0;
    if (!g_notedAt.compare_exchange_strong(first, static_cast<int64_t>(now.tv_sec) + 1))
    {
        if (now.tv_sec + 1 - first < kRepeatSeconds)
            return;
        EndBySignal(signal);
        return;
    }
    timespec wall{};
    ::clock_gettime(CLOCK_REALTIME, &wall);
    g_notedWall = static_cast<int64_t>(wall.tv_sec) * 1000000000 + wall.tv_nsec;
    g_noted = signal;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    [[maybe_unused]] const ssize_t watched = ::write(g_watchPipe[1], &byte, 1);
    // A running script stops at its next line instead of running on (a
    // sleep of a minute would hold the signal for a minute); its command
    // then ends and the loop serves the signal.
    MvPython::InterruptScript();
    errno = saved;
}

int ServeFromScript(void*)
{
    MvServeTerminationSignal();
    return 0;
}

void WatchServing()
{
    for (;;)
    {
        char byte = 0;
        const ssize_t got = ::read(g_watchPipe[0], &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        std::this_thread::sleep_for(kServeWithin);
        MvPython::CallFromScript(ServeFromScript, nullptr);
    }
}

// The watcher never takes a signal itself: the thread it would interrupt
// is the one running the script.
void StartWatcher()
{
    if (::pipe2(g_watchPipe, O_CLOEXEC) != 0)
    {
        g_watchPipe[0] = g_watchPipe[1] = -1;
        return;
    }
    ::fcntl(g_watchPipe[1], F_SETFL, O_NONBLOCK);
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread(WatchServing).detach();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

const char* SignalName(int signal)
{
    switch (signal)
    {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
    }
}

// Letters, digits, '-' and '_' of the actor's name; others become '_'.
std::string FileNamePart(const char* name)
{
    std::string part;
    for (const char* c = name; c && *c; ++c)
    {
        const unsigned char u = static_cast<unsigned char>(*c);
        const bool kept = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                          u == '_';
        part += kept ? *c : '_';
    }
    return part.empty() ? std::string("actor") : part;
}

void WriteRecoveryCopy(MvStudioSession& session, int signal)
{
    const std::string folder = MvRecoveryDirectory();
    ::mkdir(folder.c_str(), 0700);
    // Named by the signal's time, as the user remembers it, not the start's.
    const std::chrono::system_clock::time_point when{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(g_notedWall.load()))};
    const std::string path = folder + MvMakeLaunchTime(when).stamp + "-" +
                             FileNamePart(session.GetActor()->GetNameAsCstr()) + ".movara";
    if (!session.SaveRecoveryCopy(MvString(path.c_str())))
    {
        MvConsoleError("%s ended the studio: the unsaved changes of the actor could not be kept in %s.",
                       SignalName(signal), path.c_str());
        return;
    }
    std::ofstream marker(MvStudioApp::GetSettingsDirectory() + kMvRecoveredWorkMarker, std::ios::app);
    marker << path << '\n';
    MvConsoleWarn("%s ended the studio: the unsaved changes of the actor were kept in %s.", SignalName(signal),
                  path.c_str());
}

}  // namespace

void MvInstallTerminationSignals()
{
    // Non-blocking: the handler never waits on it; not inherited by the
    // programs the studio starts.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        g_pipe[0] = g_pipe[1] = -1;
    if (g_watchPipe[0] < 0)
        StartWatcher();
    struct sigaction action{};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kTerminationSignals)
        ::sigaction(signal, &action, nullptr);
}

void MvSetTerminationSignalsServed(bool served)
{
    g_served = served ? 1 : 0;
    // A signal noted while it was served ends the process now.
    if (!served && g_noted)
        EndBySignal(g_noted);
}

void MvServeTerminationSignal()
{
    const int signal = g_noted;
    // Once: a script the copy's save lets run must not serve it again.
    static bool serving = false;
    if (!signal || serving)
        return;
    serving = true;
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (session && session->GetActor() && session->IsModified())
        WriteRecoveryCopy(*session, signal);
    EndBySignal(signal);
}

int MvTerminationSignalPipe()
{
    return g_pipe[0];
}

bool MvTerminationSignalNoted()
{
    return g_noted != 0;
}

class MvTerminationSignalWatch::Handler : public wxEventLoopSourceHandler
{
public:
    void OnReadWaiting() override
    {
        char bytes[16];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0)
        {
        }
        // A batch analysis yields between files; it stops at the signal
        // and says how far it came, and the end of its command serves it.
        if (MvStudioApp::IsNonInteractive())
            return;
        MvServeTerminationSignal();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

MvTerminationSignalWatch::MvTerminationSignalWatch() : m_handler(std::make_unique<Handler>())
{
    if (g_pipe[0] >= 0)
        m_source = wxEventLoopBase::AddSourceForFD(g_pipe[0], m_handler.get(), wxEVENT_SOURCE_INPUT);
}

MvTerminationSignalWatch::~MvTerminationSignalWatch()
{
    delete m_source;
}

std::string MvRecoveryDirectory()
{
    return MvStudioApp::GetUserDirectory() + "Recovery/";
}

std::vector<std::string> MvReportRecoveredWork()
{
    std::vector<std::string> files;
    const std::string markerPath = MvStudioApp::GetSettingsDirectory() + kMvRecoveredWorkMarker;
    std::ifstream marker(markerPath);
    if (!marker)
        return files;
    for (std::string line; std::getline(marker, line);)
        if (!line.empty())
        {
            MvConsoleWarn("Unsaved changes from a run that a signal ended were kept in %s.", line.c_str());
            files.push_back(line);
        }
    marker.close();
    std::remove(markerPath.c_str());
    return files;
}

void MvOfferRecoveredWork(const std::vector<std::string>& files)
{
    // The newest first; one actor is open at a time.
    for (auto file = files.rbegin(); file != files.rend(); ++file)
    {
        struct stat status{};
        if (::stat(file->c_str(), &status) != 0)
            continue;
        if (MvMessageBox(MvRecoveredWorkNoticeText(*file), kMvRecoveredWorkCaption,
                         MBS_YesNo | MBS_IconQuestion) != MBR_Yes)
            continue;
        const std::string line = MvBuildFileCommandLine("loadactor", *file);
        if (!line.empty())
            MvVM::ExecuteCommand(MvString(line.c_str()));
        return;
    }
}

MV_NAMESPACE_END
