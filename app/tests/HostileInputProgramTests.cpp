// Scripts through the launcher in a fresh HOME that once crashed, hung or
// ran what they should not: each is checked for its output, exit status
// and the files it leaves.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/MvThemeFile.h"
#include "app/tests/MvProgramRun.h"
#include "app/tests/MvUtcRunStamp.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
using MvTesting::ProgramRun;
using MvTesting::RunResult;
namespace fs = std::filesystem;

namespace {

class HostileInputProgram : public ProgramRun
{
protected:
    std::string Work() const { return folder.Path(); }
};

// Groups added after an event links G/B must not free B under the event.
TEST_F(HostileInputProgram, GroupsAddedAfterAnEventKeepItsAnimationForTheNextSave)
{
    const std::string actor = Work() + "u.movara";
    const std::string save = "saveactor -file \"" + actor + "\";\n";
    const RunResult run = Run({Script("groups.mvl",
                                      "newactor -name \"U\";\n"
                                      "animgroup -create -group \"G\";\n"
                                      "anim -add -group \"G\" -name \"A\";\n"
                                      "anim -add -group \"G\" -name \"B\";\n"
                                      "event -group \"G\" -anim \"A\" -add -eventgroup \"G\" -eventanim \"B\" "
                                      "-start 0.25;\n" +
                                          save +
                                          "animgroup -create -group \"H1\";\n"
                                          "animgroup -create -group \"H2\";\n"
                                          "animgroup -create -group \"H3\";\n" +
                                          save + "print -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;

    MvTesting::MvCaptureListener log;
    MvSDKStartup(&log, 2);
    {
        MvActor loaded;
        ASSERT_EQ(MvLoadActorFromFile(loaded, actor.c_str(), true), MV_ERROR_SUCCESS);
        EXPECT_EQ(loaded.GetNumAnimGroups(), 5u);
        const MvAnim* a = loaded.GetAnim(MvName("G"), MvName("A"));
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->GetEventTake().GetNumEvents(), 1u);
        EXPECT_STREQ(a->GetEventTake().GetEvent(0).GetAnimName().GetAsCstr(), "B");
        EXPECT_FLOAT_EQ(a->GetEventTake().GetEvent(0).GetStartTime(), 0.25f);
    }
    MvSDKShutdown();
}

// FIFOs beside the actor would block the loads and saves; a hook others
// may write, or another user's, would run with this user's rights.
TEST_F(HostileInputProgram, UnsafeHooksBesideAnActorAreIgnoredAndFifosNeverBlock)
{
    const std::string actor = Work() + "u.movara";
    const RunResult made =
        Run({Script("make.mvl", "newactor -name \"U\";\nsaveactor -file \"" + actor + "\";\n")});
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string preLoad = Work() + "u_PreLoad.mvl";
    const std::string preSave = Work() + "u_PreSave.mvl";
    ASSERT_EQ(::mkfifo(preLoad.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(preSave.c_str(), 0600), 0);
    const std::string postLoad = Script("u_PostLoad.mvl", "print -message \"writable hook ran\";\n");
    ASSERT_EQ(::chmod(postLoad.c_str(), 0666), 0);
    const std::string postSave = Script("u_PostSave.mvl", "print -message \"planted hook ran\";\n");
    ASSERT_EQ(::chmod(postSave.c_str(), 0644), 0);
    const bool root = ::geteuid() == 0;
    if (root)
    {
        ASSERT_EQ(::chown(postSave.c_str(), 54321, 54321), 0);
    }

    const RunResult run = Run({Script("hooks.mvl", "loadactor -file \"" + actor + "\";\nsaveactor -file \"" + actor +
                                                       "\";\nprint -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;
    for (const std::string& line : {"Ignoring hook script " + preLoad + ": it is not a regular file.",
                                    "Ignoring hook script " + postLoad + ": it is writable by other users.",
                                    "Ignoring hook script " + preSave + ": it is not a regular file."})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("writable hook ran"), std::string::npos) << run.output;
    if (root)
    {
        EXPECT_NE(run.output.find("Ignoring hook script " + postSave + ": it is owned by another user."),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("planted hook ran"), std::string::npos) << run.output;
    }
    EXPECT_TRUE(fs::is_fifo(preLoad));
    EXPECT_TRUE(fs::is_fifo(preSave));
}

// The settings files read at start-up are FIFOs: the start goes on.
TEST_F(HostileInputProgram, FifoClientspecAndThemeFileDoNotBlockTheStart)
{
    fs::create_directories(User());
    ASSERT_EQ(::mkfifo((User() + "movara.clientspec").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((User() + kMvThemeFileName).c_str(), 0600), 0);
    const RunResult run = Run({Script("ok.mvl", "print -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_fifo(User() + "movara.clientspec"));
    EXPECT_TRUE(fs::is_fifo(User() + kMvThemeFileName));
}

// A clientspec of 40 lines, each doubling the one before, would take the
// machine's memory at every start: the key over the bound is named, the
// defaults are used and the file is kept.
TEST_F(HostileInputProgram, AClientspecWhoseMacrosDoubleAValueStartsWithTheDefaults)
{
    std::string text = "root = /depot/$(k40)\nk0 = x\n";
    for (int n = 1; n <= 40; ++n)
        text += "k" + std::to_string(n) + " = $(k" + std::to_string(n - 1) + ")$(k" + std::to_string(n - 1) + ")\n";
    fs::create_directories(User());
    folder.Write(User().substr(folder.Path().size()) + "movara.clientspec", text);
    const RunResult run = Run({Script("ok.mvl", "print -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("The value of \"k17\" in your clientspec file grows too large"), std::string::npos)
        << run.output;
    EXPECT_EQ(MvTesting::MvTempFolder::Read(User() + "movara.clientspec"), text);
}

// A clientspec over the size bound is not read, and the start says so
// rather than that one was created; a 60 kB one of many "$(" and ')' starts
// at once with its references expanded.
TEST_F(HostileInputProgram, ATooLargeClientspecIsSaidToBeTooLargeAndNotRead)
{
    fs::create_directories(User());
    const std::string huge = "root = /depot\n" + std::string((1u << 20) + 1, '#') + "\n";
    folder.Write(User().substr(folder.Path().size()) + "movara.clientspec", huge);
    RunResult run = Run({Script("ok.mvl", "print -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Your clientspec file is larger than 1 MiB, so it was not read and the defaults are "
                              "used; nothing has been written in its place."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("You did not have a clientspec file"), std::string::npos) << run.output;
    EXPECT_EQ(MvTesting::MvTempFolder::Read(User() + "movara.clientspec"), huge);

    std::string value;
    for (int n = 0; n < 10000; ++n)
        value += "$(";
    value += std::string(10000, ')');
    folder.Write(User().substr(folder.Path().size()) + "movara.clientspec",
                 std::string(30010, 'k') + " = x\nbase = /depot\nroot = $(base)\nv = " + value + "\n");
    run = Run({Script("ok.mvl", "print -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Your clientspec file"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("You did not have a clientspec file"), std::string::npos) << run.output;
}

// Saves through links as two users: the user (root here) and a colleague
// (uid 12345) who owns the planted links. A link in a shared sticky folder
// that is neither the user's nor the folder owner's is refused wherever it
// is on the path, the console naming it and why; other links are followed.
TEST_F(HostileInputProgram, SavesThroughLinksOfAnotherUserFollowTheProtectedLinksRule)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a link to another user needs root";
    constexpr uid_t kColleague = 12345;
    for (const char* folderName : {"shared", "team", "setgid", "victim/private"})
        fs::create_directories(Work() + folderName);
    ASSERT_EQ(::chmod((Work() + "shared").c_str(), 01777), 0);
    ASSERT_EQ(::chmod((Work() + "team").c_str(), 0755), 0);
    ASSERT_EQ(::chown((Work() + "setgid").c_str(), 0, kColleague), 0);
    ASSERT_EQ(::chmod((Work() + "setgid").c_str(), 02775), 0);
    const auto link = [&](const std::string& target, const std::string& at, uid_t owner) {
        fs::create_symlink(target, Work() + at);
        ASSERT_EQ(::lchown((Work() + at).c_str(), owner, owner), 0);
    };
    link(Work() + "victim/private", "shared/proj", kColleague);
    link(Work() + "victim/private/work.movara", "shared/work.movara", kColleague);
    link("..", "shared/up", kColleague);
    link(Work() + "victim/private", "shared/mine", 0);
    link(Work() + "victim/private", "team/proj", kColleague);
    link(Work() + "victim/private/work.movara", "team/work.movara", kColleague);
    link(Work() + "victim/private", "setgid/proj", kColleague);
    link("../victim", "team/up", 0);
    const std::string planted =
        "\": it is in a folder everyone may write to and is owned by neither you nor the folder's owner";
    const struct
    {
        const char* name;
        const char* command;  // with the path after it
        const char* path;
        const char* refused;  // the link the console names; empty when followed
    } cases[] = {
        {"planted link in the shared sticky folder", "saveactor -file", "shared/proj/work.movara", "shared/proj"},
        {"the same for an XML export", "actorxml -file", "shared/proj/work.movara", "shared/proj"},
        {"planted link at the file's name", "saveactor -file", "shared/work.movara", "shared/work.movara"},
        {"planted link to a folder higher up", "saveactor -file", "shared/up/victim/private/work.movara", "shared/up"},
        {"own link in the shared sticky folder", "saveactor -file", "shared/mine/work.movara", ""},
        {"colleague's link in a folder only the user writes", "saveactor -file", "team/proj/work.movara", ""},
        {"colleague's link at the file's name there", "saveactor -file", "team/work.movara", ""},
        {"colleague's link in a setgid team folder", "actorxml -file", "setgid/proj/work.movara", ""},
        {"own link to a folder higher up", "saveactor -file", "team/up/private/work.movara", ""},
    };
    const std::string work = Work() + "victim/private/work.movara";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        folder.Write("victim/private/work.movara", "private work\n");
        ASSERT_EQ(::chmod(work.c_str(), 0600), 0);
        const std::string path = Work() + c.path;
        const RunResult run = Run({Script("save.mvl", "newactor -name \"Hero\";\n" + std::string(c.command) + " \"" +
                                                          path + "\";\n")});
        const bool refused = *c.refused != '\0';
        EXPECT_EQ(run.status != 0, refused) << run.output;
        EXPECT_EQ(MvTesting::MvTempFolder::Read(work) == "private work\n", refused) << run.output;
        if (refused)
        {
            EXPECT_NE(run.output.find("(not following the symbolic link \"" + Work() + c.refused + planted + ")"),
                      std::string::npos)
                << run.output;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(Work() + "victim/private"), {}), 1) << run.output;
    }
}

// The run's log names are known to the millisecond: links planted at every
// name of the next 20 s, each pointing at a private file, leave the files as
// they were, and the run logs to free names beside them.
TEST_F(HostileInputProgram, LinksPlantedAtTheRunsLogNamesAreNotFollowed)
{
    const char* const kLogs[] = {"sdk-log.txt", "vm-log.txt", "studio-log.txt"};
    constexpr int kPlantedMilliseconds = 20000;
    fs::create_directories(Logs());
    for (const char* log : kLogs)
        folder.Write(std::string("victim/") + log, "private\n");
    const auto now = std::chrono::system_clock::now();
    for (int ms = 0; ms < kPlantedMilliseconds; ++ms)
        for (const char* log : kLogs)
            fs::create_symlink(Work() + "victim/" + log,
                               Logs() + MvTesting::MvUtcRunStamp(now + std::chrono::milliseconds(ms)) + "-" + log);
    const RunResult run = Run({Script("ok.mvl", "print -message \"script ran to its end\";\n")}, "movara-studio-console",
                              std::string(), {"TZ=UTC0"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;
    std::string sdkLog;
    for (const char* log : kLogs)
    {
        SCOPED_TRACE(log);
        EXPECT_EQ(MvTesting::MvTempFolder::Read(Work() + "victim/" + log), "private\n");
        std::vector<std::string> made;
        for (const std::string& name : LogNames())
            if (name.size() == 17 + 8 + std::strlen(log) && name.ends_with(std::string("-") + log))
                made.push_back(name);
        ASSERT_EQ(made.size(), 1u) << run.output;
        // The run's own name was planted: the log went to a free one.
        const std::string stamp = made[0].substr(0, 17);
        ASSERT_TRUE(fs::is_symlink(Logs() + stamp + "-" + log))
            << "the run started more than " << kPlantedMilliseconds << " ms after the links were made";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Logs() + made[0])));
        EXPECT_GT(fs::file_size(Logs() + made[0]), 0u);
        if (std::string(log) == "sdk-log.txt")
            sdkLog = Logs() + made[0];
    }
    // The runtime log says where it went.
    const std::string sdkText = MvTesting::MvTempFolder::Read(sdkLog);
    EXPECT_NE(sdkText.find("was taken (a file or a link is already there), so this run logs to \"" + sdkLog + "\""),
              std::string::npos)
        << sdkText;
}

// A relative path means what the system makes of it: "L/.." is the folder
// above the one L points to, so the actor beside the script stays; a ".."
// after a folder that does not exist fails as the system would.
TEST_F(HostileInputProgram, RelativePathsWithDotDotSaveWhereTheSystemSays)
{
    fs::create_directories(Work() + "real/deep");
    fs::create_symlink("real/deep", Work() + "L");
    const std::string other = folder.Write("X.movara", "another actor\n");
    const struct
    {
        const char* path;
        const char* savedAs;  // empty when the save fails
    } cases[] = {
        {"L/../X.movara", "real/X.movara"},
        {"./sub/../Hello2.movara", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const RunResult run = Run({Script("save.mvl", "newactor -name \"Hero\";\nsaveactor -file \"" +
                                                          std::string(c.path) + "\";\n")},
                                  "movara-studio-console", Work());
        const bool saved = *c.savedAs != '\0';
        EXPECT_EQ(run.status == 0, saved) << run.output;
        EXPECT_EQ(MvTesting::MvTempFolder::Read(other), "another actor\n");
        if (saved)
        {
            EXPECT_TRUE(fs::is_regular_file(Work() + c.savedAs)) << run.output;
        }
        else
        {
            EXPECT_NE(run.output.find("Failed to save " + Work() + "sub/../Hello2.movara! (No such file or directory)"),
                      std::string::npos)
                << run.output;
        }
    }
    EXPECT_FALSE(fs::exists(Work() + "Hello2.movara"));
    EXPECT_FALSE(fs::exists(Work() + "sub"));
}

// Few seconds of many float channels at 192 kHz: what decoding would take
// is refused with its reason, before the samples are read.
TEST_F(HostileInputProgram, AudioThatDecodesPastTheBoundFailsTheAnalysisWithItsReason)
{
    const uint32_t dataBytes = 1536u << 20;
    std::string header = "RIFF";
    auto le = [&header](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    le(36 + dataBytes, 4);
    header += "WAVEfmt ";
    le(16, 4);
    le(3, 2);  // IEEE float
    le(8, 2);
    le(192000, 4);
    le(192000 * 32, 4);
    le(32, 2);
    le(32, 2);
    header += "data";
    le(dataBytes, 4);
    // The samples are a hole: the file takes no room on disk.
    const std::string audio = Script("wide.wav", header);
    fs::resize_file(audio, header.size() + dataBytes);

    const RunResult run = Run({Script("wide.mvl", "newactor -name \"W\";\nanalyze -audio \"" + audio +
                                                       "\" -text \"hello there\";\n")});
    EXPECT_EQ(run.status, 255) << run.output;
    EXPECT_NE(run.output.find("MvAudioFile::Load(): The audio is too large to decode: more than 26843545 frames of 8 "
                              "channels take over 1024 MB! Use a shorter file, fewer channels or a lower sample rate."),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("AnalyzeFile: [END] -> failure"), std::string::npos) << run.output;
}

// Without its temporary folder the analysis cannot start: it says why,
// once, and never that it started.
TEST_F(HostileInputProgram, AMissingTemporaryFolderFailsTheAnalysisStartOnceWithItsReason)
{
    const std::string missing = Work() + "no such folder";
    const RunResult run = Run({Script("ok.mvl", "print -message \"script ran to its end\";\n")},
                              "movara-studio-console", std::string(), {"TMPDIR=" + missing});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;
    const std::string reason =
        "MvAnalysis [ERROR]: Startup failed: The temporary folder " + missing + " cannot be used (No such file or directory).";
    const size_t at = run.output.find(reason);
    EXPECT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Startup failed", at + reason.size()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("A generic startup error occurred."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("MvAnalysis started up successfully."), std::string::npos) << run.output;
}

}  // namespace
