/*
 * Checks how MvOgreClient splits asset paths into folder and base name, for both slash styles. The
 * first suite covers GetFolderOfPath and GetBaseNameOfPath, the second GetResourceFolderOfPath.
 * They differ for a bare file name: the first gives its stem as the folder, the second the current
 * folder.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "OgreSupport/Inc/MvOgreClient.h"

using namespace KelbruEnt::Mien;

namespace {

struct PathCase
{
    const char* path;
    const char* folder;
    const char* baseName;
};

class OgreClientPathTest : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(OgreClientPathTest, FolderAndBaseName)
{
    EXPECT_STREQ(MvOgreClient::GetFolderOfPath(MvString(GetParam().path)).GetData(), GetParam().folder);
    EXPECT_STREQ(MvOgreClient::GetBaseNameOfPath(MvString(GetParam().path)).GetData(), GetParam().baseName);
}

// The folder keeps its last separator, and the name ends at the last dot, so head.tar.gz gives
// head.tar. A path without an extension gives two empty strings.
INSTANTIATE_TEST_SUITE_P(Paths, OgreClientPathTest,
                         ::testing::Values(PathCase{"/home/a/actors/head.mvl", "/home/a/actors/", "head"},
                                           PathCase{"C:\\actors\\head.mvl", "C:\\actors\\", "head"},
                                           PathCase{"C:\\mixed/dir\\head.mvl", "C:\\mixed/dir\\", "head"},
                                           // A bare name: its stem, unchanged.
                                           PathCase{"head.mvl", "head", "head"},
                                           PathCase{"/no/extension", "", ""}, PathCase{"", "", ""},
                                           PathCase{"/a.b/head.tar.gz", "/a.b/", "head.tar"}));

}  // namespace

namespace {

std::string CurrentFolder()
{
    char current[4096];
    // The slash matches the trailing separator of the other folders; a failed getcwd gives an
    // empty string.
    return ::getcwd(current, sizeof current) ? std::string(current) + "/" : std::string();
}

TEST(OgreClientResourceFolder, ABareNameLiesInTheCurrentFolder)
{
    struct Case
    {
        const char* path;
        std::string folder;
    };
    // Relative paths that name a folder stay relative; the current folder is used just for bare
    // names.
    const Case cases[] = {
        {"Hello.movara", CurrentFolder()},
        {"my.actor.movara", CurrentFolder()},
        {"/home/a/actors/head.movara", "/home/a/actors/"},
        {"actors/head.movara", "actors/"},
        {"C:\\actors\\head.movara", "C:\\actors\\"},
        {"/no/extension", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvOgreClient::GetResourceFolderOfPath(MvString(c.path)).GetData(), c.folder) << c.path;
}

}  // namespace
