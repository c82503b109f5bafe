// Names made into one part of a file name never leave the folder they are
// joined to.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/core/MvFileNamePart.h"

namespace {

using namespace KelbruEnt::Mien;

TEST(FileNamePart, SeparatorsAndDotNamesAreReplacedEverythingElseKept)
{
    struct Case
    {
        const char* name;
        const char* part;
    } cases[] = {
        {"Hero", "Hero"},
        {"../x", ".._x"},
        {"..\\x", ".._x"},
        {"/etc/passwd", "_etc_passwd"},
        {"a/../../b", "a_.._.._b"},
        {"..", "__"},
        {".", "_"},
        {"...", "..."},
        {"a..b", "a..b"},
        {"Lines\\Act1", "Lines_Act1"},
        {"", ""},
        {"h\xC3\xA9ros", "h\xC3\xA9ros"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MvString part = MvFileNamePart(MvString(c.name));
        EXPECT_STREQ(part.GetData(), c.part);
        // Joined to a folder, the path stays inside it.
        const std::filesystem::path joined =
            (std::filesystem::path("/out") / (std::string(part.GetData()) + "_PC.movara_ingame")).lexically_normal();
        EXPECT_EQ(joined.parent_path(), std::filesystem::path("/out"));
    }
}

}  // namespace
