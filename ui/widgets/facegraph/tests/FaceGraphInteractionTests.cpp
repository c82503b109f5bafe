// The canvas's mouse modes and commands over a real graph, with synthetic
// events and the lines recorded. Layout (graph units): A (0, 0) feeds B
// (300, 0); C (300, 300) stands alone; every box is 71 wide; the view is
// moved so that a pixel is the graph point + 100.

#include <gtest/gtest.h>

#include "FaceGraphTesting.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/facegraph/MvFaceGraphInteraction.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"
#include "ui/widgets/facegraph/MvFaceGraphView.h"

namespace MvTesting {
namespace {

// The wheel rotation keeps its default here, so the wheel test builds its own events.
MvFaceGraphMouse At(int32_t x, int32_t y, bool ctrl = false, bool shift = false)
{
    MvFaceGraphMouse mouse;
    mouse.x = x;
    mouse.y = y;
    mouse.ctrl = ctrl;
    mouse.shift = shift;
    return mouse;
}

// Pixels of the places the tests press.
constexpr MvPoint kEmpty{700, 550};
// The body points lie 30 right of and 50 below their box's corner: A's corner is pixel (100, 100),
// so this is (130, 150).
constexpr MvPoint kBodyA{130, 150};
constexpr MvPoint kBodyB{430, 150};
constexpr MvPoint kBodyC{430, 450};
// Outputs sit right of the box: pixel 176 is graph x 76, past the width of 71. The free connector
// is the next one down, 30 pixels lower.
constexpr MvPoint kLinkedOutputA{176, 165};
constexpr MvPoint kFreeOutputA{176, 195};
// Inputs sit left of the box: pixel 393 is graph x 293, between B's edge at 300 and the
// connector's left side at 300 - 13 = 287.
constexpr MvPoint kLinkedInputB{393, 165};
constexpr MvPoint kFreeInputB{393, 195};
// C has no links, so its free input is in the first row, 65 below the corner, where A and B have
// their linked connectors.
constexpr MvPoint kFreeInputC{393, 465};

class InteractionTest : public FaceGraphFixture
{
protected:
    InteractionTest() : interaction(model, view, host, flags) {}

    // The base fixture goes first because the graph is built on what it sets up. The position
    // source is in place before the model gets the graph, so positions can be asked for from the
    // start.
    void SetUp() override
    {
        FaceGraphFixture::SetUp();
        Build({Add("MvCombinerNode", "A", 0, 0), Add("MvCombinerNode", "B", 300, 0),
               Add("MvMorphTargetNode", "C", 300, 300), Link("A", "B")});
        model.SetPositionSource([](const MvName& name, int32_t& x, int32_t& y) {
            return MvSessionProxy::GetFaceGraphNodePosition(name, x, y);
        });
        model.SetFaceGraph(&Graph());
        view.SetOrigin(-100, -100);
        view.OnSize(800, 600);
        interaction.SetCommands(&engine);
        // The tests send 9285, the id of the first entry in this list, some of them without
        // opening a menu, so the list has to exist beforehand.
        MvFaceGraphNodeTypeList::Build(false);
    }
    // Sets the selection through the model, as if it had been announced. No command line is sent,
    // so the recorder holds just what the mouse or a command causes afterwards.
    void Select(std::vector<const char*> names)
    {
        MvArray<MvName> list;
        for (const char* name : names)
            list.PushBack(MvName(name));
        model.ApplyAnnouncedSelection(list);
    }
    void Press(MvPoint p, bool ctrl = false, bool shift = false) { interaction.OnLeftDown(At(p.x, p.y, ctrl, shift)); }
    void Move(MvPoint p, bool ctrl = false, bool shift = false) { interaction.OnMotion(At(p.x, p.y, ctrl, shift)); }
    void Release(MvPoint p, bool ctrl = false, bool shift = false) { interaction.OnLeftUp(At(p.x, p.y, ctrl, shift)); }
    // Takes the recorded lines and leaves the recorder empty, so a second call sees only what was
    // sent in between. Tests also call it without using the result, to drop lines they don't
    // check.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        lines.swap(engine.lines);
        return lines;
    }
    using Lines_ = std::vector<std::string>;

