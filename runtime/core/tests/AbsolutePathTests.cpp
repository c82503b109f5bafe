// Paths kept beyond the working folder they were given in name the same
// file from anywhere, the one the system would open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/MvAbsolutePath.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

namespace {

using namespace KelbruEnt::Mien;
namespace fs = std::filesystem;

TEST(AbsolutePath, RelativePathsAreTakenFromTheWorkingFolderAsTheSystemHasThem)
{
    const MvTesting::MvPrivateTempDir folder;
    fs::create_directories(folder.File("work/actors"));
    fs::create_directories(folder.File("work/real/deep"));
    fs::create_symlink("real/deep", folder.File("work/L"));
    std::ofstream(folder.File("work/file.txt")) << "";
    const fs::path before = fs::current_path();
    fs::current_path(folder.File("work"));
    const std::string cwd = fs::current_path().string();
    struct Case
    {
        std::string path;
        std::string absolute;
    } cases[] = {
        {"Hello.movara", cwd + "/Hello.movara"},
        {"./actors/../Hello.movara", cwd + "/Hello.movara"},
        {"actors/Hello.movara", cwd + "/actors/Hello.movara"},
        {"../work/./Hello.movara", cwd + "/Hello.movara"},
        // The system's "L/.." is the folder above the one L points to.
        {"L/../X.movara", cwd + "/real/X.movara"},
        {"L/X.movara", cwd + "/L/X.movara"},
        {"L/../deep/../../X.movara", cwd + "/X.movara"},
        // No folder to climb out of: the system finds no file there either.
        {"./sub/../Hello2.movara", cwd + "/sub/../Hello2.movara"},
        {"file.txt/../Hello.movara", cwd + "/file.txt/../Hello.movara"},
        {"/home/anim/Hello.movara", "/home/anim/Hello.movara"},
        {"/home/anim/../x.movara", "/home/anim/../x.movara"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(std::string(MvAbsolutePath(MvString(c.path.c_str())).GetData()), c.absolute);
    }
    fs::current_path(before);
}

}  // namespace
