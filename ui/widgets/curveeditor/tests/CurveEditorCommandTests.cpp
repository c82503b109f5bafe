// The editor's gestures over the session's real controller and command
// engine: what moved live is undoable, also after a lost capture, and
// analysis-owned curves refuse inserts with the key command's message.

#include <gtest/gtest.h>

#include "CurveEditorTesting.h"
#include "commands/tests/CommandsTesting.h"
#include "session/MvAnimController.h"
#include "ui/widgets/curveeditor/MvCurveAnimControllerAdapter.h"
#include "ui/widgets/curveeditor/MvCurveGesture.h"

namespace MvTesting {
namespace {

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
        MvAnimCurve& curve = session->GetSelectedAnim()->GetAnimCurve(0);
        curve.InsertKey(MvAnimKey(0.25f, 0.5f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(0.75f, 0.2f, 0.0f, 0.0f));
        session->GetAnimController().AttachEditorMarkers();
        adapter.SetController(&session->GetAnimController());
        axes.SetArea(MvRect{0, 27, 400, 300});
        axes.SetValueRange(0.0f, 1.0f);
        grid.Recalculate();
        gesture.SetController(&adapter);
        gesture.SetCommands(session->GetCommandExecutor());
        gesture.SetActive(true);
        gesture.SetSnap(false, false);
    }
    const MvAnimKey& Key(uint32_t k) { return session->GetSelectedAnim()->GetAnimCurve(0).GetKey(k); }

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
    for (bool lose : {false, true})
    {
        SCOPED_TRACE(lose ? "capture lost" : "released");
        gesture.OnLeftDown(At(100, 177));  // selects the key at 0.25
        gesture.OnLeftUp(At(100, 177, false));
        ASSERT_TRUE(adapter.IsKeySelected(0, 0));
        gesture.OnLeftDown(At(100, 177));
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

TEST_F(CurveEditorCommandTest, ATangentDragIsUndoneToThePreviousSlopes)
{
    MakeFace("user");
    ASSERT_EQ(Run("key -select -curveIndex 0 -keyIndex 0"), MvCommandResult::Success);
    adapter.SetKeyHandlePositions(0, 0, MvPoint{60, 177}, MvPoint{140, 177});
    gesture.OnLeftDown(At(140, 177));
    ASSERT_EQ(gesture.GetMode(), MvCurveMouseMode::DragTangent);
    gesture.OnMotion(At(200, 147));  // slope 0.4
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
    gesture.OnLeftDown(At(200, 100));
    EXPECT_TRUE(Printed("All selected curves are owned by analysis."));
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::RubberBand);
    gesture.OnLeftUp(At(200, 100, false));
    EXPECT_EQ(session->GetSelectedAnim()->GetAnimCurve(0).GetNumKeys(), 2u);
    // Its keys are not hit either.
    gesture.OnLeftDown(At(100, 177));
    EXPECT_EQ(gesture.GetMode(), MvCurveMouseMode::RubberBand);
}

}  // namespace
}  // namespace MvTesting
