// The test helpers that start programs: a program past its limit is
// stopped with its stacks printed, and a reaped one is never killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/testing/MvStderrCapture.h"
#include "ui/program/testing/MvProgramProcess.h"

namespace MvTesting {
namespace {

TEST(ProgramProcess, AProgramPastItsLimitIsStoppedWithItsStacksPrinted)
{
    const pid_t sleeper = MvSpawnProgram({"sleep", "600"}, {"PATH=/usr/bin:/bin"});
    ASSERT_GT(sleeper, 0);
    int status = 0;
    const std::string printed = MvStderrDuring([&] { status = MvWaitForProgram(sleeper, 1); });
    EXPECT_EQ(status, -2);
    EXPECT_NE(printed.find("still running after 1 s: the stacks of process " + std::to_string(sleeper)),
              std::string::npos)
        << printed;
    if (std::system("command -v gdb >/dev/null 2>&1") == 0)
    {
        EXPECT_NE(printed.find("#0 "), std::string::npos) << printed;
    }
    EXPECT_EQ(::kill(sleeper, 0), -1) << "the program was reaped";
}

TEST(ProgramProcess, ALimitOfNothingOnlyAsksAndKillsNoProcessThatHasEnded)
{
    const pid_t quick = MvSpawnProgram({"true"}, {"PATH=/usr/bin:/bin"});
    ASSERT_GT(quick, 0);
    EXPECT_EQ(MvWaitForProgram(quick, 600), 0);
    // Reaped already: the call answers at once and prints nothing.
    const std::string printed = MvStderrDuring([&] { EXPECT_EQ(MvWaitForProgram(quick, 0), -1); });
    EXPECT_EQ(printed, "");
}

}  // namespace
}  // namespace MvTesting
