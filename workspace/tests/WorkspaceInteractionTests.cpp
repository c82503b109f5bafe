// Mouse and key routing through a workspace to its sliders, the slider's
// own drag, zero, key, step and typed-number handling, and the
// workspace-wide keying actions, against the session's recorded commands.

#include <wx/defs.h>

#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvSessionProxySliders.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

using Mouse = MvWorkspaceMouseEvent;

// Sends mouse and key events to one workspace and checks the sliders, the refresh flags, the node
// registers and the command lines the engine records. SetUp binds the workspace to the session's
// actor and the talk animation at 0.5 s in mode 0, where changes can be keyed; tests that only
// pose switch to mode 1. Add places a slider, and Send and Key then pass events through the
// workspace, which chooses the slider that receives them.
class WorkspaceInteraction : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MakeActor();
        workspace.SetAnimController(&session->GetAnimController());
        workspace.SetAnim(Talk());
        workspace.SetActor(session->GetActor());
        workspace.SetCurrentTime(0.5f);
        workspace.SetMode(0);
        // With 200 by 100 pixels, one percent is 2 pixels across and 1 down, so the expected
        // fractions can be worked out by hand.
        workspace.SetWorkspaceRect(MvRect{0, 0, 200, 100});
    }

    // A slider over the names, centred at (cx, cy), w by h, all fractions.
    MvWorkspaceElementSlider& Add(const char* x, const char* y, float cx = 0.5f, float cy = 0.5f, float w = 0.5f,
                                  float h = 0.2f)
    {
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(x);
        slider.SetYNodeName(y);
        slider.SetPosition(cx, cy, kMvNoSnap);
        slider.SetSize(w, h, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
        // Tests keep this reference while they add more sliders, so the workspace must not move
        // its sliders in memory when it grows.
        MvWorkspaceElementSlider& added = *workspace.GetSlider(workspace.GetNumSliders() - 1);
        added.UpdateGeometry();
        return added;
    }

    // The flags are cleared first, so afterwards they show what this one event asked for. With
    // leftIsDown left false a Motion is a plain hover, not a drag.
    bool Send(Mouse::Type type, int32_t x, int32_t y, bool leftIsDown = false, bool editMode = false)
    {
        Mouse event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.leftIsDown = leftIsDown;
        flags = 0;
        return workspace.OnMouse(event, flags, editMode);
    }

    // A key reaches a slider only when one has the focus, so tests first hover over a slider,
    // press on it or tab to it. The flags are cleared as in Send.
    bool Key(int32_t key, bool shift = false, bool ctrl = false, bool editMode = false)
    {
        MvWorkspaceKeyEvent event;
        event.key = key;
        event.shift = shift;
        event.ctrl = ctrl;
        flags = 0;
        return workspace.OnKey(event, flags, editMode);
    }

    // Reads back what a slider wrote for the node. -99 lies outside the nodes' ranges, so a failed
    // read cannot pass for a real value.
    static float Register(const char* node)
    {
        float value = -99.0f;
        EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeSliderValue(node, value));
        return value;
    }

    // The name must be a node of the actor's graph, because the found pointer is followed without
    // a test.
    MvFaceGraphNode& Node(const char* name) { return *session->GetActor()->GetFaceGraph().FindNode(name); }

    MvWorkspace workspace{"W"};
    MvWorkspaceRefreshFlags flags = 0;
};

