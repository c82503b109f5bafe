// The numeric field without a window: the five value types and "-" for no
// value, clamping and rounding, arrow clicks, the drag's dead zone and
// ramp, typing with caret and selection, and what focus loss and idle
// keys do.

#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>

#include "ui/controls/MvTextSpinState.h"

using namespace KelbruEnt::Mien;

namespace
{

using M = MvSpinMouse;
// The two areas overlap at x 87 to 89. The arrow points at x 92 lie in the spin area alone, one in
// its upper and one in its lower half, and kInText lies in the text alone, so no test depends on
// which area wins in the overlap.
const wxRect kSpin(87, 0, 13, 20);
const wxRect kText(0, 0, 90, 20);
const wxPoint kUpperArrow(92, 4);
const wxPoint kLowerArrow(92, 16);
const wxPoint kInText(40, 10);

struct FormatCase
{
    const char* name;
    int type;
    float value;
    const char* text;
};

class SpinFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(SpinFormat, ShowsTheValueAsItsTypeSays)
{
    const FormatCase c = GetParam();
    // The range of 1000 either way is what the two clamping cases run into: 5000 becomes "1000.00"
    // and -5000 becomes "-1000".
    MvTextSpinState state(c.type, -1000.0f, 1000.0f);
    state.SetValue(c.value);
    EXPECT_EQ(state.GetValueText(), c.text);
}

// The last argument makes each case's name the end of its test name, so names must be unique and
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, SpinFormat,
    ::testing::Values(FormatCase{"FourDecimals", 1, 1.5f, "1.5000"}, FormatCase{"TwoDecimals", 2, 1.5f, "1.50"},
                      FormatCase{"IntegerRoundsHalfUp", 3, 2.5f, "3"},
                      FormatCase{"IntegerRoundsHalfAwayFromZero", 3, -2.5f, "-3"},
                      FormatCase{"ThreeDecimals", 4, 0.25f, "0.250"}, FormatCase{"UnknownType", 9, 1.0f, ""},
                      FormatCase{"NoValue", 1, kMvSpinNoValue, "-"}, FormatCase{"ClampedAbove", 2, 5000.0f, "1000.00"},
                      FormatCase{"ClampedBelow", 3, -5000.0f, "-1000"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(TextSpinState, IntegersStoreTheRoundedValueAndNoValueIsKept)
{
    MvTextSpinState state(3, -10.0f, 10.0f);
    state.SetValue(2.5f);
    EXPECT_EQ(state.GetValue(), 3.0f);
    state.SetValue(-2.5f);
    EXPECT_EQ(state.GetValue(), -3.0f);
    // The marker for no value bypasses the range of -10 to 10; clamping it would turn "no value"
    // into an ordinary number.
    state.SetValue(kMvSpinNoValue);
    EXPECT_EQ(state.GetValue(), kMvSpinNoValue) << "not clamped";
    // An integer field ignores this setter: 50 is neither stored nor clamped to 10, and the marker
    // stays.
    state.SetTimeNoSnap(50.0f);
    EXPECT_EQ(state.GetValue(), kMvSpinNoValue) << "times only";
}

TEST(TextSpinState, ParsingReadsBadTextAsZeroAndEmptyTypeFourAsNoValue)
{
    EXPECT_EQ(MvParseSpinText(1, ""), 0.0f);
    EXPECT_EQ(MvParseSpinText(1, "abc"), 0.0f);
    EXPECT_EQ(MvParseSpinText(2, "-1.25"), -1.25f);
    // Only here does empty text mean no value; for type 1 above the same text reads as 0.
    EXPECT_EQ(MvParseSpinText(4, ""), kMvSpinNoValue);
}

// A click as the toolkit sends it: down and up.
void Click(MvTextSpinState& state, const wxPoint& point)
{
    state.OnMouse(M::LeftDown, point, false, kSpin, kText, 0);
    state.OnMouse(M::LeftUp, point, true, kSpin, kText, 0);
}

TEST(TextSpinState, TheUpperArrowAddsAStepTheLowerSubtractsAndADoubleClickTwice)
{
    MvTextSpinState state(3, -100.0f, 100.0f);
    state.SetValue(10.0f);
    Click(state, kUpperArrow);
    EXPECT_EQ(state.GetValue(), 11.0f);
    Click(state, kLowerArrow);
    EXPECT_EQ(state.GetValue(), 10.0f);
    Click(state, kUpperArrow);
    // The toolkit reports the second press of a quick pair as a double click and not as a press.
    // It has to step as well, or fast clicking would lose every other step: 10, then 11, then 12.
    const MvSpinReaction twice = state.OnMouse(M::LeftDoubleClick, kUpperArrow, false, kSpin, kText, 0);
    EXPECT_TRUE(twice.post);
    state.OnMouse(M::LeftUp, kUpperArrow, true, kSpin, kText, 0);
    EXPECT_EQ(state.GetValue(), 12.0f);
    EXPECT_EQ(state.GetMode(), MvSpinMode::Idle);
    // At the maximum the step to 101 is clamped back to 100, and the press still asks for a post.
    // Drag ticks differ, as they post only when the value changes.
    state.SetValue(100.0f);
    EXPECT_TRUE(state.OnMouse(M::LeftDown, kUpperArrow, false, kSpin, kText, 0).post)
        << "posted also when the value did not change";
}

TEST(TextSpinState, TheDragHasAFivePixelDeadZoneAndAFullStepFromTwoHundred)
{
    EXPECT_EQ(MvSpinDragStep(5, 0.01f, 1.0f), 0.0f);
    EXPECT_EQ(MvSpinDragStep(-5, 0.01f, 1.0f), 0.0f);
    // Between 5 and 200 pixels the step grows evenly from the smallest to the largest over 195
    // pixels. At 6 it is one pixel into the ramp, 0.01 + 0.99 * 1 / 195, or about 0.0151; at 200
    // the fraction is 195 / 195, and farther out it stays there.
    EXPECT_FLOAT_EQ(MvSpinDragStep(6, 0.01f, 1.0f), 0.01f + 0.99f / 195.0f);
    EXPECT_FLOAT_EQ(MvSpinDragStep(200, 0.01f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MvSpinDragStep(500, 0.01f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MvSpinDragStep(-500, 1.0f, 10.0f), -10.0f) << "below the origin decreases";
    float smallest = 0.0f;
    float largest = 0.0f;
    // With 25 as the second argument the smallest step is 1 / 25 and the largest 10 / 25.
    MvSpinDragRange(0, 25.0f, smallest, largest);
    EXPECT_FLOAT_EQ(smallest, 0.04f);
    EXPECT_FLOAT_EQ(largest, 0.4f);
}

TEST(TextSpinState, DraggingUpwardsStepsEveryTickAndPostsOnlyChanges)
{
    MvTextSpinState state(3, 0.0f, 20.0f);
    state.SetValue(5.0f);
    state.OnMouse(M::LeftDown, kInText, false, kSpin, kText, 0);
    // A press on the text alone does not start the drag; the first Dragging event does, and it
    // asks for the timer. Later ones must not ask again, as the check with y 0 shows.
    const MvSpinReaction drag = state.OnMouse(M::Dragging, wxPoint(40, 10), true, kSpin, kText, 0);
    EXPECT_TRUE(drag.startDragTimer);
    ASSERT_TRUE(drag.spinFade);
    EXPECT_EQ(drag.spinFade->colour, MvPaletteEntry::BaseColour6);
    EXPECT_FALSE(state.OnMouse(M::Dragging, wxPoint(40, 0), true, kSpin, kText, 0).startDragTimer);
    // Distances count from y 10, where the drag began, and upwards is positive. At y 6 that is 4
    // pixels, inside the dead zone. At y -490 it is 500, so an integer field takes its full step
    // of 10: 5 becomes 15.
    EXPECT_FALSE(state.OnDragTick(wxPoint(40, 6)).post) << "dead zone";
    EXPECT_TRUE(state.OnDragTick(wxPoint(40, -490)).post);
    EXPECT_EQ(state.GetValue(), 15.0f);
    // This tick would reach 25 and is clamped to 20; the next one finds 20 already there and has
    // nothing to post.
    state.OnDragTick(wxPoint(40, -490));
    EXPECT_FALSE(state.OnDragTick(wxPoint(40, -490)).post) << "at the maximum nothing changes";
    const MvSpinReaction up = state.OnMouse(M::LeftUp, wxPoint(40, -490), true, kSpin, kText, 0);
    EXPECT_TRUE(up.stopDragTimer);
    EXPECT_TRUE(up.release);
    EXPECT_EQ(state.GetMode(), MvSpinMode::Idle);
}

// Edits "12345" of an integer field, everything selected.
MvTextSpinState Editing(float value = 12345.0f)
{
    MvTextSpinState state(3, -100000.0f, 100000.0f);
    state.SetValue(value);
    state.OnMouse(M::LeftDoubleClick, kInText, false, kSpin, kText, 0);
    // A plain EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(state.GetMode(), MvSpinMode::Editing);
    return state;
}

void Keys(MvTextSpinState& state, const std::vector<int>& keys, bool shift = false)
{
    // Sends the keys in order and drops the reactions; a test that needs a reaction calls OnKey
    // itself.
    for (const int key : keys)
        state.OnKey(key, shift, false, true);
}

TEST(TextSpinState, ADoubleClickOnTheTextSelectsItAll)
{
    const MvTextSpinState state = Editing();
    EXPECT_EQ(state.GetEditText(), "12345");
    EXPECT_EQ(state.GetAnchor(), 0);
    EXPECT_EQ(state.GetCaret(), 5);
    EXPECT_TRUE(state.IsCaretVisible());
}

TEST(TextSpinState, AMinusIsTakenOnlyAtTheStart)
{
    MvTextSpinState state = Editing();
    // Home drops the selection first. If everything were still selected, the minus would replace
    // the text at the start and the refusal at caret 2 would not be tested.
    Keys(state, {WXK_HOME, WXK_RIGHT, WXK_RIGHT, '-'});
    EXPECT_EQ(state.GetEditText(), "12345") << "refused at caret 2";
    EXPECT_EQ(state.GetCaret(), 2);
    Keys(state, {WXK_HOME, WXK_NUMPAD_SUBTRACT});
    EXPECT_EQ(state.GetEditText(), "-12345");
    EXPECT_EQ(state.GetCaret(), 1);
}

TEST(TextSpinState, TypingOverTheLastThreeFromEitherEndLeavesThreeCharacters)
{
    MvTextSpinState fromEnd = Editing();
    Keys(fromEnd, {WXK_END});
    // Shift keeps the anchor at 5 while the caret moves to 2, so the 7 replaces "345". The second
    // half selects the same three from the other side, with anchor 2 and caret 5. Both must end
    // with the caret at 3, just after the typed character, whichever end it was on before.
    Keys(fromEnd, {WXK_LEFT, WXK_LEFT, WXK_LEFT}, true);
    Keys(fromEnd, {'7'});
    EXPECT_EQ(fromEnd.GetEditText(), "127");
    EXPECT_EQ(fromEnd.GetCaret(), 3);
    MvTextSpinState fromStart = Editing();
    Keys(fromStart, {WXK_HOME, WXK_RIGHT, WXK_RIGHT});
    Keys(fromStart, {WXK_RIGHT, WXK_RIGHT, WXK_RIGHT}, true);
    Keys(fromStart, {WXK_NUMPAD7});
    EXPECT_EQ(fromStart.GetEditText(), "127");
    EXPECT_EQ(fromStart.GetCaret(), 3);
    EXPECT_FALSE(fromStart.HasSelection());
}

TEST(TextSpinState, EditKeysMoveDeleteAndCommit)
{
    MvTextSpinState state = Editing();
    Keys(state, {WXK_BACK});
    EXPECT_EQ(state.GetEditText(), "") << "the selection goes";
    Keys(state, {WXK_BACK, WXK_DELETE, WXK_LEFT});
    EXPECT_EQ(state.GetCaret(), 0) << "nothing left to remove";
    // Step by step: "42.9", Delete at the start leaves "2.9", and Back at the end leaves "2.". A
    // trailing point is valid text and commits as 2.
    Keys(state, {'4', '2', '.', '9', WXK_HOME, WXK_DELETE, WXK_END, WXK_BACK});
    EXPECT_EQ(state.GetEditText(), "2.");
    const MvSpinReaction commit = state.OnKey(WXK_RETURN, false, false, true);
    EXPECT_TRUE(commit.post);
    EXPECT_TRUE(commit.stopCaretTimer);
    EXPECT_FALSE(commit.startCaretTimer);
    EXPECT_EQ(state.GetValue(), 2.0f);
    EXPECT_EQ(state.GetMode(), MvSpinMode::Idle);
    // Outside editing there is no caret position, which is shown as -1.
    EXPECT_EQ(state.GetCaret(), -1);
}

TEST(TextSpinState, AKeyRestartsTheBlinkWithTheCaretShown)
{
    MvTextSpinState state = Editing();
    // Editing starts with the caret shown, so this hides it, as a blink would. The key must bring
    // it back, or the caret could be invisible while it moves.
    state.ToggleCaret();
    const MvSpinReaction reaction = state.OnKey(WXK_LEFT, false, false, true);
    EXPECT_TRUE(reaction.startCaretTimer);
    EXPECT_TRUE(state.IsCaretVisible());
}

TEST(TextSpinState, AnEmptyTypeFourCommitGivesNoValueAgain)
{
    MvTextSpinState state(4, 0.0f, 10.0f);
    state.SetValue(kMvSpinNoValue);
    EXPECT_EQ(state.GetValueText(), "-");
    state.OnMouse(M::LeftDoubleClick, kInText, false, kSpin, kText, 0);
    // Back clears the text and Return commits it empty, which type 4 reads as no value. The range
    // of 0 to 10 does not touch that result.
    Keys(state, {WXK_BACK, WXK_RETURN});
    EXPECT_EQ(state.GetValue(), kMvSpinNoValue);
}

TEST(TextSpinState, LosingTheFocusDiscardsTheTypedTextAndPostsNothing)
{
    MvTextSpinState state = Editing();
    // The 9 replaces the selected text but not the value: typed text reaches the value only on a
    // commit, so 12345 is still there to return to.
    Keys(state, {'9'});
    const MvSpinReaction reaction = state.OnKillFocus();
    EXPECT_FALSE(reaction.post);
    EXPECT_EQ(state.GetValue(), 12345.0f);
    EXPECT_EQ(state.GetEditText(), "");
    EXPECT_EQ(state.GetMode(), MvSpinMode::Idle);
}

TEST(TextSpinState, KeysOutsideEditingAreIgnored)
{
    MvTextSpinState state(3, 0.0f, 10.0f);
    state.SetValue(4.0f);
    const MvSpinReaction reaction = state.OnKey('7', false, false, false);
    EXPECT_FALSE(reaction.post);
    EXPECT_FALSE(reaction.repaint);
    EXPECT_EQ(state.GetValue(), 4.0f);
}

TEST(TextSpinState, TheMouseCaretStaysInsideTheTypedText)
{
    MvTextSpinState state = Editing();
    // The last argument is the character index under the mouse, and it may lie outside the text.
    // 40 is brought back to 5, the length of "12345", and the -1 below to 0, so the caret never
    // points past the text it edits.
    state.OnMouse(M::LeftDown, kInText, true, kSpin, kText, 40);  // right of the text, into the units
    EXPECT_EQ(state.GetCaret(), 5);
    state.OnMouse(M::Dragging, kInText, true, kSpin, kText, -1);  // above the text
    EXPECT_EQ(state.GetCaret(), 0);
    EXPECT_TRUE(state.HasSelection());
    state.OnMouse(M::LeftUp, kInText, true, kSpin, kText, 0);
    EXPECT_TRUE(state.HasSelection()) << "anchor and caret differ";
    EXPECT_EQ(MvSpinHitIndex(5, 10, {6, 12, 18}), 0);
    // The text starts at x 10 and its characters end at 6, 12 and 18 from there. x 17 is 7 into
    // the text, past the first end and short of the second, so index 1. x 5 is left of the text
    // and gives 0; x 40 is beyond it and gives 3.
    EXPECT_EQ(MvSpinHitIndex(17, 10, {6, 12, 18}), 1);
    EXPECT_EQ(MvSpinHitIndex(40, 10, {6, 12, 18}), 3);
}

TEST(TextSpinState, DisablingEndsEverything)
{
    MvTextSpinState state = Editing();
    const MvSpinReaction reaction = state.OnEnable(false);
    EXPECT_EQ(state.GetMode(), MvSpinMode::Idle);
    EXPECT_FALSE(state.IsCaretVisible());
    EXPECT_TRUE(reaction.stopCaretTimer);
    // Both timers are told to stop although no drag is running, so the caller need not know which
    // mode was active.
    EXPECT_TRUE(reaction.stopDragTimer);
    // Fatal, because the next line reads through the optional fade. Its length of 0 means that the
    // disabled look is there at once.
    ASSERT_TRUE(reaction.textFade);
    EXPECT_EQ(reaction.textFade->milliseconds, 0);
}

}  // namespace
