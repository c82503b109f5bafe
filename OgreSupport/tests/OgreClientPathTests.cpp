#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Paths, OgreClientPathTest,
                         ::testing::Values(PathCase{"/home/a/actors/head.mvl", "/home/a/actors/", "head"},
                                           PathCase{"C:\\actors\\head.mvl", "C:\\actors\\", "head"},
                                           PathCase{"C:\\mixed/dir\\head.mvl", "C:\\mixed/dir\\", "head"},
                                           // A bare name: its stem, unchanged.
                                           PathCase{"head.mvl", "head", "head"},
                                           PathCase{"/no/extension", "", ""}, PathCase{"", "", ""},
                                           PathCase{"/a.b/head.tar.gz", "/a.b/", "head.tar"}));

}  // namespace
