// A kill, Ctrl+C or a logout while the actor has unsaved changes: the
// changes are written to a recovery file in the user folder and the log
// says so; the process still ends by the signal, with the shell's status
// for it. The next start names the file. Without unsaved changes the end
// is as before.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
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
        bool signalled = false;
        const RunResult result = Run({script}, "movara-studio", std::string(), {}, [&](pid_t pid) {
            if (!signalled && fs::exists(Ready()))
                signalled = ::kill(pid, signal) == 0;
        });
        EXPECT_TRUE(signalled) << result.output;
        return result.status;
    }
    std::string Ready() const { return folder.Path() + "ready"; }
    // A script that makes an actor with an unsaved animation group, writes
    // the ready file (where the rest says @ready@, else first), then runs
    // the rest.
    std::string UnsavedWorkScript(const std::string& name, std::string rest)
    {
        const std::string ready = "open('" + Ready() + "', 'w').write('1')";
        const size_t at = rest.find("@ready@");
        if (at == std::string::npos)
            rest = ready + "\n" + rest;
        else
            rest.replace(at, 7, ready);
        return Script(name, "import MvStudio, time\n"
                            "MvStudio.issueCommand('newactor -name \"Sig\"')\n"
                            "MvStudio.issueCommand('animgroup -create -group \"Unsaved\"')\n" + rest);
    }
    // The groups of the recovery file, as the next run loads it.
    std::string GroupsOf(const std::string& file)
    {
        return Run({Script("next.py", "import MvStudio\n"
                                      "MvStudio.issueCommand('loadactor -file \"" + file + "\"')\n"
                                      "print('groups', [g[0] for g in MvStudio.getAnimationNames()])\n")})
            .output;
    }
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
                                  (c.unsaved ? "MvStudio.issueCommand('animgroup -create -group \"Unsaved\"')\n"
                                               "time.sleep(1.5)\n"
                                             : "") +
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
        // Named by the signal's time (a second and a half after the start),
        // not by the run's.
        const std::string launch = LogNames().at(0).substr(0, 17);
        const std::string copyTime = fs::path(files[0]).filename().string().substr(0, 17);
        EXPECT_GT(copyTime, launch) << files[0];
        // The next start offers to open it; without a window the offer is
        // logged and answered No.
        const RunResult next = Run({Script("next.py", "import MvStudio\n"
                                                      "print('opened at start', MvStudio.getActorName())\n"
                                                      "MvStudio.issueCommand('loadactor -file \"" +
                                                          files[0] +
                                                          "\"')\n"
                                                          "print('groups', [g[0] for g in MvStudio.getAnimationNames()])\n")});
        EXPECT_NE(next.output.find("'Unsaved'"), std::string::npos) << "the copy holds the changes\n" << next.output;
        EXPECT_NE(next.output.find("Unsaved changes from a run that a signal ended were kept in " + files[0]),
                  std::string::npos)
            << next.output;
        EXPECT_NE(next.output.find(files[0] + "\n\nDo you want to open it now?"), std::string::npos) << next.output;
        EXPECT_EQ(next.output.find("opened at start Sig"), std::string::npos) << next.output;
        const RunResult again = Run({Script("next.mvl", "print -message \"next\";\n")});
        EXPECT_EQ(again.output.find("Unsaved changes from a run"), std::string::npos) << "named once";
    }
}

// Ctrl+C, a hang-up or a kill sent to a terminal's job reaches the
// launcher and the studio alike, and the launcher relays its own: the
// studio gets the signal twice, the second while it serves the first. A
// kill sent twice 5 ms apart is the same. The copy is kept all the same,
// and the status is the signal's.
TEST_F(TerminationSignals, ASignalToTheTerminalsProcessGroupKeepsTheCopy)
{
    struct Case
    {
        int signal;
        int count;
    };
    const Case cases[] = {{SIGINT, 1}, {SIGHUP, 1}, {SIGTERM, 1}, {SIGTERM, 2}};
    ownProcessGroup = true;
    const std::string script = UnsavedWorkScript("group.py", "while True:\n"
                                                             "    MvStudio.issueCommand('print -message \"waiting\"')\n"
                                                             "    time.sleep(0.05)\n");
    for (const Case& c : cases)
    {
        SCOPED_TRACE("signal " + std::to_string(c.signal) + " sent " + std::to_string(c.count) + " times");
        fs::remove_all(User() + "Recovery");
        fs::remove(Ready());
        bool signalled = false;
        const RunResult result = Run({script}, "movara-studio-console", std::string(), {}, [&](pid_t launcher) {
            if (signalled || !fs::exists(Ready()))
                return;
            signalled = ::kill(-launcher, c.signal) == 0;
            for (int more = 1; more < c.count; ++more)
            {
                ::usleep(5000);
                ::kill(-launcher, c.signal);
            }
        });
        EXPECT_TRUE(signalled) << result.output;
        EXPECT_EQ(result.status, 128 + c.signal) << result.output;
        const std::vector<std::string> files = RecoveryFiles();
        ASSERT_EQ(files.size(), 1u) << result.output;
        EXPECT_NE(GroupsOf(files[0]).find("'Unsaved'"), std::string::npos) << "the copy holds the edit";
    }
}