    MvFaceGraphLayoutModel model;
    MvFaceGraphView view;
    RecordingHost host;
    MvFaceGraphCanvasFlags flags;
    MvRecordingCommandEngine engine;
    // Declared last so that it is built after the objects its constructor takes, and destroyed
    // before them and before the engine it sends to.
    MvFaceGraphInteraction interaction;
};

TEST_F(InteractionTest, HitTestFindsBodiesLinkedAndLastConnectors)
{
    struct Case
    {
        MvPoint at;
        MvFaceGraphInteraction::Hit hit;
        const char* node;
    };
    const Case cases[] = {
        {kEmpty, MvFaceGraphInteraction::HitNothing, nullptr},
        {kBodyA, MvFaceGraphInteraction::HitNode, "A"},
        {kLinkedOutputA, MvFaceGraphInteraction::HitLinkedConnector, "A"},
        {kFreeOutputA, MvFaceGraphInteraction::HitLastConnector, "A"},
        {kLinkedInputB, MvFaceGraphInteraction::HitLinkedConnector, "B"},
        {kFreeInputB, MvFaceGraphInteraction::HitLastConnector, "B"},
        {{176, 120}, MvFaceGraphInteraction::HitNothing, nullptr},  // the strip above the connectors
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        // HitTest also stores what it found, and the hover getters read that, so it has to run
        // before them.
        EXPECT_EQ(interaction.HitTest(c.at), c.hit);
        if (c.node)
            EXPECT_EQ(interaction.GetHoverNode(), Node(c.node));
        else
            EXPECT_EQ(interaction.GetHoverNode(), nullptr);
    }
    interaction.HitTest(kFreeOutputA);
    EXPECT_TRUE(interaction.GetHoverConnector()->highlighted);
    interaction.HitTest(kEmpty);
    // The miss must switch off the highlight set by the hit before it. The connector is read
    // through the model, as output 1 of A, because the pointer is over nothing now.
    EXPECT_FALSE(model.Record(Node("A"))->outputs[1]->highlighted);
}

TEST_F(InteractionTest, LeftPressesSendTheSelectionLines)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> selected;
        MvPoint at;
        bool ctrl;
        Lines_ lines;
        MvFaceGraphInteraction::Mode mode;
    };
    // A plain press on a selected node sends nothing, so that a drag can move the whole selection.
    // With Ctrl the same press toggles that node and leaves the mode Idle, so it can't start a
    // drag.
    const Case cases[] = {
        {"plain click", {}, kBodyB, false, {"select -type \"node\" -names \"B\" -nozoom"},
         MvFaceGraphInteraction::DragNodes},
        {"click in a selection keeps it", {"A", "B"}, kBodyB, false, {}, MvFaceGraphInteraction::DragNodes},
        {"ctrl adds", {"A"}, kBodyB, true, {"select -type \"node\" -names \"B\" -nozoom -add"},
         MvFaceGraphInteraction::Idle},
        {"ctrl removes", {"A", "B"}, kBodyB, true, {"select -type \"node\" -names \"B\" -nozoom -remove"},
         MvFaceGraphInteraction::Idle},
        {"empty clears", {"A"}, kEmpty, false, {"select -type \"node\" -clear -nozoom"},
         MvFaceGraphInteraction::RubberBand},
        {"empty with nothing selected", {}, kEmpty, false, {}, MvFaceGraphInteraction::RubberBand},
        {"ctrl on empty keeps", {"A"}, kEmpty, true, {}, MvFaceGraphInteraction::RubberBand},
        {"linked connector selects the link", {}, kLinkedInputB, false,
         {"select -type \"link\" -node1 \"B\" -node2 \"A\" -nozoom"}, MvFaceGraphInteraction::Idle},
        {"free connector starts a link", {}, kFreeOutputA, false, {"select -type \"node\" -names \"A\" -nozoom"},
         MvFaceGraphInteraction::CreateLink},
        {"free connector of the only selected node", {"A"}, kFreeOutputA, false, {},
         MvFaceGraphInteraction::CreateLink},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The selection is set anew for each case, because the recorded lines are not carried out
        // on the graph.
        Select(c.selected);
        Press(c.at, c.ctrl);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(interaction.GetMode(), c.mode);
        // Capture and timer start with each of these presses, even those that leave the mode Idle,
        // so the release has to end both whatever the mode was.
        EXPECT_TRUE(host.captured);
        EXPECT_TRUE(host.timer);
        Release(c.at, c.ctrl);
        // The release may send lines of its own; they are dropped so that the next case starts
        // empty.
        Lines();
        EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);
        EXPECT_FALSE(host.captured);
        EXPECT_FALSE(host.timer);
    }
    // A press on the already selected link sends nothing.
    model.SetSelectedLink(MvName("A"), MvName("B"));
    // The ends were given as A, B, while a press here would send B, A, so the comparison must not
    // depend on their order.
    Press(kLinkedInputB);
    EXPECT_TRUE(Lines().empty());
    Release(kLinkedInputB);
}

