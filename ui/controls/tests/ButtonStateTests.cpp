// The themed buttons' state without a window: what a run of mouse events
// sends and toggles, which face each state paints, when the frame shows,
// the hover fade on leaving, and where icon and label go.

#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/MvButtonState.h"

using namespace KelbruEnt::Mien;

namespace
{

using M = MvButtonMouse;
using E = MvButtonEvent;
// The coordinate of the last pixel, not the width: the drop zone is measured back from it.
constexpr int kRight = 99;  // a 100-pixel wide button

// One run of mouse events on a fresh state, with the event it must send and the toggle value it
// must leave.
struct ClickCase
{
    const char* name;
    MvButtonVariant variant;
    bool toggle;
    bool menuCommand;
    std::vector<M> mouse;
    // Passed with each event of the run, though it matters for where the release falls: in a drop
    // button it chooses between click and drop-down.
    int releaseX;
    E sent;
    bool toggleAfter;
};

class ButtonClicks : public ::testing::TestWithParam<ClickCase>
{
};

// Plays the part of the window: it keeps the capture flag that the state itself does not hold and
// hands it back in with the next event.
TEST_P(ButtonClicks, SendAndToggleAsTheReleaseDecides)
{
    const ClickCase c = GetParam();
    MvButtonState state(c.variant);
    if (c.toggle)
        state.MakeToggle();
    if (c.menuCommand)
        state.SetFlags(true);
    E sent = E::None;
    bool hasCapture = false;
    for (const M mouse : c.mouse)
    {
        // The second argument says whether the player is playing; it is off here because only the
        // fades are tested against it.
        const MvButtonReaction reaction = state.OnMouse(mouse, false, hasCapture, c.releaseX, kRight);
        // With Enter, LeftDown, LeftUp the flag goes false, true, false. A release wins over a
        // capture asked for in the same reaction.
        hasCapture = (hasCapture || reaction.capture) && !reaction.release;
        // Keeps the last real event, so a later reaction without one does not wipe it out.
        if (reaction.event != E::None)
            sent = reaction.event;
    }
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(state.GetToggleValue(), c.toggleAfter);
    EXPECT_FALSE(hasCapture) << "the release gives the capture back";
    EXPECT_FALSE(state.IsPressed());
}

// Releases outside are made by the Leave in the run, not by the position, which stays at 50. There
// a push toggle keeps its value while a drop toggle flips, and neither sends anything. The drop
// zone's edge is tested from both sides: 89 is a click and 90 a drop-down. The names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, ButtonClicks,
    ::testing::Values(
        ClickCase{"Click", MvButtonVariant::Push, false, false, {M::Enter, M::LeftDown, M::LeftUp}, 50, E::Click, false},
        ClickCase{"ReleasedOutside", MvButtonVariant::Push, true, false, {M::Enter, M::LeftDown, M::Leave, M::LeftUp},
                  50, E::None, false},
        ClickCase{"ToggleClickCarriesTheNewValue", MvButtonVariant::Push, true, false,
                  {M::Enter, M::LeftDown, M::LeftUp}, 50, E::Click, true},
        ClickCase{"DoubleClickPressesAPushButton", MvButtonVariant::Push, false, false,
                  {M::Enter, M::LeftDoubleClick, M::LeftUp}, 50, E::Click, false},
        ClickCase{"MenuCommand", MvButtonVariant::Push, false, true, {M::Enter, M::LeftDown, M::LeftUp}, 50,
                  E::MenuCommand, false},
        ClickCase{"DropAtRightMinusTenIsAClick", MvButtonVariant::Drop, false, false,
                  {M::Enter, M::LeftDown, M::LeftUp}, kRight - 10, E::Click, false},
        ClickCase{"DropAtRightMinusNineDropsDown", MvButtonVariant::Drop, false, false,
                  {M::Enter, M::LeftDown, M::LeftUp}, kRight - 9, E::DropDown, false},
        ClickCase{"DropToggleFlipsEvenOutside", MvButtonVariant::Drop, true, false,
                  {M::Enter, M::LeftDown, M::Leave, M::LeftUp}, 50, E::None, true},
        ClickCase{"DropMenuCommand", MvButtonVariant::Drop, false, true, {M::Enter, M::LeftDown, M::LeftUp}, 50,
                  E::MenuCommand, false}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(ButtonState, ADropToggleSendsWithTheOldValueAndFlipsAfter)
{
    MvButtonState state(MvButtonVariant::Drop);
    state.MakeToggle();
    state.OnMouse(M::Enter, false, false);
    state.OnMouse(M::LeftDown, false, false);
    // The reaction's event is sent before the window reads the value again;
    // the state has already flipped, so the handler of a drop button must
    // see the value before the release: the push button's opposite.
    EXPECT_FALSE(state.GetToggleValue());
    // The capture is passed as held because the press before took it, and x = 10 is far from the
    // drop zone at 90, so the event is a click.
    const MvButtonReaction up = state.OnMouse(M::LeftUp, false, true, 10, kRight);
    EXPECT_EQ(up.event, E::Click);
    EXPECT_TRUE(state.GetToggleValue());
}

// The opposite of the push button, which takes a double click as a press; see
// DoubleClickPressesAPushButton above.
TEST(ButtonState, ADoubleClickDoesNotPressADropButton)
{
    MvButtonState state(MvButtonVariant::Drop);
    state.OnMouse(M::Enter, false, false);
    const MvButtonReaction reaction = state.OnMouse(M::LeftDoubleClick, false, false);
    EXPECT_FALSE(reaction.capture);
    EXPECT_FALSE(state.IsPressed());
}

TEST(ButtonState, LeavingFadesExceptAPushButtonWhileThePlayerPlays)
{
    MvButtonState push(MvButtonVariant::Push);
    push.OnMouse(M::Enter, false, false);
    MvButtonReaction leave = push.OnMouse(M::Leave, false, false);
    EXPECT_TRUE(leave.startFade);
    EXPECT_TRUE(leave.dropFade);
    EXPECT_EQ(leave.fadeTarget, MvButtonFadeTarget::Face);

    // The same enter and leave again, now with the player playing; only that argument differs from
    // the run above.
    push.OnMouse(M::Enter, true, false);
    leave = push.OnMouse(M::Leave, true, false);
    EXPECT_FALSE(leave.startFade) << "the face goes back at once";
    EXPECT_FALSE(leave.dropFade) << "a fade interrupted by playback resumes after";

    MvButtonState toggled(MvButtonVariant::Push);
    toggled.MakeToggle();
    toggled.SetToggleValue(true);
    // No Enter comes first: the target follows from the variant and the toggle value, not from the
    // hover.
    EXPECT_EQ(toggled.OnMouse(M::Leave, false, false).fadeTarget, MvButtonFadeTarget::ToggledFace);

    MvButtonState drop(MvButtonVariant::Drop);
    drop.MakeToggle();
    drop.SetToggleValue(true);
    // Toggled on like the push button above, yet the target is the plain face: only the push
    // button fades to the toggled one.
    leave = drop.OnMouse(M::Leave, true, false);
    EXPECT_TRUE(leave.startFade) << "the drop button fades while playing too";
    EXPECT_EQ(leave.fadeTarget, MvButtonFadeTarget::Face);
}

// The inputs that decide a button's fill and the fill expected of them; the flags in the table
// below follow this order.
struct FillCase
{
    const char* name;
    MvButtonVariant variant;
    bool toggleMode, toggleValue, hovered, pressed, enabled, parentIsFace;
    MvButtonFill fill;
};

class ButtonFill : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(ButtonFill, FirstMatchingRuleWins)
{
    const FillCase c = GetParam();
    MvButtonState state(c.variant);
    if (c.toggleMode)
        state.MakeToggle();
    state.SetToggleValue(c.toggleValue);
    if (c.hovered)
        state.OnMouse(M::Enter, false, false);
    // A press without an Enter is how the cases pressed outside come about. Setting the toggle
    // value leaves a pressed look, so the cases that are not pressed clear it by losing the
    // capture, which keeps the value.
    if (c.pressed)
        state.OnMouse(M::LeftDown, false, false);
    else
        state.OnCaptureLost();
    EXPECT_EQ(state.ChooseFill(c.enabled, c.parentIsFace), c.fill);
}

using V = MvButtonVariant;
using F = MvButtonFill;
// Disabled beats hover and press together. A press counts only while hovered, so pressed outside
// gives the idle face. Toggled on gives the pressed fill, with one exception: a hovered push
// button over a face-coloured parent gets the toggled hover, while the drop button stays with the
// pressed fill.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonFill,
    ::testing::Values(FillCase{"Disabled", V::Push, false, false, true, true, false, true, F::Disabled},
                      FillCase{"Idle", V::Push, false, false, false, false, true, true, F::CurrentFace},
                      FillCase{"Hovered", V::Push, false, false, true, false, true, true, F::Hover},
                      FillCase{"PressedAndHovered", V::Push, false, false, true, true, true, true, F::Pressed},
                      FillCase{"PressedOutside", V::Push, false, false, false, true, true, true, F::CurrentFace},
                      FillCase{"ToggledOn", V::Push, true, true, false, false, true, true, F::Pressed},
                      FillCase{"ToggledOnHoveredOverFace", V::Push, true, true, true, false, true, true,
                               F::ToggledHover},
                      FillCase{"ToggledOnHoveredElsewhere", V::Push, true, true, true, false, true, false, F::Pressed},
                      FillCase{"ToggleOffPressedIsIdle", V::Push, true, false, false, true, true, true,
                               F::CurrentFace},
                      FillCase{"DropToggledOnHoveredOverFace", V::Drop, true, true, true, false, true, true,
                               F::Pressed}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(ButtonState, AFlatButtonShowsItsFrameOnlyWhileInUseUnlessItsParentIsFaceColoured)
{
    MvButtonState state(MvButtonVariant::Push);
    state.SetFlags(false);
    EXPECT_FALSE(state.DrawsFrame(false));
    EXPECT_TRUE(state.DrawsFrame(true));
    state.OnMouse(M::Enter, false, false);
    EXPECT_TRUE(state.DrawsFrame(false));
    // The hover is taken away first, so the frame expected below comes from the toggle alone.
    state.OnMouse(M::Leave, false, false);
    state.MakeToggle();
    state.SetToggleValue(true);
    EXPECT_TRUE(state.DrawsFrame(false));

    MvButtonState drop(MvButtonVariant::Drop);
    EXPECT_FALSE(drop.DrawsSeparator(true));
    drop.OnMouse(M::Enter, false, false);
    EXPECT_TRUE(drop.DrawsSeparator(true)) << "the separator only while hovered";
}

TEST(ButtonLayout, FiveCharactersShowTheIconAloneAndSixBoth)
{
    // A rectangle's right and bottom are its last pixels, here 99 and 23, and the expected
    // positions below are worked out from these.
    const wxRect client(0, 0, 100, 24);
    const wxSize text(40, 13);
    const wxSize icon(16, 16);
    // The text size stays the same in the calls that follow; only the character count goes from 5
    // to 6, which shows that the count and not the width decides.
    MvButtonLayout layout = MvLayoutButtonContent(V::Push, client, text, 5, true, icon, 16);
    EXPECT_TRUE(layout.drawIcon);
    EXPECT_FALSE(layout.drawLabel);
    // With whole-number division this is (49 - 8 + 1, 11 - 8 + 1), so (42, 4).
    EXPECT_EQ(layout.icon, wxPoint(99 / 2 - 8 + 1, 23 / 2 - 8 + 1));

    layout = MvLayoutButtonContent(V::Push, client, text, 6, true, icon, 16);
    EXPECT_TRUE(layout.drawIcon && layout.drawLabel);
    EXPECT_EQ(layout.icon, wxPoint(3, 23 / 2 - 8 + 1));
    // (24, 5): the 16-pixel icon and 8 more to the side, and half the text height above the
    // middle.
    EXPECT_EQ(layout.label, wxPoint(16 + 8, 23 / 2 - 13 / 2));

    layout = MvLayoutButtonContent(V::Drop, client, text, 6, true, icon, 16);
    EXPECT_EQ(layout.icon.x, 1);
    EXPECT_EQ(layout.label.x, 16 + 4);

    layout = MvLayoutButtonContent(V::Drop, client, text, 2, false, icon, 16);
    EXPECT_FALSE(layout.drawIcon);
    // (44 - 20, 11 - 6), so (24, 5). Without an icon even two characters are drawn.
    EXPECT_EQ(layout.label, wxPoint((89 - 0) / 2 - 20, 23 / 2 - 6)) << "centred against right - 10";
}

// A label drawn beside its icon needs a width its toolbar's pixels may not
// give in this font: at the least width the label ends with the icon's
// margin to spare before the edge (or the drop zone).
TEST(ButtonLayout, TheLeastWidthForALabelBesideItsIconShowsItWhole)
{
    struct Case
    {
        V variant;
        int labelWidth;
        int margin;
    };
    // The margin is what must remain to the right of the label: the icon's 3 pixels in a push
    // button, and in a drop button its 1 pixel plus the 10 of the drop zone.
    for (const Case& c : {Case{V::Push, 90, 3}, Case{V::Push, 13, 3}, Case{V::Drop, 60, 1 + 10}})
    {
        // For the first case the label starts at 24, so the least width is 24 + 90 + 3 = 117; for
        // the drop button it is 20 + 60 + 11 = 91.
        const int least = MvLeastButtonWidthForLabel(c.variant, c.labelWidth, 13, true, 16);
        const MvButtonLayout layout =
            MvLayoutButtonContent(c.variant, wxRect(0, 0, least, 20), wxSize(c.labelWidth, 13), 13, true, wxSize(16, 16), 16);
        ASSERT_TRUE(layout.drawLabel);
        EXPECT_EQ(layout.label.x + c.labelWidth + c.margin, least) << c.labelWidth;
    }
    // Zero means that there is no least width to keep to.
    EXPECT_EQ(MvLeastButtonWidthForLabel(V::Push, 90, 5, true, 16), 0) << "five characters show the icon alone";
    EXPECT_EQ(MvLeastButtonWidthForLabel(V::Push, 90, 13, false, 0), 0) << "a label alone is centred";
}

}  // namespace
