// Paths kept beyond the working folder they were given in name the same
// file from anywhere.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/core/MvAbsolutePath.h"

namespace {

using namespace KelbruEnt::Mien;

TEST(AbsolutePath, RelativePathsAreTakenFromTheWorkingFolderOthersKept)
{
    const std::string cwd = std::filesystem::current_path().string();
    struct Case
    {
        std::string path;
        std::string absolute;
    } cases[] = {
        {"Hello.movara", cwd + "/Hello.movara"},
        {"./actors/../Hello.movara", cwd + "/Hello.movara"},
        {"actors/Hello.movara", cwd + "/actors/Hello.movara"},
        {"/home/anim/Hello.movara", "/home/anim/Hello.movara"},
        {"/home/anim/../x.movara", "/home/anim/../x.movara"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(std::string(MvAbsolutePath(MvString(c.path.c_str())).GetData()), c.absolute);
    }
}

}  // namespace