TEST_F(InteractionTest, RubberBandsSelectCatchToggleOrClear)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> selected;
        MvPoint from, to;
        bool ctrl;
        Lines_ lines;
    };
    // Pixels (50, 50) to (500, 300) are graph (-50, -50) to (400, 200), which takes in A and B but
    // not C at y 300. With A and C selected, Ctrl turns A off and B on and leaves C alone, giving
    // "B|C".
    const Case cases[] = {
        {"catches A and B", {}, {50, 50}, {500, 300}, false, {"select -type \"node\" -names \"A|B\" -nozoom"}},
        {"ctrl toggles and keeps outside", {"A", "C"}, {50, 50}, {500, 300}, true,
         {"select -type \"node\" -names \"B|C\" -nozoom"}},
        {"nothing caught, nothing selected", {}, {600, 50}, {700, 90}, false, {}},
        {"nothing caught, something selected", {"C"}, {600, 50}, {700, 90}, true,
         {"select -type \"node\" -names \"C\" -nozoom"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        Press(c.from, c.ctrl);
        Lines();  // the press's own clear
        Move(c.to, c.ctrl);
        ASSERT_TRUE(interaction.GetRubberBand().has_value());
        Release(c.to, c.ctrl);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_FALSE(interaction.GetRubberBand().has_value());
    }
    // A band that catches nothing while the canvas still shows a selection.
    Select({"C"});
    // The rectangle is far from the boxes. With Ctrl nothing is toggled, and the selection that
    // stays is sent again.
    interaction.SelectNodesInRect(MvRect{2000, 2000, 5, 5}, true);
    EXPECT_EQ(Lines(), (Lines_{"select -type \"node\" -names \"C\" -nozoom"}));
    Select({});
    model.SetNodeSelected(Node("C"), false);
    MvArray<MvName> announced;
    announced.PushBack(MvName("C"));
    model.ApplyAnnouncedSelection(announced);
    // C is announced as selected and then has its own flag taken off, so the two disagree. The
    // band must still send the clear line, unlike the case above where nothing was selected in
    // either place.
    model.SetNodeSelected(Node("C"), false);
    interaction.SelectNodesInRect(MvRect{2000, 2000, 5, 5}, false);
    EXPECT_EQ(Lines(), (Lines_{"select -type \"node\" -clear -nozoom"}));
}

TEST_F(InteractionTest, CtrlShiftBandZoomsToItWithAHundredthAdded)
{
    Press({520, 20}, true, true);
    Move({760, 200}, true, true);
    Release({760, 200}, true, true);
    EXPECT_TRUE(Lines().empty());
    // The band is 240 by 180 pixels in a view of 800 by 600, and 240 / 800 = 180 / 600 = 0.3. Both
    // sides give the same ratio, so the result does not depend on which one is used.
    EXPECT_NEAR(view.GetZoom(), 0.3f + 0.01f, 1e-5f);
    Press({600, 300}, true, true);
    Release({600, 300}, true, true);
    // A band without size gives a ratio of 0, and the added hundredth keeps the zoom above zero.
    // The result is below the wheel's lower limit of 0.5, so that limit does not hold for bands.
    EXPECT_NEAR(view.GetZoom(), 0.01f, 1e-6f);
}

TEST_F(InteractionTest, DraggedLinksGoOutWithTheirDirection)
{
    struct Case
    {
        const char* what;
        MvPoint from;
        std::vector<MvPoint> path;
        Lines_ lines;
    };
    // The side the drag starts from decides the direction: an output makes its node the source, an
    // input makes it the destination. Passing back over an output keeps C as the target, while
    // empty space drops it, so nothing is sent.
    const Case cases[] = {
        {"output onto a body", kFreeOutputA, {{300, 300}, kBodyC},
         {"graph -link -from \"A\" -to \"C\" -linkfn \"linear\""}},
        {"input onto a body: the body is the source", kFreeInputC, {kBodyA},
         {"graph -link -from \"A\" -to \"C\" -linkfn \"linear\""}},
        {"output onto a free input", kFreeOutputA, {kFreeInputC},
         {"graph -link -from \"A\" -to \"C\" -linkfn \"linear\""}},
        {"a same-side connector keeps the target", kFreeOutputA, {kBodyC, kFreeOutputA},
         {"graph -link -from \"A\" -to \"C\" -linkfn \"linear\""}},
        {"dropped on empty space", kFreeOutputA, {kBodyC, kEmpty}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Select({});
        Press(c.from);
        // Drops the line by which the press selects the start node, leaving just the link line to
        // compare.
        Lines();
        ASSERT_EQ(interaction.GetMode(), MvFaceGraphInteraction::CreateLink);
        for (MvPoint p : c.path)
            Move(p);
        Release(c.path.back());
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(interaction.GetLinkStartConnector(), nullptr);
    }
    // Ctrl+Shift on a node's left half starts from its last input.
    Press({105, 150}, true, true);
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::CreateLink);
    EXPECT_TRUE(interaction.GetLinkStartConnector()->IsInput());
    Release({105, 150});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InteractionTest, ARefusedLinkShowsTheMessageAndTheRealEngineLinksTheRest)
{
    // The engine now reports failure for the lines it gets, which the canvas has to turn into a
    // message.
    engine.succeed = false;
    Press(kFreeOutputA);
    Move(kBodyC);
    Release(kBodyC);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Link creation failed.  Please refer to the Logs tab for details.|");
    // A line the engine did not refuse but could not run says nothing.
    interaction.SetRefusalCheck([] { return false; });
    Press(kFreeOutputA);
    Move(kBodyC);
    Release(kBodyC);
    EXPECT_EQ(host.messages.size(), 1u);
    interaction.SetRefusalCheck([] { return MvVM::GetLastCommandResult() == MvCommandResult::Failure; });
    // Through the session's engine the graph really changes.
    interaction.SetCommands(session->GetCommandExecutor());
    Press(kFreeOutputA);
    Move(kBodyC);
    Release(kBodyC);
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    // The caller names two nodes in either role, and the lookup works out which end is which. The
    // pointers start as null, so a link that was not made fails the checks below.
    Graph().FindLinkEnds(MvName("A"), MvName("C"), destination, source);
    EXPECT_EQ(destination, Node("C"));
    EXPECT_EQ(source, Node("A"));
    // A cycle (B feeding A, which feeds B) is refused by the command, and
    // the canvas says so.
    model.RebuildLayout();
    interaction.ForgetConnectors();
    Press({476, 165});  // B's free output
    Move(kBodyA);
    Release(kBodyA);
    // One more than before: the refused cycle added a message, the successful link to C did not.
    EXPECT_EQ(host.messages.size(), 2u);
    Graph().FindLinkEnds(MvName("A"), MvName("B"), destination, source);
    EXPECT_EQ(destination, Node("B"));
}

TEST_F(InteractionTest, DraggingMovesTheSelectionOnlyAndALostCaptureEndsIt)
{
    Select({"A", "B"});
    Press(kBodyA);
    Move({kBodyA.x + 20, kBodyA.y + 10});
    Move({kBodyA.x + 30, kBodyA.y + 10});
    // The motions add up: 20 and then 10 more make 30, and B moves by the same amount from 300 to
    // 330. Its input has to travel along, still 13 left of the box.
    EXPECT_EQ(model.Record(Node("A"))->x, 30);
    EXPECT_EQ(model.Record(Node("B"))->x, 330);
    EXPECT_EQ(model.Record(Node("B"))->inputs[0]->rect.x, 330 - 13);
    EXPECT_EQ(model.Record(Node("C"))->x, 300);
    // Dragging changes positions in the model and sends no command line.
    EXPECT_TRUE(Lines().empty());
    interaction.OnCaptureLost();
    // A lost capture is not released through the host, so the fake host's flag is reset by hand.
    host.captured = false;
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);
    EXPECT_FALSE(host.timer);
    Move({kBodyA.x + 90, kBodyA.y + 90});
    // Without the button's mode a motion moves nothing, so A stays where the drag left it.
    EXPECT_EQ(model.Record(Node("A"))->x, 30);
    // Shift drags the selection from empty space too.
    Press(kEmpty, false, true);
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::DragNodes);
    Move({kEmpty.x - 10, kEmpty.y - 20}, false, true);
    // The drag goes on from the earlier position: 30 - 10 = 20 across and 10 - 20 = -10 down.
    EXPECT_EQ(model.Record(Node("A"))->x, 20);
    EXPECT_EQ(model.Record(Node("A"))->y, -10);
    Release({kEmpty.x - 10, kEmpty.y - 20});
    EXPECT_TRUE(Lines().empty());
}

