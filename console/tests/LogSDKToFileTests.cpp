#include "console/MvLogSDKToFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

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
        sink.Log("info", 4);
        sink.Log("verbose", 6);
        // Flushed at once: readable while the sink is still open.
        EXPECT_EQ(ReadLines(path).size(), 5u);
    }
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u);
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
        sink.Log("line\nnext", 4);
    }
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(10), "[WARNING] Loaded \\x1b[31mRed\\x1b[0m\\x07\\x0d\x7f\tend");
    EXPECT_EQ(lines[2], "next");
}

TEST(LogSDKToFile, UnopenableFileIsIgnored)
{
    MvLogSDKToFile sink("/nonexistent-folder/log.txt");
    EXPECT_FALSE(sink.IsOpen());
    sink.Log("dropped", 2);
}
