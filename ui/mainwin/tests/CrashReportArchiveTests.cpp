// The user's notes and a waiting crash report kept or discarded.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/MvCrashReportLocal.h"
#include "app/tests/MvTempFolder.h"
#include "app/tests/MvZipContents.h"
#include "ui/mainwin/MvCrashReportArchive.h"
#include "ui/mainwin/MvCrashReportNotes.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ReadZip;

namespace {

// The whole text is compared, so spacing and order count as much as the words. An empty email or
// description turns into "<not provided>" instead of being left out, a counter of 0 is still
// printed, and a line break inside the description passes through unchanged.
TEST(CrashReportNotes, EachPartOnItsOwnLineWithAnEmptyLineAfterIt)
{
    const struct
    {
        uint64_t counter;
        const char* email;
        const char* description;
        const char* notes;
    } cases[] = {
        {0, "", "", "Crash Counter: 0\n\nYour Email: <not provided>\n\nDescription: <not provided>\n\n"},
        {3, "me@example.org", "", "Crash Counter: 3\n\nYour Email: me@example.org\n\nDescription: <not provided>\n\n"},
        {12, "", "Saving\nthe actor", "Crash Counter: 12\n\nYour Email: <not provided>\n\nDescription: Saving\nthe actor\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvMakeCrashReportNotes(c.counter, c.email, c.description), c.notes);
}

// Gives its tests a packed report waiting at Pending(), with nothing yet at Final(). Keep and
// Discard are then judged by which of the two paths exists afterwards.
class WaitingReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvCrashReportLocal local;
        const std::string settings = folder.Write("MvStudioConfig.ini", "[General]\n");
        const std::string log = folder.Write("100-studio-log.txt", "log text");
        local.AddFile(settings.c_str(), "Configuration File");
        // The log's full path doubles as its description, while the listing shows the bare file
        // name as the entry's name.
        local.AddFile(log.c_str(), log.c_str());
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // waiting zip being there.
        ASSERT_TRUE(local.Process(Pending().c_str()));
    }
    std::string Pending() const { return folder.Path() + "report.zip.pending"; }
    std::string Final() const { return folder.Path() + "report.zip"; }
    MvTempFolder folder;
};

TEST_F(WaitingReport, ListsTheFilesWithTheirDescriptions)
{
    MvCrashReportArchive report;
    ASSERT_TRUE(report.Open(Pending()));
    ASSERT_EQ(report.GetFiles().size(), 2u);
    EXPECT_EQ(report.GetFiles()[0].name, "MvStudioConfig.ini");
    EXPECT_EQ(report.GetFiles()[0].description, "Configuration File");
    EXPECT_EQ(report.GetFiles()[1].name, "100-studio-log.txt");
    EXPECT_EQ(report.GetFiles()[1].description, folder.Path() + "100-studio-log.txt");
}

TEST_F(WaitingReport, KeepingAddsTheNotesAndRemovesTheWaitingZip)
{
    // Something already at the final path must be replaced, not make Keep fail or survive beside
    // the new report.
    folder.Write("report.zip", "an older report of this run");
    MvCrashReportArchive report;
    ASSERT_TRUE(report.Open(Pending()));
    report.AddText("notes.txt", "first", "User Notes");
    // Adding a name a second time replaces the earlier text, so the zip ends up with "second" and
    // not "first".
    report.AddText("notes.txt", "second", "User Notes");
    ASSERT_TRUE(report.Keep(Final()));
    EXPECT_FALSE(fs::exists(Pending()));
    EXPECT_FALSE(fs::exists(Final() + ".part"));
    const auto zip = ReadZip(Final());
    // Comparing the whole map also catches an entry that should not be there.
    EXPECT_EQ(zip, (std::map<std::string, std::string>{
                       {"MvStudioConfig.ini", "[General]\n"}, {"100-studio-log.txt", "log text"}, {"notes.txt", "second"}}));
    // Masking with perms::all leaves just the permission bits; they must equal owner read and
    // write, so group and others get no access to the report.
    EXPECT_EQ(fs::status(Final()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(WaitingReport, DiscardingKeepsNothing)
{
    MvCrashReportArchive report;
    ASSERT_TRUE(report.Open(Pending()));
    report.Discard();
    EXPECT_FALSE(fs::exists(Pending()));
    EXPECT_FALSE(fs::exists(Final()));
}

TEST_F(WaitingReport, AMissingOrBrokenZipHasNoFiles)
{
    MvCrashReportArchive report;
    EXPECT_FALSE(report.Open(folder.Path() + "missing.zip"));
    EXPECT_TRUE(report.IsEmpty());
    // The content opens with a zip entry's signature but no archive follows, so Open has to look
    // further than the first bytes.
    const std::string broken = folder.Write("broken.zip", "PK\x03\x04 not really");
    EXPECT_FALSE(report.Open(broken));
    EXPECT_TRUE(report.IsEmpty());
    // Keep after a failed Open must refuse and leave neither the report nor its ".part" file
    // behind.
    EXPECT_FALSE(report.Keep(Final()));
    EXPECT_FALSE(fs::exists(Final()));
    EXPECT_FALSE(fs::exists(Final() + ".part"));
}

}  // namespace