// A quick drag's release can come before its last motions, which then
// never arrive: the release point ends the move and the band.
TEST_F(InteractionTest, TheReleasePointEndsADragWhoseLastMotionsNeverCame)
{
    Select({"A"});
    Press(kBodyA);
    Move({kBodyA.x + 20, kBodyA.y + 10});
    Release({kBodyA.x + 60, kBodyA.y + 40});
    // The motion brought 20 and 10, so the release has to add the missing 40 and 30. Without that
    // A would stop at (20, 10).
    EXPECT_EQ(model.Record(Node("A"))->x, 60);
    EXPECT_EQ(model.Record(Node("A"))->y, 40);
    EXPECT_EQ(model.Record(Node("A"))->inputs[0]->rect.x, 60 - 13);
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);
    EXPECT_TRUE(Lines().empty());

    Select({});
    Press({50, 50});
    Lines();  // the press's own clear
    Move({60, 60});
    // The last motion left a band of 10 by 10 pixels that touches no box; A and B are caught only
    // if the release point becomes its corner.
    Release({500, 300});
    EXPECT_EQ(Lines(), (Lines_{"select -type \"node\" -names \"A|B\" -nozoom"}));
}

TEST_F(InteractionTest, EdgeScrollPansAndWarpsThePointerBack)
{
    Select({"A"});
    Press(kBodyA);
    // The timer call answers true while the drag runs and false after the release, which tells the
    // caller whether to go on.
    EXPECT_TRUE(interaction.OnEdgeTimer());
    // Read after the timer call, so that just the pan caused by the next motion is measured.
    const int32_t before = view.GetViewRect().x;
    Move({-40, 150});  // outside: clamped to the left edge, full speed
    ASSERT_EQ(host.warps.size(), 1u);
    EXPECT_EQ(host.warps[0].x, 0);
    EXPECT_EQ(view.GetViewRect().x, before - 3);  // 3.33 truncated
    const MvPoint none = interaction.AutoScroll({400, 300}, host.client);
    EXPECT_EQ(none, (MvPoint{0, 0}));
    // The far corner pixel of an 800 by 600 area scrolls both axes at once, by the same truncated
    // 3, while the middle gives no scroll.
    const MvPoint right = interaction.AutoScroll({799, 599}, host.client);
    EXPECT_EQ(right, (MvPoint{3, 3}));
    Release({0, 150});
    EXPECT_FALSE(interaction.OnEdgeTimer());
}

