// The expandable panes' rules without windows: heights, the title sort and
// the stacking with its 20-pixel scroll units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/MvExpandableLayout.h"

using namespace KelbruEnt::Mien;

namespace
{

// Checks the layout rules as plain functions on numbers and strings, so no toolkit or display is
// needed. One function gives a pane's height, another orders an array of pane pointers by title,
// and a third turns a list of heights into tops, a total and a count of scroll units. The tests
// don't share any state and can run in any order.
TEST(ExpandableLayout, PaneHeights)
{
    EXPECT_EQ(MvExpandableDesiredHeight(false, true, 300, {100}), 20);
    EXPECT_EQ(MvExpandableDesiredHeight(true, false, 0, {}), 40);
    // The children add to the 40 pixels of an empty expanded pane: 40 + 30 + 25 = 95.
    EXPECT_EQ(MvExpandableDesiredHeight(true, false, 0, {30, 25}), 95);
    EXPECT_EQ(MvExpandableDesiredHeight(true, true, 120, {30}), 130);
}

TEST(ExpandableLayout, TheSortIsDescendingBubblePassesThenAReversal)
{
    struct Case
    {
        std::vector<std::string> titles;
        bool ascending;
        std::vector<std::string> sorted;
    } cases[] = {
        {{"b", "a", "c"}, false, {"c", "b", "a"}},
        {{"b", "a", "c"}, true, {"a", "b", "c"}},
        {{"B", "a", "A"}, true, {"A", "B", "a"}},
        {{"x", "x", "y"}, false, {"y", "x", "x"}},
        {{}, true, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> storage = c.titles;
        std::vector<std::string*> panes;
        for (std::string& title : storage)
            panes.push_back(&title);
        // Only the pointers move; storage keeps its order, so it must be filled before its
        // addresses are taken.
        MvSortPanesByTitle(panes, c.ascending, [](const std::string& a, const std::string& b) { return a < b; });
        std::vector<std::string> sorted;
        for (std::string* pane : panes)
            sorted.push_back(*pane);
        EXPECT_EQ(sorted, c.sorted);
    }
}

TEST(ExpandableLayout, PairsWithANullEntryAreSkipped)
{
    std::string a = "a", c = "c";
    std::vector<std::string*> panes{&a, nullptr, &c};
    MvSortPanesByTitle(panes, false, [](const std::string& x, const std::string& y) { return x < y; });
    // In descending order c would come before a, but both neighbouring pairs contain the null, so
    // nothing is swapped.
    EXPECT_EQ(panes, (std::vector<std::string*>{&a, nullptr, &c}));
}

TEST(ExpandableLayout, PanesStackAndScrollInWholeUnits)
{
    const MvExpandableStack stack = MvStackPanes({20, 19, 20});
    EXPECT_EQ(stack.tops, (std::vector<int>{0, 20, 39}));
    EXPECT_EQ(stack.totalHeight, 59);
    // 59 pixels hold two whole units of 20; the other 19 add none.
    EXPECT_EQ(stack.scrollUnits, 2);
    EXPECT_EQ(MvStackPanes({}).scrollUnits, 0);
}

}  // namespace