TEST_F(WorkspaceInteraction, DragClampsAtTheEdgesAndWritesTheRegister)
{
    workspace.SetMode(1);
    MvWorkspaceElementSlider& slider = Add("A", "C");
    // The slider spans x 50..150 and y 40..60.
    EXPECT_TRUE(Send(Mouse::LeftDown, 100, 50, true));
    // The press alone already sets the value from the mouse position, before any motion.
    EXPECT_EQ(flags, WRF_Redraw | WRF_SliderValuesChanged);
    EXPECT_EQ(workspace.GetCapturedElement(), &slider);
    EXPECT_TRUE(slider.IsDragging());
    EXPECT_NEAR(slider.GetXFraction(), 0.5f, 0.02f);

    const struct
    {
        int32_t x, y;
        float xFraction, yFraction;
    } rows[] = {{400, 0, 1.0f, 1.0f}, {-30, 300, 0.0f, 0.0f}, {75, 55, 0.25f, 0.25f}};
    // The first two points lie far outside the slider and still reach it, since the press captured
    // the mouse. The y fraction grows upward: at 75, 55 it is (60 - 55) / 20 = 0.25, and x is (75
    // - 50) / 100 = 0.25. A runs from 0 to 1 and takes 0.25; C runs from -1 to 1 and takes -0.5,
    // so its tolerance is doubled too.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
        EXPECT_TRUE(Send(Mouse::Motion, row.x, row.y, true));
        EXPECT_EQ(flags, WRF_Redraw | WRF_SliderValuesChanged);
        EXPECT_NEAR(slider.GetXFraction(), row.xFraction, 0.02f);
        EXPECT_NEAR(slider.GetYFraction(), row.yFraction, 0.02f);
        EXPECT_NEAR(Register("A"), row.xFraction, 0.02f);
        EXPECT_NEAR(Register("C"), -1.0f + 2.0f * row.yFraction, 0.04f);
    }
    // The release is not consumed, but it ends the drag and frees the capture. A capture left
    // behind would keep sending later events to this slider.
    EXPECT_FALSE(Send(Mouse::LeftUp, 75, 55));
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_EQ(workspace.GetCapturedElement(), nullptr);
    // Posing in mode 1 keys nothing.
    EXPECT_TRUE(engine.lines.empty());
}

// A quick drag's release can come before its last motions, which then
// never arrive: the slider ends where the button went up.
TEST_F(WorkspaceInteraction, TheReleasePointEndsADragWhoseLastMotionsNeverCame)
{
    workspace.SetMode(1);
    MvWorkspaceElementSlider& slider = Add("A", "C");
    Send(Mouse::LeftDown, 100, 50, true);
    Send(Mouse::Motion, 75, 55, true);
    // The release is 65 pixels right of the last motion. Its own position is applied: (140 - 50) /
    // 100 = 0.9 for A, and the middle height gives 0 for C.
    EXPECT_FALSE(Send(Mouse::LeftUp, 140, 50));
    EXPECT_EQ(flags, WRF_Redraw | WRF_SliderValuesChanged);
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_NEAR(slider.GetXFraction(), 0.9f, 0.02f);
    EXPECT_NEAR(Register("A"), 0.9f, 0.02f);
    EXPECT_NEAR(Register("C"), 0.0f, 0.04f);
}

TEST_F(WorkspaceInteraction, ReleaseWithAutoKeySendsTheKeyLinesInOneBatch)
{
    workspace.SetOptions(true, false);
    MvWorkspaceElementSlider& slider = Add("A", "C");
    slider.SetAutoKey(true);
    // This is the slider's top-right corner, so both fractions are 1, which is the value 1 for A
    // and for C.
    Send(Mouse::LeftDown, 150, 40, true);
    // The new curve for C does not pull the slider back.
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 1.0f);
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 1.0f);
    Send(Mouse::LeftUp, 150, 40);
    // A already has a key at 0.5 s, the one with index 1, so that key is edited. C has no curve,
    // so one is added before the batch; the insert can then name it as curve 1.
    EXPECT_EQ(engine.lines,
              (std::vector<std::string>{"curve -group \"Default\" -anim \"talk\" -add -name \"C\" -owner \"user\"",
                                        "batch", "key -curveIndex 0 -edit -keyIndex 1 -value 1.000000 -noClearSelection",
                                        "key -curveIndex 1 -insert -time 0.500000 -value 1.000000 -noClearSelection",
                                        "execBatch -editedcurves"}));
}

