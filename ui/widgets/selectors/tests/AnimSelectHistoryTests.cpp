// The back and forward histories: refusal of repeats, the menus' ten most
// recent entries, jumps through a menu and pruning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/widgets/selectors/MvAnimSelectHistory.h"

namespace {

using namespace KelbruEnt::Mien;

// Checks MvAnimSelectHistory alone, with plain names in place of a session. Leaving a selection
// appends it to the back history; a step or jump takes its target from one history and puts the
// current selection on the other, so the caller passes in the current one and receives the target.
// Both histories run from oldest to newest with the next target last, while the menus list them
// the other way round.
MvAnimSelectHistoryEntry Entry(const std::string& group, const std::string& animation)
{
    MvAnimSelectHistoryEntry entry;
    entry.group = group;
    entry.animation = animation;
    return entry;
}

// Joins group and animation, so one comparison covers order, group and name.
std::vector<std::string> Names(const MvAnimSelectHistory::Entries& entries)
{
    std::vector<std::string> names;
    for (const MvAnimSelectHistoryEntry& entry : entries)
        names.push_back(entry.group + "." + entry.animation);
    return names;
}

// Leaves the selections a0 ... a(count-1) of group g in order.
MvAnimSelectHistory Visited(int count)
{
    MvAnimSelectHistory history;
    // Visited(3) leaves a0, a1, a2 in the back history with a2 next to return to; Visited(0)
    // leaves it empty.
    for (int i = 0; i < count; ++i)
        history.LeaveSelection(Entry("g", "a" + std::to_string(i)));
    return history;
}

TEST(AnimSelectHistory, LeavingTheSameSelectionTwiceKeepsOneEntryAndTheForwardHistory)
{
    MvAnimSelectHistory history = Visited(2);
    MvAnimSelectHistoryEntry target;
    ASSERT_TRUE(history.GoBack(Entry("g", "now"), target));
    EXPECT_EQ(target.animation, "a1");
    // a0 is the back history's last entry: refused, forward stays.
    history.LeaveSelection(Entry("g", "a0"));
    EXPECT_EQ(Names(history.GetBack()), std::vector<std::string>{"g.a0"});
    EXPECT_EQ(Names(history.GetForward()), std::vector<std::string>{"g.now"});
    // A different one empties the forward history.
    history.LeaveSelection(Entry("h", "a0"));
    // The same animation name in another group counts as a different selection.
    EXPECT_EQ(Names(history.GetBack()), (std::vector<std::string>{"g.a0", "h.a0"}));
    EXPECT_FALSE(history.CanGoForward());
}

TEST(AnimSelectHistory, BackThenForwardReturnsThroughTheSameEntries)
{
    MvAnimSelectHistory history = Visited(3);
    MvAnimSelectHistoryEntry target;
    ASSERT_TRUE(history.GoBack(Entry("g", "now"), target));
    // One object is both the current selection and the output, so the history must store the first
    // before it overwrites it. Here a2 goes forward and a1 comes out.
    ASSERT_TRUE(history.GoBack(target, target));
    EXPECT_EQ(target.animation, "a1");
    EXPECT_EQ(Names(history.GetForward()), (std::vector<std::string>{"g.now", "g.a2"}));
    ASSERT_TRUE(history.GoForward(target, target));
    EXPECT_EQ(target.animation, "a2");
    ASSERT_TRUE(history.GoForward(target, target));
    EXPECT_EQ(target.animation, "now");
    EXPECT_FALSE(history.GoForward(target, target));
    EXPECT_EQ(Names(history.GetBack()), (std::vector<std::string>{"g.a0", "g.a1", "g.a2"}));
}

TEST(AnimSelectHistory, MenusListTheTenMostRecentFirst)
{
    const MvAnimSelectHistory history = Visited(15);
    const auto items = history.BackMenuItems();
    ASSERT_EQ(items.size(), 10u);
    for (int k = 0; k < 10; ++k)
    {
        // Item 0 is a14 with id 28000 and item 9 is a5 with id 28009; a0 to a4 are not listed.
        EXPECT_EQ(items[k].first, 28000 + k);
        EXPECT_EQ(items[k].second, "g.a" + std::to_string(14 - k));
    }
    EXPECT_TRUE(history.ForwardMenuItems().empty());
}

TEST(AnimSelectHistory, AJumpMovesTheNewerEntriesForwardInOrder)
{
    MvAnimSelectHistory history = Visited(15);
    MvAnimSelectHistoryEntry target;
    // Items 0, 1 and 2 are a14, a13 and a12. The result equals three single steps back: a0 to a11
    // stay, and now, a14 and a13 go forward in that order.
    ASSERT_TRUE(history.JumpBack(2, Entry("g", "now"), target));
    EXPECT_EQ(target.animation, "a12");
    EXPECT_EQ(history.GetBack().size(), 12u);
    EXPECT_EQ(Names(history.GetForward()), (std::vector<std::string>{"g.now", "g.a14", "g.a13"}));
    const auto forwardItems = history.ForwardMenuItems();
    ASSERT_EQ(forwardItems.size(), 3u);
    EXPECT_EQ(forwardItems[0], std::make_pair(29000, std::string("g.a13")));
    // Forward leads through them in order.
    std::vector<std::string> walked;
    while (history.GoForward(target, target))
        walked.push_back(target.animation);
    EXPECT_EQ(walked, (std::vector<std::string>{"a13", "a14", "now"}));
}

TEST(AnimSelectHistory, JumpsToItemsTheMenuDoesNotShowAreRefused)
{
    struct Row
    {
        int visited;
        int item;
    };
    // In turn: an entry that exists but lies beyond the ten shown, a negative item, one past the
    // last entry, and an empty history.
    const Row rows[] = {{15, 10}, {15, -1}, {3, 3}, {0, 0}};
    for (const Row& row : rows)
    {
        MvAnimSelectHistory history = Visited(row.visited);
        MvAnimSelectHistoryEntry target;
        EXPECT_FALSE(history.JumpBack(row.item, Entry("g", "now"), target)) << row.visited << " " << row.item;
        // A refused jump must change neither history, so the current selection is not stored
        // either.
        EXPECT_EQ(history.GetBack().size(), static_cast<size_t>(row.visited));
        EXPECT_FALSE(history.CanGoForward());
    }
}

TEST(AnimSelectHistory, PruningRemovesAGoneAnimationFromBothHistories)
{
    MvAnimSelectHistory history;
    for (const char* name : {"talk", "walk", "talk", "run"})
        history.LeaveSelection(Entry("g", name));
    MvAnimSelectHistoryEntry target;
    // Makes run the target and puts talk in the forward history, so both histories hold the
    // animation about to be pruned.
    ASSERT_TRUE(history.GoBack(Entry("g", "talk"), target));
    // The predicate returns true for the entries to keep.
    history.Prune([](const std::string&, const std::string& animation) { return animation != "talk"; });
    EXPECT_EQ(Names(history.GetBack()), (std::vector<std::string>{"g.walk"}));
    EXPECT_TRUE(history.GetForward().empty());
}

}  // namespace