TEST_F(InteractionTest, MiddleDragPansAndShiftLocksTheFirstLargerAxis)
{
    interaction.OnMiddleDown(At(400, 300));
    interaction.OnMotion(At(390, 280));
    // The view moves against the pointer, so the graph follows the hand: 10 pixels left take the
    // origin from -100 to -90.
    EXPECT_EQ(view.GetViewRect().x, -90);
    EXPECT_EQ(view.GetViewRect().y, -80);
    interaction.OnMiddleUp(At(390, 280));
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);

    interaction.OnMiddleDown(At(400, 300, false, true));
    interaction.OnMotion(At(395, 295, false, true));  // equal: undecided, not moved
    EXPECT_EQ(view.GetViewRect().x, -90);
    interaction.OnMotion(At(385, 294, false, true));  // horizontal wins
    interaction.OnMotion(At(385, 250, false, true));  // vertical is ignored now
    // Horizontal wins with 15 against 6, counted from the press at (400, 300). The pan is the full
    // 15, so the 5 pixels held back while undecided are not lost.
    EXPECT_EQ(view.GetViewRect().x, -90 + 15);
    EXPECT_EQ(view.GetViewRect().y, -80);
    interaction.OnMiddleUp(At(385, 250));
    EXPECT_GE(host.transitionStops, 3);
}

