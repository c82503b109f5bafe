// Key markers thinned per pixel column: each column keeps its top and its
// bottom marker in key order, and a column of one key is left as it is.

#include <gtest/gtest.h>

#include <vector>

#include "ui/widgets/curveeditor/MvCurveKeyColumns.h"

using namespace KelbruEnt::Mien;

namespace {

std::vector<uint32_t> Kept(std::vector<MvKeyMark> marks)
{
    MvThinKeyMarksPerColumn(marks);
    std::vector<uint32_t> keys;
    for (const MvKeyMark& mark : marks)
        keys.push_back(mark.key);
    return keys;
}

TEST(KeyColumns, EachColumnKeepsItsTopAndBottomMarker)
{
    const struct
    {
        const char* name;
        std::vector<MvKeyMark> marks;
        std::vector<uint32_t> kept;
    } cases[] = {
        {"one key a column, as at normal zoom", {{0, 10, 50}, {1, 13, 20}, {2, 14, 90}}, {0, 1, 2}},
        {"one value in a column: drawn once, the last", {{0, 10, 50}, {1, 10, 50}, {2, 10, 50}}, {2}},
        {"top and bottom in key order", {{0, 10, 50}, {1, 10, 80}, {2, 10, 20}, {3, 10, 60}}, {1, 2}},
        {"bottom before top", {{0, 10, 20}, {1, 10, 90}, {2, 10, 40}}, {0, 1}},
        {"the last of equal extremes", {{0, 10, 20}, {1, 10, 90}, {2, 10, 20}, {3, 10, 90}}, {2, 3}},
        {"columns apart", {{0, 10, 20}, {1, 10, 30}, {2, 11, 30}, {3, 12, 5}, {4, 12, 5}}, {0, 1, 2, 4}},
        {"none", {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Kept(c.marks), c.kept);
    }
}

}  // namespace