// A signal does not wait for what runs: a script asleep in Python gets
// KeyboardInterrupt at once (its next line never prints); one that catches
// it and sleeps again is served from its next line all the same. Either
// way the copy is kept and the run ends by the signal. Each sleep is far
// longer than any run: a run that waited for it would outlast the test.
TEST_F(TerminationSignals, ASignalIsServedWhileAScriptSleeps)
{
    struct Case
    {
        const char* what;
        int signal;
        const char* rest;
        const char* printed;
    };
    const Case cases[] = {
        {"asleep", SIGINT, "time.sleep(300)\nprint('after the sleep')\n", "KeyboardInterrupt"},
        {"asleep", SIGTERM, "time.sleep(300)\nprint('after the sleep')\n", "KeyboardInterrupt"},
        {"catching it", SIGINT,
         "try:\n    @ready@\n    time.sleep(300)\nexcept KeyboardInterrupt:\n    print('caught it')\n"
         "time.sleep(300)\nprint('after the sleep')\n",
         "caught it"},
    };
    ownProcessGroup = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + ", signal " + std::to_string(c.signal));
        fs::remove_all(User() + "Recovery");
        fs::remove(Ready());
        const std::string script = UnsavedWorkScript("sleep.py", c.rest);
        bool signalled = false;
        const RunResult result = Run({script}, "movara-studio-console", std::string(), {}, [&](pid_t launcher) {
            if (!signalled && fs::exists(Ready()))
                signalled = ::kill(-launcher, c.signal) == 0;
        });
        EXPECT_TRUE(signalled) << result.output;
        EXPECT_EQ(result.status, 128 + c.signal) << result.output;
        EXPECT_NE(result.output.find(c.printed), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("after the sleep"), std::string::npos) << result.output;
        const std::vector<std::string> files = RecoveryFiles();
        ASSERT_EQ(files.size(), 1u) << result.output;
        EXPECT_NE(GroupsOf(files[0]).find("'Unsaved'"), std::string::npos) << "the copy holds the edit";
    }
}

// A folder analysis given SIGINT at its first file stops between files
// instead of analysing them all: the summary says how many it analysed
// and names the files it did not reach; the analysed ones are kept in the
// copy, and the run ends by the signal.
TEST_F(TerminationSignals, ABatchStopsBetweenFilesAndNamesWhatItDidNotReach)
{
    const std::string clips = folder.Path() + "clips/";
    fs::create_directories(clips);
    const auto name = [](int i) { return std::string(i < 10 ? "clips/clip0" : "clips/clip") + std::to_string(i); };
    const std::string first = clips + "clip01.wav";
    ASSERT_EQ(std::system(("espeak-ng -w '" + first + "' 'hello there, how are you'").c_str()), 0);
    constexpr int kClips = 12;
    for (int i = 1; i <= kClips; ++i)
    {
        if (i > 1)
            fs::copy_file(first, folder.Path() + name(i) + ".wav");
        folder.Write(name(i) + ".txt", "hello there, how are you\n");
    }
    const std::string script = Script("batch.mvl", "newactor -name \"Batch\";\n"
                                                   "set -name \"a_analysisthreads\" -value \"1\";\n"
                                                   "analyze -directory \"" + clips + "\" -language \"USEnglish\";\n");
    ownProcessGroup = true;
    const std::string output = folder.Path() + "output.txt";
    bool signalled = false;
    const RunResult result = Run({script}, "movara-studio-console", std::string(), {}, [&](pid_t launcher) {
        if (!signalled && MvTempFolder::Read(output).find("[1/12]") != std::string::npos)
            signalled = ::kill(-launcher, SIGINT) == 0;
    });
    ASSERT_TRUE(signalled) << result.output;
    EXPECT_EQ(result.status, 128 + SIGINT) << result.output;
    const size_t summary = result.output.find("Batch analysis: ");
    ASSERT_NE(summary, std::string::npos) << result.output;
    const std::string line = result.output.substr(summary, result.output.find('\n', summary) - summary);
    EXPECT_NE(line.find(" not reached ("), std::string::npos) << line;
    EXPECT_NE(line.find("clip12.wav)"), std::string::npos) << line;
    EXPECT_EQ(line.find("12 analysed"), std::string::npos) << line;
    EXPECT_EQ(RecoveryFiles().size(), 1u) << result.output;
}

}  // namespace