TEST_F(WorkspaceInteraction, TheTopmostOfOverlappingSlidersTakesTheClick)
{
    MvWorkspaceElementSlider& lower = Add("A", "");
    // The upper slider spans x 60 to 160 and the lower 50 to 150, so both contain x 100. The one
    // added later is on top.
    MvWorkspaceElementSlider& upper = Add("C", "", 0.55f);
    EXPECT_TRUE(Send(Mouse::LeftDown, 100, 50, true));
    EXPECT_EQ(workspace.GetSelectedElement(), &upper);
    EXPECT_TRUE(upper.IsSelected());
    EXPECT_FALSE(lower.IsSelected());
    EXPECT_EQ(workspace.GetKeyboardEntrySlider(), &upper);
    EXPECT_TRUE(upper.HasFocus());
    // The button has to come up first: while the mouse is captured, moving away would continue the
    // drag and not count as leaving the slider.
    Send(Mouse::LeftUp, 100, 50);

    // Moving off the keyboard-entry slider takes its focus and its typing.
    EXPECT_TRUE(Key('X'));
    EXPECT_TRUE(upper.IsEntryActive());
    // The hover ends typing without applying it, and the workspace must also drop its pointers to
    // the slider it left.
    EXPECT_FALSE(Send(Mouse::Motion, 5, 5));
    EXPECT_EQ(workspace.GetKeyboardEntrySlider(), nullptr);
    EXPECT_FALSE(upper.HasFocus());
    EXPECT_FALSE(upper.IsEntryActive());
    EXPECT_EQ(workspace.GetHoveredElement(), nullptr);
    EXPECT_EQ(workspace.GetCursor(), MvWorkspaceCursor::Arrow);
}

TEST_F(WorkspaceInteraction, RightReleaseAndDoubleClickZeroAndMiddlePressCommits)
{
    workspace.SetMode(1);
    MvWorkspaceElementSlider& slider = Add("A", "C");
    slider.SetValue(0.9f, 0.9f);
    EXPECT_TRUE(Send(Mouse::RightDown, 100, 50));
    EXPECT_TRUE(Send(Mouse::RightUp, 100, 50));
    // Zeroing sets the nodes' values to 0, not the fractions. For A, from 0 to 1, that is fraction
    // 0; for C, from -1 to 1, it is the middle, 0.5.
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.0f);
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.5f);
    EXPECT_EQ(flags, WRF_Redraw | WRF_SliderValuesChanged);

    slider.SetValue(0.9f, 0.9f);
    // Leaves the slider before the next click, so that the double click starts without the hover
    // and focus of the right click.
    Send(Mouse::Motion, 5, 5);
    Send(Mouse::LeftDoubleClick, 100, 50, true);
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.0f);
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.5f);

    // Commands are expected from here on, so the workspace goes back to mode 0. The value is set
    // after the switch.
    workspace.SetMode(0);
    Send(Mouse::Motion, 5, 5);
    slider.SetValue(1.0f, 0.5f);
    // The middle press keys what the slider shows, without a drag and without SetAutoKey.
    // Fractions 1 and 0.5 become 1 for A and 0 for C.
    EXPECT_TRUE(Send(Mouse::MiddleDown, 100, 50));
    EXPECT_EQ(engine.lines, (std::vector<std::string>{
                                "curve -group \"Default\" -anim \"talk\" -add -name \"C\" -owner \"user\"",
                                "batch", "key -curveIndex 0 -edit -keyIndex 1 -value 1.000000 -noClearSelection",
                                "key -curveIndex 1 -insert -time 0.500000 -value 0.000000 -noClearSelection",
                                "execBatch -editedcurves"}));
}

// The workspace turns the event away before any slider sees it. A lone element with an empty
// rectangle would still report a hit, so the check has to be made at this level.
TEST_F(WorkspaceInteraction, AZeroSizeRectangleTakesNoEvents)
{
    Add("A", "C");
    workspace.SetWorkspaceRect(MvRect{0, 0, 0, 0});
    EXPECT_FALSE(Send(Mouse::LeftDown, 0, 0, true));
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(workspace.GetSelectedElement(), nullptr);
}

TEST_F(WorkspaceInteraction, ASliderOverARemovedNodeIsPlayedWithoutEffect)
{
    // The name is not in the graph, so the slider has no node to read a range from or write to.
    // Drags and keys must cope with the null node.
    MvWorkspaceElementSlider& slider = Add("Gone", "");
    EXPECT_EQ(slider.GetXNode(), nullptr);
    Send(Mouse::LeftDown, 120, 50, true);
    Send(Mouse::Motion, 140, 50, true);
    Send(Mouse::LeftUp, 140, 50);
    // The press gave the slider the focus, so the keys are still consumed although there is
    // nothing to change.
    EXPECT_TRUE(Key(WXK_RIGHT));
    EXPECT_TRUE(Key(WXK_SPACE));
    EXPECT_TRUE(engine.lines.empty());
}

