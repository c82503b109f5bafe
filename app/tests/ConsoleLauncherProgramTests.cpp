// The console launcher and the command engine end to end: scripts run
// through movara-studio-console in a fresh HOME, checked for the console
// lines, the files the run leaves and the exit status.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/MvProductInfo.h"
#include "app/tests/MvProgramRun.h"
#include "app/tests/MvTempFolder.h"
#include "runtime/core/MvVersion.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ProgramRun;
using MvTesting::RunResult;
namespace fs = std::filesystem;

namespace {

// Counts occurrences that don't overlap, as the search resumes behind each match: "aa" is found
// once in "aaa". The part must not be empty, since its length is what moves the search forward.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Adds to the blocking Run a launcher that stays alive while the test watches its output and
// temporary folder, which the signal test needs.
class ConsoleProgram : public ProgramRun
{
protected:
    // The launcher started without waiting, its output on a file and its
    // temporary folder its own.
    pid_t Start(const std::string& script)
    {
        // The folder must exist before TemporaryNames lists it, because directory_iterator throws
        // on a missing one. Repeated starts in one test find it already there, which is no error.
        fs::create_directories(Temporary());
        const std::string path = Program() + "movara-studio-console";
        // This is the child's whole environment; nothing is inherited from the test process, so a
        // variable the launcher needs has to be listed here.
        std::vector<std::string> env{"HOME=" + Home(), "PATH=/usr/bin:/bin", "TMPDIR=" + Temporary(),
                                     "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
        // The pointers refer into the strings of env, so env must not grow or change between this
        // loop and the spawn. The same holds for argvText and argv below.
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        // posix_spawn takes no count; the null entry ends the list.
        envp.push_back(nullptr);
        std::vector<std::string> argvText{path, script};
        std::vector<char*> argv;
        for (std::string& arg : argvText)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The file actions run in the child in the order they were added. O_TRUNC drops the
        // previous start's output, so WaitForOutput can't be satisfied by a line from an earlier
        // round.
        posix_spawn_file_actions_addopen(&actions, 1, OutputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Has to follow the open of descriptor 1: standard error then shares its file and offset,
        // and neither stream overwrites the other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = -1;
        // posix_spawn returns an error number and leaves pid unspecified on failure, hence the
        // reset to -1 for the caller to test.
        if (::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Polls for about 30 seconds (600 times 50 ms) and rereads the whole file each time, so a text
    // written in pieces is still found.
    bool WaitForOutput(const std::string& text) const
    {
        for (int attempt = 0; attempt < 600; ++attempt)
        {
            if (MvTempFolder::Read(OutputPath()).find(text) != std::string::npos)
                return true;
            ::usleep(50000);
        }
        return false;
    }

    // Lists bare names of the direct entries, in no particular order.
    std::vector<std::string> TemporaryNames() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Temporary()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string Temporary() const { return folder.Path() + "tmp/"; }
    // Lies beside the temporary folder, not in it, so that TemporaryNames doesn't count it.
    std::string OutputPath() const { return folder.Path() + "launcher-output.txt"; }
};

TEST_F(ConsoleProgram, UnknownArgumentsAndLeftOverWordsAreNamedAndTheLineStillRuns)
{
    const std::string script = Script("warn.mvl", "print -message \"first\" -colour \"red\";\n"
                                                  "print -message \"second\" print -message \"third\"\n"
                                                  "print -message \"clean\";\n");
    const RunResult run = Run({script});
    EXPECT_EQ(run.status, 0) << run.output;
    // Warning and printed text are matched as one string, which also checks that the warning comes
    // directly before the command's own output.
    const std::string unknown =
        "Unknown argument \"-colour\" of print ignored (help print lists its arguments).\nfirst\n";
    const std::string leftOver =
        "Words left over on the line of print ignored (a missing ';'?): \"print\" \"-message\" \"third\"\nsecond\n";
    EXPECT_NE(run.output.find(unknown), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(leftOver), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("clean\n"), std::string::npos) << run.output;
    // The warning itself holds the word as "third" with a closing quote before the line end, so
    // only a print that ran could match here.
    EXPECT_EQ(run.output.find("third\n"), std::string::npos) << "the joined command does not run";
    // One for each faulty line; the clean third line adds none.
    EXPECT_EQ(Count(run.output, "ignored"), 2u) << run.output;
    const std::string log = StudioLog();
    EXPECT_NE(log.find("Warning: Unknown argument \"-colour\" of print ignored"), std::string::npos);
    EXPECT_NE(log.find("Warning: Words left over on the line of print ignored"), std::string::npos);
}

TEST_F(ConsoleProgram, ControlBytesOfAnActorNameReachTheOutputAsVisibleEscapes)
{
    // A name that would clear the terminal, recolour it and ring its bell
    // (a script line cannot hold the ';' of a title sequence).
    const std::string name = "Evil\x1b[2J\x1b[H\x1b[31m\x07";
    const std::string script =
        Script("evil.mvl", "set -name g_unattended -value 1;\nnewactor -name \"" + name + "\";\n"
                           "saveactor -file \"" + folder.Path() + "evil.movara\";\nprint -message \"" + name + "\";\n");
    const RunResult run = Run({script});
    EXPECT_EQ(run.status, 0) << run.output;
    // The doubled backslashes make this plain text: the single byte 0x1b is expected as the four
    // characters \x1b.
    const std::string shown = "Evil\\x1b[2J\\x1b[H\\x1b[31m\\x07";
    EXPECT_NE(run.output.find("newactor -name \"" + shown + "\";\n"), std::string::npos) << run.output;
    // The line breaks on both sides pin the line printed by print itself, as in the echoed
    // commands the name stands between quotes.
    EXPECT_NE(run.output.find("\n" + shown + "\n"), std::string::npos) << run.output;
    for (unsigned char byte = 0; byte < 0x20; ++byte)
    {
        if (byte == '\t' || byte == '\n')
            continue;
        EXPECT_EQ(run.output.find(static_cast<char>(byte)), std::string::npos) << "byte " << int(byte);
    }
    EXPECT_TRUE(fs::exists(folder.Path() + "evil.movara"));
    // The studio log shows them as the terminal does: a cat of it replays none.
    const std::string log = StudioLog();
    EXPECT_NE(log.find("newactor -name \"" + shown + "\";"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
    EXPECT_EQ(log.find('\x07'), std::string::npos);
}

TEST_F(ConsoleProgram, HelpAndVersionAnswerWithoutStartingTheStudio)
{
    const std::string version = MvGetProductName() + "\n" + MvGetCopyrightText() + "\n" + MvGetTrademarkText() +
                                "\nUsing Movara SDK version " + MvSDKGetVersionString().GetData() +
                                "\nLicensee version: " + MvSDKGetLicenseeVersionString().GetData() + "\n";
    const RunResult shown = Run({"--version"});
    EXPECT_EQ(shown.status, 0);
    // Compared whole, so a single extra line, such as a startup message, fails the test.
    EXPECT_EQ(shown.output, version);
    for (const char* option : {"-h", "--help"})
    {
        const RunResult help = Run({option});
        EXPECT_EQ(help.status, 0) << option;
        // rfind with position 0 can match only at the start, which makes this a "begins with"
        // check.
        EXPECT_EQ(help.output.rfind("Usage: movara-studio-console [options] [file]\n", 0), 0u) << help.output;
        EXPECT_NE(help.output.find("(.mvl)"), std::string::npos) << option;
        EXPECT_NE(help.output.find("(.py)"), std::string::npos) << option;
    }
    EXPECT_FALSE(fs::exists(User())) << "the studio never ran";
}

TEST_F(ConsoleProgram, ASignalReachesTheStudioWhichCleansUpAndTheLauncherReportsIt)
{
    // The printed word tells the test that the script is running; the sleep outlasts the 30
    // seconds of WaitForOutput, so the signal arrives in mid-script.
    const std::string script = Script("wait.py", "import time\nprint('waiting')\ntime.sleep(60)\n");
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
    {
        const pid_t launcher = Start(script);
        // Must stop the test on failure: kill with a pid of -1 would signal every process the user
        // may reach.
        ASSERT_GT(launcher, 0);
        ASSERT_TRUE(WaitForOutput("waiting\n")) << MvTempFolder::Read(OutputPath());
        // The studio's speech-model folder is there while it runs.
        const std::vector<std::string> during = TemporaryNames();
        // Guards the index below and, from the second round on, shows that the earlier round left
        // nothing behind.
        ASSERT_EQ(during.size(), 1u);
        EXPECT_EQ(during[0].rfind("movara-analysis-", 0), 0u) << during[0];
        ::kill(launcher, sig);
        int wait = 0;
        ASSERT_EQ(::waitpid(launcher, &wait, 0), launcher);
        // The launcher has to exit by itself; being killed by the signal would make WIFEXITED
        // false.
        ASSERT_TRUE(WIFEXITED(wait)) << sig;
        // The shell convention for a death by signal: SIGTERM is 15, giving 143, SIGHUP gives 129
        // and SIGINT 130.
        EXPECT_EQ(WEXITSTATUS(wait), 128 + sig) << sig;
        // Looked at once, without polling, so the cleanup must be finished before the launcher
        // exits.
        EXPECT_TRUE(TemporaryNames().empty()) << "the studio could clean up after signal " << sig;
    }
}

}  // namespace
