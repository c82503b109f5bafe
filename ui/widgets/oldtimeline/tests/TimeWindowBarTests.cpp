// The time-window bar's geometry, drags and hover, and the range fields'
// corrections.

#include <gtest/gtest.h>

#include <vector>

#include "ui/widgets/oldtimeline/MvTimeWindowBarModel.h"
#include "ui/widgets/oldtimeline/MvTimeWindowRanges.h"

namespace {

using namespace KelbruEnt::Mien;
using Part = MvTimeWindowBarModel::Part;

// Compares field by field; a failed check reports only false, not the two rectangles.
bool SameRect(const MvRect& a, const MvRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A 330 x 22 bar over 0..10 s: the track is 300 pixels from x = 15, so a
// second is 30 pixels.
MvTimeWindowBarModel Bar(float windowMin = 2.0f, float windowMax = 4.0f)
{
    MvTimeWindowBarModel bar;
    bar.SetClientRect({0, 0, 330, 22});
    bar.SetAnimRange(0.0f, 10.0f);
    bar.SetWindowRange(windowMin, windowMax);
    return bar;
}

// The window 2..4 s begins at 15 + 60 = 75 and ends at 15 + 120 = 135. The body includes both end
// columns, so it is 61 wide, not 60, and one pixel lower than the client area. The left handle is
// 14 wide and ends just before the body, at 74.
TEST(TimeWindowBar, GeometryOfTrackBodyHandlesAndBar)
{
    const MvTimeWindowBarModel bar = Bar();
    EXPECT_TRUE(SameRect(bar.GetTrack(), {15, 0, 300, 22}));
    EXPECT_EQ(bar.TimeToCoord(0.0f), 15);
    EXPECT_EQ(bar.TimeToCoord(5.0f), 165);
    EXPECT_EQ(bar.TimeToCoord(0.99f), 44);  // 44.7 truncated
    EXPECT_FLOAT_EQ(bar.CoordToTime(165), 5.0f);
    EXPECT_TRUE(SameRect(bar.GetBodyRect(), {75, 0, 61, 21}));
    EXPECT_TRUE(SameRect(bar.GetLeftHandleRect(), {61, 0, 14, 21}));
    // The right handle shares the body's last column.
    EXPECT_TRUE(SameRect(bar.GetRightHandleRect(), {135, 0, 14, 21}));
    EXPECT_TRUE(SameRect(bar.GetBarRect(), {75, 5, 61, 11}));
}

// A range of no width cannot be divided by, so each time maps to the track's first pixel, 15, just
// as with unset ends.
TEST(TimeWindowBar, AnEmptyOrUnsetAnimationRangeMapsToTheTrackStart)
{
    MvTimeWindowBarModel bar = Bar();
    bar.SetAnimRange(3.0f, 3.0f);
    EXPECT_EQ(bar.TimeToCoord(7.0f), 15);
    bar.SetAnimRange(kMvUnsetTime, kMvUnsetTime);
    EXPECT_EQ(bar.TimeToCoord(7.0f), 15);
}

// Pixel 135 lies in both the body and the right handle, and the body wins. The handles reach from
// 61 to 74 and from 136 to 148, the last of the 14 columns that begin at 135.
TEST(TimeWindowBar, HitTestsByTable)
{
    const MvTimeWindowBarModel bar = Bar();
    const std::pair<int, Part> rows[] = {
        {100, Part::Body}, {75, Part::Body}, {135, Part::Body}, {74, Part::LeftHandle}, {61, Part::LeftHandle},
        {136, Part::RightHandle}, {148, Part::RightHandle}, {60, Part::None}, {149, Part::None}, {300, Part::None},
    };
    for (const auto& [x, part] : rows)
        EXPECT_EQ(bar.HitTest(x, 10), part) << x;
    // The parts are 21 pixels high, rows 0 to 20, so row 21 hits nothing. A model that was never
    // given a size hits nothing either.
    EXPECT_EQ(bar.HitTest(100, 21), Part::None);
    EXPECT_EQ(MvTimeWindowBarModel().HitTest(100, 10), Part::None);
}

// One drag from pressX to toX on the window 2..4 s, with the window expected afterwards in min and
// max.
struct Drag
{
    const char* what;
    int pressX;
    int toX;
    float min;
    float max;
};

// 30 pixels are one second. The body moves both ends and stops with its 2 s width kept; a handle
// moves one end and stops at the animation's end. A handle may meet the other end, 70 to 130 being
// exactly 2 s, but one pixel more would cross it, and then the window stays at 2..4 rather than
// being clamped.
TEST(TimeWindowBar, DragsByTable)
{
    const Drag rows[] = {
        {"body pans", 100, 130, 3.0f, 5.0f},
        {"body past the end keeps its width", 100, 400, 8.0f, 10.0f},
        {"body past the start keeps its width", 100, -300, 0.0f, 2.0f},
        {"left handle widens", 70, 40, 1.0f, 4.0f},
        {"left handle stops at the animation start", 70, -200, 0.0f, 4.0f},
        {"left handle to a zero-width window", 70, 130, 4.0f, 4.0f},
        {"left handle one pixel further is refused", 70, 131, 2.0f, 4.0f},
        {"right handle stops at the animation end", 140, 900, 2.0f, 10.0f},
        {"right handle past the minimum is refused", 140, 79, 2.0f, 4.0f},
    };
    for (const Drag& row : rows)
    {
        MvTimeWindowBarModel bar = Bar();
        ASSERT_TRUE(bar.Press(row.pressX, 10)) << row.what;
        // Press does not set the position that DragTo measures from, so it is set here; otherwise
        // the distance would not start at pressX.
        bar.SetLastMouseX(row.pressX);
        // DragTo returns true for the refused moves as well: it reports that a drag is under way,
        // not that the window changed.
        EXPECT_TRUE(bar.DragTo(row.toX)) << row.what;
        EXPECT_NEAR(bar.GetWindowMin(), row.min, 1e-4) << row.what;
        EXPECT_NEAR(bar.GetWindowMax(), row.max, 1e-4) << row.what;
    }
}

// A press that hits no part returns false and leaves no drag, so the following move is refused
// too.
TEST(TimeWindowBar, APressBesideTheWindowStartsNoDragAndAReleaseEndsOne)
{
    MvTimeWindowBarModel bar = Bar();
    EXPECT_FALSE(bar.Press(300, 10));
    EXPECT_FALSE(bar.DragTo(310));
    EXPECT_TRUE(bar.Press(100, 10));
    EXPECT_EQ(bar.GetDragMode(), Part::Body);
    bar.Release();
    EXPECT_EQ(bar.GetDragMode(), Part::None);
}

// HoverAt returns only what changed since the last call, so moving within the body gives an empty
// list. Unlike the hit test, hovering can be on two parts at once.
TEST(TimeWindowBar, HoverReportsEachPartEnteredAndLeft)
{
    MvTimeWindowBarModel bar = Bar();
    auto changes = bar.HoverAt(100, 10);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].part, Part::Body);
    EXPECT_TRUE(changes[0].entered);
    EXPECT_TRUE(bar.HoverAt(101, 10).empty());
    // The shared column is over the body and the right handle.
    changes = bar.HoverAt(135, 10);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].part, Part::RightHandle);
    // From the shared column to the left handle there are three changes: the handle is entered
    // first, then the body and the right handle are left.
    changes = bar.HoverAt(70, 10);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].part, Part::LeftHandle);
    EXPECT_TRUE(changes[0].entered);
    EXPECT_FALSE(changes[1].entered);
    EXPECT_FALSE(changes[2].entered);
    bar.Leave();
    EXPECT_FALSE(bar.IsHovered(Part::LeftHandle));
}

