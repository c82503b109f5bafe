// Fatal signals of the studio: markers for the next start, the state dumps
// and the local crash report, then exit -2. The handler must not rely on
// the heap or on locks that the faulting code may hold: the markers and the
// report use only system calls and fixed buffers; the dumps go through the
// console and are best effort, bounded by a watchdog.

#include "app/MvStudioApp.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/MvCrashMarkers.h"
#include "app/MvCrashReportLocal.h"
#include "app/MvStudioSettingsFile.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonSignal.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Seconds the dumps and the report may take before the process ends anyway
// (a lock held by the faulting code must not hang the program for good). A
// large session's dumps on a busy machine took longer than 30.
constexpr unsigned kWatchdogSeconds = 60;
constexpr size_t kPathLength = MvCrashReportLocal::kMaxPath;

// Fixed when the handler is installed: the handler itself builds no text.
struct CrashPaths
{
    char settingsFolder[kPathLength];
    char logsFolder[kPathLength];
    char launchTime[64];
    char crashLog[kPathLength];
    char settingsFile[kPathLength];
    char contactFile[kPathLength];
    char zip[kPathLength];
    char pendingZip[kPathLength];
    char program[kPathLength];
};
CrashPaths g_paths;
MvCrashReportLocal g_report;
char g_testFault[16];
volatile sig_atomic_t g_inHandler = 0;
alignas(16) unsigned char g_alternateStack[64 * 1024];