TEST_F(InteractionTest, WheelZoomsAboutTheCentreWithinTheLimits)
{
    for (int i = 0; i < 40; ++i)
        interaction.OnWheel([] { MvFaceGraphMouse m; m.wheelRotation = -120; return m; }());
    // Zoom counts graph units per pixel, so a larger value shows more of the graph. The turns go
    // past what is needed, and the exact value shows that the extra ones stop at the limit.
    EXPECT_FLOAT_EQ(view.GetZoom(), 50.0f);
    for (int i = 0; i < 80; ++i)
        interaction.OnWheel([] { MvFaceGraphMouse m; m.wheelRotation = 120; return m; }());
    EXPECT_FLOAT_EQ(view.GetZoom(), 0.5f);
}

TEST_F(InteractionTest, DeletesGoOutAsOneLineOrABatch)
{
    Select({"A"});
    interaction.OnCommand(kMvFgDeleteNode);
    EXPECT_EQ(Lines(), (Lines_{"graph -removenode -name \"A\""}));
    // A can be selected again because the recorded removal never reached the graph.
    Select({"A", "B", "C"});
    interaction.OnCommand(kMvFgDeleteNode);
    EXPECT_EQ(Lines(), (Lines_{"batch", "graph -removenode -name \"A\"", "graph -removenode -name \"B\"",
                                "graph -removenode -name \"C\"", "execBatch -removednodes"}));
    Select({});
    interaction.OnCommand(kMvFgDeleteNode);
    EXPECT_TRUE(Lines().empty());
    // Deleting a link works on the connector under the pointer, so a hit test comes first. The
    // line names the source A first, although B's end is the one hit.
    interaction.HitTest(kLinkedInputB);
    interaction.OnCommand(kMvFgDeleteLink);
    EXPECT_EQ(Lines(), (Lines_{"graph -unlink -from \"A\" -to \"B\""}));
    interaction.OnCommand(kMvFgRelayout);
    EXPECT_EQ(Lines(), (Lines_{"graph -layout"}));
    // Editing uses the selected link instead, with the destination given first, hence "B<-A".
    model.SetSelectedLink(MvName("B"), MvName("A"));
    interaction.OnCommand(kMvFgEditLinkProperties);
    EXPECT_EQ(host.edited, (std::vector<std::string>{"B<-A"}));
}

TEST_F(InteractionTest, RightClicksOpenTheirMenusAndBackgroundNodesGoWhereTheClickWas)
{
    interaction.OnRightDown(At(kBodyC.x, kBodyC.y));
    EXPECT_EQ(Lines(), (Lines_{"select -type \"node\" -names \"C\" -nozoom"}));
    interaction.OnRightUp(At(kBodyC.x, kBodyC.y));
    ASSERT_EQ(host.menu.size(), 1u);
    EXPECT_EQ(host.menu[0].label, "Delete node\tDel");
    // No right press comes before this release: the menu is chosen from what lies under the
    // pointer when the button goes up.
    interaction.OnRightUp(At(kLinkedOutputA.x, kLinkedOutputA.y));
    ASSERT_EQ(host.menu.size(), 2u);
    EXPECT_EQ(host.menu[1].id, kMvFgDeleteLink);
    const int menus = host.menus;
    interaction.OnRightUp(At(kFreeOutputA.x, kFreeOutputA.y));
    EXPECT_EQ(host.menus, menus);  // no menu on a free connector

    interaction.OnRightDown(At(650, 420));
    interaction.OnRightUp(At(650, 420));
    ASSERT_EQ(host.menu.size(), 10u);
    EXPECT_EQ(host.menu[0].id, kMvFgAddNodeMenu);
    EXPECT_EQ(host.menu[0].submenu[0].label, "MvCombinerNode");
    EXPECT_EQ(host.menu[0].submenu[0].id, 9285);
    EXPECT_TRUE(host.menu[2].checked);   // Bezier links
    EXPECT_FALSE(host.menu[3].checked);  // interactive mode
    EXPECT_EQ(host.menu[9].label, "Reset view\tCtrl+R");
    // The fake host gives this as the name typed into the prompt.
    host.answer = "Jaw_Open";
    // The node goes to the place of the right click, not to the current pointer: pixel (650, 420)
    // less 100 is (550, 320). The new node is then selected by a second line.
    interaction.OnCommand(9285);
    EXPECT_EQ(Lines(), (Lines_{"graph -addnode -nodetype \"MvCombinerNode\" -name \"Jaw_Open\" -nodex 550 -nodey 320",
                                "select -type \"node\" -names \"Jaw_Open\" -nozoom"}));
    // From the panel's button (no menu at the mouse): the view's centre.
    interaction.OnCommand(9285);
    // The click position was used up by the first node. Half of 800 by 600 less 100 would be (300,
    // 200), and the expected centre is one less on each axis.
    EXPECT_EQ(Lines()[0], "graph -addnode -nodetype \"MvCombinerNode\" -name \"Jaw_Open\" -nodex 299 -nodey 199");
}

