// The file list of a directory analysis: extensions, recursion, and a
// symbolic-link loop that must not trap the walk.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvAudioFileList.h"

namespace {

using namespace KelbruEnt::Mien;

// Lists a folder for wav and aiff files and hands the result back as plain strings, so the test
// can compare a whole listing, order included, against a small tree it builds on disk.
std::vector<std::string> List(const std::string& folder, bool recurse)
{
    MvArray<MvString> extensions;
    extensions.PushBack(MvString("wav"));
    extensions.PushBack(MvString("aiff"));
    std::vector<std::string> out;
    for (const MvString& file : MvListAudioFiles(MvString(folder.c_str()), extensions, recurse))
        out.push_back(file.GetData());
    return out;
}

TEST(AudioFileList, ListsSupportedFilesInPathOrderAndNeverFollowsLinkedFolders)
{
    MvTesting::MvPrivateTempDir temp;
    const std::string base = temp.File("english");
    std::filesystem::create_directories(base + "/sub");
    // The upper-case extension must match "wav", so matching ignores case.
    temp.Write("english/hello.WAV", "x");
    temp.Write("english/notes.txt", "x");
    temp.Write("english/sub/bye.aiff", "x");
    std::filesystem::create_directory_symlink(base, base + "/sub/loop");
    // One link leads back to the base folder and one to the file system root. Following either
    // would add paths, or never end, and break the exact lists below.
    std::filesystem::create_directory_symlink("/", base + "/root");

    EXPECT_EQ(List(base, false), std::vector<std::string>{base + "/hello.WAV"});
    EXPECT_EQ(List(base, true), (std::vector<std::string>{base + "/hello.WAV", base + "/sub/bye.aiff"}));
    EXPECT_TRUE(List(temp.File("missing"), true).empty());
}

}  // namespace
