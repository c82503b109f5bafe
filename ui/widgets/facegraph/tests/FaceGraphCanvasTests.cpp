// The canvas without its window, following a real session: nodes and
// sliders come and go with the commands, the layout library arranges the
// graph (and its absence leaves it), positions and view survive a save and
// reload, outside selections find their nodes, the settings round-trip.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "FaceGraphTesting.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvas.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

namespace MvTesting {
namespace {

// Stands in for the canvas's window. Both bases have calls of the same names, so the overrides
// name RecordingHost explicitly to pass each call on; a few calls are left empty, and some are
// kept in the fields below for the tests to read.
class FakeWindow : public MvFaceGraphCanvasWindow, public RecordingHost
{
public:
    MvRect GetClientRect() const override { return RecordingHost::GetClientRect(); }
    void Repaint() override { RecordingHost::Repaint(); }
    void TakeFocus() override {}
    bool HasCapture() const override { return RecordingHost::HasCapture(); }
    void CaptureMouse() override { RecordingHost::CaptureMouse(); }
    void ReleaseMouse() override { RecordingHost::ReleaseMouse(); }
    bool IsEdgeTimerRunning() const override { return RecordingHost::IsEdgeTimerRunning(); }
    void StartEdgeTimer() override { RecordingHost::StartEdgeTimer(); }
    void StopEdgeTimer() override { RecordingHost::StopEdgeTimer(); }
    void WarpPointer(int32_t x, int32_t y) override { RecordingHost::WarpPointer(x, y); }
    bool GetPointerInClient(MvPoint& at) const override
    {
        // An empty pointer means that the mouse is outside the client area; at is then left as it
        // was.
        if (pointer)
            at = *pointer;
        return pointer.has_value();
    }
    void ShowMessage(const MvString& t, const MvString& c, bool w) override { RecordingHost::ShowMessage(t, c, w); }
    bool AskNewNodeName(MvString& name) override { return RecordingHost::AskNewNodeName(name); }
    void ShowMenu(const MvFaceGraphMenu& m, MvPoint at) override { RecordingHost::ShowMenu(m, at); }
    void StopTransition() override {}
    void EditLink(const MvName& d, const MvName& s) override { RecordingHost::EditLink(d, s); }
    void OpenOptions() override {}
    bool BuildLinkPreview(const MvFaceGraphLinkPreviewRequest& r) override { return RecordingHost::BuildLinkPreview(r); }
    bool IsShownOnScreen() const override { return shown; }
    void StartTransitionTimer() override { transitionTimer = true; }
    void StopTransitionTimer() override { transitionTimer = false; }
    // Counts the starts only, so a test can tell how many layouts were begun.
    void BeginLayoutProgress() override { ++progress; }

    // A test sets this to false to make the canvas jump to a node instead of moving there in
    // steps.
    bool shown = true;
    std::optional<MvPoint> pointer;
    // Follows the start and stop calls, so a test can tick the canvas until the transition has
    // ended.
    bool transitionTimer = false;
    int progress = 0;
};

// Joins a real session to a canvas through the mediator, with a fake window and a fake clock. A
// test runs session commands and then looks at what the canvas made of them.
class CanvasTest : public FaceGraphFixture
{
protected:
    void SetUp() override
    {
        FaceGraphFixture::SetUp();
        session->SetForwarder(&mediator);
        canvas = std::make_unique<MvFaceGraphCanvas>(&mediator, window, clock);
        canvas->SetCommands(session->GetCommandExecutor());
        // The source reads a node's position from the session and the sink below writes one back,
        // so positions go both ways without a widget.
        canvas->SetPositionSource([](const MvName& name, int32_t& x, int32_t& y) {
            return MvSessionProxy::GetFaceGraphNodePosition(name, x, y);
        });
        MvStudioSession* s = session;
        canvas->SetPositionSink([s](const MvString& name, int32_t x, int32_t y) { s->SetNodePosition({name, x, y}); });
        // The tests count on this client size: 400, 300 is its centre, and slider places are
        // fractions of 800 and 600.
        canvas->OnSize(800, 600);
        canvas->OnAppStartup(nullptr);
    }
    void TearDown() override
    {
        // The canvas goes first, since it was given the mediator, the window and the clock. The
        // forwarder is then cleared because the session must not keep a pointer to the mediator, a
        // member that dies with the fixture.
        canvas.reset();
        session->SetForwarder(nullptr);
        MvWorkspaceManager::Destroy();
        FaceGraphFixture::TearDown();
    }
    // Looks the record up anew at each call. Keep no result across a command that removes nodes or
    // closes the actor.
    MvFaceGraphNodeUserData* R(const char* name) { return canvas->GetLayout().Record(Node(name)); }