TEST_F(InteractionTest, TypedNodeNamesAreCheckedBeforeAnythingIsSent)
{
    struct Case
    {
        const char* typed;
        bool cancel;
        const char* message;
    };
    // The quote in the third name would close the argument and let the rest of the text act as a
    // second node type. A cancelled prompt says nothing, even for a good name.
    const Case cases[] = {
        {"B", false, "A node named B already exists.|Invalid Node Name"},
        {"", false, "Please enter a name for the new node.|Invalid Node Name"},
        {"x\" -nodetype \"MvBonePoseNode", false,
         "A node name cannot hold double quotes, vertical bars, semicolons or control characters.|Invalid Node Name"},
        {"a|b", false,
         "A node name cannot hold double quotes, vertical bars, semicolons or control characters.|Invalid Node Name"},
        {"x\n", false,
         "A node name cannot hold double quotes, vertical bars, semicolons or control characters.|Invalid Node Name"},
        {"fine", true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Messages pile up in the host, so they are cleared for each case to compare exactly one.
        host.messages.clear();
        host.answer = c.typed;
        host.cancel = c.cancel;
        interaction.OnCommand(9285);
        EXPECT_TRUE(Lines().empty());
        if (c.message)
            EXPECT_EQ(host.messages, (std::vector<std::string>{c.message}));
        else
            EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(InteractionTest, HoveringALinkedConnectorAsksForThePreview)
{
    // A very wide range is set so that the preview has to hand on the source node's own limits
    // unchanged.
    ASSERT_EQ(Run("graph -editnode -name \"A\" -min -1e10 -max 1e10"), MvCommandResult::Success);
    Move(kLinkedInputB);
    ASSERT_EQ(host.previews.size(), 1u);
    const MvFaceGraphLinkPreviewRequest& request = host.previews[0];
    // The pointer is on B's input, but the source A still goes on the x axis and the destination B
    // on the y axis.
    EXPECT_STREQ(request.xTitle.GetData(), "A");
    EXPECT_STREQ(request.yTitle.GetData(), "B");
    EXPECT_EQ(request.type, 1);
    EXPECT_EQ(request.width, 71);
    EXPECT_EQ(request.height, 138 - 72);
    EXPECT_FLOAT_EQ(request.xMin, -1e10f);
    EXPECT_TRUE(interaction.IsPreviewShown());
    Move(kBodyB);
    EXPECT_FALSE(interaction.IsPreviewShown());
}

TEST_F(InteractionTest, WithoutAValidLayoutNothingHappensButTheReleaseEndsTheMode)
{
    // Without a graph the layout is not valid, and presses, wheel, menus and commands must return
    // before they touch a node.
    model.SetFaceGraph(nullptr);
    Press(kBodyA);
    Move(kBodyB);
    interaction.OnWheel(At(0, 0));
    interaction.OnRightUp(At(kEmpty.x, kEmpty.y));
    interaction.OnCommand(kMvFgDeleteNode);
    interaction.OnCommand(9285);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(host.menus, 0);
    // The motion is remembered even without a layout, while the wheel and right button events
    // after it leave the position alone.
    EXPECT_EQ(interaction.GetLastMouse(), kBodyB);
    // The release must still end the mode, or a graph taken away in the middle of a drag would
    // leave the canvas stuck in it.
    Release(kBodyA);
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);
    EXPECT_EQ(interaction.HitTest(kBodyA), MvFaceGraphInteraction::HitNothing);
}

// A workspace that takes the presses it is told to and keeps what it saw.
class FakeWorkspace : public MvFaceGraphWorkspaceInput
{
public:
    // The type is noted before the answer, so a press the workspace turns down is seen too. Mouse
    // events set refresh to 2 and keys to 1, which lets a test tell them apart.
    bool OnMouse(MouseType type, MvPoint, bool, uint32_t& refresh) override
    {
        seen.push_back(type);
        refresh = 2;
        return takes;
    }
    bool OnKey(int32_t key, uint32_t& refresh) override
    {
        keys.push_back(key);
        refresh = 1;
        return true;
    }
    void ApplyFlags(uint32_t refresh) override { applied.push_back(refresh); }
    bool takes = true;
    std::vector<MouseType> seen;
    std::vector<int32_t> keys;
    std::vector<uint32_t> applied;
};

TEST_F(InteractionTest, InInteractiveModeTheWorkspaceHasTheMouseFirst)
{
    FakeWorkspace workspace;
    interaction.SetWorkspace(&workspace);
    Press(kBodyB);  // interactive mode off: the workspace is not asked
    Release(kBodyB);
    EXPECT_TRUE(workspace.seen.empty());
    // With interactive mode off the press selected B as usual; that line is dropped here so the
    // later check covers just the workspace's events.
    Lines();
    flags.interactiveMode = true;
    Press(kBodyB);
    // Once the workspace takes the press, motions and the release go to it until the button is up,
    // and the canvas sends no lines.
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Workspace);
    Move({kBodyB.x + 40, kBodyB.y});
    EXPECT_EQ(model.Record(Node("B"))->x, 300);  // the slider moved, not the node
    Release({kBodyB.x + 40, kBodyB.y});
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(workspace.seen, (std::vector<MvFaceGraphWorkspaceInput::MouseType>{
                                  MvFaceGraphWorkspaceInput::LeftDown, MvFaceGraphWorkspaceInput::Motion,
                                  MvFaceGraphWorkspaceInput::LeftUp}));
    // One call for each of the three events: the refresh value the workspace sets is handed back
    // to it each time.
    EXPECT_EQ(workspace.applied.size(), 3u);
    interaction.OnKey('K');
    EXPECT_EQ(workspace.keys, (std::vector<int32_t>{'K'}));
    // A double click goes to the workspace alone, and only in interactive mode.
    workspace.seen.clear();
    interaction.OnLeftDoubleClick(At(kBodyB.x, kBodyB.y, false, false));
    EXPECT_EQ(workspace.seen, std::vector<MvFaceGraphWorkspaceInput::MouseType>{
                                  MvFaceGraphWorkspaceInput::LeftDoubleClick});
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::Idle);
    // The last value is the mouse's 2 and not the key's 1, so the double click was applied as
    // well.
    EXPECT_EQ(workspace.applied.back(), 2u);
    EXPECT_TRUE(Lines().empty());
    flags.interactiveMode = false;
    interaction.OnLeftDoubleClick(At(kBodyB.x, kBodyB.y, false, false));
    EXPECT_EQ(workspace.seen.size(), 1u);
    flags.interactiveMode = true;
    // A press it does not take goes on to the canvas.
    workspace.takes = false;
    // The workspace is still asked first, but its false lets the canvas start an ordinary node
    // drag.
    Press(kBodyB);
    EXPECT_EQ(interaction.GetMode(), MvFaceGraphInteraction::DragNodes);
    Release(kBodyB);
}