// Keys typed into a focused slider: what the entry holds and what was consumed.
TEST_F(WorkspaceInteraction, NumericEntryKeepsOneMinusAndOnePoint)
{
    // X opens an empty entry, while a digit or minus opens one and is typed into it. A refused
    // character still counts as consumed: after 5 a minus changes nothing but returns true.
    // Backspace with nothing before the caret is the exception. In the row with delete, 123
    // becomes 12, the caret steps back between 1 and 2, and delete removes the 2.
    const struct
    {
        const char* name;
        std::vector<int32_t> keys;
        std::string text;
        bool lastConsumed;
    } rows[] = {
        {"bad minus and points", {'X', '-', '-', '1', '.', '.', '2'}, "-1.2", true},
        {"keypad keys", {WXK_NUMPAD_SUBTRACT, WXK_NUMPAD3, WXK_NUMPAD_DECIMAL, WXK_NUMPAD5}, "-3.5", true},
        {"minus only at the start", {'5', '-'}, "5", true},
        {"point after a point", {'0', '.', '5', '.'}, "0.5", true},
        {"backspace at caret 0", {'X', WXK_BACK}, "", false},
        {"backspace and delete", {'1', '2', '3', WXK_BACK, WXK_LEFT, WXK_DELETE}, "1", true},
        {"caret clamps", {'4', WXK_RIGHT, WXK_RIGHT, WXK_LEFT, WXK_LEFT, '-'}, "-4", true},
    };
    MvWorkspaceElementSlider& slider = Add("A", "C");
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Every row must start with an empty entry. This drops the focus and the text left by the
        // row before, and the hover after it gives the focus back.
        workspace.ClearHighlights();
        Send(Mouse::Motion, 100, 50);
        ASSERT_TRUE(slider.HasFocus());
        bool consumed = false;
        for (int32_t key : row.keys)
            consumed = Key(key);
        EXPECT_EQ(slider.GetEntryText(), row.text);
        EXPECT_EQ(consumed, row.lastConsumed);
        // Even the backspace that was not consumed leaves the entry open.
        EXPECT_TRUE(slider.IsEntryActive());
    }
}

TEST_F(WorkspaceInteraction, EnterAppliesTheTypedNumberAndEscapeDropsIt)
{
    workspace.SetMode(1);
    // With a range of 0 to 2 the typed value and the fraction differ, which shows that the number
    // is read as a node value: 0.25 is stored as 0.25 and shown at 0.25 / 2 = 0.125.
    Node("A").SetMax(2.0f);
    MvWorkspaceElementSlider& slider = Add("A", "C");
    slider.SetValue(0.5f, 0.5f);
    Send(Mouse::Motion, 100, 50);
    for (int32_t key : std::initializer_list<int32_t>{'X', '0', '.', '2', '5', WXK_RETURN})
        EXPECT_TRUE(Key(key));
    EXPECT_FALSE(slider.IsEntryActive());
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.125f);
    EXPECT_FLOAT_EQ(Register("A"), 0.25f);

    // Enter closed the entry but left the focus, so Y can open the next one without another hover.
    // Y types into the vertical axis, X into the horizontal one.
    for (int32_t key : std::initializer_list<int32_t>{'Y', '9', WXK_ESCAPE})
        EXPECT_TRUE(Key(key));
    EXPECT_FALSE(slider.IsEntryActive());
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.5f);

    // An empty entry reads as 0; a number past the range clamps.
    for (int32_t key : std::initializer_list<int32_t>{'Y', WXK_NUMPAD_ENTER})
        EXPECT_TRUE(Key(key));
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.5f);
    // -7 is below C's minimum of -1, so it is held at -1, which is fraction 0.
    for (int32_t key : std::initializer_list<int32_t>{'Y', '-', '7', WXK_RETURN})
        EXPECT_TRUE(Key(key));
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.0f);
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(WorkspaceInteraction, SpaceZeroesAndArrowsStepThroughTheRotationTable)
{
    workspace.SetMode(1);
    MvWorkspaceElementSlider& slider = Add("A", "C");
    Send(Mouse::Motion, 100, 50);
    slider.SetValue(0.9f, 0.9f);
    EXPECT_TRUE(Key(WXK_SPACE));
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.5f);

    // Steps are in fractions of the range: 0.01 plain, 0.1 with shift and 0.5 with ctrl. The
    // arrows follow the screen, not the slider's own axes. Turned by 90, the slider's y axis
    // points left and its x axis up, so Right lowers y and Up raises x. At 180 both axes are
    // reversed, and a negative width reverses x once more. An angle of -30 still counts as
    // unturned.
    const struct
    {
        float rotation;
        bool negativeWidth;
        int32_t key;
        bool shift, ctrl;
        float dx, dy;
    } rows[] = {
        {0, false, WXK_RIGHT, false, false, 0.01f, 0},
        {0, false, WXK_UP, true, false, 0, 0.1f},
        {0, false, WXK_LEFT, false, true, -0.5f, 0},
        {-30, false, WXK_DOWN, false, false, 0, -0.01f},
        {90, false, WXK_RIGHT, false, false, 0, -0.01f},
        {90, false, WXK_UP, false, false, 0.01f, 0},
        {180, false, WXK_RIGHT, false, false, -0.01f, 0},
        {180, false, WXK_UP, false, false, 0, -0.01f},
        {270, false, WXK_RIGHT, false, false, 0, 0.01f},
        {270, false, WXK_UP, false, false, -0.01f, 0},
        {0, true, WXK_RIGHT, false, false, -0.01f, 0},
        {90, true, WXK_UP, false, false, -0.01f, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.rotation) + " key " + std::to_string(row.key));
        slider.SetRotation(row.rotation, kMvNoSnap);
        slider.SetSize(row.negativeWidth ? -0.5f : 0.5f, 0.2f, kMvNoSnap, kMvNoSnap);
        // Starting from the middle leaves room for the largest step, 0.5, to reach the end of the
        // range without being clamped.
        slider.SetValue(0.5f, 0.5f);
        EXPECT_TRUE(Key(row.key, row.shift, row.ctrl));
        EXPECT_EQ(flags, WRF_Redraw | WRF_SliderValuesChanged);
        EXPECT_NEAR(slider.GetXFraction(), 0.5f + row.dx, 1e-5f);
        EXPECT_NEAR(slider.GetYFraction(), 0.5f + row.dy, 1e-5f);
    }
}

