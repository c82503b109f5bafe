// The themed choice and its list without a window: items and selection
// (an invalid index reads as empty, a delete keeps the selection valid),
// the wheel and key rules, the list height, where the popup goes on the
// monitor, where the text is drawn, and the list's rows and keys.

#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>

#include "ui/controls/MvChoiceState.h"

using namespace KelbruEnt::Mien;

namespace
{

// The selection goes in last because a choice with no items ignores SetSelection. An index past
// the end is kept as given, which the PastTheEnd cases rely on.
MvChoiceState Choice(int count, int selection)
{
    MvChoiceState choice;
    for (int i = 0; i < count; ++i)
        choice.Append(wxString::Format("item %d", i));
    choice.SetSelection(selection);
    return choice;
}

TEST(ChoiceState, AnyIndexThatNamesNoItemReadsAsEmpty)
{
    MvChoiceState choice = Choice(3, 1);
    for (const int n : {-1, -2, 3, 1000})
        EXPECT_EQ(choice.GetString(n), "") << n;
    choice.SetSelection(7);  // kept, and paints no text
    EXPECT_EQ(choice.GetSelection(), 7);
    EXPECT_FALSE(choice.HasValidSelection());
    EXPECT_EQ(choice.GetString(choice.GetSelection()), "");
    MvChoiceState empty;
    empty.SetSelection(0);
    EXPECT_EQ(empty.GetSelection(), -1) << "ignored with no items";
}

struct DeleteCase
{
    const char* name;
    int count;
    int selection;
    unsigned deleted;
    int after;
    const char* selectedText;
};

class ChoiceDelete : public ::testing::TestWithParam<DeleteCase>
{
};

TEST_P(ChoiceDelete, KeepsTheSelectionValid)
{
    const DeleteCase c = GetParam();
    MvChoiceState choice = Choice(c.count, c.selection);
    choice.Delete(c.deleted);
    EXPECT_EQ(choice.GetSelection(), c.after);
    EXPECT_EQ(choice.GetString(choice.GetSelection()), c.selectedText);
}

// Deleting before the selection lowers the index so that it still names the same item. Deleting
// the selected item keeps the index and the next item slides into it: index 1 of 4 then reads
// "item 2". If the last item goes, the index steps back, 3 to 2, or to -1 when it was the only
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceDelete,
    ::testing::Values(DeleteCase{"BeforeTheSelection", 4, 2, 0, 1, "item 2"},
                      DeleteCase{"AfterTheSelection", 4, 1, 3, 1, "item 1"},
                      DeleteCase{"TheSelectedItem", 4, 1, 1, 1, "item 2"},
                      DeleteCase{"TheSelectedLastItem", 4, 3, 3, 2, "item 2"},
                      DeleteCase{"TheOnlyItem", 1, 0, 0, -1, ""},
                      DeleteCase{"NoSuchItem", 2, 1, 9, 1, "item 1"}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST(ChoiceState, AppendInsertFindAndClear)
{
    MvChoiceState choice;
    EXPECT_EQ(choice.Append("b"), 0);
    EXPECT_EQ(choice.Insert("a", 0), 0);
    EXPECT_EQ(choice.Insert("z", 99), 2) << "past the end appends";
    EXPECT_EQ(choice.FindString("b"), 1);
    EXPECT_EQ(choice.FindString("B"), -1) << "case-sensitive";
    choice.SetSelection(1);
    choice.Clear();
    EXPECT_EQ(choice.GetCount(), 0u);
    EXPECT_EQ(choice.GetSelection(), -1);
}

struct WheelCase
{
    const char* name;
    int count;
    int selection;
    int rotation;
    int after;
    bool sent;
};

class ChoiceWheel : public ::testing::TestWithParam<WheelCase>
{
};

TEST_P(ChoiceWheel, StepsOneItemAndSendsUnlessAtAnEnd)
{
    const WheelCase c = GetParam();
    MvChoiceState choice = Choice(c.count, c.selection);
    const MvChoiceReaction reaction = choice.OnWheel(c.rotation);
    EXPECT_EQ(choice.GetSelection(), c.after);
    EXPECT_EQ(reaction.send, c.sent);
}

// A positive rotation moves towards the first item. UpWithNoSelection goes from -1 to 0 and
// PastTheEnd from 9 to 2, yet neither sends: the step went beyond an end and was pulled back into
// range. Sending whenever the index changed would fail these two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceWheel,
    ::testing::Values(WheelCase{"UpAtTheFirst", 3, 0, 120, 0, false},
                      WheelCase{"DownFromTheFirst", 3, 0, -120, 1, true},
                      WheelCase{"UpFromTheSecond", 3, 1, 120, 0, true},
                      WheelCase{"DownAtTheLast", 3, 2, -120, 2, false},
                      WheelCase{"DownWithNoSelection", 3, -1, -120, 0, true},
                      WheelCase{"UpWithNoSelection", 3, -1, 120, 0, false},
                      WheelCase{"NoItems", 0, -1, -120, -1, false},
                      WheelCase{"NoRotation", 3, 1, 0, 1, false},
                      WheelCase{"PastTheEnd", 3, 9, -120, 2, false}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

// Besides asking for the dismissal, the wheel clears the state's own open flag. If it stayed set,
// the next press would be taken for the one that closed the list.
TEST(ChoiceState, TheWheelClosesAnOpenList)
{
    MvChoiceState choice = Choice(3, 0);
    choice.OnOpened();
    EXPECT_TRUE(choice.OnWheel(-120).dismiss);
    EXPECT_FALSE(choice.IsListOpen());
}

struct KeyCase
{
    const char* name;
    int count;
    int selection;
    int key;
    int after;
};

class ChoiceKey : public ::testing::TestWithParam<KeyCase>
{
};

// Unlike the wheel, a key reports even when nothing moves, as with Up at the first item or a
// letter, so a report is no proof of a change.
TEST_P(ChoiceKey, MovesAndAlwaysSends)
{
    const KeyCase c = GetParam();
    MvChoiceState choice = Choice(c.count, c.selection);
    EXPECT_TRUE(choice.OnKey(c.key).send);
    EXPECT_EQ(choice.GetSelection(), c.after);
}

// The step is clamped to the items: Up from 9 with 4 items gives 3, not 8, and Down from -1 gives
// 0. With no items there is no index to clamp to, and the selection stays at -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceKey,
    ::testing::Values(KeyCase{"End", 4, 1, WXK_END, 3}, KeyCase{"Home", 4, 2, WXK_HOME, 0},
                      KeyCase{"UpAtZero", 4, 0, WXK_UP, 0}, KeyCase{"Up", 4, 2, WXK_UP, 1},
                      KeyCase{"DownAtTheLast", 4, 3, WXK_DOWN, 3}, KeyCase{"Down", 4, 1, WXK_DOWN, 2},
                      KeyCase{"DownWithNoSelection", 4, -1, WXK_DOWN, 0}, KeyCase{"ALetter", 4, 1, 'A', 1},
                      KeyCase{"UpFromPastTheEnd", 4, 9, WXK_UP, 3}, KeyCase{"EndWithNoItems", 0, -1, WXK_END, -1},
                      KeyCase{"HomeWithNoItems", 0, -1, WXK_HOME, -1},
                      KeyCase{"DownWithNoItems", 0, -1, WXK_DOWN, -1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(ChoiceState, ListHeightIsEighteenARowPlusTwoUpToFourHundred)
{
    // 3 x 18 + 2 = 56, while 30 rows would need 542 and are cut to 400.
    EXPECT_EQ(Choice(3, 0).ListHeight(), 56);
    EXPECT_EQ(Choice(30, 0).ListHeight(), 400);
    EXPECT_EQ(Choice(0, -1).ListHeight(), 2);
}

// The order of calls matters, since each one reads the open flag the earlier ones left. OnPress is
// told whether the popup is still shown. Flag set but popup gone means this press has just closed
// it, so the call returns false and uses up the flag; the same call straight after returns true.
// Without this, clicking an open choice would close its list and open it again.
TEST(ChoiceState, APressThatClosedTheListDoesNotReopenIt)
{
    MvChoiceState choice = Choice(3, 0);
    EXPECT_TRUE(choice.OnPress(false));
    choice.OnOpened();
    EXPECT_TRUE(choice.OnPress(true)) << "still shown: opens afresh";
    EXPECT_FALSE(choice.OnPress(false)) << "closed by this very press";
    EXPECT_TRUE(choice.OnPress(false));
    choice.OnOpened();
    EXPECT_TRUE(choice.OnEnter(false, false));
    EXPECT_FALSE(choice.IsListOpen()) << "entering after the popup closed clears the flag";
    EXPECT_FALSE(choice.OnEnter(false, true)) << "no hover fade while captured";
}

// The point below lies just under the control. The popup's left edge starts there, or its right
// edge ends there when it runs right to left.
struct PlaceCase
{
    const char* name;
    wxPoint below;
    wxSize popup;
    bool rightToLeft;
    wxRect placed;
};

class ChoicePlacement : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(ChoicePlacement, KeepsThePopupOnTheMonitor)
{
    const PlaceCase c = GetParam();
    const wxRect monitor(0, 0, 1600, 1200);
    // The 20 is the control's height, which counts only when the popup has to go above the control
    // instead of covering it.
    EXPECT_EQ(MvPlaceChoicePopup(c.below, 20, c.popup, monitor, c.rightToLeft), c.placed);
}

// At y 1180 a height of 56 would reach 1236, so the popup moves up by 56 + 20 = 76. At x 1500 it
// would reach 1650 and is pulled back to 1600 - 150 = 1450. A popup larger than the monitor is cut
// to the monitor's size and starts at its edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoicePlacement,
    ::testing::Values(PlaceCase{"RoomBelow", wxPoint(100, 120), wxSize(150, 56), false, wxRect(100, 120, 150, 56)},
                      PlaceCase{"NearTheBottomOpensAbove", wxPoint(100, 1180), wxSize(150, 56), false,
                                wxRect(100, 1180 - 76, 150, 56)},
                      PlaceCase{"PastTheRightEdge", wxPoint(1500, 120), wxSize(150, 56), false,
                                wxRect(1450, 120, 150, 56)},
                      PlaceCase{"RightToLeft", wxPoint(400, 120), wxSize(150, 56), true, wxRect(250, 120, 150, 56)},
                      PlaceCase{"TallerThanTheMonitor", wxPoint(100, 120), wxSize(150, 1300), false,
                                wxRect(100, 0, 150, 1200)},
                      PlaceCase{"WiderThanTheMonitor", wxPoint(100, 120), wxSize(1700, 56), false,
                                wxRect(0, 120, 1600, 56)}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(ChoiceState, TheNearestMonitorServesAPointOffEveryMonitor)
{
    const std::vector<wxRect> monitors = {wxRect(0, 0, 1000, 800), wxRect(1000, 0, 1000, 800)};
    wxRect nearest;
    ASSERT_TRUE(MvNearestMonitor(monitors, wxPoint(2500, 100), nearest));
    EXPECT_EQ(nearest, monitors[1]);
    ASSERT_TRUE(MvNearestMonitor(monitors, wxPoint(-50, 900), nearest));
    EXPECT_EQ(nearest, monitors[0]);
    EXPECT_FALSE(MvNearestMonitor({}, wxPoint(0, 0), nearest));
}

TEST(ChoiceState, TabsSplitTheTextAndAWideLeftPartEndsInDots)
{
    const MvChoiceTextParts parts = MvSplitChoiceText("Jaw\tCtrl+J\tmore");
    EXPECT_EQ(parts.left, "Jaw");
    EXPECT_EQ(parts.right, "Ctrl+J\tmore");
    EXPECT_EQ(MvSplitChoiceText("").left, "");
    const wxRect control(0, 0, 120, 20);
    const MvChoiceTextLayout fits = MvLayoutChoiceText(control, 40, 30, true, 14);
    // The last column is 119 and 23 are kept for the symbol, so the right text starts at 66, well
    // clear of the left text's end at 4 + 40 = 44. The integer half of 19 is 9, less half the text
    // height, which puts the text at y 2.
    EXPECT_EQ(fits.left, wxPoint(4, 19 / 2 - 7));
    EXPECT_TRUE(fits.drawRight);
    EXPECT_EQ(fits.right.x, 119 - 30 - 23);
    EXPECT_EQ(fits.clip, wxRect(0, 0, 95, 20));
    // Starting at 4, a left part of 98 would end at 102, beyond the 96 where the symbol's room
    // begins.
    const MvChoiceTextLayout wide = MvLayoutChoiceText(control, 98, 30, true, 14);
    EXPECT_TRUE(wide.ellipsis);
    EXPECT_FALSE(wide.drawRight);
    EXPECT_EQ(wide.ellipsisAt.x, 119 - 23);
    // Words wider than the room beside the symbol would be drawn over it.
    const MvChoiceTextLayout crowded = MvLayoutChoiceText(control, 20, 70, true, 14);
    EXPECT_FALSE(crowded.ellipsis);
    EXPECT_FALSE(crowded.drawRight);
    // At width 66 the right text starts at 30, 6 after the left text's end at 24. At 70 it would
    // start at 26, too close to be drawn.
    EXPECT_TRUE(MvLayoutChoiceText(control, 20, 66, true, 14).drawRight) << "just room for both and the gap";
}

MvChoiceDropdownState List(int count)
{
    MvChoiceDropdownState list;
    for (int i = 0; i < count; ++i)
        list.AddItem(wxString::Format("row %d", i));
    return list;
}

TEST(ChoiceDropdownState, RowsUnderThePointerAndBelowTheLast)
{
    MvChoiceDropdownState list = List(3);
    EXPECT_EQ(list.RowAt(0), 0);
    // Rows are 18 high: 35 / 18 is row 1, and 54 / 18 is 3, one past the last row. The -1 needs
    // its own check in the code, because integer division of -1 by 18 gives 0, a real row.
    EXPECT_EQ(list.RowAt(35), 1);
    EXPECT_EQ(list.RowAt(54), -1);
    EXPECT_EQ(list.RowAt(-1), -1);
    EXPECT_TRUE(list.OnPoint(2));
    EXPECT_TRUE(list.IsSelected(2));
    EXPECT_EQ(list.GetCurrent(), 2);
    // Leaving the rows clears the selection but not the current row, so the two must be kept
    // apart.
    EXPECT_FALSE(list.OnPoint(-1)) << "below the last row: deselected, no repaint";
    EXPECT_FALSE(list.IsSelected(2));
    EXPECT_EQ(list.GetCurrent(), 2);
}

struct ListKeyCase
{
    const char* name;
    int current;
    int key;
    bool ctrl;
    int after;
    bool send;
    bool dismiss;
    MvDropdownScroll scroll;
};

class ChoiceDropdownKey : public ::testing::TestWithParam<ListKeyCase>
{
};

TEST_P(ChoiceDropdownKey, MovesTheCurrentRow)
{
    const ListKeyCase c = GetParam();
    MvChoiceDropdownState list = List(5);
    list.SetCurrent(c.current);
    const MvDropdownKeyReaction reaction = list.OnKey(c.key, false, c.ctrl);
    EXPECT_EQ(list.GetCurrent(), c.after);
    EXPECT_EQ(reaction.send, c.send);
    EXPECT_EQ(reaction.dismiss, c.dismiss);
    EXPECT_EQ(reaction.scroll, c.scroll);
    // Select depends on the ctrl key alone here, even for keys that leave the current row where it
    // is.
    EXPECT_EQ(reaction.select, !c.ctrl);
}

using S = MvDropdownScroll;
// Enter with no current row still closes the list but sends nothing, as there is no row to report.
// Left and PageDown keep the row and only hand a scroll request back to the caller.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChoiceDropdownKey,
    ::testing::Values(ListKeyCase{"Enter", 2, WXK_RETURN, false, 2, true, true, S::None},
                      ListKeyCase{"EnterWithNoCurrent", -1, WXK_RETURN, false, -1, false, true, S::None},
                      ListKeyCase{"End", 1, WXK_END, false, 4, false, false, S::None},
                      ListKeyCase{"Home", 3, WXK_HOME, false, 0, false, false, S::None},
                      ListKeyCase{"UpAtZero", 0, WXK_UP, false, 0, false, false, S::None},
                      ListKeyCase{"Down", 1, WXK_DOWN, false, 2, false, false, S::None},
                      ListKeyCase{"DownAtTheLast", 4, WXK_DOWN, false, 4, false, false, S::None},
                      ListKeyCase{"Left", 1, WXK_LEFT, false, 1, false, false, S::Left},
                      ListKeyCase{"PageDown", 1, WXK_PAGEDOWN, false, 1, false, false, S::PageDown},
                      ListKeyCase{"CtrlDownDoesNotSelect", 1, WXK_DOWN, true, 2, false, false, S::None}),
    [](const ::testing::TestParamInfo<ListKeyCase>& info) { return std::string(info.param.name); });

TEST(ChoiceDropdownState, NoRowsNoKeys)
{
    MvChoiceDropdownState list;
    const MvDropdownKeyReaction reaction = list.OnKey(WXK_DOWN, false, false);
    EXPECT_FALSE(reaction.select);
    EXPECT_FALSE(reaction.repaint);
    EXPECT_EQ(list.GetCurrent(), -1);
}

TEST(ChoiceDropdownState, OnlyTheRowsInViewArePainted)
{
    const MvChoiceDropdownState list = List(1000);
    int first = 0;
    int last = 0;
    // 9009 / 18 is 500.5, so row 500 is half in view and counts. The view ends at 9009 + 398 =
    // 9407, inside row 522, and last includes that row.
    list.VisibleRows(18 * 500 + 9, 398, first, last);
    EXPECT_EQ(first, 500);
    EXPECT_EQ(last, 522);
    const MvChoiceDropdownState few = List(3);
    // A view of 398 has room for 23 rows, so last must be held to the final row, 2.
    few.VisibleRows(0, 398, first, last);
    EXPECT_EQ(last, 2);
}

}  // namespace
