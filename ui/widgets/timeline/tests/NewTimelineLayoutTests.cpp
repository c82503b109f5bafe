// Where the timeline's parts sit, the range bar's mapping and the wheel.

#include <gtest/gtest.h>

#include "ui/widgets/timeline/MvNewTimelineLayout.h"

namespace {

using namespace KelbruEnt::Mien;

// Checks the layout as plain numbers, without a window: Lay places the rows, strips and slots for
// a given width and main height, and the tests compare the rectangles with a Box through
// ExpectRect. The others cover the mappings between time and pixels, for the range bar and for the
// main area, the wheel's zoom, and the key handle, which is built by a Begin, Widen, Finish
// sequence.
struct Box
{
    int32_t x, y, width, height;
};

void ExpectRect(const MvRect& got, const Box& expected, const char* what)
{
    // Failures are reported at the lines below, the same for every rectangle, so the trace names
    // the one that was meant.
    SCOPED_TRACE(what);
    EXPECT_EQ(got.x, expected.x);
    EXPECT_EQ(got.y, expected.y);
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
}

TEST(NewTimelineLayout, RowsAndStripsWithoutAndWithAPreview)
{
    MvNewTimelineLayout layout;
    layout.Lay(800, 30, false);
    ExpectRect(layout.Main(), {0, 0, 800, 30}, "main");
    ExpectRect(layout.ControlsRow(), {0, 30, 800, 20}, "controls");
    ExpectRect(layout.RangeRow(), {0, 50, 800, 20}, "range");
    ExpectRect(layout.Ruler(), {0, 0, 800, 22}, "ruler");
    ExpectRect(layout.KeyStrip(), {0, 14, 800, 15}, "keys");
    ExpectRect(layout.PreviewStrip(), {0, 0, 0, 0}, "no preview");
    EXPECT_EQ(layout.KeyHandle().y, 4);
    EXPECT_EQ(layout.KeyHandle().height, 11);

    // The preview strip takes the place of the keys at y 14 and moves them down by its height of
    // 15, to 29. Either way the key strip ends one pixel above the bottom of the main area: 29 of
    // 30, 44 of 45.
    layout.Lay(800, 45, true);
    ExpectRect(layout.Main(), {0, 0, 800, 45}, "main with preview");
    ExpectRect(layout.ControlsRow(), {0, 45, 800, 20}, "controls with preview");
    ExpectRect(layout.Ruler(), {0, 0, 800, 33}, "ruler with preview");
    ExpectRect(layout.PreviewStrip(), {0, 14, 800, 15}, "preview");
    ExpectRect(layout.KeyStrip(), {0, 29, 800, 15}, "keys with preview");
}

TEST(NewTimelineLayout, FieldsButtonsAndChoicesStandWhereTheRowsPutThem)
{
    MvNewTimelineLayout layout;
    layout.Lay(800, 30, false);
    const struct
    {
        MvTimelineSlot slot;
        Box box;
        const char* name;
    } cases[] = {
        {MvTimelineSlot::MinimumExtent, {5, 52, 65, 16}, "Minimum Extent"},
        {MvTimelineSlot::MinimumVisible, {74, 52, 65, 16}, "Minimum Visible"},
        {MvTimelineSlot::MaximumExtent, {729, 52, 65, 16}, "Maximum Extent"},
        {MvTimelineSlot::MaximumVisible, {659, 52, 65, 16}, "Maximum Visible"},
        {MvTimelineSlot::CurrentTime, {5, 32, 65, 16}, "Current Time"},
        {MvTimelineSlot::LoopFromCursor, {74, 31, 18, 18}, "Loop from Cursor"},
        {MvTimelineSlot::Rewind, {94, 31, 18, 18}, "Rewind"},
        {MvTimelineSlot::PlayPause, {154, 31, 18, 18}, "Play/Pause"},
        {MvTimelineSlot::FastForward, {194, 31, 18, 18}, "Fast Forward"},
        {MvTimelineSlot::PlaybackSpeed, {211, 32, 75, 16}, "Playback Speed"},
        {MvTimelineSlot::FrameRate, {729, 32, 65, 16}, "Framerate"},
        {MvTimelineSlot::SnapToFrame, {706, 31, 18, 18}, "Snap To Frame"},
        {MvTimelineSlot::LoopPreview, {658, 31, 18, 18}, "Loop Preview Animation"},
        {MvTimelineSlot::PreviewAnimation, {473, 32, 180, 16}, "Preview Animation"},
        {MvTimelineSlot::GridUnits, {383, 32, 85, 16}, "Grid Units"},
    };
    for (const auto& c : cases)
        ExpectRect(layout.Slot(c.slot), c.box, c.name);
    ExpectRect(layout.RangeBar(), {143, 50, 511, 20}, "bar");
    // The track is the bar less 14 pixels at each end, the width of a handle: 143 + 14 = 157 and
    // 511 - 28 = 483.
    ExpectRect(layout.Track(), {157, 50, 483, 20}, "track");
}

TEST(NewTimelineLayout, RangeBarMapsTheExtentOntoTheTrack)
{
    MvNewTimelineLayout layout;
    layout.Lay(800, 30, false);
    const MvRange extent(0, 10);
    EXPECT_EQ(layout.BarX(0, extent), 157);
    // Half of 483 is 241.5, which puts the middle at 398.5; the expected column is 398.
    EXPECT_EQ(layout.BarX(5, extent), 398);
    EXPECT_EQ(layout.BarX(10, extent), 640);
    EXPECT_FLOAT_EQ(layout.BarTime(157, extent), 0.0f);
    EXPECT_FLOAT_EQ(layout.BarTime(640, extent), 10.0f);
    EXPECT_EQ(layout.BarX(3, MvRange(2, 2)), 157);  // an empty extent has no width

    // The visible ends map to 157 + 96.6 = 253.6 and 157 + 193.2 = 350.2, and the window covers
    // 254 up to 350. The left handle ends where the window begins, while the right one starts on
    // its last column, 349.
    layout.LayRangeBar(MvRange(2, 4), extent);
    ExpectRect(layout.BarWindow(), {254, 51, 96, 18}, "window");
    ExpectRect(layout.LeftHandle(), {240, 51, 14, 18}, "left handle");
    ExpectRect(layout.RightHandle(), {349, 51, 14, 18}, "right handle");
}

TEST(NewTimelineLayout, MainAreaMappingIsTheTimeManagers)
{
    MvRect rect;
    rect.width = 400;
    const MvRange visible(1, 3);
    EXPECT_FLOAT_EQ(MvNewTimelineLayout::TimeAt(200, rect, visible), 2.0f);
    EXPECT_EQ(MvNewTimelineLayout::XAt(2.0f, rect, visible), 200);
    // A float beyond the range of int has no defined conversion in C++, so far-off times must stop
    // at the largest value.
    EXPECT_EQ(MvNewTimelineLayout::XAt(1e30f, rect, visible), 2147483647);
    EXPECT_EQ(MvNewTimelineLayout::XAt(1.0f, rect, MvRange(1, 1)), 0);  // no place: the left edge
}

// A negative rotation zooms out. The pointer's time keeps its relative place in the view, and the
// result is then cut to the extent of 0 to 10. Around 2 in the middle of 0 to 4, the length grows
// to 6, giving -1 to 5 and after the cut 0 to 5. At 10, the right end of 8 to 10, the length of 3
// all goes to the left: 7 to 10.
TEST(NewTimelineLayout, WheelZoomsByOneAndAHalfAroundThePointer)
{
    const struct
    {
        const char* name;
        float tm;
        int32_t rotation;
        MvRange visible, expected;
    } cases[] = {
        {"out", 2, -120, {0, 4}, {0, 5}},
        {"in", 2, 120, {0, 4}, {2 - 4 / 1.5f / 2, 2 + 4 / 1.5f / 2}},
        {"out at the extent's end", 10, -120, {8, 10}, {7, 10}},
        {"out over the whole extent", 5, -120, {0, 10}, {0, 10}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MvRange got = MvNewTimelineLayout::WheelZoom(c.tm, c.rotation, c.visible, MvRange(0, 10));
        EXPECT_NEAR(got.min, c.expected.min, 1e-5f);
        EXPECT_NEAR(got.max, c.expected.max, 1e-5f);
    }
}

TEST(NewTimelineLayout, KeyHandleCentresOnTheSelectedKeys)
{
    MvNewTimelineLayout layout;
    layout.Lay(800, 30, false);
    layout.BeginKeyHandle();
    // With no key added between Begin and Finish there is no handle, and Finish says so.
    EXPECT_FALSE(layout.FinishKeyHandle());
    layout.BeginKeyHandle();
    // The larger position comes first to show that order does not matter: the middle of 100 and
    // 140 is 120, and a width of 20 puts the handle at 110.
    layout.WidenKeyHandle(140);
    layout.WidenKeyHandle(100);
    ASSERT_TRUE(layout.FinishKeyHandle());
    ExpectRect(layout.KeyHandle(), {110, 4, 20, 11}, "handle");
}

}  // namespace