TEST_F(WorkspaceInteraction, TabWalksTheSlidersAndEditModeDeleteRemoves)
{
    MvWorkspaceElementSlider& first = Add("A", "", 0.2f);
    Add("C", "", 0.5f);
    MvWorkspaceElementSlider& last = Add("B", "", 0.8f);
    // With nothing selected, Tab takes the slider that was added first, and the focus moves with
    // the selection.
    EXPECT_TRUE(Key(WXK_TAB));
    EXPECT_EQ(workspace.GetSelectedElement(), &first);
    EXPECT_EQ(workspace.GetKeyboardEntrySlider(), &first);
    EXPECT_TRUE(first.HasFocus());
    // Shift walks backward, and from the first slider it wraps to the last; the plain Tab after it
    // wraps the other way.
    EXPECT_TRUE(Key(WXK_TAB, true));
    EXPECT_EQ(workspace.GetSelectedElement(), &last);
    EXPECT_FALSE(first.IsSelected());
    EXPECT_FALSE(first.HasFocus());
    EXPECT_TRUE(Key(WXK_TAB));
    EXPECT_EQ(workspace.GetSelectedElement(), &first);

    workspace.DeselectAll();
    // With no selection to start from, walking backward begins at the end.
    EXPECT_TRUE(Key(WXK_TAB, true));
    EXPECT_EQ(workspace.GetSelectedElement(), &last);

    // Outside edit mode Delete is not consumed, so the caller may use it for something else.
    EXPECT_FALSE(Key(WXK_DELETE));
    EXPECT_EQ(workspace.GetNumSliders(), 3u);
    // Removes the selected slider, which is the last one. The selection must be cleared with it or
    // it would point at a slider that is gone, and the reference to it must not be used after
    // this.
    EXPECT_TRUE(Key(WXK_DELETE, false, false, true));
    EXPECT_EQ(flags, WRF_Redraw | WRF_ElementRemoved);
    EXPECT_EQ(workspace.GetNumSliders(), 2u);
    EXPECT_EQ(workspace.GetSelectedElement(), nullptr);
}

