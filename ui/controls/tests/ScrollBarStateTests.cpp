// The themed scroll bar and the scrolled windows' arithmetic without a
// window: clamping and the announced change, the layout of buttons, thumb
// and paging zones (with the 16-pixel minimum thumb), presses, repeats,
// drags and the wheel, a range of 0, and which bars a content needs.

#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/MvScrollBarState.h"
#include "ui/controls/MvScrolledLayout.h"

using namespace KelbruEnt::Mien;

namespace
{

using M = MvScrollMouse;
// Two 16-pixel buttons take 32 of the 232 pixels. The mouse points used below depend on these
// sizes: y 0 to 15 is the start button and y 216 to 231 the end button.
const wxRect kClient(0, 0, 16, 232);  // usable length 200

// Gives a vertical bar that is laid out and already placed. The changes returned by SetScrollbar
// can be dropped because a first placement announces none, so what a test sees afterwards comes
// from its own calls.
MvScrollBarState Bar(int position, int thumb, int range, int page = 10, int line = 1)
{
    MvScrollBarState bar(true);
    bar.Layout(kClient);
    bar.SetScrollbar(position, thumb, range, page, line);
    return bar;
}

std::vector<int32_t> Changes(const MvScrollReaction& reaction) { return reaction.changes; }

TEST(ScrollBarState, StartsUnsetWithALineOfOne)
{
    // -1 marks a value as not set, which keeps it apart from a real position of 0. The line size
    // has a usable value from the start.
    const MvScrollBarState bar(true);
    EXPECT_EQ(bar.GetRange(), -1);
    EXPECT_EQ(bar.GetPageSize(), -1);
    EXPECT_EQ(bar.GetThumbPosition(), -1);
    EXPECT_EQ(bar.GetThumbSize(), -1);
    EXPECT_EQ(bar.GetLineSize(), 1);
}

// A move from one position to another, with the position that must be stored and the change that
// must be reported.
struct PositionCase
{
    const char* name;
    int from;
    int to;
    int thumb;
    int range;
    int stored;
    bool announced;
    // Old position minus new, so moving forward is negative. It is compared just for the cases
    // that announce a move.
    int change;
};

class ScrollBarPosition : public ::testing::TestWithParam<PositionCase>
{
};

TEST_P(ScrollBarPosition, ClampsAndAnnouncesOldMinusNew)
{
    const PositionCase c = GetParam();
    MvScrollBarState bar = Bar(c.from, c.thumb, c.range);
    // A start value that no case expects, so an announced change must really have been written.
    int32_t change = 12345;
    EXPECT_EQ(bar.SetThumbPosition(c.to, &change), c.announced);
    EXPECT_EQ(bar.GetThumbPosition(), c.stored);
    if (c.announced)
    {
        EXPECT_EQ(change, c.change);
    }
}

// The last position is range minus thumb, here 100 - 10 = 90. Asking for 500 therefore stores 90
// and reports 10 - 90 = -80, while asking for 91 from 90 ends where it began and reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarPosition,
    ::testing::Values(PositionCase{"TenToThirteen", 10, 13, 10, 100, 13, true, -3},
                      PositionCase{"ThirteenToTen", 13, 10, 10, 100, 10, true, 3},
                      PositionCase{"BelowZero", 10, -5, 10, 100, 0, true, 10},
                      PositionCase{"AboveTheLastPosition", 10, 500, 10, 100, 90, true, -80},
                      PositionCase{"TheSamePositionAgain", 10, 10, 10, 100, 10, false, 0},
                      PositionCase{"AlreadyAtTheBound", 90, 91, 10, 100, 90, false, 0},
                      // The view fits: nothing to scroll, the content stays put.
                      PositionCase{"ThumbLargerThanTheRange", 0, 30, 150, 100, 0, false, 0},
                      PositionCase{"RangeZero", 0, 30, 10, 0, 0, false, 0}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST(ScrollBarState, TheFirstPlacementIsSilent)
{
    MvScrollBarState bar(true);
    bar.Layout(kClient);
    // The position goes from the unset -1 to 30. Reporting that as a move of -31 would shift a
    // content that has not been scrolled yet.
    EXPECT_TRUE(bar.SetScrollbar(30, 10, 100, 10, 1).empty());
    EXPECT_EQ(bar.GetThumbPosition(), 30);
}

TEST(ScrollBarState, SetScrollbarKeepsTheLineSizeForMinusOneAndAnnouncesAMove)
{
    MvScrollBarState bar = Bar(0, 10, 100, 10, 7);
    // The -1 stands for "leave the line size alone", so the 7 survives. The other values are taken
    // as given, and the move from 0 to 20 comes back as -20.
    const std::vector<int32_t> changes = bar.SetScrollbar(20, 10, 100, 10, -1);
    EXPECT_EQ(bar.GetLineSize(), 7);
    EXPECT_EQ(changes, std::vector<int32_t>{-20});
}

TEST(ScrollBarState, RangeZeroDrawsNoThumbAndNothingMoves)
{
    // A range of 0 leaves nothing to scale a position by, so each way of moving the bar is tried
    // in turn: button, repeat, wheel and drag.
    MvScrollBarState bar = Bar(0, 10, 0);
    EXPECT_FALSE(bar.HasThumb());
    EXPECT_TRUE(bar.GetThumb().IsEmpty());
    EXPECT_TRUE(Changes(bar.OnMouse(M::LeftDown, wxPoint(8, 224), false, true)).empty()) << "end button";
    EXPECT_TRUE(Changes(bar.OnRepeat()).empty());
    EXPECT_TRUE(Changes(bar.OnMouse(M::Other, wxPoint(8, 100), true, true, -120)).empty()) << "wheel";
    EXPECT_TRUE(Changes(bar.OnMouse(M::Dragging, wxPoint(8, 200), true, true)).empty());
    EXPECT_EQ(bar.GetThumbPosition(), 0);
}

TEST(ScrollBarState, VerticalLayoutSharesOnePixelRowBetweenTrackAndButtons)
{
    const MvScrollBarState bar = Bar(50, 50, 100);  // thumb covers the second half
    EXPECT_EQ(bar.GetStartButton(), wxRect(0, 0, 16, 16));
    EXPECT_EQ(bar.GetEndButton(), wxRect(0, 216, 16, 16));
    // The buttons cover rows 0 to 15 and 216 to 231, and the track runs from 15 to 216. It shares
    // one row with each button, hence 202 pixels and not 200.
    EXPECT_EQ(bar.GetTrack(), wxRect(0, 15, 16, 202));
    EXPECT_FALSE(bar.IsMinimumThumb());
    // Position 50 of 100 starts the thumb halfway down the 202-pixel track, at 101 from its top.
    EXPECT_EQ(bar.GetThumb(), wxRect(0, 15 + 101, 16, 102));
    EXPECT_EQ(bar.GetPageBefore(), wxRect(0, 15, 16, 101));
    // This zone runs from the thumb's last row, 217, to the track's last row, 216. With the thumb
    // at the end its height is -1, and such a rectangle contains no point.
    EXPECT_EQ(bar.GetPageAfter(), wxRect(0, 217, 16, 216 - 217));
}

TEST(ScrollBarState, HorizontalLayoutExchangesTheAxes)
{
    MvScrollBarState bar(false);
    // The same 232 by 16 pixels as the vertical bar, turned, so the same numbers must appear with
    // x and y exchanged.
    bar.Layout(wxRect(0, 0, 232, 16));
    bar.SetScrollbar(0, 50, 100, 50, 1);
    EXPECT_EQ(bar.GetStartButton(), wxRect(0, 0, 16, 16));
    EXPECT_EQ(bar.GetEndButton(), wxRect(216, 0, 16, 16));
    EXPECT_EQ(bar.GetTrack(), wxRect(15, 0, 202, 16));
    EXPECT_EQ(bar.GetThumb(), wxRect(15, 0, 102, 16));
}

TEST(ScrollBarState, AThumbUnderSixteenPixelsIsSixteenAndReachesTheEnd)
{
    // 200 usable pixels: a thumb of 7.95 % of the range is 15.9 pixels.
    MvScrollBarState bar = Bar(0, 795, 10000);
    EXPECT_TRUE(bar.IsMinimumThumb());
    EXPECT_EQ(bar.GetThumb().height, 16);
    // 10000 is clamped to 10000 - 795 = 9205. The thumb is drawn larger than its share, so its
    // travel has to be scaled to the track less 16 pixels, or it would run past the end here.
    bar.SetThumbPosition(10000);
    EXPECT_EQ(bar.GetThumb().GetBottom(), bar.GetTrack().GetBottom());
}

TEST(ScrollBarState, DraggingTheFullUsableLengthMovesTheFullRangeClamped)
{
    MvScrollBarState bar = Bar(0, 200, 1000);
    ASSERT_FALSE(bar.IsMinimumThumb());
    // The press is 4 pixels below the thumb's top. The drags below add their distance to this
    // point, so the grip's offset inside the thumb must not count as movement.
    const wxPoint grip = bar.GetThumb().GetPosition() + wxPoint(8, 4);
    bar.OnMouse(M::LeftDown, grip, false, true);
    EXPECT_EQ(bar.GetPress(), MvScrollPress::ThumbDrag);
    const int length = bar.GetTrack().height;
    // The track is 202 pixels long, and half of it is 101. That is 1000 * 101 / 202 = 500 units
    // forward, reported as -500.
    EXPECT_EQ(Changes(bar.OnMouse(M::Dragging, grip + wxPoint(0, length / 2), true, true)),
              std::vector<int32_t>{-(1000 * (length / 2)) / length});
    bar.OnMouse(M::Dragging, grip + wxPoint(0, length), true, true);
    // A full track length asks for 1000, but the last position is 1000 - 200 = 800.
    EXPECT_EQ(bar.GetThumbPosition(), 800);
}

TEST(ScrollBarState, MinimumThumbDragsOverTheTrackLessSixteen)
{
    // 1 % of the range would be a thumb of about 2 pixels, so the 16-pixel minimum applies.
    MvScrollBarState bar = Bar(0, 100, 10000);
    ASSERT_TRUE(bar.IsMinimumThumb());
    const wxPoint grip = bar.GetThumb().GetPosition() + wxPoint(8, 4);
    bar.OnMouse(M::LeftDown, grip, false, true);
    // The travel is 202 - 16 = 186 pixels. A quarter is 46, and 10000 * 46 / 186 gives 2473 after
    // truncation; over the full track it would be only 2277.
    const int length = bar.GetTrack().height - 16;
    bar.OnMouse(M::Dragging, grip + wxPoint(0, length / 4), true, true);
    EXPECT_EQ(bar.GetThumbPosition(), static_cast<int>(10000 * (float(length / 4) / float(length))));
}

// A point to press, with the kind of press it must start, the changes it must cause at once and
// whether the repeat delay must begin.
struct PressCase
{
    const char* name;
    wxPoint point;
    MvScrollPress press;
    std::vector<int32_t> first;
    bool delay;
};

class ScrollBarPress : public ::testing::TestWithParam<PressCase>
{
};

TEST_P(ScrollBarPress, TakesTheFirstZoneAndStepsOnce)
{
    const PressCase c = GetParam();
    MvScrollBarState bar = Bar(40, 20, 100, 15, 3);
    const MvScrollReaction reaction = bar.OnMouse(M::LeftDown, c.point, false, true);
    EXPECT_EQ(bar.GetPress(), c.press);
    EXPECT_EQ(reaction.changes, c.first);
    // Dragging the thumb follows the pointer and repeats nothing, so it starts no delay.
    EXPECT_EQ(reaction.startDelay, c.delay);
    EXPECT_TRUE(reaction.focus);
    // The capture is asked for on each kind of press, so that drags and the release still arrive
    // once the pointer has left the bar.
    EXPECT_TRUE(reaction.capture);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ScrollBarPress,
    ::testing::Values(PressCase{"EndButton", wxPoint(8, 225), MvScrollPress::LineForward, {-3}, true},
                      PressCase{"StartButton", wxPoint(8, 3), MvScrollPress::LineBack, {3}, true},
                      PressCase{"PageBefore", wxPoint(8, 30), MvScrollPress::PageBack, {15}, true},
                      PressCase{"PageAfter", wxPoint(8, 200), MvScrollPress::PageForward, {-15}, true},
                      PressCase{"Thumb", wxPoint(8, 110), MvScrollPress::ThumbDrag, {}, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST(ScrollBarState, PagingStopsOnceTheThumbIsUnderThePointer)
{
    MvScrollBarState bar = Bar(0, 10, 100, 10, 1);
    const wxPoint point(8, 120);
    bar.OnMouse(M::LeftDown, point, false, true);
    // The press itself has already moved one page, so the count starts at 1. With pages of 10 the
    // thumb reaches y 120 at about position 50, and the remaining ticks add nothing.
    int steps = 1;
    for (int tick = 0; tick < 20; ++tick)
        steps += static_cast<int>(bar.OnRepeat().changes.size());
    EXPECT_TRUE(bar.GetThumb().Contains(point));
    EXPECT_LT(steps, 10) << "stops before the end";
    // The press is not cancelled when the thumb arrives; the ticks simply report no change from
    // then on.
    EXPECT_EQ(bar.GetPress(), MvScrollPress::PageForward) << "the repeat runs on until the release";
}

TEST(ScrollBarState, AtTheLastPositionTheEndButtonAnnouncesNothing)
{
    // 90 is range minus thumb, the last position. Line steps are clamped to it, and a step that
    // moves nothing adds no entry to the changes.
    MvScrollBarState bar = Bar(90, 10, 100);
    EXPECT_TRUE(bar.OnMouse(M::LeftDown, wxPoint(8, 225), false, true).changes.empty());
    EXPECT_TRUE(bar.OnRepeat().changes.empty());
}

TEST(ScrollBarState, ReleaseStopsTheTimersAndFadesOnlyOutside)
{
    MvScrollBarState bar = Bar(0, 10, 100);
    bar.OnMouse(M::LeftDown, wxPoint(8, 225), false, true);
    // The last argument says that the pointer is outside. The fade is put off while the button is
    // held, so the release has to make up for it.
    EXPECT_FALSE(bar.OnMouse(M::Leave, wxPoint(30, 225), true, false).fadeRest) << "held: keeps the hover look";
    const MvScrollReaction up = bar.OnMouse(M::LeftUp, wxPoint(30, 225), true, false);
    EXPECT_TRUE(up.stopTimers);
    EXPECT_TRUE(up.release);
    // The leave event has already passed without a fade, so this is the point where the bar
    // returns to its resting look.
    EXPECT_TRUE(up.fadeRest);
    EXPECT_EQ(bar.GetPress(), MvScrollPress::None);
    // Released inside, the pointer is still over the bar and the hover look stays.
    EXPECT_FALSE(bar.OnMouse(M::LeftUp, wxPoint(8, 8), false, true).fadeRest);
    EXPECT_TRUE(bar.OnMouse(M::Enter, wxPoint(8, 8), false, true).fadeHover);
}

TEST(ScrollBarState, AnyWheelRotationMovesExactlyOneLine)
{
    MvScrollBarState bar = Bar(50, 10, 100, 10, 4);
    // A negative rotation scrolls forward, from 50 to 54, which is -4 as old minus new. The next
    // call gives the same -4 for -960: the sign counts and the amount does not.
    EXPECT_EQ(bar.OnMouse(M::Other, wxPoint(), false, true, -1).changes, std::vector<int32_t>{-4});
    EXPECT_EQ(bar.OnMouse(M::Other, wxPoint(), false, true, -960).changes, std::vector<int32_t>{-4});
    EXPECT_EQ(bar.OnMouse(M::Other, wxPoint(), false, true, 120).changes, std::vector<int32_t>{4});
    // A rotation of 0 is an event without wheel movement and must not be taken for either
    // direction.
    EXPECT_TRUE(bar.OnMouse(M::Other, wxPoint(), false, true, 0).changes.empty());
}

TEST(ScrollBarState, ABarShorterThanItsButtonsNeverDividesByZero)
{
    MvScrollBarState bar(true);
    // The two buttons need 32 pixels and the bar has 20, so the length left between them would be
    // -12. Pressing and dragging must still leave a position between 0 and 90.
    bar.Layout(wxRect(0, 0, 16, 20));
    bar.SetScrollbar(0, 10, 100, 10, 1);
    bar.OnMouse(M::LeftDown, bar.GetThumb().GetPosition(), false, true);
    bar.OnMouse(M::Dragging, wxPoint(8, 300), true, true);
    EXPECT_GE(bar.GetThumbPosition(), 0);
    EXPECT_LE(bar.GetThumbPosition(), 90);
}

struct NeedCase
{
    const char* name;
    wxSize virtualSize;
    bool vertical;
    bool horizontal;
};

class ScrolledBarsNeed : public ::testing::TestWithParam<NeedCase>
{
};

TEST_P(ScrolledBarsNeed, EachBarTakesSixteenPixelsFromTheOtherAxis)
{
    const NeedCase c = GetParam();
    // A bar takes 16 pixels from the other axis, so beside a vertical bar 184 of the 200 pixels
    // remain, and above a horizontal one 84 of the 100.
    const MvScrolledBarsLayout layout = MvLayoutScrolledBars(wxRect(0, 0, 200, 100), c.virtualSize);
    EXPECT_EQ(layout.vertical, c.vertical);
    EXPECT_EQ(layout.horizontal, c.horizontal);
    EXPECT_EQ(layout.corner, c.vertical && c.horizontal);
}

// One bar can make the other necessary, in both directions. A content 185 wide fits into 200, but
// not into the 184 left once a height of 110 calls for the vertical bar. Likewise a height of 90
// fits into 100, but not into the 84 above a horizontal bar.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScrolledBarsNeed,
    ::testing::Values(NeedCase{"Fits", wxSize(200, 100), false, false},
                      NeedCase{"TallerByLessThanABar", wxSize(184, 110), true, false},
                      NeedCase{"ThenWiderByOnePixel", wxSize(185, 110), true, true},
                      NeedCase{"WiderOnly", wxSize(300, 80), false, true},
                      NeedCase{"WiderAndNearlyTall", wxSize(300, 90), true, true},
                      NeedCase{"Empty", wxSize(0, 0), false, false}),
    [](const ::testing::TestParamInfo<NeedCase>& info) { return std::string(info.param.name); });

TEST(ScrolledLayout, BarsCornerAndTheLoneHorizontalBarOnePixelWider)
{
    const MvScrolledBarsLayout both = MvLayoutScrolledBars(wxRect(0, 0, 200, 100), wxSize(400, 400));
    // The bars overlap the corner's edge lines by one pixel: 100 - 16 + 1 = 85 high, and 200 - 16
    // + 1 = 185 wide below. The corner starts at 185,85 and so ends one pixel outside the client
    // area.
    EXPECT_EQ(both.verticalBar, wxRect(184, 0, 16, 85));
    EXPECT_EQ(both.horizontalBar, wxRect(0, 84, 185, 16));
    EXPECT_EQ(both.cornerRect, wxRect(185, 85, 16, 16));
    const MvScrolledBarsLayout wide = MvLayoutScrolledBars(wxRect(0, 0, 200, 100), wxSize(400, 50));
    EXPECT_EQ(wide.horizontalBar.width, 201);
}

TEST(ScrolledLayout, AWindowSmallerThanABarGetsNoBarOfNegativeSize)
{
    // Taking 16 pixels from these client sizes would give negative lengths, such as 0 - 16. The
    // case of -1 by -1 starts out negative.
    const struct
    {
        wxSize client;
        wxSize virtualSize;
    } cases[] = {{wxSize(0, 0), wxSize(400, 400)}, {wxSize(10, 5), wxSize(400, 400)}, {wxSize(0, 0), wxSize(400, 0)},
                 {wxSize(0, 0), wxSize(0, 400)}, {wxSize(-1, -1), wxSize(400, 400)}};
    for (const auto& c : cases)
    {
        const MvScrolledBarsLayout layout = MvLayoutScrolledBars(wxRect(c.client), c.virtualSize);
        for (const wxRect& bar : {layout.verticalBar, layout.horizontalBar})
        {
            EXPECT_GE(bar.width, 0) << c.client.x << "x" << c.client.y;
            EXPECT_GE(bar.height, 0) << c.client.x << "x" << c.client.y;
        }
    }
}

TEST(ScrolledLayout, VisibleUnitsPagesAndKeepingInView)
{
    // Start values that no result below equals, so an untouched output can be told from a written
    // one.
    int first = -7;
    int last = -7;
    EXPECT_FALSE(MvVisibleUnits(100, 0, 95, first, last)) << "no line size: nothing written";
    EXPECT_EQ(first, -7);
    // Position 85 with lines of 10 is 8.5 lines, which rounds to 9. Nine whole lines fit into 95
    // pixels, so the visible ones are 9 to 17.
    ASSERT_TRUE(MvVisibleUnits(85, 10, 95, first, last));
    EXPECT_EQ(first, 9) << "8.5 rounds away from zero";
    EXPECT_EQ(last, 17);
    // A page is the whole lines that fit: 95 / 10 is 9, times 10 gives 90. A line size of 0 gives
    // 0 instead of a division by zero.
    EXPECT_EQ(MvPageStep(95, 10), 90);
    EXPECT_EQ(MvPageStep(95, 0), 0);
    EXPECT_EQ(MvEnsureVisibleStep(8, 16, 5, 10), -30);
    EXPECT_EQ(MvEnsureVisibleStep(8, 16, 20, 10), 40);
    EXPECT_EQ(MvEnsureVisibleStep(8, 16, 12, 10), 0);
}

TEST(ScrolledLayout, BlitScrollKeepsTheRestAndExposesTheStripMovedAwayFrom)
{
    const wxRect area(0, 0, 100, 50);
    // The step says how far the content moves. With 10 of the 50 rows pushed out at the bottom,
    // the upper 40 can be copied to y 10, and the 10 rows at the top must be painted anew.
    const MvBlitScroll down = MvPlanBlitScroll(area, 10, false);  // content moves down
    EXPECT_TRUE(down.keeps);
    EXPECT_EQ(down.source, wxRect(0, 0, 100, 40));
    EXPECT_EQ(down.destination, wxPoint(0, 10));
    EXPECT_EQ(down.exposed, wxRect(0, 0, 100, 10));
    // A negative step on the horizontal axis moves the content left: the 70 columns from x 30 go
    // to 0, and the strip from x 70 is new.
    const MvBlitScroll left = MvPlanBlitScroll(area, -30, true);
    EXPECT_EQ(left.source, wxRect(30, 0, 70, 50));
    EXPECT_EQ(left.destination, wxPoint(0, 0));
    EXPECT_EQ(left.exposed, wxRect(70, 0, 30, 50));
    const MvBlitScroll far = MvPlanBlitScroll(area, -60, false);
    // A step of 60 exceeds the height of 50, so there is nothing to copy and the caller has to
    // paint the whole area.
    EXPECT_FALSE(far.keeps);
    EXPECT_EQ(far.exposed, area) << "a step past the area exposes all of it";
    EXPECT_TRUE(MvPlanBlitScroll(area, 0, false).exposed.IsEmpty());
}

}  // namespace
