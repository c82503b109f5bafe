// The curve-name and animation choosers: narrowing as the user types, the
// keys the text field passes on, and what OK and Cancel return.

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "ui/dialogs/MvAnimSelectModel.h"
#include "ui/dialogs/MvCurveNameFilter.h"
#include "ui/dialogs/MvListKeys.h"
#include "workspace/MvAnimationFilterModule.h"

namespace MvTesting {
namespace {

using Indexes = std::vector<int32_t>;

// Checks the list models behind two choosers along with the key functions for moving a selection.
// Both choosers work alike: they are filled from an actor or from a module built on one, SetFilter
// narrows the rows and proposes a row to select, and GetResults or Choose turns the selection into
// names. The key functions keep no state; they take the row count, the current selection and a
// key, and return the new selection.
class Choosers : public DialogsFixture
{
};

TEST_F(Choosers, CurveNamesNarrowToTheTypedTextInAnyCaseSorted)
{
    MakeRealisticActor();
    Mien::MvCurveNameFilter filter;
    filter.Fill(actor);
    EXPECT_EQ(filter.GetItems(), (Lines{"Brow", "Jaw_Open", "Lip_Upper", "lip_corner"}));
    struct Case
    {
        std::string typed;
        Lines items;
    };
    // Each filter is applied to the full list and not to the last result, since "JAW" finds its
    // row right after "lip" has hidden it. Matching ignores case and looks anywhere in the name,
    // but sorting doesn't ignore case: "Lip_Upper" comes before "lip_corner" because capitals sort
    // first.
    for (const Case& c : std::vector<Case>{{"lip", {"Lip_Upper", "lip_corner"}},
                                          {"JAW", {"Jaw_Open"}},
                                          {"_", {"Jaw_Open", "Lip_Upper", "lip_corner"}},
                                          {"NewCurve", {}},
                                          {"", {"Brow", "Jaw_Open", "Lip_Upper", "lip_corner"}}})
    {
        filter.SetFilter(c.typed);
        EXPECT_EQ(filter.GetItems(), c.items) << c.typed;
        // After each refill the first row is proposed, or nothing when no row is left.
        EXPECT_EQ(filter.GetRefillSelection(), c.items.empty() ? Indexes{} : Indexes{0});
    }
}

TEST_F(Choosers, CurveNameResultsAreTheSelectionOrTheTypedText)
{
    Mien::MvCurveNameFilter filter;
    filter.SetNames({"c", "a", "b"});
    // SetNames sorts to a, b, c, so rows 2 and 0 are "c" and "a". The results come back in row
    // order, not in the order of the indexes, and the typed "x" is ignored because rows are
    // selected.
    EXPECT_EQ(filter.GetResults({2, 0}, "x"), (Lines{"a", "c"}));
    filter.SetFilter("zz");
    EXPECT_EQ(filter.GetResults({}, "zz"), (Lines{"zz"}));
    // Even an empty text yields one result, an empty name, so callers must be ready for it.
    EXPECT_EQ(filter.GetResults({}, ""), (Lines{""}));
    // Without an actor only typed names come back.
    Mien::MvCurveNameFilter empty;
    empty.Fill(nullptr);
    EXPECT_TRUE(empty.GetItems().empty());
    EXPECT_EQ(empty.GetResults({}, "Smile"), (Lines{"Smile"}));
}

TEST(ListKeys, ExtendedSelectionMoves)
{
    using Mien::MvListKey;
    struct Case
    {
        Indexes selected;
        MvListKey key;
        bool extend;
        Indexes after;
    };
    // All rows use a list of five. A plain arrow replaces the selection with one row: {2, 3} with
    // Up gives {1}, counted from the lowest selected row. With extend the new row is added, so {1,
    // 2} with Up gives {0, 1, 2}. With nothing selected, Up counts from the last row (4 to 3) and
    // Down from the first (0 to 1). A plain page key clears the selection, an extended one leaves
    // it.
    const std::vector<Case> cases = {
        {{1}, MvListKey::Down, false, {2}},          {{4}, MvListKey::Down, false, {4}},
        {{0}, MvListKey::Up, false, {0}},            {{2, 3}, MvListKey::Up, false, {1}},
        {{1}, MvListKey::Down, true, {1, 2}},        {{1, 2}, MvListKey::Up, true, {0, 1, 2}},
        {{2}, MvListKey::PageDown, false, {}},       {{2}, MvListKey::PageUp, true, {2}},
        {{}, MvListKey::Up, false, {3}},             {{}, MvListKey::Down, false, {1}},
        {{3}, MvListKey::Other, false, {3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mien::MvMoveMultipleSelection(5, c.selected, c.key, c.extend), c.after);
    EXPECT_TRUE(Mien::MvMoveMultipleSelection(0, {}, MvListKey::Down, false).empty());
}

TEST(ListKeys, SingleSelectionMoves)
{
    using Mien::MvListKey;
    EXPECT_EQ(Mien::MvMoveSingleSelection(3, 2, MvListKey::Down), 2);
    EXPECT_EQ(Mien::MvMoveSingleSelection(3, 0, MvListKey::Up), 0);
    // With no selection Up goes to row 0, unlike the multiple selection, where it counts from the
    // end.
    EXPECT_EQ(Mien::MvMoveSingleSelection(3, -1, MvListKey::Up), 0);
    EXPECT_EQ(Mien::MvMoveSingleSelection(3, 0, MvListKey::Down), 1);
    EXPECT_EQ(Mien::MvMoveSingleSelection(3, 1, MvListKey::PageDown), 1);
    // An empty list has no row to move to, so the answer stays -1.
    EXPECT_EQ(Mien::MvMoveSingleSelection(0, -1, MvListKey::Down), -1);
}

TEST_F(Choosers, AnimationChooserFiltersAndChoosesGroupAndAnimation)
{
    MakeRealisticActor();
    Mien::MvAnimationFilterModule module;
    // The model reads its rows from the module, so the entries must be built before the first
    // SetFilter.
    module.RebuildEntries(actor);
    Mien::MvAnimSelectModel model(&module);
    ASSERT_TRUE(model.SetFilter(""));
    EXPECT_EQ(model.GetItems().size(), 5u);
    ASSERT_TRUE(model.SetFilter("HEL"));
    // A row reads "group/animation"; Choose splits this choice back into "Speech" and "Hello".
    ASSERT_EQ(model.GetItems(), (Lines{"Speech/Hello"}));
    EXPECT_EQ(model.GetRefillSelection(), 0);
    EXPECT_TRUE(model.Choose(0));
    EXPECT_STREQ(model.GetAnimGroupName().GetAsCstr(), "Speech");
    EXPECT_STREQ(model.GetAnimName().GetAsCstr(), "Hello");

    // No entry, or no selection: Cancel with both names null.
    model.SetFilter("nothing like it");
    EXPECT_EQ(model.GetRefillSelection(), -1);
    // The earlier choice left "Speech" and "Hello" in the model, so this also proves that a failed
    // Choose clears both names.
    EXPECT_FALSE(model.Choose(-1));
    EXPECT_STREQ(model.GetAnimGroupName().GetAsCstr(), "");
    EXPECT_STREQ(model.GetAnimName().GetAsCstr(), "");
}

TEST_F(Choosers, AnimationChooserWithoutTheModuleShowsNothing)
{
    // A null module is a permitted state: SetFilter reports false, the list stays empty, and
    // choosing row 0 fails because there is no such row.
    Mien::MvAnimSelectModel model(nullptr);
    EXPECT_FALSE(model.SetFilter("a"));
    EXPECT_TRUE(model.GetItems().empty());
    EXPECT_FALSE(model.Choose(0));
}

}  // namespace
}  // namespace MvTesting
