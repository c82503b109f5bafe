// The press, drag and release gestures and the command lines they issue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurveEditorTesting.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/curveeditor/MvCurveGesture.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

// As with the buttons, Shift and Ctrl are part of each event, so a test passes them again for
// every step of a gesture.
MvCurveMouse At(int32_t x, int32_t y, bool left = true, bool shift = false, bool ctrl = false)
{
    MvCurveMouse mouse;
    mouse.x = x;
    mouse.y = y;
    mouse.left = left;
    mouse.shift = shift;
    mouse.ctrl = ctrl;
    return mouse;
}

// 400 pixels a second over [0, 1], 300 pixels a unit over [0, 1] from row
// 27: the key at (t, v) sits at column 400 t and row 27 + 300 (1 - v).
class CurveGestureTest : public ::testing::Test
{
protected:
    CurveGestureTest() : axes(time), grid(axes), view(axes, grid), gesture(axes, grid, view, listener)
    {
        axes.SetArea(MvRect{0, 27, 400, 300});
        axes.SetValueRange(0.0f, 1.0f);
        grid.Recalculate();
        // On screen the keys of "open" are at (100, 177), (200, 87) and (300, 267), that of "jaw"
        // at (200, 237) and that of "brow" at (40, 297). The pixel positions in the tests come
        // from these.
        controller.curves.push_back({"open", {{0.25f, 0.5f}, {0.5f, 0.8f}, {0.75f, 0.2f}}});
        controller.curves.push_back({"jaw", {{0.5f, 0.3f}}});
        controller.curves.push_back({"brow", {{0.1f, 0.1f}}, true, true});  // owned by analysis
        view.SetController(&controller);
        view.SetActive(true);
        gesture.SetController(&controller);
        gesture.SetCommands(&commands);
        gesture.SetActive(true);
        gesture.SetSnap(false, false);
    }
    // Sets the flags directly and leaves those of other keys, so call it once per selection and
    // add further keys by hand.
    void SelectPivot(size_t c, size_t k)
    {
        controller.Key(c, k).selected = true;
        controller.Key(c, k).pivot = true;
    }
    // Press and release on one pixel with no motion between them.
    void Click(int32_t x, int32_t y, bool shift = false, bool ctrl = false)
    {
        gesture.OnLeftDown(At(x, y, true, shift, ctrl));
        gesture.OnLeftUp(At(x, y, false, shift, ctrl));
    }
    // Goes through the midpoint, so a drag has two motions. The first decides the axis of a
    // constrained move, and the second shows whether moving twice still gives one command.
    void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool shift = false, bool ctrl = false)
    {
        gesture.OnLeftDown(At(x0, y0, true, shift, ctrl));
        gesture.OnMotion(At((x0 + x1) / 2, (y0 + y1) / 2, true, shift, ctrl));
        gesture.OnMotion(At(x1, y1, true, shift, ctrl));
        gesture.OnLeftUp(At(x1, y1, false, shift, ctrl));
    }

    // The gesture is built from the members above it, while the controller and the command engine
    // come after it and are handed over as pointers in the constructor's body, when all members
    // exist.
    PlainTimeAxis time;
    MvCurveAxes axes;
    MvCurveGrid grid;
    MvCurveViewOperations view;
    CountingListener listener;
    MvCurveGesture gesture;
    FakeController controller;
    MvRecordingCommandEngine commands;
};