// With no animation range yet, the time range becomes the animation range. Later it only widens
// it: -1..4 against 0..10 gives -1..10.
TEST(TimeWindowRanges, TheAnimationRangeWidensAroundTheTimeRange)
{
    MvTimeWindowRanges ranges;
    ranges.SetTimeRange(1.0f, 3.0f);
    EXPECT_EQ(ranges.animMin, 1.0f);
    EXPECT_EQ(ranges.animMax, 3.0f);
    ranges.SetAnimRange(0.0f, 10.0f);
    ranges.SetTimeRange(-1.0f, 4.0f);
    EXPECT_EQ(ranges.animMin, -1.0f);
    EXPECT_EQ(ranges.animMax, 10.0f);
    // Unset ends widen nothing.
    ranges.SetTimeRange(kMvUnsetTime, kMvUnsetTime);
    EXPECT_EQ(ranges.animMin, -1.0f);
    EXPECT_FALSE(ranges.HasTimeRange());
}

// A maximum at or below the minimum becomes the minimum plus 1 s: 5 and 2 give 5..6. The time
// range keeps the typed ends even beyond the animation, which widens instead, by one end per
// entry.
TEST(TimeWindowRanges, TypedTimeRangesByTable)
{
    struct Row
    {
        const char* what;
        float min;
        float max;
        float rangeMin;
        float rangeMax;
        float animMin;
        float animMax;
    };
    const Row rows[] = {
        {"inside", 2.0f, 5.0f, 2.0f, 5.0f, 0.0f, 10.0f},
        {"maximum below the minimum", 5.0f, 2.0f, 5.0f, 6.0f, 0.0f, 10.0f},
        {"maximum equal to the minimum", 5.0f, 5.0f, 5.0f, 6.0f, 0.0f, 10.0f},
        {"both outside: only the minimum moves", -2.0f, 12.0f, -2.0f, 12.0f, -2.0f, 10.0f},
        {"beyond the end", 4.0f, 12.0f, 4.0f, 12.0f, 0.0f, 12.0f},
    };
    for (const Row& row : rows)
    {
        MvTimeWindowRanges ranges;
        ranges.SetAnimRange(0.0f, 10.0f);
        ranges.SetTimeRange(1.0f, 3.0f);
        const auto told = ranges.EnterTimeRange(row.min, row.max);
        EXPECT_EQ(told, std::make_pair(row.rangeMin, row.rangeMax)) << row.what;
        EXPECT_EQ(ranges.animMin, row.animMin) << row.what;
        EXPECT_EQ(ranges.animMax, row.animMax) << row.what;
    }
    // The first entry of -2..12 moves only the animation's start, to -2. On the second the start
    // is no longer outside, so the end moves to 12.
    MvTimeWindowRanges ranges;
    ranges.SetAnimRange(0.0f, 10.0f);
    ranges.EnterTimeRange(-2.0f, 12.0f);
    ranges.EnterTimeRange(-2.0f, 12.0f);
    EXPECT_EQ(ranges.animMax, 12.0f);
}