TEST_F(WorkspaceInteraction, BracketsStepToTheNeighbouringKeysInMode0Only)
{
    // Curve A keys at 0, 0.5 and 1.
    Add("A", "");
    // From 0.7, between two keys, the left bracket goes to 0.5, the nearest key before it. At the
    // first or last key there is nowhere to go, but the key press is still consumed. In mode 1 it
    // is not consumed and the time stays.
    const struct
    {
        int32_t mode;
        float from;
        int32_t key;
        bool consumed;
        float to;
    } rows[] = {{0, 0.5f, '[', true, 0.0f}, {0, 0.5f, ']', true, 1.0f},   {0, 0.0f, '[', true, 0.0f},
                {0, 0.7f, '[', true, 0.5f}, {1, 0.5f, '[', false, 0.5f}, {0, 1.0f, ']', true, 1.0f}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.mode) + " " + std::to_string(row.from) + " " + char(row.key));
        // The session and the workspace each hold a time, so both are set to the row's start; the
        // result is read from the session.
        MvSessionProxy::SetCurrentTime(row.from, true);
        workspace.SetCurrentTime(row.from);
        workspace.SetMode(row.mode);
        EXPECT_EQ(Key(row.key), row.consumed);
        EXPECT_FLOAT_EQ(session->GetCurrentTime(), row.to);
    }
}