TEST_F(CurveGestureTest, ClicksAndBandsIssueTheirSelectionCommands)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<size_t, size_t>> selected;  // first one is the pivot
        int32_t x0, y0, x1, y1;
        bool ctrl;
        Lines expected;
    };
    // The bands follow from the mapping: columns 50 and 350 are 50 / 400 = 0.125 and 0.875, row 50
    // is 1 - 23 / 300 = 0.923333 and row 300 is 1 - 273 / 300 = 0.09. The corners are sorted, so a
    // band drawn backwards gives the same line. The 6 and 8 pixel cases enclose the reach of a
    // press.
    const Case cases[] = {
        {"unselected key, no motion", {}, 101, 176, 101, 176, false, {"key -select -curveIndex 0 -keyIndex 0"}},
        {"6 pixels away on both axes hits", {}, 106, 171, 106, 171, false, {"key -select -curveIndex 0 -keyIndex 0"}},
        {"8 pixels away misses", {}, 108, 177, 108, 177, false, {}},
        {"key of the second curve", {}, 200, 237, 200, 237, false, {"key -select -curveIndex 1 -keyIndex 0"}},
        {"selected key that is not the pivot", {{0, 0}, {0, 1}}, 200, 87, 200, 87, false,
         {"key -pivot -set -curveIndex 0 -keyIndex 1"}},
        {"the pivot itself", {{0, 0}}, 100, 177, 100, 177, false, {}},
        {"analysis key is empty space", {}, 40, 297, 40, 297, false, {}},
        {"empty space clears a selection", {{0, 2}}, 50, 50, 50, 50, false, {"key -select -clear"}},
        {"band", {}, 50, 50, 350, 300, false,
         {"key -select -minTime 0.125000 -maxTime 0.875000 -minValue 0.090000 -maxValue 0.923333"}},
        {"band drawn backwards", {}, 350, 300, 50, 50, false,
         {"key -select -minTime 0.125000 -maxTime 0.875000 -minValue 0.090000 -maxValue 0.923333"}},
        {"Ctrl band toggles, even over a key", {}, 100, 177, 350, 300, true,
         {"key -select -toggle -minTime 0.250000 -maxTime 0.875000 -minValue 0.090000 -maxValue 0.500000"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The engine here records lines without carrying them out, so selection and pivot are just
        // what the test sets for each case.
        for (FakeCurve& curve : controller.curves)
            for (FakeKey& key : curve.keys)
                key.selected = key.pivot = false;
        for (size_t i = 0; i < c.selected.size(); ++i)
        {
            controller.Key(c.selected[i].first, c.selected[i].second).selected = true;
            controller.Key(c.selected[i].first, c.selected[i].second).pivot = i == 0;
        }
        commands.lines.clear();
        // Equal corners mean a click without any motion; the rest are drags.
        if (c.x0 == c.x1 && c.y0 == c.y1)
            Click(c.x0, c.y0, false, c.ctrl);
        else
            Drag(c.x0, c.y0, c.x1, c.y1, false, c.ctrl);
        EXPECT_EQ(commands.lines, c.expected);
        // Whatever the press started, the release must end it, or the next case would begin in the
        // wrong mode.
        EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
    }
}

TEST_F(CurveGestureTest, MovesAreLiveAndRecordedOnceAtTheRelease)
{
    struct Case
    {
        const char* name;
        bool shift, ctrl;
        int32_t x1, y1;
        const char* expected;
        float time0, value0;  // the pivot afterwards
    };
    // 40 pixels across are 0.1 seconds and 30 up are 0.1 units. An offset of zero is left out of
    // the line, so a purely horizontal drag has no -value. In the last case the 10 pixels across
    // are dropped because the axis is fixed.
    const Case cases[] = {
        {"plain", false, false, 140, 147, "key -transform -fromgui -time 0.100000 -value 0.100000", 0.35f, 0.6f},
        {"time only", false, false, 140, 177, "key -transform -fromgui -time 0.100000", 0.35f, 0.5f},
        {"Shift keeps the selection", true, false, 100, 117, "key -transform -fromgui -value 0.200000", 0.25f, 0.7f},
        // The first motion (5 px across, 30 up) fixes the value axis.
        {"Ctrl+Shift value only", true, true, 110, 117, "key -transform -fromgui -value 0.200000", 0.25f, 0.7f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case really moved the keys of the fake, so they are laid out again; the new
        // keys also come without selection or pivot.
        controller.curves[0].keys = {{0.25f, 0.5f}, {0.5f, 0.8f}, {0.75f, 0.2f}};
        SelectPivot(0, 0);
        // A second selected key, to show that the whole selection moves and not just the key under
        // the cursor.
        controller.Key(0, 2).selected = true;
        commands.lines.clear();
        listener.refreshes = 0;
        Drag(100, 177, c.x1, c.y1, c.shift, c.ctrl);
        // One line for two motions, carrying the whole offset from the press.
        EXPECT_EQ(commands.lines, Lines{c.expected});
        EXPECT_NEAR(controller.Key(0, 0).time, c.time0, 1e-5f);
        EXPECT_NEAR(controller.Key(0, 0).value, c.value0, 1e-5f);
        // The other selected key moved by as much; the unselected one stayed.
        EXPECT_NEAR(controller.Key(0, 2).time - 0.75f, c.time0 - 0.25f, 1e-5f);
        EXPECT_FLOAT_EQ(controller.Key(0, 1).time, 0.5f);
        EXPECT_EQ(listener.refreshes, 2);  // each motion tells the other views
    }
}

TEST_F(CurveGestureTest, ConstrainedMoveKeepsTheAxisOfItsFirstMotion)
{
    SelectPivot(0, 0);
    gesture.OnLeftDown(At(100, 177, true, true, true));
    gesture.OnMotion(At(110, 170, true, true, true));  // 10 across, 7 up: time
    // Now 120 pixels up against 10 across; a choice made afresh on each motion would switch to the
    // value here.
    gesture.OnMotion(At(110, 57, true, true, true));   // then far up: still time
    gesture.OnLeftUp(At(110, 57, false, true, true));
    // 10 / 400 = 0.025, and no -value although the cursor ended 120 pixels higher.
    EXPECT_EQ(commands.lines, Lines{"key -transform -fromgui -time 0.025000"});
    EXPECT_FLOAT_EQ(controller.Key(0, 0).value, 0.5f);
}

TEST_F(CurveGestureTest, MovesSnapToGridCurrentTimeAndFrames)
{
    gesture.SetSnap(true, true);
    // Lies at column 220, two pixels from where the drag below ends.
    grid.SetCurrentTime(0.55f);
    SelectPivot(0, 0);
    // 0.25 + 0.295 = 0.545 is 2 px from the current time; the value 0.51
    // is 3 px from the line 0.5 (lines every 0.1, 30 px).
    Drag(100, 177, 218, 174);
    EXPECT_FLOAT_EQ(controller.Key(0, 0).time, 0.55f);
    EXPECT_FLOAT_EQ(controller.Key(0, 0).value, 0.5f);
    // Records the snapped distance, 0.55 - 0.25 = 0.3, and not the 0.295 of the mouse. The value
    // snapped back to where it was, so it is left out.
    EXPECT_EQ(commands.lines, Lines{"key -transform -fromgui -time 0.300000"});
    // Frame snapping comes after the grid: 10 frames a second.
    time.frames = 10.0f;
    // Takes the current time far out of reach, so that the grid and the frames alone decide the
    // next drag. That drag starts at column 220, where the key now is.
    grid.SetCurrentTime(-2147483648.0f);
    commands.lines.clear();
    Drag(220, 177, 241, 177);  // 0.55 + 0.0525 = 0.6025: the line 0.6, then frame 0.6
    EXPECT_NEAR(controller.Key(0, 0).time, 0.6f, 1e-6f);
}

// The key already has its new slopes when the command is issued, so the line has to bring the old
// ones along for undo: -psi and -pso repeat the 0.25 and -1 the key starts with.
TEST_F(CurveGestureTest, TangentDragRecordsNewAndPreviousSlopes)
{
    struct Case
    {
        const char* name;
        bool locked;
        MvPoint in, out;
        int32_t pressX, pressY;
        const char* expected;
    };
    // The presses are 3 and 7 pixels off their handles and still hit. The slope is measured from
    // the key to the cursor, so these misses do not matter, and dragging the incoming handle to
    // the right of the key also gives 0.4.
    const Case cases[] = {
        {"outgoing", false, {60, 177}, {140, 177}, 143, 180,
         "key -edit -curveIndex 0 -keyIndex 0 -slopeIn 0.250000 -slopeOut 0.400000 -psi 0.250000 -pso -1.000000"},
        {"incoming", false, {60, 177}, {140, 177}, 53, 170,
         "key -edit -curveIndex 0 -keyIndex 0 -slopeIn 0.400000 -slopeOut -1.000000 -psi 0.250000 -pso -1.000000"},
        {"locked: both", true, {60, 177}, {140, 177}, 53, 170,
         "key -edit -curveIndex 0 -keyIndex 0 -slopeIn 0.400000 -slopeOut 0.400000 -psi 0.250000 -pso -1.000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Restores the starting slopes that the previous case changed, with the key selected but
        // not the pivot.
        controller.curves[0].keys[0] = FakeKey{0.25f, 0.5f, 0.25f, -1.0f, true, false, c.locked, c.in, c.out};
        commands.lines.clear();
        gesture.OnLeftDown(At(c.pressX, c.pressY));
        ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::DragTangent);
        EXPECT_TRUE(controller.Key(0, 0).pivot);  // the hit key became the pivot
        gesture.OnMotion(At(200, 147));          // (0.5, 0.6): slope 0.1 / 0.25
        gesture.OnLeftUp(At(200, 147, false));
        EXPECT_EQ(commands.lines, Lines{c.expected});
    }
}

TEST_F(CurveGestureTest, TangentDragOnTheKeysOwnColumnKeepsTheLastSlope)
{
    controller.curves[0].keys[0] = FakeKey{0.25f, 0.5f, 0.0f, 0.0f, true, true, false, {60, 177}, {140, 177}};
    gesture.OnLeftDown(At(140, 177));
    gesture.OnMotion(At(200, 147));  // slope 0.4
    gesture.OnMotion(At(100, 20));   // the key's own column: no slope
    // The same column again, this time below the key: neither side may replace the slope.
    gesture.OnMotion(At(100, 300));
    EXPECT_FLOAT_EQ(controller.Key(0, 0).slopeOut, 0.4f);
    gesture.OnLeftUp(At(100, 300, false));
    ASSERT_EQ(commands.lines.size(), 1u);
    // A division by the zero run would show up in the command text as one of these words.
    EXPECT_EQ(commands.lines[0].find("nan"), std::string::npos);
    EXPECT_EQ(commands.lines[0].find("inf"), std::string::npos);
    EXPECT_NE(commands.lines[0].find("-slopeOut 0.400000"), std::string::npos);
}

TEST_F(CurveGestureTest, AGestureEndsWhereTheButtonIsReleasedThoughTheLastMovesNeverCame)
{
    // The toolkit may deliver the release before the motions that led to it.
    SelectPivot(0, 0);
    // The motion covers half the way and the release the rest. Taking the last motion as the end
    // would record 0.05 for both offsets instead of 40 / 400 and 30 / 300.
    gesture.OnLeftDown(At(100, 177));
    gesture.OnMotion(At(120, 162));
    gesture.OnLeftUp(At(140, 147, false));
    EXPECT_EQ(commands.lines, Lines{"key -transform -fromgui -time 0.100000 -value 0.100000"});

    commands.lines.clear();
    // Put back to its first place, as the move above left it at (0.35, 0.6).
    controller.curves[0].keys[0] = FakeKey{0.25f, 0.5f, 0.0f, 0.0f, true, true, false, {60, 177}, {140, 177}};
    gesture.OnLeftDown(At(140, 177));
    ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::DragTangent);
    // No motion came at all, so the release alone has to supply the slope.
    gesture.OnLeftUp(At(200, 147, false));  // slope 0.1 / 0.25
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_NE(commands.lines[0].find("-slopeOut 0.400000"), std::string::npos) << commands.lines[0];
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
}

TEST_F(CurveGestureTest, LostCaptureRecordsWhatMovedLive)
{
    // A move.
    SelectPivot(0, 0);
    gesture.OnLeftDown(At(100, 177));
    gesture.OnMotion(At(140, 147));
    // A lost capture brings no position, so the last motion is the end of the move.
    gesture.OnCaptureLost();
    EXPECT_EQ(commands.lines, Lines{"key -transform -fromgui -time 0.100000 -value 0.100000"});
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
    // The release that follows issues nothing more.
    gesture.OnLeftUp(At(140, 147, false));
    EXPECT_EQ(commands.lines.size(), 1u);
    // A tangent drag.
    commands.lines.clear();
    // The key was moved to (0.35, 0.6), which is (140, 147) on screen, so its outgoing handle goes
    // 40 pixels to the right of that.
    controller.Key(0, 0).out = MvPoint{180, 147};
    gesture.OnLeftDown(At(180, 147));
    ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::DragTangent);
    gesture.OnMotion(At(240, 117));
    gesture.OnCaptureLost();
    ASSERT_EQ(commands.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(commands.lines[0].rfind("key -edit -curveIndex 0 -keyIndex 0", 0), 0u);
    // A band records nothing.
    commands.lines.clear();
    // Empty space while a key is still selected: the lost band must not issue the clear that a
    // plain click there would.
    gesture.OnLeftDown(At(20, 30));
    gesture.OnMotion(At(60, 60));
    gesture.OnCaptureLost();
    EXPECT_TRUE(commands.lines.empty());
}

TEST_F(CurveGestureTest, InsertModeInsertsThenDragsTheNewKey)
{
    gesture.EnterInsertMode();
    ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::InsertKey);
    gesture.OnLeftDown(At(120, 100));
    // Column 120 is 120 / 400 = 0.3 and row 100 is 1 - 73 / 300 = 0.756667.
    EXPECT_EQ(commands.lines, Lines{"key -insert -default -time 0.300000 -value 0.756667"});
    // The same press carries on as a move, so the new key can be dragged without letting go.
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::MoveKeys);
    gesture.OnLeftUp(At(120, 100, false));
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
    // A refused insert is a plain press (here: a band on empty space).
    commands.succeed = false;
    commands.lines.clear();
    gesture.EnterInsertMode();
    gesture.OnLeftDown(At(120, 100));
    // The line is still issued; it is the engine's answer that turns the press into an ordinary
    // one.
    EXPECT_EQ(commands.lines, Lines{"key -insert -default -time 0.300000 -value 0.756667"});
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::RubberBand);
    // A refused select starts no move.
    gesture.OnLeftUp(At(120, 100, false));
    // This key is not selected, so the press has to select it first. When that fails there is
    // nothing to move, and the mode stays None.
    gesture.OnLeftDown(At(100, 177));
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
}