    MvWidgetMediator mediator;
    FakeWindow window;
    MvFakeClock clock;
    std::unique_ptr<MvFaceGraphCanvas> canvas;
};

// Checks one graph after each command: positions and sliders after adding, the inputs after
// linking and removing, and an empty canvas after closing.
TEST_F(CanvasTest, NodesAndTheirSlidersFollowTheCommands)
{
    Build({Add("MvCombinerNode", "a", 10, 20), Add("MvCurrentTimeNode", "now"), Add("MvMorphTargetNode", "t")});
    ASSERT_TRUE(canvas->GetLayout().IsLayoutValid());
    EXPECT_EQ(R("a")->x, 10);
    EXPECT_EQ(R("a")->y, 20);
    MvWorkspace& workspace = canvas->GetInternalWorkspace();
    EXPECT_STREQ(workspace.GetNameAsCstr(), "[FaceGraphWorkspace]");
    EXPECT_EQ(workspace.GetNumSliders(), 2u);  // none for the current-time node
    ASSERT_EQ(Run(Link("a", "t")), MvCommandResult::Success);
    // Two entries with the link and one after its source is removed, so one entry of this node
    // does not depend on the link.
    EXPECT_EQ(R("t")->inputs.size(), 2u);
    ASSERT_EQ(Run("graph -removenode -name \"a\""), MvCommandResult::Success);
    EXPECT_EQ(workspace.GetNumSliders(), 1u);
    EXPECT_EQ(R("t")->inputs.size(), 1u);
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_FALSE(canvas->GetLayout().IsLayoutValid());
    EXPECT_EQ(workspace.GetNumSliders(), 0u);
}

// Takes a laid-out graph through saving, closing and loading, and expects the same node position
// and the same view.
TEST_F(CanvasTest, RelayoutArrangesTheRigAndItsPositionsSurviveSaveAndReload)
{
#ifdef MV_GRAPH_LAYOUT_PLUGIN
    canvas->SetLayoutPluginPath(MV_GRAPH_LAYOUT_PLUGIN);
#endif
    Build(RigLines());
    ASSERT_EQ(Run("graph -layout"), MvCommandResult::Success);
    // The layout must begin once for one command, not again for each node.
    EXPECT_EQ(window.progress, 1);
    MvRect bounds;
    ASSERT_TRUE(canvas->GetLayout().GetBounds(false, bounds));
    EXPECT_GT(bounds.width, 400);
    // The numbers are copied out because closeactor below takes the layout's records away.
    const MvFaceGraphNodeUserData before = [&] {
        MvFaceGraphNodeUserData copy;
        copy.x = R("Cheek_Fix")->x;
        copy.y = R("Cheek_Fix")->y;
        return copy;
    }();
    EXPECT_GT(before.x, R("smile_open_fix")->Right());
    // Zoomed to fit: the whole box in view.
    const MvRect& view = canvas->GetView().GetViewRect();
    EXPECT_LE(view.x, bounds.x);
    // One unit of slack for rounding in the fitted view.
    EXPECT_GE(MvRectRight(view), MvRectRight(bounds) - 1);
    int32_t l, t, r, b;
    float zoom;
    canvas->GetView().GetStored(l, t, r, b, zoom);

    const std::string path = temp.File("rig.movara");
    ASSERT_EQ(Run("saveactor -file \"" + path + "\""), MvCommandResult::Success);
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    // The view is set to something else first; otherwise the comparison after loading would pass
    // even if nothing had been restored.
    canvas->GetView().SetStored(0, 0, 639, 479, 1.0f);
    ASSERT_EQ(Run("loadactor -file \"" + path + "\""), MvCommandResult::Success);
    // Stops here if the node did not come back, as the next lines read through the pointer.
    ASSERT_NE(R("Cheek_Fix"), nullptr);
    EXPECT_EQ(R("Cheek_Fix")->x, before.x);
    EXPECT_EQ(R("Cheek_Fix")->y, before.y);
    int32_t l2, t2, r2, b2;
    float zoom2;
    canvas->GetView().GetStored(l2, t2, r2, b2, zoom2);
    EXPECT_EQ(l2, l);
    EXPECT_EQ(b2, b);
    EXPECT_FLOAT_EQ(zoom2, zoom);
}

// The rig exported as a file of the given version with every node at the
// origin, imported into an empty studio.
TEST_F(CanvasTest, AFaceGraphFromAVersion2149FileIsLaidOutOnImportAndA2150OneKeepsItsPlaces)
{
#ifndef MV_GRAPH_LAYOUT_PLUGIN
    // The test needs a working layout library, so it is skipped when the build names none.
    GTEST_SKIP() << "no layout library";
#else
    canvas->SetLayoutPluginPath(MV_GRAPH_LAYOUT_PLUGIN);
    Build(RigLines());
    const std::string exported = temp.File("rig.xml");
    ASSERT_EQ(Run("actorxml -file \"" + exported + "\""), MvCommandResult::Success);
    std::ifstream in(exported, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The export is used as a template: its version text must be present, or the two files below
    // could not differ in it.
    const size_t version = text.find("version=\"2150\"");
    ASSERT_NE(version, std::string::npos);
    for (const char* number : {"2150", "2149"})
    {
        SCOPED_TRACE(number);
        const std::string path = temp.File(std::string("rig") + number + ".xml");
        std::string written = text;
        // 14 is the length of the text searched for: eight characters up to the equals sign, four
        // digits and two quotes.
        written.replace(version, 14, std::string("version=\"") + number + "\"");
        std::ofstream(path, std::ios::binary) << written;
        ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
        // The counter keeps running over both rounds, so each round compares against its value
        // just before the import.
        const int progress = window.progress;
        ASSERT_EQ(Run("actorxml -import -file \"" + path + "\""), MvCommandResult::Success);
        const bool laidOut = std::string(number) == "2149";
        EXPECT_EQ(window.progress, progress + (laidOut ? 1 : 0));
        MvFaceGraph& graph = session->GetActor()->GetFaceGraph();
        ASSERT_EQ(graph.GetNumNodes(), 12u);
        // Every source left of its destination, no two boxes on each other,
        // and the session holds the places the canvas shows.
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            MvFaceGraphNode* node = graph.GetNode(i);
            const MvFaceGraphNodeUserData& record = *R(node->GetName().GetAsCstr());
            // Started at -1 so that a position of 0 must have been written by the call and is not
            // left over from here.
            int32_t x = -1;
            int32_t y = -1;
            ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodePosition(node->GetName(), x, y));
            EXPECT_EQ(x, record.x) << node->GetName().GetAsCstr();
            EXPECT_EQ(y, record.y) << node->GetName().GetAsCstr();
            // With the newer version number the nodes stay at the origin, and the checks for
            // overlap do not apply to boxes lying on each other.
            if (!laidOut)
            {
                EXPECT_EQ(record.x, 0);
                EXPECT_EQ(record.y, 0);
                continue;
            }
            // Starting at i + 1 compares each pair once and no box with itself.
            for (uint32_t j = i + 1; j < graph.GetNumNodes(); ++j)
            {
                const MvFaceGraphNodeUserData& other = *R(graph.GetNode(j)->GetName().GetAsCstr());
                // Two boxes are apart if one ends before the other begins on either axis.
                // Vertically they may touch, as y + height is the first row below a box.
                const bool apart = record.Right() < other.x || other.Right() < record.x ||
                                   record.y + record.height <= other.y || other.y + other.height <= record.y;
                EXPECT_TRUE(apart) << node->GetName().GetAsCstr() << " " << graph.GetNode(j)->GetName().GetAsCstr();
            }
        }
        // Each text is a source and a destination around the '>'. The source's right edge must lie
        // left of the destination, which shows the left-to-right direction.
        if (laidOut)
            for (const char* pair : {"open>Jaw_Open", "smile>smile_open_fix", "smile_open_fix>Cheek_Fix"})
            {
                const std::string link(pair);
                const std::string from = link.substr(0, link.find('>'));
                const std::string to = link.substr(link.find('>') + 1);
                EXPECT_LT(R(from.c_str())->Right(), R(to.c_str())->x) << link;
            }
    }
#endif
}

// The library cannot be loaded, yet the command succeeds: the nodes stay, the reason is printed
// and the view still fits both nodes.
TEST_F(CanvasTest, WithoutTheLibraryPositionsStayAndTheViewFits)
{
    canvas->SetLayoutPluginPath("/nonexistent-folder/MvGraphLayout.so");
    Build({Add("MvCombinerNode", "a", 1000, 2000), Add("MvCombinerNode", "b", 3000, 2500), Link("a", "b")});
    ASSERT_EQ(Run("graph -layout"), MvCommandResult::Success);
    EXPECT_EQ(R("a")->x, 1000);
    EXPECT_EQ(R("b")->y, 2500);
    EXPECT_TRUE(Printed("Face Graph layout is not available"));
    EXPECT_LE(canvas->GetView().GetViewRect().x, 1000);
    // The view must reach at least the left edge of the farther node, which sits at x = 3000.
    EXPECT_GE(MvRectRight(canvas->GetView().GetViewRect()), 3000);
}

// Selects by command, once without and twice with a move of the view, and checks when that move
// runs in steps and when it happens at once.
TEST_F(CanvasTest, OutsideSelectionsFindTheirNodesAndTheCanvasOwnDoNot)
{
    Build({Add("MvCombinerNode", "a", 0, 0), Add("MvCombinerNode", "far", 5000, 3000)});
    // With -nozoom the node is selected but the view stays, so no transition may start.
    ASSERT_EQ(Run("select -type \"node\" -names \"far\" -nozoom"), MvCommandResult::Success);
    EXPECT_FALSE(canvas->GetTransition().IsRunning());
    EXPECT_TRUE(canvas->GetLayout().IsNodeSelected(Node("far")));
    ASSERT_EQ(Run("select -type \"node\" -names \"a\""), MvCommandResult::Success);
    ASSERT_TRUE(canvas->GetTransition().IsRunning());
    EXPECT_TRUE(window.transitionTimer);
    // At most 200 ticks of 10, so a transition that never ends fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 200 && window.transitionTimer; ++i)
    {
        clock.Advance(10);
        canvas->OnTransitionTick();
    }
    EXPECT_FALSE(window.transitionTimer);
    EXPECT_FLOAT_EQ(canvas->GetView().GetZoom(), 1.0f);
    const MvPoint centre = canvas->GetView().ScreenToGraph({400, 300});
    // Node "a" sits at x = 0, so the client's centre must show half its width, give or take one
    // unit of rounding.
    EXPECT_NEAR(centre.x, R("a")->width / 2, 1);
    // Hidden, the view jumps there at once.
    window.shown = false;
    ASSERT_EQ(Run("select -type \"node\" -names \"far\""), MvCommandResult::Success);
    EXPECT_FALSE(canvas->GetTransition().IsRunning());
    EXPECT_NEAR(canvas->GetView().ScreenToGraph({400, 300}).x, 5000 + R("far")->width / 2, 1);
}

// The view moving by itself under a resting pointer: the hover is what lies
// under the pointer afterwards, or nothing once the pointer has left.
TEST_F(CanvasTest, AViewThatMovesByItselfLeavesNoStaleHover)
{
    // One row for each pairing of a stepped or immediate move with a pointer that rests or has
    // left; hoverAfter is null where no node may be hovered.
    struct Case
    {
        const char* what;
        bool animated;
        bool pointerStays;  // at the client's centre, where "far" ends up
        const char* hoverAfter;
    };
    const Case cases[] = {
        {"animated, pointer stays", true, true, "far"},
        {"animated, pointer gone", true, false, nullptr},
        {"jump, pointer stays", false, true, "far"},
        {"jump, pointer gone", false, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The rounds share one fixture, so what the round before left in the window is reset
        // first.
        window.shown = true;
        window.pointer.reset();
        Build({Add("MvCombinerNode", "a", 0, 0), Add("MvCombinerNode", "far", 5000, 3000)});
        // Puts the middle of "a" under 400, 300, so that the motion below hovers it.
        canvas->GetView().CentreOn(R("a")->x + R("a")->width / 2, R("a")->y + R("a")->height / 2, 1.5f,
                                   MvRect{0, 0, 800, 600});
        MvFaceGraphMouse mouse;
        mouse.x = 400;
        mouse.y = 300;
        canvas->GetInteraction().OnMotion(mouse);
        // The check at the end means something only if there is a hover to go stale, so this must
        // hold first.
        ASSERT_EQ(canvas->GetInteraction().GetHoverNode(), Node("a"));
        // The motion event above set the hover; this is what the canvas is told when it asks the
        // window where the pointer is now.
        if (c.pointerStays)
            window.pointer = MvPoint{400, 300};
        window.shown = c.animated;
        ASSERT_EQ(Run("select -type \"node\" -names \"far\""), MvCommandResult::Success);
        // After a jump no timer runs and the loop body is skipped, so both kinds of move share the
        // checks below.
        for (int i = 0; i < 200 && window.transitionTimer; ++i)
        {
            clock.Advance(10);
            canvas->OnTransitionTick();
        }
        ASSERT_FALSE(window.transitionTimer);
        EXPECT_NEAR(canvas->GetView().ScreenToGraph({400, 300}).x, 5000 + R("far")->width / 2, 1);
        EXPECT_EQ(canvas->GetInteraction().GetHoverNode(), c.hoverAfter ? Node(c.hoverAfter) : nullptr);
        EXPECT_EQ(canvas->GetInteraction().GetHoverConnector(), nullptr);
    }
}

// Hands the canvas stored views with an unusable zoom or rectangle and expects the default view at
// zoom 1 to stay.
TEST_F(CanvasTest, AStoredViewThatCannotBeShownKeepsTheDefault)
{
    Build({Add("MvCombinerNode", "a", 5, 6)});
    // Zero, negative, NaN and infinite zooms, each with a proper rectangle, so that only the zoom
    // can be the reason for turning them down.
    for (float zoom : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        MvArray<MvFaceGraphNodePosition> positions;
        int32_t left = 0, top = 0, right = 639, bottom = 479;
        canvas->OnSerializeFaceGraphSettings(nullptr, false, positions, left, top, right, bottom, zoom);
        EXPECT_FLOAT_EQ(canvas->GetView().GetZoom(), 1.0f);
    }
    MvArray<MvFaceGraphNodePosition> positions;
    // Here the zoom is fine but the right edge, 50, lies left of the left edge, 100, so the
    // rectangle alone is the reason.
    int32_t left = 100, top = 0, right = 50, bottom = 479;
    float zoom = 2.0f;
    canvas->OnSerializeFaceGraphSettings(nullptr, false, positions, left, top, right, bottom, zoom);
    EXPECT_FLOAT_EQ(canvas->GetView().GetZoom(), 1.0f);
    EXPECT_EQ(canvas->GetView().GetViewRect().x, 0);
}

// While interactive mode is off, a time change only marks the workspace as stale. Switching the
// mode on must bring it up to date.
TEST_F(CanvasTest, AMissedAnnouncementIsCaughtUpWhenInteractiveModeComesOn)
{
    Build({Add("MvCombinerNode", "a")});
    EXPECT_FALSE(canvas->GetFlags().interactiveMode);
    // Reported with the mode off; the value 0.5 is looked for again at the end.
    session->OnTimeChanged(nullptr, 0.5f, true);
    EXPECT_TRUE(canvas->IsWorkspaceStale());
    canvas->GetInteraction().OnCommand(kMvFgInteractiveMode);
    EXPECT_FALSE(canvas->IsWorkspaceStale());
    EXPECT_FLOAT_EQ(canvas->GetInternalWorkspace().GetCurrentTime(), 0.5f);
}

// Checks the sliders' places as fractions of the client area, for a node in view and for one far
// outside it.
TEST_F(CanvasTest, SlidersSitInTheFootersOfNodesOnScreen)
{
    Build({Add("MvCombinerNode", "shown", 100, 100), Add("MvCombinerNode", "away", 9000, 9000)});
    MvWorkspace& workspace = canvas->GetInternalWorkspace();
    ASSERT_EQ(workspace.GetNumSliders(), 2u);
    const MvRect client{0, 0, 800, 600};
    canvas->PlaceSliders(client);
    const MvFaceGraphNodeUserData& shown = *R("shown");
    const MvWorkspaceElementSlider& a = *workspace.GetSlider(0);
    // The slider is one pixel narrower than the node on each side, and its position is its centre:
    // 100 + 1 plus half of the width less 2, over 800.
    EXPECT_NEAR(a.GetPosition().x, (100 + 1 + (shown.width - 2) / 2) / 800.0f, 1e-6f);
    // The footer is the lowest 24 pixels of the node, so the centre lies 12 below the footer's
    // top.
    EXPECT_NEAR(a.GetPosition().y, (100 + shown.height - 24 + 12) / 600.0f, 1e-6f);
    EXPECT_NEAR(a.GetSize().x, (shown.width - 2) / 800.0f, 1e-6f);
    EXPECT_NEAR(a.GetSize().y, 24 / 600.0f, 1e-6f);
    const MvWorkspaceElementSlider& b = *workspace.GetSlider(1);
    // A node out of view keeps its slider in the workspace, but at -1 and without size, so the
    // slider count does not change.
    EXPECT_FLOAT_EQ(b.GetPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(b.GetSize().x, 0.0f);
    // Far out the footer is under 6 pixels: hidden too.
    canvas->GetView().SetZoom(5.0f);
    // At zoom 5 the footer of 24 units is 24 / 5 = 4.8 pixels high, which is below the limit of 6.
    canvas->PlaceSliders(client);
    EXPECT_FLOAT_EQ(workspace.GetSlider(0)->GetPosition().x, -1.0f);
    EXPECT_EQ(workspace.GetWorkspaceRect().width, 800);
}

// Saves the flags into a config held in memory, loads them back, then loads configs with partial
// or no entries.
TEST_F(CanvasTest, TheSixSettingsRoundTripAndDrawSlidersDecides)
{
    wxStringInputStream empty(wxEmptyString);
    wxFileConfig config(empty);
    // Values that alternate, so that flags swapped with a neighbour on saving or loading would
    // show up.
    canvas->GetFlags() = MvFaceGraphCanvasFlags{false, true, false, true, false};
    canvas->SerializeSettings(config, false);
    for (const char* key : {"/FaceGraphWidget/DrawNodeValues", "/FaceGraphWidget/DrawCurveLinks",
                            "/FaceGraphWidget/AnimateTransitions", "/FaceGraphWidget/DrawSliders",
                            "/FaceGraphWidget/DrawOnlySelectedLinks", "/FaceGraphWidget/AutoPanToSelectedNodes"})
        EXPECT_TRUE(config.HasEntry(key)) << key;
    // Back to the defaults before loading, so the values checked below can come only from the
    // config.
    canvas->GetFlags() = MvFaceGraphCanvasFlags{};
    canvas->SerializeSettings(config, true);
    const MvFaceGraphCanvasFlags& flags = canvas->GetFlags();
    EXPECT_FALSE(flags.bezierLinks);
    EXPECT_TRUE(flags.interactiveMode);
    EXPECT_FALSE(flags.animatedTransitions);
    EXPECT_TRUE(flags.drawOnlySelectedNodeLinks);
    EXPECT_FALSE(flags.autoFindSelectedNodes);

    // The two keys disagree on purpose: interactive mode must come out false, so DrawSliders is
    // the one that counts.
    wxStringInputStream split(wxString("[FaceGraphWidget]\nDrawNodeValues=1\nDrawSliders=0\n"));
    wxFileConfig stored(split);
    canvas->SerializeSettings(stored, true);
    EXPECT_FALSE(canvas->GetFlags().interactiveMode);
    wxStringInputStream none(wxEmptyString);
    wxFileConfig defaults(none);
    // Loaded straight after a config that had turned interactive mode off, so true here must come
    // from the default and is no leftover.
    canvas->SerializeSettings(defaults, true);
    EXPECT_TRUE(canvas->GetFlags().interactiveMode);  // DrawSliders defaults to true
    EXPECT_TRUE(canvas->GetFlags().bezierLinks);
}

}  // namespace
}  // namespace MvTesting
