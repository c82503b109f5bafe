// The signal handler in a child process: served, it only notes the signal
// and writes one byte to the pipe a loop watches (the process lives on);
// unserved, the signal ends the process at once.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/MvTerminationSignals.h"

namespace {

using namespace KelbruEnt::Mien;

bool PipeReadable()
{
    pollfd watched{MvTerminationSignalPipe(), POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

// What the child found: 0 the byte alone came after the signal, 1 the pipe
// held something before it, 2 no byte came, 3 more than one.
int NoteInChild(int signal, bool served)
{
    MvInstallTerminationSignals();
    MvSetTerminationSignalsServed(served);
    if (MvTerminationSignalPipe() < 0 || PipeReadable())
        return 1;
    ::raise(signal);
    char bytes[4];
    const ssize_t count = ::read(MvTerminationSignalPipe(), bytes, sizeof bytes);
    return count <= 0 ? 2 : count == 1 ? 0 : 3;
}

TEST(TerminationSignals, AServedSignalWritesOneByteToThePipeAnUnservedOneEndsTheProcess)
{
    struct Case
    {
        int signal;
        bool served;
    };
    const Case cases[] = {
        {SIGTERM, true}, {SIGINT, true}, {SIGHUP, true}, {SIGTERM, false}, {SIGHUP, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("signal " + std::to_string(c.signal) + (c.served ? " served" : " unserved"));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(NoteInChild(c.signal, c.served));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.served)
        {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        else
        {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), c.signal);
        }
    }
}

}  // namespace
