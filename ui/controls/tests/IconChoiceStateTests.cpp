// The icon choice without a window: selection and tool tip, the five
// looks, layout, the popup's size and offset, and its highlight and
// release rules.

#include <gtest/gtest.h>

#include "ui/controls/MvIconChoiceState.h"

using namespace KelbruEnt::Mien;

namespace
{

// Exercises the icon choice's rules as plain state and arithmetic, with no window or toolkit
// started. Three builds a state with three rows and a default tool tip and returns it by value, so
// a test can change its copy freely. Setters and pointer calls report whether something changed,
// and a release returns what the window should do next. The popup figures all rest on rows of 18
// pixels below a two-pixel edge.
MvIconChoiceState Three()
{
    MvIconChoiceState state;
    state.AddItem("Add to the curve", "-mode add");
    state.AddItem("Multiply the curve", "-mode multiply");
    state.AddItem("Replace the curve", "-mode replace");
    state.SetDefaultToolTip("Mixing");
    return state;
}

TEST(IconChoiceState, AnInvalidIndexSelectsNothingAndShowsTheDefaultToolTip)
{
    MvIconChoiceState state = Three();
    EXPECT_FALSE(state.SetSelection(-1)) << "already nothing";
    EXPECT_EQ(state.GetToolTip(), "Mixing");
    EXPECT_TRUE(state.SetSelection(1));
    EXPECT_EQ(state.GetToolTip(), "Multiply the curve");
    EXPECT_EQ(state.GetValue(), "-mode multiply");
    EXPECT_FALSE(state.SetSelection(1));
    // Index 3 is one past the last row and counts as no selection. That differs from the selected
    // row 1, so the call reports a change.
    EXPECT_TRUE(state.SetSelection(3));
    EXPECT_EQ(state.GetSelection(), -1);
    EXPECT_EQ(state.GetValue(), "");
}

TEST(IconChoiceState, TheOpenLookSwapsTheOutline)
{
    const auto normal = MvIconChoiceLookColours(MvIconChoiceLook::Normal);
    const auto open = MvIconChoiceLookColours(MvIconChoiceLook::Open);
    EXPECT_EQ(normal[1], open[2]);
    EXPECT_EQ(normal[2], open[1]);
    EXPECT_EQ(open[0], MvPaletteEntry::PrimaryColourDark);
    EXPECT_EQ(MvIconChoiceLookColours(MvIconChoiceLook::Disabled)[0], MvPaletteEntry::BaseColour3);
    EXPECT_EQ(MvIconChoiceLookColours(MvIconChoiceLook::Initial)[3], MvPaletteEntry::BaseColour5);
}

TEST(IconChoiceState, LayoutCentresTheIconAndKeepsAnEightPixelArrowStrip)
{
    const MvIconChoiceLayout layout = MvLayoutIconChoice(wxRect(0, 0, 28, 20));
    EXPECT_EQ(layout.icon, wxRect(0, 2, 20, 20));
    // The icon gets 28 - 8 = 20 pixels of width, columns 0 to 19, and the arrow strip starts on
    // the last of them.
    EXPECT_EQ(layout.arrow, wxRect(19, 2, 8, 20));
}

TEST(IconChoiceState, ThreeItemsWithASixtyPixelLabelMakeANinetyTwoByFiftySixPopup)
{
    MvIconChoiceState state = Three();
    // 60 + 32 = 92 wide and 2 + 3 * 18 = 56 high; with no items only the 32 by 2 remains.
    EXPECT_EQ(state.ComputePopupSize(60), wxSize(92, 56));
    EXPECT_EQ(MvIconChoiceState().ComputePopupSize(0), wxSize(32, 2)) << "no items";
    EXPECT_EQ(state.GetPopupOffset(28, 2), wxPoint(28, 0)) << "no selection: the first row level with the icon";
    state.SetSelection(2);
    // The popup rises by two rows of 18, which brings the selected third row level with the icon.
    EXPECT_EQ(state.GetPopupOffset(28, 2), wxPoint(28, 2 - 36 - 2));
}

TEST(IconChoiceState, HighlightFollowsThePointerAndTruncatesTowardsZero)
{
    MvIconChoiceState state = Three();
    const wxSize popup(92, 56);
    // (0 - 2) / 18 truncates to 0; rounding down would give -1 and no highlight.
    EXPECT_TRUE(state.OnPopupMotion(wxPoint(10, 0), popup));
    EXPECT_EQ(state.GetHighlighted(), 0) << "above the first row's top two pixels";
    EXPECT_FALSE(state.OnPopupMotion(wxPoint(10, 10), popup));
    EXPECT_TRUE(state.OnPopupMotion(wxPoint(10, 40), popup));
    EXPECT_EQ(state.GetHighlighted(), 2);
    // x = 200 lies beyond the 92-pixel popup, so the highlight is dropped, and repeating the
    // motion changes nothing.
    EXPECT_TRUE(state.OnPopupMotion(wxPoint(200, 40), popup));
    EXPECT_EQ(state.GetHighlighted(), -1);
    EXPECT_FALSE(state.OnPopupMotion(wxPoint(200, 40), popup));
}

TEST(IconChoiceState, ReleasingOnTheSelectedRowSendsNothing)
{
    MvIconChoiceState state = Three();
    state.SetSelection(1);
    state.SetHighlighted(1);
    const MvIconChoiceRelease same = state.OnPopupRelease(wxPoint(10, 25), wxSize(92, 56));
    EXPECT_FALSE(same.send);
    // Even with nothing to send, the popup closes and the choice leaves its open look.
    EXPECT_TRUE(same.normalLook);
    EXPECT_TRUE(same.dismiss);
    state.SetHighlighted(2);
    const MvIconChoiceRelease other = state.OnPopupRelease(wxPoint(10, 40), wxSize(92, 56));
    EXPECT_TRUE(other.send);
    EXPECT_EQ(other.row, 2);
    EXPECT_FALSE(state.OnPopupRelease(wxPoint(300, 40), wxSize(92, 56)).dismiss) << "outside: nothing";
}

}  // namespace
