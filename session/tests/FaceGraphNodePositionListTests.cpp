// The session's node places: one record per name in the order first placed,
// found by exact name, and an index that stays true to the list after
// replacements and a clear.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/MvFaceGraphNodePositionList.h"

using namespace KelbruEnt::Mien;

namespace {

std::vector<std::string> Rows(const MvFaceGraphNodePositionList& list)
{
    std::vector<std::string> rows;
    for (const MvFaceGraphNodePosition& position : list.GetAll())
        rows.push_back(std::string(position.name.GetData()) + " " + std::to_string(position.x) + " " +
                       std::to_string(position.y));
    return rows;
}

TEST(FaceGraphNodePositionList, APlacedNameIsReplacedWhereItStandsANewOneIsAppended)
{
    MvFaceGraphNodePositionList list;
    list.Set({MvString("Jaw"), 10, 20});
    list.Set({MvString("Brow"), 30, 40});
    list.Set({MvString("jaw"), 1, 2});  // names are told apart by case
    list.Set({MvString("Jaw"), 50, 60});
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Jaw 50 60", "Brow 30 40", "jaw 1 2"}));

    struct Row
    {
        const char* name;
        bool found;
        int32_t x;
    };
    for (const Row& row : {Row{"Jaw", true, 50}, Row{"jaw", true, 1}, Row{"Brow", true, 30}, Row{"Ja", false, 0},
                           Row{"", false, 0}})
    {
        SCOPED_TRACE(row.name);
        const MvFaceGraphNodePosition* found = list.Find(MvString(row.name));
        ASSERT_EQ(found != nullptr, row.found);
        if (found)
        {
            EXPECT_EQ(found->x, row.x);
        }
    }
}

TEST(FaceGraphNodePositionList, AfterAClearNothingIsFoundAndPlacingStartsAfresh)
{
    MvFaceGraphNodePositionList list;
    for (int32_t i = 0; i < 100; ++i)
        list.Set({MvString(("node_" + std::to_string(i)).c_str()), i, -i});
    list.Clear();
    EXPECT_TRUE(list.GetAll().IsEmpty());
    EXPECT_EQ(list.Find(MvString("node_7")), nullptr);
    list.Set({MvString("node_7"), 3, 4});
    list.Set({MvString("node_7"), 5, 6});
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"node_7 5 6"}));
}

}  // namespace