void CopyPath(char* out, const std::string& text)
{
    const size_t length = text.size() < kPathLength - 1 ? text.size() : kPathLength - 1;
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

void WriteText(int fd, const char* text)
{
    size_t length = std::strlen(text);
    while (length > 0)
    {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void WriteNumber(int fd, uint64_t value, unsigned base)
{
    char digits[24];
    size_t count = 0;
    do
    {
        digits[count++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0);
    char text[26];
    size_t length = 0;
    if (base == 16)
    {
        text[length++] = '0';
        text[length++] = 'x';
    }
    while (count > 0)
        text[length++] = digits[--count];
    text[length] = '\0';
    WriteText(fd, text);
}

const char* SignalName(int signal)
{
    switch (signal)
    {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// The fault's context as a log of the run, so it joins the report. Made
// new and never through a link, as the run's other logs: its name in the
// Logs folder is known beforehand, and a link planted there would have the
// fault overwrite the file it points to (then the fault goes unlogged).
void WriteCrashLog(int signal, const siginfo_t* info)
{
    const int fd = ::open(g_paths.crashLog, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    WriteText(fd, "Fatal error: ");
    WriteText(fd, SignalName(signal));
    WriteText(fd, " (signal ");
    WriteNumber(fd, static_cast<uint64_t>(signal), 10);
    if (info)
    {
        WriteText(fd, ", code ");
        if (info->si_code < 0)
            WriteText(fd, "-");
        WriteNumber(fd, static_cast<uint64_t>(info->si_code < 0 ? -static_cast<int64_t>(info->si_code) : info->si_code), 10);
        // Only a fault the processor raised has an address; for a raised
        // signal (code 0 or below) the field holds the sender's process id.
        const bool hasAddress = info->si_code > 0 &&
                                (signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE);
        if (hasAddress)
        {
            WriteText(fd, ", address ");
            WriteNumber(fd, reinterpret_cast<uintptr_t>(info->si_addr), 16);
        }
    }
    WriteText(fd, ")\nBacktrace:\n");
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

[[noreturn]] void Fault()
{
    volatile uintptr_t address = 0;
    *reinterpret_cast<volatile int*>(address) = 1;
    ::_exit(kMvExitFatal & 0xFF);  // not reached
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    // A fault inside the handler: end at once, leaving no half report.
    if (g_inHandler)
    {
        MvCrashReportLocal::DiscardUnfinishedPart();
        ::_exit(kMvExitFatal & 0xFF);
    }
    g_inHandler = 1;
    MvStudioApp::OnFatalException(signal, info);
}

void OnWatchdog(int)
{
    MvCrashReportLocal::DiscardUnfinishedPart();
    ::_exit(kMvExitFatal & 0xFF);
}

// A fault on another thread while the main thread returns from main: the
// normal exit would end the process with the program's status (0) in the
// middle of the report, leaving a cut-off zip. The handler ends the process
// itself (its watchdog included), so the exit waits for it.
void WaitForFaultHandler()
{
    while (g_inHandler)
        ::pause();
}

}  // namespace

void MvStudioApp::InstallFatalErrorHandler()
{
    CopyPath(g_paths.settingsFolder, GetSettingsDirectory());
    CopyPath(g_paths.logsFolder, GetLogsDirectory());
    CopyPath(g_paths.launchTime, GetLaunchTime());
    CopyPath(g_paths.crashLog, GetLogsDirectory() + GetSessionFileName("crash-log.txt"));
    CopyPath(g_paths.settingsFile, GetSettingsDirectory() + kMvSettingsFileName);
    CopyPath(g_paths.contactFile, GetSettingsDirectory() + "contact-info.txt");
    CopyPath(g_paths.zip, GetCrashReportsDirectory() + GetSessionFileName(MvGetCrashReportName() + ".zip"));
    CopyPath(g_paths.pendingZip, std::string(g_paths.zip) + ".pending");
    const ssize_t length = ::readlink("/proc/self/exe", g_paths.program, sizeof g_paths.program - 1);
    g_paths.program[length > 0 ? length : 0] = '\0';
    const char* fault = std::getenv(kMvTestFaultVariable);
    std::strncpy(g_testFault, fault ? fault : "", sizeof g_testFault - 1);
    // The first backtrace loads its unwinder; later ones, in the handler,
    // then need no allocation.
    void* frame[1];
    ::backtrace(frame, 1);

    // A stack overflow leaves no stack for the handler.
    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_sigaction = OnFatalSignal;
    // SA_NODEFER: a second fault in the handler reaches it again and ends
    // the process instead of being held back.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
    struct sigaction watchdog{};
    watchdog.sa_handler = OnWatchdog;
    sigemptyset(&watchdog.sa_mask);
    ::sigaction(SIGALRM, &watchdog, nullptr);
    static bool exitWaits = false;
    if (!exitWaits)
        exitWaits = std::atexit(WaitForFaultHandler) == 0;
}

void MvStudioApp::RaiseTestFault(const char* where)
{
    if (g_testFault[0] == '\0')
        return;
    const bool atScript = std::strcmp(g_testFault, "handler") == 0 || std::strcmp(g_testFault, "windowed") == 0;
    if (std::strcmp(g_testFault, where) == 0 || (atScript && std::strcmp(where, "script") == 0))
        Fault();
    if (std::strcmp(where, "script") != 0)
        return;
    if (std::strcmp(g_testFault, "SIGABRT") == 0)
        std::abort();
    for (int signal : kFatalSignals)
        if (std::strcmp(g_testFault, SignalName(signal)) == 0)
            ::raise(signal);
}

void MvStudioApp::OnFatalException(int signal, const siginfo_t* info)
{
    ::alarm(kWatchdogSeconds);
    MvWriteCrashMarkers(g_paths.settingsFolder);
    if (std::strcmp(g_testFault, "handler") == 0)
        Fault();
    WriteCrashLog(signal, info);
    // Best effort from here: these take the console's and Python's paths.
    MvPythonSignalManager::BlockAll();
    if (MvConsole* console = MvConsole::Instance())
        console->SetMuted(true);
    if (GetResourceManager())
    {
        MvVM::DumpState();
        MvPython::DumpState();
        MvClass::DumpClassTable();
        MvName::DumpStats();
        MvName::DumpNameTable();
        MvMemoryManager::DumpStats();
        MvMemoryManager::DumpPoolStats();
        MvMemoryManager::DumpAllocs();
        GetResourceManager()->PrintStats();
    }
    GenerateLocalCrashReport(!IsCommandLineMode() || std::strcmp(g_testFault, "windowed") == 0);
    ::_exit(kMvExitFatal & 0xFF);
}

bool MvStudioApp::GenerateLocalCrashReport(bool showPreview)
{
    MvCrashReportLocal& report = g_report;
    report.Reset();
    if (::access(g_paths.contactFile, F_OK) == 0)
        report.AddFile(g_paths.contactFile, "User Provided Contact Information");
    if (::access(g_paths.settingsFile, F_OK) == 0)
        report.AddFile(g_paths.settingsFile, "Configuration File");
    report.AddFilesWithPrefix(g_paths.logsFolder, g_paths.launchTime);
    if (!showPreview)
        return report.Process(g_paths.zip);
    // No window inside a signal handler: the reporter process asks the user
    // and keeps or discards the waiting zip.
    if (!report.Process(g_paths.pendingZip))
        return false;
    // The reporter is a process of its own, no child of this one: the
    // crashed studio ends with its fatal status at once, and an unattended
    // run is not held by a window nobody answers. The reporter keeps the
    // report when it cannot ask.
    char switchText[32];
    std::strncpy(switchText, kMvCrashReporterSwitch, sizeof switchText - 1);
    switchText[sizeof switchText - 1] = '\0';
    char* argv[] = {g_paths.program, switchText, g_paths.pendingZip, g_paths.zip, g_paths.settingsFolder, nullptr};
    const pid_t child = g_paths.program[0] ? ::fork() : -1;
    if (child == 0)
    {
        ::setsid();
        if (::fork() == 0)
        {
            ::execve(g_paths.program, argv, environ);
            ::rename(g_paths.pendingZip, g_paths.zip);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        ::rename(g_paths.pendingZip, g_paths.zip);
    return true;
}

MV_NAMESPACE_END