TEST_F(InteractionTest, TogglesFlipTheirFlags)
{
    struct Case
    {
        int32_t id;
        // A pointer to member ties each command to its flag, so one loop can read and compare
        // them.
        bool MvFaceGraphCanvasFlags::*flag;
    };
    const Case cases[] = {
        {kMvFgBezierLinks, &MvFaceGraphCanvasFlags::bezierLinks},
        {kMvFgInteractiveMode, &MvFaceGraphCanvasFlags::interactiveMode},
        {kMvFgAnimatedTransitions, &MvFaceGraphCanvasFlags::animatedTransitions},
        {kMvFgOnlySelectedLinks, &MvFaceGraphCanvasFlags::drawOnlySelectedNodeLinks},
        {kMvFgAutoFind, &MvFaceGraphCanvasFlags::autoFindSelectedNodes},
    };
    for (const Case& c : cases)
    {
        // The flags don't share one default, so each is compared with its own earlier value.
        const bool before = flags.*c.flag;
        EXPECT_TRUE(interaction.OnCommand(c.id));
        EXPECT_NE(flags.*c.flag, before) << c.id;
    }
    // The host is told once, when the loop turned interactive mode on.
    EXPECT_EQ(host.interactiveOn, 1);
    // False means the interaction did not handle the id, which leaves it to the caller.
    EXPECT_FALSE(interaction.OnCommand(kMvFgPlayStop));
    EXPECT_TRUE(interaction.OnCommand(kMvFgOptions));
    EXPECT_EQ(host.options, 1);
}

}  // namespace
}  // namespace MvTesting