TEST_F(CurveGestureTest, NothingWithoutAValidControllerOrSelectedCurves)
{
    struct Case
    {
        bool controller, valid, active;
    };
    // Each case breaks one condition and keeps the other two, so each of them is shown to be
    // enough to stop the gestures.
    for (const Case& c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}})
    {
        gesture.SetController(c.controller ? &controller : nullptr);
        controller.valid = c.valid;
        gesture.SetActive(c.active);
        gesture.EnterInsertMode();
        // Starts on a key while insert mode has been asked for, so both an insert and a selection
        // would show up as a command line.
        Drag(100, 177, 200, 100);
        gesture.OnMiddleDown(At(100, 177, false, false, true));
        gesture.OnMiddleUp(At(100, 177, false, false, true));
        EXPECT_TRUE(commands.lines.empty());
        // The mouse must not be captured either, not even for a gesture that then does nothing.
        EXPECT_EQ(listener.captures, 0);
        EXPECT_EQ(controller.moves, 0);
    }
}

TEST_F(CurveGestureTest, CtrlMiddleScrubsTheTime)
{
    // Becomes the -prev of the command at the release.
    gesture.SetCurrentTime(0.1f);
    MvCurveMouse press = At(100, 177, false, false, true);
    press.middle = true;
    gesture.OnMiddleDown(press);
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::ScrubTime);
    EXPECT_EQ(listener.stops, 1);
    MvCurveMouse motion = press;
    motion.x = 161;  // 0.4025: the grid line 0.4 within 4 px
    // Scrubbing snaps although the fixture has turned snapping off for key moves.
    gesture.OnMotion(motion);
    ASSERT_EQ(listener.times.size(), 1u);
    EXPECT_FLOAT_EQ(listener.times[0].time, 0.4f);
    // The flag is false while the scrub runs and true for the time sent at the release.
    EXPECT_FALSE(listener.times[0].fromEditor);
    motion.x = 202;  // a key of "open" at 0.5 comes before the line 0.5 (same time)
    gesture.OnMiddleUp(motion);
    // One command for the whole scrub. Its -prev is the time before the press, not the 0.4 passed
    // on the way, so undo goes back to where the scrub began.
    EXPECT_EQ(commands.lines, Lines{"currentTime -new 0.500000 -prev 0.100000"});
    EXPECT_TRUE(listener.times.back().fromEditor);
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
}

