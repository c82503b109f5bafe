// The curve list's order (stable, lower-cased, byte order, reversed) and
// its selection by mouse and keys, anchor and drag included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/widgets/selectors/MvCurveListModel.h"
#include "ui/widgets/selectors/MvCurveListOrder.h"

namespace {

using namespace KelbruEnt::Mien;

using Names = std::vector<std::string>;

// MvOrderCurves returns positions in the input, not strings. Mapping them back to names lets the
// tables below state their expected order as plain text.
Names Ordered(const Names& names, MvCurveSortMode mode)
{
    Names ordered;
    for (uint32_t index : MvOrderCurves(names, mode))
        ordered.push_back(names[index]);
    return ordered;
}

TEST(CurveListOrder, ModesByTable)
{
    // The case pairs stand in opposite orders, "Jaw" before "jaw" but "blink" before "Blink", so a
    // tie broken by case instead of by curve order would fail one of them. "_x" checks the
    // folding: the underscore sorts after "J" but before "j", so it leads just when letters are
    // lower-cased. The "h" after \x84 is no hex digit and so ends the escape.
    const Names curves = {"mouth_open", "Jaw", "blink", "jaw", "Blink", "\xC3\x84h", "_x"};
    struct Row
    {
        MvCurveSortMode mode;
        Names expected;
    };
    const Row rows[] = {
        {MvCurveSortMode::CurveOrder, curves},
        // Lower-cased, equal ones in curve order; bytes above 127 after ASCII.
        {MvCurveSortMode::Ascending, {"_x", "blink", "Blink", "Jaw", "jaw", "mouth_open", "\xC3\x84h"}},
        {MvCurveSortMode::Descending, {"\xC3\x84h", "mouth_open", "jaw", "Jaw", "Blink", "blink", "_x"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Ordered(curves, row.mode), row.expected) << static_cast<int>(row.mode);
}

TEST(CurveListOrder, TheHeaderCyclesThroughTheThreeModes)
{
    MvCurveSortMode mode = MvCurveSortMode::CurveOrder;
    mode = MvNextCurveSortMode(mode);
    EXPECT_EQ(mode, MvCurveSortMode::Ascending);
    mode = MvNextCurveSortMode(mode);
    EXPECT_EQ(mode, MvCurveSortMode::Descending);
    EXPECT_EQ(MvNextCurveSortMode(mode), MvCurveSortMode::CurveOrder);
}

TEST(CurveListOrder, TwoThousandNamesEqualButForCaseKeepCurveOrder)
{
    Names curves;
    // The low six bits of i choose which of the six letters are capitals: i = 5 sets bits 0 and 2
    // and gives "ViSeme". From i = 64 on the spellings repeat, so all 2000 names tie and their
    // order rests on stability alone.
    for (int i = 0; i < 2000; ++i)
    {
        std::string name = "viseme";
        for (size_t bit = 0; bit < name.size(); ++bit)
            if (i & (1 << bit))
                name[bit] = static_cast<char>(name[bit] - 'a' + 'A');
        curves.push_back(name);
    }
    const std::vector<uint32_t> ascending = MvOrderCurves(curves, MvCurveSortMode::Ascending);
    for (uint32_t i = 0; i < ascending.size(); ++i)
        ASSERT_EQ(ascending[i], i);
    const std::vector<uint32_t> descending = MvOrderCurves(curves, MvCurveSortMode::Descending);
    // Descending reverses the whole ascending order, ties included, so the last curve added comes
    // first.
    EXPECT_EQ(descending.front(), 1999u);
    EXPECT_EQ(descending.back(), 0u);
}

class CurveList : public ::testing::Test
{
protected:
    // Six rows, so letter and row number correspond: "a" is row 0 and "f" is row 5.
    CurveList()
    {
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            list.AppendItem(name, true);
    }
    Names Selected() const { return list.GetSelectedLabels(); }
    MvCurveListModel list;
};

TEST_F(CurveList, ClicksByTable)
{
    struct Click
    {
        int row;
        bool ctrl;
        bool shift;
    };
    struct Row
    {
        const char* what;
        std::vector<Click> clicks;
        Names selected;
        int anchor;
        bool armed;
    };
    // Plain and ctrl clicks on a row move the anchor to it, while a shift click with an anchor
    // leaves it: 1, then shift 4, selects "b" to "e" and keeps 1. With no anchor yet, shift acts
    // as a plain click. Row -1 is the space outside the rows, and a click there leaves the anchor
    // at 2 even when the selection is cleared.
    const Row rows[] = {
        {"plain", {{2, false, false}}, {"c"}, 2, true},
        {"plain replaces", {{2, false, false}, {4, false, false}}, {"e"}, 4, true},
        {"ctrl adds in list order", {{4, false, false}, {1, true, false}, {3, true, false}}, {"b", "d", "e"}, 3, false},
        {"ctrl toggles off", {{4, false, false}, {1, true, false}, {4, true, false}}, {"b"}, 4, false},
        {"shift without anchor", {{3, false, true}}, {"d"}, 3, true},
        {"shift spans from the anchor", {{1, false, false}, {4, false, true}}, {"b", "c", "d", "e"}, 1, false},
        {"shift upwards", {{4, false, false}, {2, false, true}}, {"c", "d", "e"}, 4, false},
        {"empty space clears", {{2, false, false}, {-1, false, false}}, {}, 2, false},
        {"ctrl on empty space keeps", {{2, false, false}, {-1, true, false}}, {"c"}, 2, false},
    };
    for (const Row& row : rows)
    {
        MvCurveListModel model;
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            model.AppendItem(name, true);
        for (const Click& click : row.clicks)
        {
            model.LeftDown(click.row, click.ctrl, click.shift);
            // The last click stays pressed, because IsDragArmed is read while the button is down.
            // Comparing addresses needs the loop variable to be a reference; a copy would never
            // match, and the last click would be released too.
            if (&click != &row.clicks.back())
                model.LeftUp();
        }
        EXPECT_EQ(model.GetSelectedLabels(), row.selected) << row.what;
        EXPECT_EQ(model.GetAnchor(), row.anchor) << row.what;
        EXPECT_EQ(model.IsDragArmed(), row.armed) << row.what;
    }
}

TEST_F(CurveList, HitTestCountsScrolledRowsOf18Pixels)
{
    EXPECT_EQ(list.HitTest(0, 0), 0);
    EXPECT_EQ(list.HitTest(17, 0), 0);
    EXPECT_EQ(list.HitTest(18, 0), 1);
    // Pixel and scroll offset add up: 5 + 36 = 41, and 41 / 18 gives row 2.
    EXPECT_EQ(list.HitTest(5, 36), 2);
    EXPECT_EQ(list.HitTest(6 * 18, 0), -1);
    // Integer division alone would turn -1 / 18 into row 0, so positions above the list need their
    // own check.
    EXPECT_EQ(list.HitTest(-1, 0), -1);
}

TEST_F(CurveList, RightClickSelectsAnUnselectedRowOnly)
{
    list.LeftDown(1, false, false);
    list.LeftDown(2, true, false);
    list.RightDown(2, false);
    // Row 2 was already selected, so the right click keeps both rows for the menu to act on. The
    // outer parentheses stop the macro from splitting the braces at their comma.
    EXPECT_EQ(Selected(), (Names{"b", "c"}));
    list.RightDown(4, false);
    EXPECT_EQ(Selected(), Names{"e"});
    list.RightDown(0, true);
    EXPECT_EQ(Selected(), (Names{"a", "e"}));
}

TEST_F(CurveList, KeysByTable)
{
    struct Row
    {
        const char* what;
        int start;  // anchor from a click, -1 none
        MvCurveListKey key;
        bool shift;
        int anchor;
        Names selected;
        bool changed;
        bool show;
        int top;
    };
    // Without an anchor the count starts at 0, so Down lands on row 1. Shift with Home adds row 0
    // to "d" and not the rows between. At either end the anchor is still to be shown though it
    // didn't change. The page keys report a new top row instead; elsewhere that stays -1.
    const Row rows[] = {
        {"down", 1, MvCurveListKey::Down, false, 2, {"c"}, true, true, -1},
        {"down at the end", 5, MvCurveListKey::Down, false, 5, {"f"}, false, true, -1},
        {"up at the top", 0, MvCurveListKey::Up, false, 0, {"a"}, false, true, -1},
        {"no anchor starts at 0", -1, MvCurveListKey::Down, false, 1, {"b"}, true, true, -1},
        {"end", 1, MvCurveListKey::End, false, 5, {"f"}, true, true, -1},
        {"home with shift keeps", 3, MvCurveListKey::Home, true, 0, {"a", "d"}, true, true, -1},
        {"left scrolls only", 3, MvCurveListKey::Left, false, 3, {"d"}, false, false, -1},
        {"page down", 0, MvCurveListKey::PageDown, false, 2, {"c"}, true, false, 2},
        {"page up clamps", 3, MvCurveListKey::PageUp, false, 0, {"a"}, true, false, 0},
    };
    for (const Row& row : rows)
    {
        MvCurveListModel model;
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            model.AppendItem(name, true);
        if (row.start >= 0)
            model.LeftDown(row.start, false, false);
        const MvCurveListKeyResult result = model.KeyDown(row.key, row.shift, false, 0, 4);
        EXPECT_EQ(model.GetAnchor(), row.anchor) << row.what;
        EXPECT_EQ(model.GetSelectedLabels(), row.selected) << row.what;
        EXPECT_EQ(result.anchorChanged, row.changed) << row.what;
        EXPECT_EQ(result.showAnchor, row.show) << row.what;
        EXPECT_EQ(result.topRow, row.top) << row.what;
    }
}

TEST_F(CurveList, KeysDoNothingOnAnEmptyList)
{
    MvCurveListModel empty;
    const MvCurveListKeyResult result = empty.KeyDown(MvCurveListKey::Down, false, false, 0, 4);
    EXPECT_FALSE(result.anchorChanged);
    EXPECT_EQ(empty.GetAnchor(), -1);
}

TEST_F(CurveList, DragTextKeepsOnlyDraggableNames)
{
    list.LeftDown(0, false, false);
    list.LeftDown(2, true, false);
    list.LeftDown(3, true, false);
    // The separator stands between kept names, so dropping "c" from the middle leaves "a|d" with
    // no gap.
    EXPECT_EQ(list.DragText([](const std::string& name) { return name != "c"; }), "a|d");
    EXPECT_EQ(list.DragText([](const std::string&) { return false; }), "");
}

TEST_F(CurveList, SelectNamesFindsExactLabelsOnly)
{
    list.LeftDown(0, false, false);
    // The new selection replaces "a"; "B" and "zz" match no label and are skipped without spoiling
    // the rest.
    list.SelectNames({"B", "c", "zz", "e"});
    EXPECT_EQ(Selected(), (Names{"c", "e"}));
    EXPECT_EQ(list.FindItem("C"), -1);
    list.Clear();
    // An anchor left at 0 would point at a row that is gone.
    EXPECT_EQ(list.GetAnchor(), -1);
    list.SelectNames({"c"});
    EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