TEST_F(WorkspaceInteraction, KeyAllSlidersKeysEachNodeOnceInOneBatch)
{
    // A is on both sliders but must give one key command: a second one would act on a key that the
    // first had already changed.
    Add("A", "C");
    Add("A", "");
    workspace.KeyAllSliders();
    // C's curve is made in a batch of its own, which has run before the second batch refers to it
    // as curve 1. A still has the value of its key, so that key is removed, while C gets a new key
    // at its value of 0.
    EXPECT_EQ(engine.lines,
              (std::vector<std::string>{"batch",
                                        "curve -group \"Default\" -anim \"talk\" -add -name \"C\" -owner \"user\"",
                                        "execBatch -addedcurves", "batch",
                                        "key -curveIndex 0 -removeIndex -keyIndex 1",
                                        "key -curveIndex 1 -insert -time 0.500000 -value 0.000000 -noClearSelection",
                                        "execBatch -editedcurves"}));

    // With every curve present no curve is created.
    engine.lines.clear();
    // The second call finds C's curve, so the engine behind these tests carries out the lines as
    // well as recording them.
    workspace.KeyAllSliders();
    ASSERT_FALSE(engine.lines.empty());
    EXPECT_EQ(engine.lines.front(), "batch");
    EXPECT_EQ(engine.lines.back(), "execBatch -editedcurves");
    for (const std::string& line : engine.lines)
        EXPECT_EQ(line.find("curve -group"), std::string::npos) << line;

    engine.lines.clear();
    // Mode 1 poses without keying, so not even an empty batch is sent.
    workspace.SetMode(1);
    workspace.KeyAllSliders();
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(WorkspaceInteraction, KeyAllSlidersShowsTheFaceAsTheNewKeysMakeIt)
{
    // A's key of 0.4 at 0.5 s is keyed again unchanged, so it goes; the
    // curve is then 0 there. The keys change only when the batch runs, after
    // every slider has committed, so the face is evaluated after it.
    MvWorkspaceElementSlider& slider = Add("A", "");
    ASSERT_FLOAT_EQ(slider.GetXFraction(), 0.4f);
    workspace.KeyAllSliders();
    // The curve had three keys, at 0, 0.5 and 1; the middle one is gone.
    ASSERT_EQ(Talk()->GetAnimCurve(0).GetNumKeys(), 2u);
    // Starts at a value other than the expected 0, so a call that wrote nothing would be noticed.
    float value = -1.0f;
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeValue(MvName("A"), value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The sliders read their nodes again here, and this one must then show 0 and not the 0.4 it
    // held when it was keyed.
    workspace.UpdateSliderValues();
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.0f);
}

TEST_F(WorkspaceInteraction, AClickSelectsTheSlidersCurvesOutsideTheAutoWorkspace)
{
    // The second option turns on selecting curves by click. The names of both axes go into one
    // command, x first, joined by a bar.
    workspace.SetOptions(false, true);
    Add("A", "C");
    Send(Mouse::LeftDown, 100, 50, true);
    Send(Mouse::LeftUp, 100, 50);
    ASSERT_FALSE(engine.lines.empty());
    EXPECT_EQ(engine.lines.front(), "select -type \"curve\" -names \"A|C\"");

    engine.lines.clear();
    // The same option is set here, so the name alone makes the difference: the slider is selected
    // in the workspace but no select command is sent.
    MvWorkspace automatic{"<AutoWorkspace>"};
    automatic.SetOptions(false, true);
    automatic.SetWorkspaceRect(MvRect{0, 0, 200, 100});
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("C");
    slider.SetSize(0.5f, 0.2f, kMvNoSnap, kMvNoSnap);
    automatic.AddSlider(slider);
    automatic.GetSlider(0)->UpdateGeometry();
    // Send talks to the fixture's own workspace, so this press is built by hand. The slider keeps
    // its default centre and spans x 50 to 150, which the point falls within.
    Mouse press;
    press.type = Mouse::LeftDown;
    press.x = 100;
    press.y = 50;
    press.leftIsDown = true;
    flags = 0;
    automatic.OnMouse(press, flags, false);
    EXPECT_EQ(automatic.GetSelectedElement(), automatic.GetSlider(0));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(WorkspaceInteraction, HandleCursorsFollowTheTurnAndTheSizesSign)
{
    // Opposite directions share a cursor, so -90 gives the same as 90, and 360 the same as 0. A
    // negative width with a positive height acts like a quarter turn: the top edge changes from
    // north-south to west-east. The rotate and centre handles show the same cursor whatever the
    // angle or sign.
    const struct
    {
        int32_t code;
        float angle;
        float width;
        MvWorkspaceCursor cursor;
    } rows[] = {
        {WHC_TopEdge, 0, 1, MvWorkspaceCursor::SizeNS},       {WHC_TopLeftCorner, 0, 1, MvWorkspaceCursor::SizeNWSE},
        {WHC_LeftEdge, 0, 1, MvWorkspaceCursor::SizeWE},      {WHC_BottomLeftCorner, 0, 1, MvWorkspaceCursor::SizeNESW},
        {WHC_BottomEdge, 0, 1, MvWorkspaceCursor::SizeNS},    {WHC_TopEdge, 90, 1, MvWorkspaceCursor::SizeWE},
        {WHC_TopEdge, 0, -1, MvWorkspaceCursor::SizeWE},      {WHC_LeftEdge, 0, -1, MvWorkspaceCursor::SizeNS},
        {WHC_RotateHandle, 33, 1, MvWorkspaceCursor::Sizing}, {WHC_CentreHandle, 0, -1, MvWorkspaceCursor::Sizing},
        {WHC_TopEdge, 360, 1, MvWorkspaceCursor::SizeNS},     {WHC_TopEdge, -90, 1, MvWorkspaceCursor::SizeWE},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.code) + " " + std::to_string(row.angle));
        // The cursor is set directly from code, angle and size, so no slider or mouse position is
        // needed.
        workspace.SetHandleCursor(row.code, row.angle, MvWorkspaceFraction{row.width, 1.0f});
        EXPECT_EQ(workspace.GetCursor(), row.cursor);
    }
}

TEST_F(WorkspaceInteraction, EachCursorIsTheToolkitsStockCursor)
{
    // The last row casts a number that is no named cursor; such a value must fall back to the
    // arrow.
    const struct
    {
        MvWorkspaceCursor cursor;
        wxStockCursor stock;
    } rows[] = {
        {MvWorkspaceCursor::Arrow, wxCURSOR_ARROW},        {MvWorkspaceCursor::Sizing, wxCURSOR_SIZING},
        {MvWorkspaceCursor::SizeNS, wxCURSOR_SIZENS},      {MvWorkspaceCursor::SizeNWSE, wxCURSOR_SIZENWSE},
        {MvWorkspaceCursor::SizeWE, wxCURSOR_SIZEWE},      {MvWorkspaceCursor::SizeNESW, wxCURSOR_SIZENESW},
        {static_cast<MvWorkspaceCursor>(99), wxCURSOR_ARROW},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MvGetStockCursor(row.cursor), row.stock) << static_cast<int>(row.cursor);
}

}  // namespace
}  // namespace MvTesting
