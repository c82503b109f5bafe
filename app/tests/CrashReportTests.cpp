// The crash markers and the local crash report, in a private folder; the
// reports a killed reporter left waiting.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <chrono>
#include <memory>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "app/MvCrashMarkers.h"
#include "app/MvCrashReportLocal.h"
#include "app/tests/MvTempFolder.h"
#include "app/tests/MvZipContents.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ReadZip;

namespace {

// Leading blanks are skipped and digits are read up to the first other character, so "1 2" gives 1
// and "0042" gives 42. A minus sign is no digit, which makes "-3" count as 0.
TEST(CrashCounter, ParsesOneLeadingNumberAndCountsAnythingElseAsZero)
{
    const struct
    {
        const char* text;
        // Large numbers stop at UINT64_MAX - 1, and even UINT64_MAX itself comes back one lower.
        // That leaves room for the one a crash adds, so the sum cannot wrap round to 0.
        uint64_t value;
    } cases[] = {
        {"", 0},          {"\n", 0},      {"abc\n", 0},     {"-3\n", 0},  {"7\n", 7},
        {"  12\n", 12},   {"3x\n", 3},    {"0042", 42},     {"1 2\n", 1}, {"18446744073709551615", UINT64_MAX - 1},
        {"99999999999999999999999", UINT64_MAX - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvParseCrashCounter(c.text, std::strlen(c.text)), c.value) << '"' << c.text << '"';
}

TEST(CrashMarkers, FlagsHoldOneLineEndAndTheCounterGrowsByOne)
{
    MvTempFolder folder;
    const std::string settings = folder.Path();
    // Old text in the flag file shows that the markers replace its content instead of appending to
    // it: only the line end may be left below.
    folder.Write("crash-recovery", "old text\n");
    // No counter exists before the first round, so counting starts at 1. The returned number and
    // the number in the file must agree in each round.
    for (uint64_t crash = 1; crash <= 3; ++crash)
    {
        EXPECT_EQ(MvWriteCrashMarkers(settings.c_str()), crash);
        EXPECT_EQ(MvTempFolder::Read(settings + "crash-counter"), std::to_string(crash) + "\n");
    }
    EXPECT_EQ(MvTempFolder::Read(settings + "crash-recovery"), "\n");
    EXPECT_EQ(MvTempFolder::Read(settings + "rendersystem-override"), "\n");
}

TEST(CrashMarkers, ACounterWithoutANumberStartsAgainAtOne)
{
    // An empty file, words, and bytes that are no text. Each gets a folder of its own, so no round
    // sees the counter the round before it wrote.
    for (const char* text : {"", "not a number\n", "\xff\xfe"})
    {
        MvTempFolder folder;
        folder.Write("crash-counter", text);
        EXPECT_EQ(MvWriteCrashMarkers(folder.Path().c_str()), 1u);
        EXPECT_EQ(MvTempFolder::Read(folder.Path() + "crash-counter"), "1\n");
    }
}

TEST(CrashMarkers, AMissingFolderIsSkippedSilently)
{
    MvTempFolder folder;
    const std::string settings = folder.Path() + "missing/";
    // The count comes back as 1 although nothing could be stored. The return value tells the
    // number of this crash, not that the markers were written, and the folder is not made on the
    // way.
    EXPECT_EQ(MvWriteCrashMarkers(settings.c_str()), 1u);
    EXPECT_FALSE(fs::exists(settings));
    // A counter that is a folder cannot be read or written.
    fs::create_directory(folder.Path() + "crash-counter");
    // The markers do not depend on each other: the counter's failure must not keep the recovery
    // flag from being written.
    EXPECT_EQ(MvWriteCrashMarkers(folder.Path().c_str()), 1u);
    EXPECT_TRUE(fs::exists(folder.Path() + "crash-recovery"));
}

TEST(CrashReportName, RemovesEveryBlank)
{
    EXPECT_EQ(MvMakeCrashReportName("Movara Studio 2015"), "MovaraStudio2015CrashReport");
    // Blanks at the start, in a row and at the end go as well, not just single ones between words.
    EXPECT_EQ(MvMakeCrashReportName(" A  b c "), "AbcCrashReport");
    // The name becomes part of the zip's file name, after the run's time stamp.
    EXPECT_EQ(MvGetCrashReportName().find(' '), std::string::npos);
}

// Each test gets a private folder and an empty report. The reports folder is made up front because
// Process does not create a missing one.
class CrashReport : public ::testing::Test
{
protected:
    std::string Zip() const { return folder.Path() + "reports/run-report.zip"; }
    void SetUp() override { fs::create_directories(folder.Path() + "reports"); }
    MvTempFolder folder;
    MvCrashReportLocal report;
};

TEST_F(CrashReport, TheZipHoldsEveryListedFileUnderItsOwnName)
{
    // Incompressible bytes over several read chunks, and an empty file.
    std::string large(700 * 1024, '\0');
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& c : large)
        c = static_cast<char>(random());
    const std::string settings = folder.Write("settings/MvStudioConfig.ini", "[General]\nA=1\n");
    const std::string big = folder.Write("logs/run-big.txt", large);
    const std::string empty = folder.Write("logs/run-empty.txt", "");
    // The second argument is a description and not the name in the zip: this file is found below
    // as MvStudioConfig.ini, without its folder.
    ASSERT_TRUE(report.AddFile(settings.c_str(), "Configuration File"));
    ASSERT_TRUE(report.AddFile(big.c_str(), big.c_str()));
    ASSERT_TRUE(report.AddFile(empty.c_str(), empty.c_str()));
    ASSERT_TRUE(report.Process(Zip().c_str()));
    EXPECT_EQ(report.GetFileCount(), 0u) << "processing empties the list";
    const auto entries = ReadZip(Zip());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.at("MvStudioConfig.ini"), "[General]\nA=1\n");
    // Compared inside EXPECT_TRUE so that a failure does not print 700 KB of random bytes.
    EXPECT_TRUE(entries.at("run-big.txt") == large);
    EXPECT_EQ(entries.at("run-empty.txt"), "");
    EXPECT_FALSE(fs::exists(Zip() + ".part"));
    // Logs and settings are private to the user, so the zip must have mode 0600 and give group and
    // others nothing.
    EXPECT_EQ(fs::status(Zip()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(CrashReport, OnlyFilesOfTheRunDirectlyInTheFolderAreAdded)
{
    const std::string logs = folder.Path() + "logs/";
    // The prefix has to be the whole stamp at the start of the name: "1000-studio-log" begins with
    // 100 but belongs to another run, and "x100-log.txt" has it in the wrong place.
    for (const char* name : {"100-studio-log.txt", "100-sdk-log.txt", "100.txt", "099-studio-log.txt",
                             "1000-studio-log", "x100-log.txt", "sub/100-nested.txt"})
        folder.Write(std::string("logs/") + name, name);
    fs::create_directory(logs + "100-folder.d");
    // Following this link would bring the log of run 099 into the report of run 100 under a
    // matching name.
    fs::create_symlink(logs + "099-studio-log.txt", logs + "100-link.txt");
    report.AddFilesWithPrefix(logs.c_str(), "100");
    std::vector<std::string> added;
    for (size_t i = 0; i < report.GetFileCount(); ++i)
    {
        added.push_back(fs::path(report.GetFilePath(i)).filename().string());
        // Only the last folder and the file name are shown, as in "logs/100.txt".
        EXPECT_EQ(report.GetFileDescription(i), "logs/" + added.back()) << "no absolute path";
    }
    // A folder is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"100-sdk-log.txt", "100-studio-log.txt", "100.txt"}));
}

// A stand-in reporter: a process whose arguments name the switch and a
// waiting zip, run from a working folder, blocked until its pipe closes.
class StandInReporter
{
public:
    StandInReporter(const std::string& zip, const std::string& workingFolder)
    {
        // Not inherited by the stand-ins started after it, which would keep
        // its pipe open.
        int pipeEnds[2];
        // On failure m_started stays false, which the test asserts on before it goes on.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::dup2(pipeEnds[0], 0);
            ::close(pipeEnds[1]);
            // The words after the command become $0 and $1 of the shell. The command does not use
            // them, but they stand in the process's argument list. The folder is changed first so
            // that a relative zip path belongs to workingFolder.
            if (::chdir(workingFolder.c_str()) == 0)
                ::execl("/bin/sh", "sh", "-c", "read line", "--crash-reporter", zip.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[0]);
        m_pipe = pipeEnds[1];
        // Waits for the exec to show in its arguments (the limit only stops a hang).
        const std::string cmdline = "/proc/" + std::to_string(m_pid) + "/cmdline";
        // 6000 rounds of 10 ms are a limit of one minute. A failed fork skips the loop.
        for (int i = 0; i < 6000 && m_pid > 0 && !m_started; ++i)
        {
            std::ifstream file(cmdline, std::ios::binary);
            // Until the exec the child still shows the test program's own arguments, which do not
            // hold the zip's path.
            m_started = std::string(std::istreambuf_iterator<char>(file), {}).find(zip) != std::string::npos;
            if (!m_started)
                ::usleep(10000);
        }
    }
    ~StandInReporter() { Stop(); }
    // A copy would close the same pipe and wait for the same process a second time.
    StandInReporter(const StandInReporter&) = delete;
    StandInReporter& operator=(const StandInReporter&) = delete;
    bool Started() const { return m_started; }
    void Stop()
    {
        // The pipe must be closed before the wait: the child ends only at the end of its input, so
        // the other order would block for good. Both members are then reset, which lets the
        // destructor call Stop again.
        if (m_pipe >= 0)
            ::close(m_pipe);
        m_pipe = -1;
        int status = 0;
        if (m_pid > 0)
            ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_pipe = -1;
    bool m_started = false;
};

// Written as a report left by an earlier run: older than the grace time.
std::string WriteOld(const MvTempFolder& folder, const std::string& relative, const std::string& text)
{
    // The time is set back after the write, since writing sets it to now.
    const std::string path = folder.Write(relative, text);
    fs::last_write_time(path, fs::file_time_type::clock::now() -
                                  std::chrono::seconds(kMvPendingCrashReportGraceSeconds + 60));
    return path;
}

// Waiting reports: one abandoned is kept under its final name, one whose
// final name exists goes, one a reporter still asks about stays waiting
// whatever the spelling of its path, and one just written stays waiting for
// the reporter that is starting.
TEST_F(CrashReport, AbandonedWaitingReportsAreKeptAndAskedOnesLeft)
{
    const std::string reports = folder.Path() + "reports/";
    WriteOld(folder, "reports/a.zip.pending", "abandoned");
    WriteOld(folder, "reports/b.zip.pending", "older copy");
    folder.Write("reports/b.zip", "kept before");
    folder.Write("reports/d.zip", "unrelated");
    folder.Write("reports/young.zip.pending", "its reporter is starting");
    fs::create_directory_symlink(reports, folder.Path() + "alias");
    // One file path spelled five ways: plain, with "./", with doubled slashes, through a linked
    // folder and relative to the reporter's working folder. Comparing text alone would match the
    // first and miss the others.
    const struct
    {
        const char* name;        // the waiting zip in reports/
        std::string spelling;    // as its reporter was given it
        std::string workingFolder;
    } asked[] = {
        {"c1", reports + "c1.zip.pending", "/"},
        {"c2", reports + "./c2.zip.pending", "/"},
        {"c3", folder.Path() + "/reports//c3.zip.pending", "/"},
        {"c4", folder.Path() + "alias/c4.zip.pending", "/"},
        {"c5", "reports/c5.zip.pending", folder.Path()},
    };
    std::vector<std::unique_ptr<StandInReporter>> reporters;
    for (const auto& each : asked)
    {
        WriteOld(folder, std::string("reports/") + each.name + ".zip.pending", "being asked");
        reporters.push_back(std::make_unique<StandInReporter>(each.spelling, each.workingFolder));
        ASSERT_TRUE(reporters.back()->Started()) << each.spelling;
    }

    // Only a newly kept report is returned. The waiting copy of b is dropped without a mention, as
    // b.zip is already there.
    EXPECT_EQ(MvKeepAbandonedCrashReports(reports, "--crash-reporter"), (std::vector<std::string>{reports + "a.zip"}));
    EXPECT_EQ(MvTempFolder::Read(reports + "a.zip"), "abandoned");
    EXPECT_FALSE(fs::exists(reports + "a.zip.pending"));
    EXPECT_EQ(MvTempFolder::Read(reports + "b.zip"), "kept before");
    EXPECT_FALSE(fs::exists(reports + "b.zip.pending"));
    for (const auto& each : asked)
        EXPECT_EQ(MvTempFolder::Read(reports + each.name + ".zip.pending"), "being asked") << each.spelling;
    EXPECT_EQ(MvTempFolder::Read(reports + "young.zip.pending"), "its reporter is starting");
    EXPECT_EQ(MvTempFolder::Read(reports + "d.zip"), "unrelated");

    // Their reporters gone, the next start keeps them; the young one waits
    // until it is old.
    reporters.clear();
    std::vector<std::string> expected;
    for (const auto& each : asked)
        expected.push_back(reports + each.name + ".zip");
    // Compared without sorting, so the call has to return c1 to c5 in the order of their names.
    EXPECT_EQ(MvKeepAbandonedCrashReports(reports, "--crash-reporter"), expected);
    EXPECT_TRUE(fs::exists(reports + "young.zip.pending"));
    EXPECT_TRUE(MvKeepAbandonedCrashReports(folder.Path() + "missing/", "--crash-reporter").empty());
}

TEST_F(CrashReport, NothingIsKeptWithoutFilesOrAWritableFolder)
{
    EXPECT_FALSE(report.Process(Zip().c_str()));
    EXPECT_FALSE(fs::exists(Zip()));
    // Listed files that have gone are left out; none left means no zip.
    report.AddFile((folder.Path() + "gone.txt").c_str(), "x");
    EXPECT_FALSE(report.Process(Zip().c_str()));
    EXPECT_FALSE(fs::exists(Zip()));
    const std::string log = folder.Write("log.txt", "text");
    report.AddFile(log.c_str(), "x");
    const std::string missingFolder = folder.Path() + "no such folder/report.zip";
    // A missing target folder is a plain failure, and no partial zip may turn up in the reports
    // folder either.
    EXPECT_FALSE(report.Process(missingFolder.c_str()));
    EXPECT_TRUE(fs::is_empty(folder.Path() + "reports"));
}

TEST_F(CrashReport, TheListIsBounded)
{
    const std::string log = folder.Write("log.txt", "text");
    // The same path is accepted each time: the list does not look for duplicates, only for room.
    for (size_t i = 0; i < MvCrashReportLocal::kMaxFiles; ++i)
        EXPECT_TRUE(report.AddFile(log.c_str(), "x"));
    EXPECT_FALSE(report.AddFile(log.c_str(), "x"));
    const std::string longPath(MvCrashReportLocal::kMaxPath, 'a');
    // The list is emptied first, so that the refusal below comes from the path's length and not
    // from a full list. A path of exactly kMaxPath characters is already too long.
    report.Reset();
    EXPECT_FALSE(report.AddFile(longPath.c_str(), "x"));
    EXPECT_EQ(report.GetFileCount(), 0u);
}

}  // namespace
