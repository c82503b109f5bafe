/*
 * Checks the file side of logging: MvLogSDKToFile, which stamps, prefixes and escapes each
 * message, and MvCreateRunLogFile, which makes a new file for a run without touching what already
 * has its name. The tests write into a private temporary folder and read the files back line by
 * line. The last test joins the two by opening a sink on a name that is taken.
 */
#include "console/MvLogSDKToFile.h"
#include "console/MvRunLogFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

// A closing line feed adds no empty entry, so the number of lines equals the number of complete
// records.
std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(LogSDKToFile, WritesTimeStampedLinesWithLevelPrefixes)
{
    const MvTesting::MvPrivateTempDir folder;
    const std::filesystem::path path = folder.File("mv-sdk-log.txt");
    {
        MvLogSDKToFile sink(path.string());
        ASSERT_TRUE(sink.IsOpen());
        EXPECT_EQ(sink.GetPath(), path.string());
        sink.Log("panic", 1);
        sink.Log("error", 2);
        sink.Log("warning", 3);
        // Levels 4 and 6 carry no prefix, unlike 1 to 3.
        sink.Log("info", 4);
        sink.Log("verbose", 6);
        // Flushed at once: readable while the sink is still open.
        EXPECT_EQ(ReadLines(path).size(), 5u);
    }
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u);
    // The time differs on every run, so only its form is checked and the rest of the line is
    // captured for comparison.
    const std::regex stamp("^[0-9]{2}:[0-9]{2}:[0-9]{2}: (.*)$");
    const char* expected[] = {"[PANIC] panic", "[ERROR] error", "[WARNING] warning", "info", "verbose"};
    for (size_t i = 0; i < lines.size(); ++i)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, stamp)) << lines[i];
        EXPECT_EQ(match[1].str(), expected[i]);
    }
}

// A name's escape sequence must not replay when the log is printed: the
// file shows it as the studio log does.
TEST(LogSDKToFile, ControlBytesOfTheTextAreEscaped)
{
    const MvTesting::MvPrivateTempDir folder;
    const std::filesystem::path path = folder.File("mv-sdk-log.txt");
    {
        MvLogSDKToFile sink(path.string());
        sink.Log("Loaded \x1b[31mRed\x1b[0m\a\r\x7f\tend", 3);
        // A line feed in the text is kept, so this one call fills two lines and the two calls
        // together give three.
        sink.Log("line\nnext", 4);
    }
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    // The stamp "HH:MM:SS: " is ten characters long, hence the 10. The bell and the carriage
    // return are escaped, while the tab and 0x7f pass unchanged.
    EXPECT_EQ(lines[0].substr(10), "[WARNING] Loaded \\x1b[31mRed\\x1b[0m\\x07\\x0d\x7f\tend");
    // Compared whole, because the continued part of a message gets no stamp.
    EXPECT_EQ(lines[2], "next");
}

TEST(LogSDKToFile, UnopenableFileIsIgnored)
{
    MvLogSDKToFile sink("/nonexistent-folder/log.txt");
    EXPECT_FALSE(sink.IsOpen());
    // There is no file to write to, so the call only has to return without harm.
    sink.Log("dropped", 2);
}

// A run's log is made new: a file or a link already at its name (another
// user's, planted in a shared Logs folder) is left as it is, and the log
// goes to a free name that is still the run's log.
TEST(RunLogFile, ANameTakenByAFileOrALinkIsLeftAndAFreeOneUsed)
{
    namespace fs = std::filesystem;
    const MvTesting::MvPrivateTempDir folder;
    // The target of the linked name. Writing through the link would change its text, which is
    // compared again after the loop.
    const fs::path victim = folder.File("victim.txt");
    std::ofstream(victim) << "private\n";
    const std::string stamp = "20261229101500123-";
    fs::create_symlink(victim, folder.File(stamp + "linked-log.txt"));
    // Points at a file that does not exist. Creating the log through this link would bring
    // missing.txt into being, which is checked after the loop.
    fs::create_symlink(folder.File("missing.txt"), folder.File(stamp + "dangling-log.txt"));
    std::ofstream(folder.File(stamp + "taken-log.txt")) << "earlier\n";
    const struct
    {
        const char* name;
        bool taken;
    } cases[] = {{"free-log.txt", false}, {"linked-log.txt", true}, {"dangling-log.txt", true}, {"taken-log.txt", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(stamp + c.name);
        std::string created;
        std::string note;
        std::FILE* file = MvCreateRunLogFile(path, created, note);
        ASSERT_NE(file, nullptr) << note;
        std::fputs("logged\n", file);
        std::fclose(file);
        // The asked-for path and an empty note go together. Any other name has to come with an
        // explanation.
        EXPECT_EQ(created == path, !c.taken);
        EXPECT_EQ(note.empty(), !c.taken);
        // "<stamp>-XXXXXX-<name>": still the run's prefix and the log's ending.
        if (c.taken)
        {
            const std::string prefix = folder.File(stamp);
            // Six characters and a hyphen make the 7. They go between the stamp and the name, so
            // "20261229101500123-taken-log.txt" gets them just before "taken".
            ASSERT_EQ(created.size(), path.size() + 7) << created;
            EXPECT_EQ(created.substr(0, prefix.size()), prefix);
            EXPECT_TRUE(std::regex_match(created.substr(prefix.size(), 7), std::regex("[A-Za-z0-9]{6}-"))) << created;
            EXPECT_EQ(created.substr(prefix.size() + 7), c.name);
        }
        if (c.taken)
        {
            EXPECT_EQ(note, "The log file name \"" + path +
                                "\" was taken (a file or a link is already there), so this run logs to \"" + created +
                                "\".");
        }
        EXPECT_EQ(ReadLines(created), std::vector<std::string>{"logged"});
        // symlink_status does not follow links, so this proves that the created name is itself a
        // file and not a link to one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(created)));
        // Only the owner may read and write the log, and no other permission bit is set.
        EXPECT_EQ(fs::status(created).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(ReadLines(victim), std::vector<std::string>{"private"});
    EXPECT_EQ(ReadLines(folder.File(stamp + "taken-log.txt")), std::vector<std::string>{"earlier"});
    EXPECT_FALSE(fs::exists(folder.File("missing.txt")));

    // Nowhere to make it: said plainly.
    std::string created;
    std::string note;
    const std::string nowhere = folder.File("no such folder/" + stamp + "sdk-log.txt");
    // The folder in this path does not exist, so there is no other name to fall back to: the
    // result is null, created stays empty and the note gives the system's reason.
    EXPECT_EQ(MvCreateRunLogFile(nowhere, created, note), nullptr);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(note, "Could not create the log file \"" + nowhere +
                        "\": No such file or directory; this run keeps no such log.");

    // The runtime log's sink says where it went, in the file it made.
    MvLogSDKToFile sink(folder.File(stamp + "linked-log.txt"));
    ASSERT_TRUE(sink.IsOpen());
    EXPECT_NE(sink.GetPath(), folder.File(stamp + "linked-log.txt"));
    const std::vector<std::string> lines = ReadLines(sink.GetPath());
    // Nothing has been logged through the sink yet, so the single line is the note it wrote itself
    // when it opened.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[WARNING] The log file name"), std::string::npos) << lines[0];
    EXPECT_EQ(ReadLines(victim), std::vector<std::string>{"private"});
}
