// The editor's gestures over the session's real controller and command
// engine: what moved live is undoable, also after a lost capture, and
// analysis-owned curves refuse inserts with the key command's message.

#include <gtest/gtest.h>

#include <iomanip>
#include <utility>
#include <vector>

#include "CurveEditorTesting.h"
#include "commands/tests/CommandsTesting.h"
#include "session/MvAnimController.h"
#include "ui/widgets/curveeditor/MvCurveAnimControllerAdapter.h"
#include "ui/widgets/curveeditor/MvCurveGesture.h"

namespace MvTesting {
namespace {

// The button state is the one after the event, so presses and motions keep the default while a
// left release passes false.
MvCurveMouse At(int32_t x, int32_t y, bool left = true)
{
    MvCurveMouse mouse;
    mouse.x = x;
    mouse.y = y;
    mouse.left = left;
    return mouse;
}

class CurveEditorCommandTest : public CommandsFixture
{
protected:
    CurveEditorCommandTest() : axes(time), grid(axes), view(axes, grid), gesture(axes, grid, view, listener) {}

    // "face" with curve "open" (keys at 0.25 and 0.75), shown; 400 px a
    // second and 300 a unit as in the model tests.
    void MakeFace(const char* owner)
    {
        MakeActor();
        ASSERT_TRUE(RunScript({"anim -add -group \"Default\" -name \"face\"",
                               std::string("curve -add -group \"Default\" -anim \"face\" -name \"open\" -owner \"") +
                                   owner + "\"",
                               "select -type \"curve\" -names \"open\""}));
        // Index 0 is the curve just added, the same one the key commands below address with
        // -curveIndex 0.
        MvAnimCurve& curve = session->GetSelectedAnim()->GetAnimCurve(0);
        // The keys go straight into the curve, not through a key command. With the area set below,
        // this one lies at column 400 * 0.25 = 100 and row 27 + 300 * (1 - 0.5) = 177, which is
        // where the tests press.
        curve.InsertKey(MvAnimKey(0.25f, 0.5f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(0.75f, 0.2f, 0.0f, 0.0f));
        // Follows the inserts, so the markers are attached to a curve that already has its keys.
        session->GetAnimController().AttachEditorMarkers();
        adapter.SetController(&session->GetAnimController());
        axes.SetArea(MvRect{0, 27, 400, 300});
        axes.SetValueRange(0.0f, 1.0f);
        // Comes after the area and the value range, because the grid is worked out from the axes.
        grid.Recalculate();
        gesture.SetController(&adapter);
        gesture.SetCommands(session->GetCommandExecutor());
        gesture.SetActive(true);
        // With snapping off, a drag moves a key by just its pixels: 40 across is 0.1 seconds and
        // 60 up is 0.2 units.
        gesture.SetSnap(false, false);
    }
    // Looks the key up anew on every call, so a check after undo or redo reads the present key and
    // not a reference kept from before.
    const MvAnimKey& Key(uint32_t k) { return session->GetSelectedAnim()->GetAnimCurve(0).GetKey(k); }

    // Members are constructed in this order and hold on to earlier ones: the axes take the time
    // axis, the grid takes the axes, and the gesture takes all of these and the listener. Keep
    // each one after those it is built from.
    PlainTimeAxis time;
    MvCurveAxes axes;
    MvCurveGrid grid;
    MvCurveViewOperations view;
    CountingListener listener;
    MvCurveGesture gesture;
    MvCurveAnimControllerAdapter adapter;
};

TEST_F(CurveEditorCommandTest, AMoveIsOneUndoStepAlsoWhenTheCaptureIsLost)
{
    MakeFace("user");
    // Both rounds press at the same pixel, which works because the undo at the end of the round
    // returns the key to (0.25, 0.5).
    for (bool lose : {false, true})
    {
        SCOPED_TRACE(lose ? "capture lost" : "released");
        gesture.OnLeftDown(At(100, 177));  // selects the key at 0.25
        gesture.OnLeftUp(At(100, 177, false));
        ASSERT_TRUE(adapter.IsKeySelected(0, 0));
        // The key is selected by now, so this second press starts the move.
        gesture.OnLeftDown(At(100, 177));
        // An intermediate stop at (0.3, 0.6). If each motion were a step of its own, the single
        // undo below would leave the key here instead of at its start.
        gesture.OnMotion(At(120, 147));
        gesture.OnMotion(At(140, 117));  // (0.35, 0.7)
        if (lose)
            gesture.OnCaptureLost();
        else
            gesture.OnLeftUp(At(140, 117, false));
        EXPECT_NEAR(Key(0).GetTime(), 0.35f, 1e-5f);
        EXPECT_NEAR(Key(0).GetValue(), 0.7f, 1e-5f);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        EXPECT_NEAR(Key(0).GetTime(), 0.25f, 1e-5f);
        EXPECT_NEAR(Key(0).GetValue(), 0.5f, 1e-5f);
        ASSERT_EQ(Run("redo"), MvCommandResult::Success);
        EXPECT_NEAR(Key(0).GetTime(), 0.35f, 1e-5f);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    }
}

TEST_F(CurveEditorCommandTest, AnUndoneMovePutsTheKeysBackExactlyAndItsRedoWhereTheDragLeftThem)
{
    // Only the mapping changes below; the keys and the attached gesture stay as MakeFace left
    // them.
    MakeFace("user");
    // 300 pixels a second: a pixel is a third of a hundredth on both axes,
    // which the line's six decimals cannot carry exactly. The key at 0.25
    // sits at (75, 177), the one at 0.75 at (225, 267).
    axes.SetArea(MvRect{0, 27, 300, 300});
    struct Case
    {
        const char* name;
        const char* select;
        std::vector<std::pair<int32_t, int32_t>> path;  // motions; the release at the last
        // Whether the release adds to the undo history; false for a path that ends on the pixel of
        // the press.
        bool recorded;
    };
    // The first path rises 7 pixels, which is 7 / 300 = 0.0233333... and reads 0.023333 in the
    // command line. A redo working from that text alone would miss the place where the drag ended.
    const Case cases[] = {
        {"up", "key -select -curveIndex 0 -keyIndex 0", {{75, 174}, {75, 171}, {75, 170}}, true},
        {"sideways", "key -select -curveIndex 0 -keyIndex 0", {{78, 177}, {81, 177}, {82, 177}}, true},
        {"both", "key -select -curveIndex 0 -keyIndex 0", {{78, 174}, {80, 172}, {82, 170}}, true},
        {"several keys", "key -select", {{78, 174}, {80, 172}, {82, 170}}, true},
        {"back onto the start", "key -select", {{85, 165}, {95, 150}, {88, 171}, {75, 177}}, false},
    };
    MvAnimCurve& curve = session->GetSelectedAnim()->GetAnimCurve(0);
    // Copies times and values out, so a snapshot stays as it was while the curve goes on changing.
    // Slopes are not part of it.
    const auto keys = [&] {
        std::vector<std::pair<float, float>> found;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            found.emplace_back(curve.GetKey(k).GetTime(), curve.GetKey(k).GetValue());
        return found;
    };
    // Compares floats for equality on purpose, as a tolerance would hide the rounding this test
    // looks for. Nine significant digits are enough to tell any two different floats apart in the
    // failure text. The size check comes first because the loop indexes both lists.
    const auto expectKeys = [&](const std::vector<std::pair<float, float>>& expected, const char* when) {
        SCOPED_TRACE(when);
        const std::vector<std::pair<float, float>> now = keys();
        ASSERT_EQ(now.size(), expected.size());
        for (size_t k = 0; k < now.size(); ++k)
        {
            EXPECT_EQ(now[k].first, expected[k].first) << std::setprecision(9) << "key " << k << " time "
                                                        << now[k].first << ", expected " << expected[k].first;
            EXPECT_EQ(now[k].second, expected[k].second) << std::setprecision(9) << "key " << k << " value "
                                                          << now[k].second << ", expected " << expected[k].second;
        }
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvAnimController& controller = session->GetAnimController();
        // The markers are released before the keys go and attached again once the new ones exist.
        // Rebuilding gives each case the exact starting values, whatever the previous case left.
        controller.ReleaseKeyMarkers(0);
        curve.RemoveAllKeys();
        curve.InsertKey(MvAnimKey(0.25f, 0.5f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(0.75f, 0.2f, 0.0f, 0.0f));
        controller.AttachEditorMarkers();
        ASSERT_EQ(Run(c.select), MvCommandResult::Success);
        const std::vector<std::pair<float, float>> start = keys();
        // Taken after the select command, so a difference later on can only come from the drag.
        uint64_t markBefore = 0;
        ASSERT_TRUE(session->GetCommandExecutor()->GetUndoHistoryMark(markBefore));

        gesture.OnLeftDown(At(75, 177));
        // The command above has already selected the key under the cursor, so the press goes
        // directly into a move.
        ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::MoveKeys);
        for (const auto& [x, y] : c.path)
            gesture.OnMotion(At(x, y));
        // Released on the pixel of the last motion, so the release adds no distance of its own.
        gesture.OnLeftUp(At(c.path.back().first, c.path.back().second, false));
        const std::vector<std::pair<float, float>> end = keys();
        uint64_t markAfter = 0;
        ASSERT_TRUE(session->GetCommandExecutor()->GetUndoHistoryMark(markAfter));
        if (!c.recorded)
        {
            expectKeys(start, "back where they began");
            EXPECT_EQ(markAfter, markBefore) << "nothing to undo";
            continue;
        }
        // Makes sure that the drag was recorded and really moved something; otherwise the undo
        // below would take back an earlier step.
        ASSERT_NE(markAfter, markBefore);
        ASSERT_NE(end, start);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        expectKeys(start, "undone");
        ASSERT_EQ(Run("redo"), MvCommandResult::Success);
        expectKeys(end, "redone");
        // Undoing once more shows that the redo left a step that leads back to the very same
        // values.
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        expectKeys(start, "undone again");
    }
}

TEST_F(CurveEditorCommandTest, ATangentDragIsUndoneToThePreviousSlopes)
{
    MakeFace("user");
    ASSERT_EQ(Run("key -select -curveIndex 0 -keyIndex 0"), MvCommandResult::Success);
    // The key lies at (100, 177), so these are an incoming handle 40 pixels to its left and an
    // outgoing one 40 to its right. The places are set by hand, and the press below lands on the
    // outgoing handle.
    adapter.SetKeyHandlePositions(0, 0, MvPoint{60, 177}, MvPoint{140, 177});
    gesture.OnLeftDown(At(140, 177));
    ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::DragTangent);
    // The cursor is at (0.5, 0.6) and the key at (0.25, 0.5), which gives 0.1 / 0.25.
    gesture.OnMotion(At(200, 147));  // slope 0.4
    // Column 100 is time 0.25, so the run is zero and no slope can be formed; the drag keeps 0.4.
    gesture.OnMotion(At(100, 20));   // the key's own column: kept
    gesture.OnLeftUp(At(100, 20, false));
    EXPECT_FLOAT_EQ(Key(0).GetSlopeOut(), 0.4f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Key(0).GetSlopeOut(), 0.0f);
    EXPECT_FLOAT_EQ(Key(0).GetSlopeIn(), 0.0f);
}

TEST_F(CurveEditorCommandTest, InsertOnAnalysisCurvesOnlyIsRefusedWithItsMessage)
{
    MakeFace("analysis");
    gesture.EnterInsertMode();
    // The key command turns the insert down, and the press then counts as an ordinary one on empty
    // space, which starts a band.
    gesture.OnLeftDown(At(200, 100));
    EXPECT_TRUE(Printed("All selected curves are owned by analysis."));
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::RubberBand);
    gesture.OnLeftUp(At(200, 100, false));
    // Still the two keys that MakeFace put there.
    EXPECT_EQ(session->GetSelectedAnim()->GetAnimCurve(0).GetNumKeys(), 2u);
    // Its keys are not hit either.
    gesture.OnLeftDown(At(100, 177));
    // The press is exactly on the first key, yet it starts a band, since keys owned by analysis
    // are passed over.
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::RubberBand);
}

}  // namespace
}  // namespace MvTesting
