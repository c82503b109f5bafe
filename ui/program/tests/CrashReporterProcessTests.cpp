// The crash reporter process (the studio started with its internal switch)
// on a display: Return saves the waiting report with the notes, Escape
// declines and keeps nothing, and without a display the report is kept.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MvCrashReportLocal.h"
#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "app/tests/MvTempFolder.h"
#include "app/tests/MvWindowAnswerScript.h"
#include "app/tests/MvZipContents.h"
#include "ui/program/testing/MvProgramProcess.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ReadZip;
using MvTesting::MvSpawnProgram;
using MvTesting::MvWaitForProgram;

namespace {

class CrashReporterProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvCrashReportLocal local;
        local.AddFile(folder.Write("100-studio-log.txt", "log").c_str(), "log");
        ASSERT_TRUE(local.Process(Pending().c_str()));
        folder.Write("Settings/crash-counter", "2\n");
        fs::create_directories(folder.Path() + "home");
    }

    std::string Pending() const { return folder.Path() + "report.zip.pending"; }
    std::string Final() const { return folder.Path() + "report.zip"; }

    // Runs the reporter; with a key, a helper presses it in its window.
    int RunReporter(bool display, const std::string& key)
    {
        std::vector<std::string> env{"HOME=" + folder.Path() + "home", "PATH=/usr/bin:/bin", "GDK_BACKEND=x11"};
        if (display)
            env.insert(env.end(), DisplayEnvironment().begin(), DisplayEnvironment().end());
        else
            for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS"})
                if (const char* value = std::getenv(name))
                    env.push_back(std::string(name) + "=" + value);
        const int reporter =
            MvSpawnProgram({MV_STUDIO_PATH, kMvCrashReporterSwitch, Pending(), Final(), folder.Path() + "Settings"}, env);
        int helper = -1;
        if (!key.empty())
        {
            helper = MvSpawnProgram({"timeout", "120", "sh", "-c", MvTesting::kMvAnswerWindowScript, "Movara Crash Reporter", key},
                                    DisplayEnvironment());
        }
        const int status = MvWaitForProgram(reporter);
        if (helper > 0)
        {
            EXPECT_EQ(MvWaitForProgram(helper), 0) << "the helper did not find the window";
        }
        return status;
    }

    // The display and its key, as xvfb-run gives them, and the sanitizers'
    // settings (the toolkit's own leaks are suppressed).
    static const std::vector<std::string>& DisplayEnvironment()
    {
        static const std::vector<std::string> env = [] {
            std::vector<std::string> entries{"PATH=/usr/bin:/bin"};
            for (const std::string& entry : MvTesting::MvDisplayEnvironment())
                entries.push_back(entry);
            return entries;
        }();
        return env;
    }

    static bool CanAsk()
    {
        return std::getenv("DISPLAY") && std::system("command -v xdotool >/dev/null 2>&1") == 0;
    }

    MvTempFolder folder;
};

TEST_F(CrashReporterProcess, ReturnSavesTheReportWithTheNotes)
{
    if (!CanAsk())
        GTEST_SKIP() << "no display or no xdotool";
    EXPECT_EQ(RunReporter(true, "Return"), 0);
    EXPECT_FALSE(fs::exists(Pending()));
    const auto zip = ReadZip(Final());
    ASSERT_EQ(zip.size(), 2u);
    EXPECT_EQ(zip.at("100-studio-log.txt"), "log");
    EXPECT_EQ(zip.at("notes.txt"), "Crash Counter: 2\n\nYour Email: <not provided>\n\nDescription: <not provided>\n\n");
}

TEST_F(CrashReporterProcess, EscapeDeclinesAndKeepsNothing)
{
    if (!CanAsk())
        GTEST_SKIP() << "no display or no xdotool";
    EXPECT_EQ(RunReporter(true, "Escape"), 0);
    EXPECT_FALSE(fs::exists(Pending()));
    EXPECT_FALSE(fs::exists(Final()));
}

TEST_F(CrashReporterProcess, WithoutADisplayTheReportIsKept)
{
    EXPECT_EQ(RunReporter(false, std::string()), 0);
    EXPECT_FALSE(fs::exists(Pending()));
    EXPECT_EQ(ReadZip(Final()).size(), 1u);
}

// A fault of the program answered as the windowed studio answers it: the
// fatal-error handler starts the reporter, Escape declines.
TEST_F(CrashReporterProcess, TheHandlerStartsTheReporterAndDecliningKeepsNothing)
{
    if (!CanAsk())
        GTEST_SKIP() << "no display or no xdotool";
    fs::create_directories(folder.Path() + "program");
    const std::string program = folder.Path() + "program/movara-studio";
    fs::copy_file(MV_STUDIO_PATH, program);
    fs::copy(fs::path(MV_STUDIO_PATH).parent_path() / "python", folder.Path() + "program/python", fs::copy_options::recursive);
    const std::string script = folder.Write("hello.mvl", "print -message \"hello\";\n");
    std::vector<std::string> env = DisplayEnvironment();
    env.push_back("HOME=" + folder.Path() + "home");
    env.push_back("MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0");
    env.push_back("MOVARA_STUDIO_TEST_FAULT=windowed");
    const int studio = MvSpawnProgram({program, script}, env);
    const int helper = MvSpawnProgram(
        {"timeout", "180", "sh", "-c", MvTesting::kMvAnswerWindowScript, "Movara Crash Reporter", "Escape"}, DisplayEnvironment());
    // The studio ends at once; the reporter, a process of its own, asks.
    EXPECT_EQ(MvWaitForProgram(studio), 254);
    EXPECT_EQ(MvWaitForProgram(helper), 0);
    const std::string user = folder.Path() + "home/Documents/" + MvGetProductName() + "/";
    const std::string reports = user + "Crash Reports/";
    EXPECT_TRUE(fs::is_directory(reports));
    // The declined report goes once the reporter has its answer.
    for (int i = 0; i < 1200 && fs::is_directory(reports) && !fs::is_empty(reports); ++i)
        ::usleep(100 * 1000);
    EXPECT_TRUE(fs::is_empty(reports));
    EXPECT_TRUE(fs::exists(user + "Settings/crash-counter"));
}

TEST_F(CrashReporterProcess, WrongArgumentsAreRefused)
{
    const int pid = MvSpawnProgram({MV_STUDIO_PATH, kMvCrashReporterSwitch, Pending()}, {"HOME=" + folder.Path() + "home"});
    EXPECT_EQ(MvWaitForProgram(pid), 255);
    EXPECT_TRUE(fs::exists(Pending()));
}

}  // namespace
