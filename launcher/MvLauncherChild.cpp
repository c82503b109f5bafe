/*
 * Forks a child that waits on one pipe until it is told to exec, and reports over a second pipe
 * when the exec fails. Create makes both pipes, forks and opens a process descriptor; Start sends
 * the go byte and then reads the failure pipe. Status is where the child is reaped: it clears the
 * process id, so later calls neither signal nor wait for an id that may have been reused. Create
 * has to come before Start, Terminate or a meaningful Status.
 */
#include "launcher/MvLauncherChild.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace {

// The signals the launcher handles or ignores; the program must see them
// as a program started from the shell does.
constexpr int kResetSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void RunChild(int go, int failure, const char* program, char* const argv[])
{
    for (int sig : kResetSignals)
        ::signal(sig, SIG_DFL);
    // LauncherRun forks with its handled signals blocked, and a signal mask survives exec, so the
    // program would never be interrupted without this. The dispositions are reset first: a signal
    // that is pending at the unblocking must not run the launcher's handler in the child.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    char byte = 0;
    ssize_t got;
    do
        got = ::read(go, &byte, 1);
    while (got < 0 && errno == EINTR);
    if (got != 1)
        ::_exit(127);  // the launcher gave up on this child
    ::execv(program, argv);
    const int error = errno;
    ssize_t written;
    do
        written = ::write(failure, &error, sizeof error);
    while (written < 0 && errno == EINTR);
    ::_exit(127);
}

// Stores -1 so that a later call, such as Release after Start, cannot close a number that now
// belongs to another file.
void CloseDescriptor(int& descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

}  // namespace

MvLauncherChild::~MvLauncherChild()
{
    // A started child is left alone, since a windowed program goes on after the launcher has
    // returned.
    if (m_pid > 0 && !m_started)
        Terminate();
    Release();
}

void MvLauncherChild::Release()
{
    CloseDescriptor(m_go);
    CloseDescriptor(m_execFailure);
    CloseDescriptor(m_ended);
}

bool MvLauncherChild::Create(const std::string& program, const std::vector<std::string>& arguments)
{
    m_program = program;
    m_error.clear();

    // Built before the fork because RunChild must not allocate. The pointers refer into m_program
    // and copies, so neither may change until the fork is done.
    std::vector<char*> argv;
    argv.push_back(m_program.data());
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int go[2];
    int failure[2];
    if (::pipe2(go, O_CLOEXEC) != 0)
    {
        m_error = std::strerror(errno);
        return false;
    }
    if (::pipe2(failure, O_CLOEXEC) != 0)
    {
        m_error = std::strerror(errno);
        ::close(go[0]);
        ::close(go[1]);
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0)
        RunChild(go[0], failure[1], m_program.c_str(), argv.data());
    ::close(go[0]);
    ::close(failure[1]);
    if (pid < 0)
    {
        m_error = std::strerror(errno);
        ::close(go[1]);
        ::close(failure[0]);
        return false;
    }
    m_pid = pid;
    m_started = false;
    m_go = go[1];
    m_execFailure = failure[0];
    m_ended = ::pidfd_open(pid, 0);
    if (m_ended < 0)
    {
        // The text is made before Terminate, whose own system calls may overwrite errno.
        m_error = std::string("cannot watch the process: ") + std::strerror(errno);
        Terminate();
        return false;
    }
    return true;
}

bool MvLauncherChild::Start()
{
    const char go = 1;
    ssize_t written;
    do
        written = ::write(m_go, &go, 1);
    while (written < 0 && errno == EINTR);
    CloseDescriptor(m_go);

    // The failure pipe closes at a successful exec (close-on-exec) or
    // carries the error number.
    int error = 0;
    ssize_t got;
    do
        got = ::read(m_execFailure, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    CloseDescriptor(m_execFailure);
    m_started = true;
    // An exec that fails with ENOENT, for example, sends a whole int, so got is sizeof error and
    // that number is reported. With no such number, ECHILD stands in for it.
    if (written == 1 && got == 0)
        return true;
    m_error = m_program + ": " + std::strerror(got == static_cast<ssize_t>(sizeof error) ? error : ECHILD);
    Status(true);
    return false;
}

void MvLauncherChild::Terminate()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    Status(true);
}

std::optional<int> MvLauncherChild::Status(bool wait)
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    pid_t reaped;
    do
        reaped = ::waitpid(m_pid, &status, wait ? 0 : WNOHANG);
    while (reaped < 0 && errno == EINTR);
    // Zero comes back only under WNOHANG and means still running, so the process id is kept for a
    // later call.
    if (reaped == 0)
        return std::nullopt;
    m_pid = -1;
    CloseDescriptor(m_ended);
    if (reaped < 0)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child killed by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

MV_NAMESPACE_END
