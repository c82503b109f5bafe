// A kill, Ctrl+C or a logout while the actor has unsaved changes: the
// changes are written to a recovery file in the user folder and the log
// says so; the process still ends by the signal, with the shell's status
// for it. The next start names the file. Without unsaved changes the end
// is as before.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/MvProgramRun.h"

namespace fs = std::filesystem;

namespace {

using MvTesting::ProgramRun;
using MvTesting::MvTempFolder;
using MvTesting::RunResult;

class TerminationSignals : public ProgramRun
{
protected:
    // Runs the studio on the script, sends the signal once the script has
    // written its ready file, and returns the status.
    int RunAndSignal(const std::string& script, int signal)
    {
        const std::string path = Program() + "movara-studio";
        const std::string output = folder.Path() + "signalled.txt";
        std::vector<std::string> env{"HOME=" + Home(), "PATH=/usr/bin:/bin", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> argvText{path, script};
        std::vector<char*> argv;
        for (std::string& arg : argvText)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        bool signalled = false;
        // Only a hang outlasts the limit.
        for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited)
        {
            if (!signalled && fs::exists(Ready()))
                signalled = ::kill(pid, signal) == 0;
            if (waited == kRunLimitSeconds * 10)
            {
                MvTesting::MvPrintStacksAndKill(pid, path + " still running");
                ::waitpid(pid, &status, 0);
                break;
            }
            ::usleep(100 * 1000);
        }
        EXPECT_TRUE(signalled) << MvTempFolder::Read(output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Ready() const { return folder.Path() + "ready"; }
    std::vector<std::string> RecoveryFiles() const
    {
        std::vector<std::string> files;
        if (fs::is_directory(User() + "Recovery"))
            for (const fs::directory_entry& entry : fs::directory_iterator(User() + "Recovery"))
                files.push_back(entry.path().string());
        return files;
    }
};

TEST_F(TerminationSignals, UnsavedChangesAreKeptInARecoveryFileAndTheNextStartNamesIt)
{
    struct Case
    {
        int signal;
        bool unsaved;
        int status;
    };
    const Case cases[] = {
        {SIGTERM, true, 143}, {SIGINT, true, 130}, {SIGHUP, true, 129}, {SIGTERM, false, 143}, {SIGINT, false, 130},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("signal " + std::to_string(c.signal) + (c.unsaved ? " with" : " without") + " unsaved changes");
        fs::remove_all(User() + "Recovery");
        fs::remove_all(Logs());
        fs::remove(Ready());
        const std::string actor = folder.Path() + "own.movara";
        const std::string script =
            Script("wait.py", std::string("import MvStudio, time\n"
                                          "MvStudio.issueCommand('newactor -name \"Sig\"')\n"
                                          "MvStudio.issueCommand('saveactor -file \"") +
                                  actor + "\"')\n"
                                  "import shutil\n"
                                  "shutil.copy('" + actor + "', '" + actor + ".copy')\n" +
                                  (c.unsaved ? "MvStudio.issueCommand('animgroup -create -group \"Unsaved\"')\n" : "") +
                                  "open('" + Ready() + "', 'w').write('1')\n"
                                  "while True:\n"
                                  "    MvStudio.issueCommand('print -message \"waiting\"')\n"
                                  "    time.sleep(0.05)\n");
        EXPECT_EQ(RunAndSignal(script, c.signal), c.status);
        const std::vector<std::string> files = RecoveryFiles();
        ASSERT_EQ(files.size(), c.unsaved ? 1u : 0u);
        EXPECT_EQ(MvTempFolder::Read(actor), MvTempFolder::Read(actor + ".copy")) << "the actor's own file stays";
        if (!c.unsaved)
            continue;
        EXPECT_NE(files[0], actor);
        EXPECT_NE(StudioLog().find("the unsaved changes of the actor were kept in " + files[0]), std::string::npos);
        const RunResult next = Run({Script("next.py", "import MvStudio\n"
                                                      "MvStudio.issueCommand('loadactor -file \"" +
                                                          files[0] +
                                                          "\"')\n"
                                                          "print('groups', [g[0] for g in MvStudio.getAnimationNames()])\n")});
        EXPECT_NE(next.output.find("'Unsaved'"), std::string::npos) << "the copy holds the changes\n" << next.output;
        EXPECT_NE(next.output.find("Unsaved changes from a run that a signal ended were kept in " + files[0]),
                  std::string::npos)
            << next.output;
        const RunResult again = Run({Script("next.mvl", "print -message \"next\";\n")});
        EXPECT_EQ(again.output.find("Unsaved changes from a run"), std::string::npos) << "named once";
    }
}

}  // namespace