TEST_F(CurveGestureTest, RightButtonZoomBoxOrContextMenu)
{
    // The box is drawn with Shift and Ctrl held.
    MvCurveMouse press = At(100, 177, false, true, true);
    press.right = true;
    gesture.OnRightDown(press);
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::RubberBand);
    MvCurveMouse motion = At(300, 87, false, true, true);
    // The helper sets only the left button, so the held right button is added by hand; the release
    // below leaves it off.
    motion.right = true;
    gesture.OnMotion(motion);
    // False means that the release finished a box and no menu should open. The box runs from (100,
    // 177) to (300, 87), which is 0.25 to 0.75 in time and 0.5 to 0.8 in value, and becomes the
    // visible range.
    EXPECT_FALSE(gesture.OnRightUp(At(300, 87, false, true, true)));
    EXPECT_NEAR(axes.GetValueMin(), 0.5f, 1e-5f);
    EXPECT_NEAR(axes.GetValueMax(), 0.8f, 1e-5f);
    EXPECT_NEAR(time.min, 0.25f, 1e-5f);
    EXPECT_NEAR(time.max, 0.75f, 1e-5f);
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::None);
    // Zooming changes only the view, so nothing goes to the command engine.
    EXPECT_TRUE(commands.lines.empty());
    // A plain right release opens the menu.
    EXPECT_TRUE(gesture.OnRightUp(At(300, 87, false)));
}

}  // namespace
}  // namespace MvTesting