// Each row starts from a time range of 1..3 inside 0..10. An end that cuts into the range shortens
// it; one that passes it entirely, or meets its far end, leaves a range 1 s wide at the new end: a
// start of 5 gives 5..6, an end of 0.5 gives -0.5..0.5.
TEST(TimeWindowRanges, TypedAnimationRangesPullTheRangeInside)
{
    struct Row
    {
        const char* what;
        float min;
        float max;
        // The corrected time ranges in the order they are told, empty when the range already fits.
        // A start and an end that both cut in are told separately: 1.5..3, then 1.5..2.5.
        std::vector<std::pair<float, float>> told;
        float animMax;
    };
    const Row rows[] = {
        {"wider", -1.0f, 20.0f, {}, 20.0f},
        {"start above the range start", 2.0f, 10.0f, {{2.0f, 3.0f}}, 10.0f},
        {"start above the whole range", 5.0f, 10.0f, {{5.0f, 6.0f}}, 10.0f},
        {"start at the range end", 3.0f, 10.0f, {{3.0f, 4.0f}}, 10.0f},
        {"end below the range end", 0.0f, 2.0f, {{1.0f, 2.0f}}, 2.0f},
        {"end below the whole range", 0.0f, 0.5f, {{-0.5f, 0.5f}}, 0.5f},
        {"equal ends", 4.0f, 4.0f, {{4.0f, 5.0f}}, 5.0f},
        {"both", 1.5f, 2.5f, {{1.5f, 3.0f}, {1.5f, 2.5f}}, 2.5f},
    };
    for (const Row& row : rows)
    {
        MvTimeWindowRanges ranges;
        ranges.SetAnimRange(0.0f, 10.0f);
        ranges.SetTimeRange(1.0f, 3.0f);
        EXPECT_EQ(ranges.EnterAnimRange(row.min, row.max), row.told) << row.what;
        EXPECT_EQ(ranges.animMax, row.animMax) << row.what;
        // Whatever is typed, the time range keeps a positive width.
        EXPECT_GT(ranges.rangeMax, ranges.rangeMin) << row.what;
    }
}

}  // namespace
