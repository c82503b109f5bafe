// How the windowed studio ends when a user's run does not end tidily: a
// script left a Python thread running when the user chose File > Exit, or a
// kill (SIGTERM) came with or without unsaved changes. Each under no window
// manager and under openbox.

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/MvTempFolder.h"
#include "ui/program/testing/MvStudioTask.h"

namespace {

namespace fs = std::filesystem;
using MvTesting::MvTempFolder;
using MvTesting::MvWindowManager;

constexpr int kExitRow = 14;  // File > Exit, separators counted

class ExitTask : public MvTesting::MvStudioTask, public ::testing::WithParamInterface<MvWindowManager>
{
protected:
    MvWindowManager WindowManager() const override { return GetParam(); }

    std::vector<std::string> RecoveryFiles() const
    {
        std::vector<std::string> files;
        const std::string folder = studio.UserFolder() + "/Recovery";
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
            files.push_back(entry.path().string());
        return files;
    }

    // SIGTERM from outside, as `kill` sends it; the exit status.
    int Terminate()
    {
        const std::string pid = studio.Python("__import__('os').getpid()");
        EXPECT_GT(std::atoi(pid.c_str()), 0) << pid;
        if (std::atoi(pid.c_str()) <= 0)
            return -1;
        EXPECT_EQ(::kill(std::atoi(pid.c_str()), SIGTERM), 0);
        return studio.WaitForExit();
    }
};

// The script runs from the console's command input and leaves a thread
// that would sleep for a quarter of an hour; File > Exit closes the main
// window, and the bounded wait for the thread ends the run as a failure
// that names it (without the bound the run would outlast the exit's limit).
TEST_P(ExitTask, AThreadAScriptLeftRunningIsNamedAndTheRunFails)
{
    const std::string script = studio.Folder() + "leave-thread.py";
    {
        std::ofstream out(script);
        out << "import threading, time\n"
               "threading.Thread(target=lambda: time.sleep(1000), name='mvSleeper').start()\n";
    }
    ASSERT_NO_FATAL_FAILURE(TypeCommand("exec -f \"" + script + "\""));
    ASSERT_TRUE(WaitForPython("[t.name for t in __import__('threading').enumerate() if t.name == 'mvSleeper']",
                              "['mvSleeper']"))
        << last;
    ASSERT_EQ(studio.Python("MvStudio.containsUnsavedChanges()"), "False");

    studio.MarkLog();
    ChooseFromMenu("File", kExitRow);
    ASSERT_TRUE(studio.WaitForLog("quit;")) << studio.LogSinceMark();
    EXPECT_EQ(studio.WaitForExit(), 255);
    const std::string log = studio.LogSinceMark();
    EXPECT_NE(log.find("scripts' threads still running 5 seconds after shut-down began were left behind: "
                       "\"mvSleeper\""),
              std::string::npos)
        << log;
}

// The script registers an exit handler that would sleep for a quarter of
// an hour; File > Exit closes the main window, and the interpreter's
// shut-down stops the handler at its bound, names it and fails the run
// (without the bound the exit would hang for good).
TEST_P(ExitTask, AnExitHandlerThatHangsIsStoppedAndNamed)
{
    const std::string script = studio.Folder() + "hang-at-exit.py";
    {
        std::ofstream out(script);
        out << "import atexit, time\n"
               "def mvHangAtExit():\n"
               "    time.sleep(1000)\n"
               "atexit.register(mvHangAtExit)\n";
    }
    ASSERT_NO_FATAL_FAILURE(TypeCommand("exec -f \"" + script + "\""));
    ASSERT_TRUE(WaitForPython("__import__('atexit')._ncallbacks() > 0", "True")) << last;
    studio.MarkLog();
    ChooseFromMenu("File", kExitRow);
    ASSERT_TRUE(studio.WaitForLog("quit;")) << studio.LogSinceMark();
    EXPECT_EQ(studio.WaitForExit(), 255);
    const std::string log = studio.LogSinceMark();
    EXPECT_NE(log.find("scripts' exit handlers still running 5 seconds after shut-down began were stopped or not "
                       "run: \"mvHangAtExit ("),
              std::string::npos)
        << log;
}

// A kill with the README actor edited (the title shows "*") keeps the edit
// in a recovery file that loads with it; the actor's own file stays as it
// was; the log names the file. Without an edit nothing is written. Either
// way the run ends by the signal.
TEST_P(ExitTask, AKillKeepsUnsavedChangesInARecoveryFile)
{
    const std::string own = MvTempFolder::Read(actor);
    ASSERT_FALSE(own.empty());
    for (const bool edited : {false, true})
    {
        SCOPED_TRACE(edited ? "with an edit" : "without an edit");
        if (edited)
        {
            ASSERT_NO_FATAL_FAILURE(StartStudio());
            ASSERT_NO_FATAL_FAILURE(TypeCommand("animgroup -create -group \"Unsaved\""));
            ASSERT_TRUE(WaitForPython("'*' in main.GetTitle()", "True")) << last;
        }
        ASSERT_EQ(studio.Python("MvStudio.containsUnsavedChanges()"), edited ? "True" : "False");
        studio.MarkLog();
        EXPECT_EQ(Terminate(), 143);
        EXPECT_EQ(MvTempFolder::Read(actor), own) << "the actor's own file stays";
        const std::vector<std::string> files = RecoveryFiles();
        ASSERT_EQ(files.size(), edited ? 1u : 0u);
        if (!edited)
            continue;
        EXPECT_NE(studio.LogSinceMark().find("SIGTERM ended the studio: the unsaved changes of the actor were kept in " +
                                             files[0]),
                  std::string::npos)
            << studio.LogSinceMark();
    }
    // The next start names the recovery file and offers to open it in a
    // box; Yes (the box's default, Return) opens it with the edit in it.
    const std::vector<std::string> files = RecoveryFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string kept = files[0];
    ASSERT_NO_FATAL_FAILURE(StartStudio());
    EXPECT_NE(studio.Log().find("Unsaved changes from a run that a signal ended were kept in " + kept),
              std::string::npos)
        << studio.Log();
    const std::string box = studio.WaitForWindowTitled("Movara Recovered Work");
    ASSERT_FALSE(box.empty()) << studio.Failure();
    studio.KeyInWindow(box, "Return");
    EXPECT_TRUE(WaitForPython("'Unsaved' in [g for g, anims in MvStudio.getAnimationNames()]", "True")) << last;
    EXPECT_EQ(studio.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ExitTask, ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                         MvTesting::MvWindowManagerParamName);

}  // namespace
