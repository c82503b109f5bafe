// The canvas and the link plot painted for real: a laid-out rig, a small
// actor in the colour map's colours with elbow and detour links, the
// interactive values, a zoomed-out view, the hover preview and the plot of
// the link dialog, compared with committed pictures.

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "FaceGraphTesting.h"
#include "runtime/actor/MvLinkFn.h"
#include "session/MvColourMap.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/facegraph/MvFaceGraphWidget.h"
#include "ui/widgets/facegraph/MvFunctionEditor.h"
#include "ui/widgets/facegraph/MvLinkFunctionBitmap.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxySliders.h"
#include "session/MvStudioSession.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

namespace MvTesting {
namespace {

// Every picture is rendered at this size, and the views set by hand below are chosen to fill it.
const wxSize kCanvas(900, 560);

// The command a window's accelerator table gives a key press, or -1.
int Command(wxWindow& window, int key, bool ctrl)
{
    // The event is filled in by hand and only looked up in the table; nothing is sent to the
    // window, so no command runs.
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.m_controlDown = ctrl;
    return window.GetAcceleratorTable()->GetCommand(event);
}

// Puts a real frame and widget over the base fixture's session. Pictures come from PaintTo on a
// device context of fixed size, while hover and focus depend on the live window and pointer.
class FaceGraphWindowTest : public FaceGraphFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it provides the session used below. A skip returns before
        // the frame exists, and TearDown still runs after it, which is why TearDown tests the
        // frame for null.
        FaceGraphFixture::SetUp();
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        session->SetForwarder(&mediator);
        frame = new wxFrame(nullptr, wxID_ANY, "Face Graph", wxPoint(0, 0), wxSize(940, 640));
        widget = new MvFaceGraphWidget(frame, &mediator, session);
        // The size is set here and again after Show: a wxFrame stretches its only child to fill
        // its client area when it is sized, which would undo the first call.
        widget->SetSize(kCanvas);
        frame->Show();
        MvSettleEvents();
        widget->SetClientSize(kCanvas);
        // The pointer off the canvas: a transition or fit re-hovers under it.
        PointerAt(kCanvas.GetWidth() + 20, kCanvas.GetHeight() + 40);
        // Called directly so that the canvas works with exactly 900 x 560, whatever size events
        // the window system has delivered by now.
        widget->GetCanvas().OnSize(kCanvas.GetWidth(), kCanvas.GetHeight());
        widget->GetCanvas().OnAppStartup(nullptr);
#ifdef MV_GRAPH_LAYOUT_PLUGIN
        // Needs the path from the build; the tests that run "graph -layout" use the library named
        // here.
        widget->GetCanvas().SetLayoutPluginPath(MV_GRAPH_LAYOUT_PLUGIN);
#endif
    }
    void TearDown() override
    {
        if (frame)
        {
            // Destroy on a top-level window only queues the deletion. Settling the events carries
            // it out, along with the child widget, while the mediator and session they use still
            // exist.
            frame->Destroy();
            MvSettleEvents();
        }
        // The mediator is a member of this fixture and goes away with it, so the session must let
        // go of it first.
        session->SetForwarder(nullptr);
        MvWorkspaceManager::Destroy();
        FaceGraphFixture::TearDown();
    }
    // Renders the widget afresh and compares it with the committed picture of that name. A
    // mismatch is an EXPECT failure, so a test with several pictures goes on to the next.
    void Check(const char* name)
    {
        const wxImage picture = MvRenderToImage(kCanvas.GetWidth(), kCanvas.GetHeight(),
                                                [&](wxDC& dc) { widget->PaintTo(dc, kCanvas); });
        const MvScreenshotResult result =
            MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER, {24, 0.01});
        EXPECT_TRUE(result.matches) << result.message;
    }

    // The layout's record of a node. The result is dereferenced unchecked, so the name must be one
    // the test has built.
    const MvFaceGraphNodeUserData& R(const char* name) { return *widget->GetCanvas().GetLayout().Record(Node(name)); }
    // Moves the real pointer, in the widget's coordinates, and lets the resulting events run so
    // the canvas has seen the move before the test goes on.
    void PointerAt(int x, int y)
    {
        widget->WarpPointer(x, y);
        MvSettleEvents();
    }
    // Steps an automatic transition on the real clock until it says it has
    // ended (the limit only stops a hang).
    void RunTransition()
    {
        // Ticks are made by hand after each millisecond's sleep, so the limit is at least 60
        // seconds. The assertion at the end leaves only this helper, not the test that called it.
        MvFaceGraphCanvas& canvas = widget->GetCanvas();
        for (int i = 0; i < 60000 && canvas.GetTransition().IsRunning(); ++i)
        {
            wxMilliSleep(1);
            canvas.OnTransitionTick();
        }
        ASSERT_FALSE(canvas.GetTransition().IsRunning());
    }
    // Pixels of the hover label's background in the band above and right of
    // a point, where the label sits.
    int LabelPixels(MvPoint at)
    {
        const wxImage picture = MvRenderToImage(kCanvas.GetWidth(), kCanvas.GetHeight(),
                                                [&](wxDC& dc) { widget->PaintTo(dc, kCanvas); });
        // Counts exact matches with the system's tooltip colour, so the label's letters and
        // blended edges do not count. The band is 200 by 40 pixels, clipped to the picture because
        // wxImage may not be read outside its bounds.
        const wxColour label = wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK);
        int count = 0;
        for (int y = std::max(0, at.y - 40); y < at.y; ++y)
            for (int x = at.x; x < std::min(kCanvas.GetWidth(), at.x + 200); ++x)
                count += picture.GetRed(x, y) == label.Red() && picture.GetGreen(x, y) == label.Green() &&
                         picture.GetBlue(x, y) == label.Blue();
        return count;
    }

    // The widget and the session both hold its address, so it must outlive the frame.
    MvWidgetMediator mediator;
    wxFrame* frame = nullptr;
    MvFaceGraphWidget* widget = nullptr;
};

TEST_F(FaceGraphWindowTest, ALaidOutRigWithASelectedNodeAndLink)
{
    Build(RigLines());
    ASSERT_EQ(Run("graph -layout"), MvCommandResult::Success);
    // Without -nozoom a selection starts the animated pan, and the picture would depend on how far
    // it had got.
    ASSERT_EQ(Run("select -type \"node\" -names \"smile\" -nozoom"), MvCommandResult::Success);
    ASSERT_EQ(Run("select -type \"link\" -node1 \"open\" -node2 \"Jaw_Open\" -nozoom"), MvCommandResult::Success);
    // The destination comes first here, the reverse of the command above, where node1 is the
    // source.
    EXPECT_TRUE(widget->GetCanvas().GetLayout().IsLinkSelected(MvName("Jaw_Open"), MvName("open")));
    Check("facegraph_rig");
}

TEST_F(FaceGraphWindowTest, AThreeNodeActorInTheColourMapsColours)
{
    // Positions choose the link forms. Both links from Smile at x 60 run to the right and become
    // elbows; Smile_L at 420 to Cheek_Up at 240 runs backwards and becomes the detour.
    Build({Add("MvCombinerNode", "Smile", 60, 120), Add("MvMorphTargetNode", "Smile_L", 420, 40),
           Add("MvMorphTargetNode", "Cheek_Up", 240, 330), Link("Smile", "Smile_L"),
           Link("Smile", "Cheek_Up", "corrective"), Link("Smile_L", "Cheek_Up", "negate")});
    MvColourMap::SetColour(MvName("linear"), MvRgbaColour(90, 200, 120));
    MvColourMap::SetColour(MvName("negate"), MvRgbaColour(230, 150, 40));
    MvFaceGraphCanvas& canvas = widget->GetCanvas();
    // 0 to 899 by 0 to 559 at zoom 1 is exactly the canvas, so graph positions are pixel positions
    // in the picture.
    canvas.GetView().SetStored(0, 0, 899, 559, 1.0f);
    canvas.GetFlags().bezierLinks = false;  // the elbow and the detour
    Check("facegraph_three_nodes");
    // The second picture keeps the view and changes three things: curves, a selected node and the
    // keyboard focus.
    canvas.GetFlags().bezierLinks = true;
    ASSERT_EQ(Run("select -type \"node\" -names \"Smile_L\" -nozoom"), MvCommandResult::Success);
    canvas.SetHasFocus(true);
    Check("facegraph_three_nodes_bezier");
}

TEST_F(FaceGraphWindowTest, InteractiveValuesAndTheHoverLabelWhenZoomedOut)
{
    Build(RigLines());
    ASSERT_EQ(Run("graph -layout"), MvCommandResult::Success);
    MvFaceGraphCanvas& canvas = widget->GetCanvas();
    canvas.GetInteraction().OnCommand(kMvFgInteractiveMode);
    Check("facegraph_interactive");
    // The command is a toggle, so sending it again leaves the mode before the hover part.
    canvas.GetInteraction().OnCommand(kMvFgInteractiveMode);
    // Past zoom 1 the hovered node's name shows beside the mouse.
    const MvFaceGraphNodeUserData& node = *canvas.GetLayout().Record(Node("smile_open_fix"));
    // Brings the node's middle to the canvas's middle, where the mouse is put next; at 1.5 the
    // view is past the zoom of 1 from which names are shown.
    canvas.GetView().CentreOn(node.x + node.width / 2, node.y + node.height / 2, 1.5f,
                              MvRect{0, 0, kCanvas.GetWidth(), kCanvas.GetHeight()});
    MvFaceGraphMouse mouse;
    mouse.x = kCanvas.GetWidth() / 2;
    mouse.y = kCanvas.GetHeight() / 2;
    canvas.GetInteraction().OnMotion(mouse);
    // Checked before the picture, so a missed node is reported as such and not as a difference in
    // pixels.
    ASSERT_EQ(canvas.GetInteraction().GetHoverNode(), Node("smile_open_fix"));
    Check("facegraph_hover_label");
}

// The view moving by itself under the real pointer: the label goes with the
// node that was under it, and the hover is what the pointer rests on after.
TEST_F(FaceGraphWindowTest, TheHoverLabelDoesNotOutliveAnAutomaticTransition)
{
    Build({Add("MvCombinerNode", "a", 0, 0), Add("MvCombinerNode", "far", 5000, 3000)});
    MvFaceGraphCanvas& canvas = widget->GetCanvas();
    MvFaceGraphInteraction& interaction = canvas.GetInteraction();
    const MvPoint centre{kCanvas.GetWidth() / 2, kCanvas.GetHeight() / 2};
    canvas.GetView().CentreOn(R("a").x + R("a").width / 2, R("a").y + R("a").height / 2, 1.5f,
                              MvRect{0, 0, kCanvas.GetWidth(), kCanvas.GetHeight()});
    // The real pointer has to be there as well as the hand-made mouse event: when a transition
    // ends, the hover is taken again from where the pointer rests.
    PointerAt(centre.x, centre.y);
    MvFaceGraphMouse mouse;
    mouse.x = centre.x;
    mouse.y = centre.y;
    interaction.OnMotion(mouse);
    ASSERT_EQ(interaction.GetHoverNode(), Node("a"));
    // Shows that the count does find a drawn label; without it the zero expected later would prove
    // nothing.
    ASSERT_GT(LabelPixels(centre), 50);

    // Both nodes: zoomed out, so a kept hover would still draw its label
    // over the empty middle the pointer now rests on.
    ASSERT_EQ(Run("select -type \"node\" -names \"a|far\""), MvCommandResult::Success);
    RunTransition();
    // The nodes lie 5000 units apart and the canvas is 900 pixels wide, so showing both needs a
    // zoom above 5.
    EXPECT_GT(canvas.GetView().GetZoom(), 1.0f);
    EXPECT_EQ(interaction.GetHoverNode(), nullptr);
    EXPECT_EQ(LabelPixels(centre), 0);

    ASSERT_EQ(Run("select -type \"node\" -names \"far\""), MvCommandResult::Success);
    RunTransition();
    // A single selected node is brought to the middle of the canvas, right under the resting
    // pointer, so it becomes hovered with no mouse event sent by the test.
    EXPECT_EQ(interaction.GetHoverNode(), Node("far"));

    // Off the canvas nothing stays hovered.
    PointerAt(kCanvas.GetWidth() + 20, kCanvas.GetHeight() + 40);
    // Node a is centred just as far was, but the pointer is now outside the canvas, so the same
    // re-hover must find nothing.
    ASSERT_EQ(Run("select -type \"node\" -names \"a\""), MvCommandResult::Success);
    RunTransition();
    EXPECT_EQ(interaction.GetHoverNode(), nullptr);
}

TEST_F(FaceGraphWindowTest, HoveringALinkShowsItsCurveInTheNode)
{
    Build({Add("MvCombinerNode", "Jaw_Driver", 40, 80), Add("MvMorphTargetNode", "Jaw_Open", 290, 60),
           Link("Jaw_Driver", "Jaw_Open", "quadratic")});
    MvFaceGraphCanvas& canvas = widget->GetCanvas();
    // 450 units at zoom 0.5 are 900 pixels and 280 units are 560, so the stored view fits the
    // canvas exactly.
    canvas.GetView().SetStored(0, 0, 449, 279, 0.5f);
    canvas.OnSize(kCanvas.GetWidth(), kCanvas.GetHeight());
    // Over Jaw_Open's linked input connector.
    const MvFaceGraphNodeUserData& target = *canvas.GetLayout().Record(Node("Jaw_Open"));
    // A point inside the connector's box, taken from the layout and converted through the view, so
    // the mouse lands on it whatever the zoom and origin are.
    const MvPoint at = canvas.GetView().GraphToScreen({target.inputs[0]->rect.x + 7, target.inputs[0]->rect.y + 9});
    MvFaceGraphMouse mouse;
    mouse.x = at.x;
    mouse.y = at.y;
    canvas.GetInteraction().OnMotion(mouse);
    // Guards the picture: without a preview the comparison would fail without saying why.
    ASSERT_TRUE(canvas.GetInteraction().IsPreviewShown());
    Check("facegraph_link_preview");
}

TEST_F(FaceGraphWindowTest, TheLinkPlotGreyWithoutAFunctionAndDrawnWithOne)
{
    MvFunctionEditor* plot = new MvFunctionEditor(frame, wxID_ANY, wxPoint(0, 0), wxSize(360, 240));
    MvSettleEvents();
    // The client size, not the 360 x 240 asked for, since a border would take some of that away.
    const wxSize size = plot->GetClientSize();
    const wxImage grey = MvRenderToImage(size.GetWidth(), size.GetHeight(), [&](wxDC& dc) { plot->PaintPlot(dc); });
    const wxColour middle(grey.GetRed(size.GetWidth() / 2, size.GetHeight() / 2),
                          grey.GetGreen(size.GetWidth() / 2, size.GetHeight() / 2),
                          grey.GetBlue(size.GetWidth() / 2, size.GetHeight() / 2));
    EXPECT_EQ(middle, wxColour(192, 192, 192));
    // -1 stands for no function; the linear one set below reports 1.
    EXPECT_EQ(plot->GetFunctionType(), -1);

    // Parameters are passed by position, in the order the function expects them.
    MvArray<float> params;
    params.PushBack(2.0f);
    params.PushBack(0.0f);
    plot->SetLinkFunction(MvLinkFn::FindLinkFn(MvName("linear")), params);
    EXPECT_EQ(plot->GetFunctionType(), 1);
    plot->SetRanges(-1.0f, 1.0f, -2.0f, 2.0f);
    plot->SetAxisNames(MvName("Jaw_Open"), MvName("open"));
    // Rendered only after function, ranges and names are all set, as the picture shows their
    // combined result.
    const wxImage drawn = MvRenderToImage(size.GetWidth(), size.GetHeight(), [&](wxDC& dc) { plot->PaintPlot(dc); });
    const MvScreenshotResult result =
        MvCompareScreenshot(drawn, MV_REFERENCE_FOLDER, "link_plot_linear", MV_FAILURE_FOLDER, {24, 0.01});
    EXPECT_TRUE(result.matches) << result.message;
}

// A function of a name nobody registered.
class UnregisteredFn : public MvLinkFn
{
public:
    UnregisteredFn() : MvLinkFn("wobble", "not registered") {}
    // The same type the registered linear function reports in the test above. The editor still
    // answers -1, so it goes by the registration and not by what the function says of itself.
    int32_t GetType() const override { return 1; }
};

TEST_F(FaceGraphWindowTest, AnUnregisteredFunctionIsDrawnWithTypeMinusOneAndCtrlRAndCtrlASendTheirIds)
{
    MvFunctionEditor* plot = new MvFunctionEditor(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    UnregisteredFn function;
    plot->SetLinkFunction(&function, MvArray<float>());
    EXPECT_EQ(plot->GetFunctionType(), -1);
    EXPECT_EQ(Command(*plot, 'R', true), kMvFunctionEditorResetId);
    EXPECT_EQ(Command(*plot, 'A', true), kMvFunctionEditorAutoId);
    // The same key without Ctrl has no entry, so typing a plain letter sends nothing.
    EXPECT_EQ(Command(*plot, 'R', false), -1);
    // Their commands travel up to the dialog.
    int resets = 0;
    // Bound on the parent frame, not on the plot: command events climb from a window to its
    // parents until handled. Only the reset id is counted, so another menu event would not pass
    // for it.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { resets += event.GetId() == kMvFunctionEditorResetId; });
    wxCommandEvent reset(wxEVT_MENU, kMvFunctionEditorResetId);
    reset.SetEventObject(plot);
    plot->GetEventHandler()->ProcessEvent(reset);
    EXPECT_EQ(resets, 1);
}

TEST_F(FaceGraphWindowTest, TheCanvasAcceleratorsAreTheNineOfItsTable)
{
    struct Case
    {
        int key;
        bool ctrl;
        int id;
    };
    // Nine entries of the table, and Ctrl+X as a key that is not in it and must give -1. Delete
    // and space are the two that work without Ctrl.
    for (const Case& c : {Case{'R', true, kMvFgResetView}, Case{WXK_DELETE, false, kMvFgDeleteNode},
                          Case{'B', true, kMvFgBezierLinks}, Case{'D', true, kMvFgInteractiveMode},
                          Case{'G', true, kMvFgRelayout}, Case{'L', true, kMvFgOnlySelectedLinks},
                          Case{'P', true, kMvFgOptions}, Case{'E', true, kMvFgEditLinkProperties},
                          Case{' ', false, kMvFgPlayStop}, Case{'X', true, -1}})
        EXPECT_EQ(Command(*widget, c.key, c.ctrl), c.id) << c.key;
}

TEST_F(FaceGraphWindowTest, AFooterSliderFollowsARealDragInInteractiveMode)
{
    Build(RigLines());
    ASSERT_EQ(Run("graph -layout"), MvCommandResult::Success);
    MvFaceGraphCanvas& canvas = widget->GetCanvas();
    // The workspace manager is shared by the whole program, so the mode is put back to 0 at the
    // end.
    MvWorkspaceManager::Get().SetMode(1, false);
    canvas.GetInteraction().OnCommand(kMvFgInteractiveMode);
    // Painting places the sliders in the footers.
    Check("facegraph_interactive");
    MvWorkspace& workspace = canvas.GetInternalWorkspace();
    MvWorkspaceElementSlider* slider = nullptr;
    // Sliders are found by the node on their X axis, which avoids relying on their order in the
    // workspace.
    for (uint32_t i = 0; i < workspace.GetNumSliders(); ++i)
        if (workspace.GetSlider(i)->GetXNodeName() == MvString("open"))
            slider = workspace.GetSlider(i);
    ASSERT_NE(slider, nullptr);
    // The handle points are known only after painting, and are in the pixels the mouse uses.
    const MvPoint left = slider->GetHandlePoint(WH_Left);
    const MvPoint right = slider->GetHandlePoint(WH_Right);
    // A slider that was never placed would have both handles together, and the drag would test
    // nothing.
    ASSERT_GT(right.x - left.x, 10);

    MvFaceGraphMouse mouse;
    // One pixel in from the left handle, so the press starts on the slider at its low end.
    mouse.x = left.x + 1;
    mouse.y = left.y;
    mouse.leftIsDown = true;
    canvas.GetInteraction().OnLeftDown(mouse);
    mouse.x = right.x + 40;  // past the end: the slider stops at its maximum
    canvas.GetInteraction().OnMotion(mouse);
    mouse.leftIsDown = false;
    canvas.GetInteraction().OnLeftUp(mouse);
    // A value no slider here should give, so one that was left unwritten shows up.
    float value = -99.0f;
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeSliderValue("open", value));
    // The session's value and the slider's own position are checked apart: the drag must reach
    // both.
    EXPECT_FLOAT_EQ(value, Node("open")->GetMax());
    EXPECT_FLOAT_EQ(slider->GetXFraction(), 1.0f);
    // The canvas itself did not move or select anything.
    EXPECT_FALSE(canvas.GetLayout().IsNodeSelected(Node("open")));

    // A double click, as the window receives it, zeroes the slider.
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.m_x = (left.x + right.x) / 2;
    click.m_y = left.y;
    click.m_leftDown = true;
    click.SetEventObject(widget);
    widget->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeSliderValue("open", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    // 0 is also the left end of this slider, so the value and the fraction both read 0.
    EXPECT_FLOAT_EQ(slider->GetXFraction(), 0.0f);
    MvWorkspaceManager::Get().SetMode(0, false);
}

// Keeps the progress display's calls.
class ProgressHost : public MvSessionHost
{
public:
    void OpenProgress(const MvString& title) override { calls.push_back(std::string("open ") + title.GetData()); }
    // std::to_string writes a float with six decimals, hence "progress 1.000000" in the expected
    // list.
    void SetProgress(float fraction) override { calls.push_back("progress " + std::to_string(fraction)); }
    void CloseProgress() override { calls.push_back("close"); }
    // One list for all three calls, so their order is recorded as well as their number.
    std::vector<std::string> calls;
};

TEST_F(FaceGraphWindowTest, TheLayoutShowsTheStudiosProgressDisplay)
{
    Build(RigLines());
    // The program hands the studio's display to the session's host.
    ProgressHost host;
    // Declared after the host it points to, and therefore destroyed before it.
    MvStudioSession hosted(&host);
    MvSessionProxy::SetSession(&hosted);
    widget->GetCanvas().DoLayout();
    // Put back before hosted goes out of scope; otherwise the proxy would be left pointing at a
    // destroyed session, and TearDown would run with it.
    MvSessionProxy::SetSession(session);
    // The whole list is compared: one opening, a single step straight to 1 and one closing, with
    // nothing in between.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open Calculating Face Graph layout...", "progress 1.000000",
                                                    "close"}));
}

TEST_F(FaceGraphWindowTest, SmallDetailedRequestsFallBackToTheThumbnail)
{
    struct Case
    {
        wxSize size;
        bool detailed;
    };
    // Either side alone can rule the detailed form out: 240 is too narrow despite its height, 90
    // too low despite its width. 250 x 100 already qualifies.
    for (const Case& c : {Case{{240, 200}, false}, Case{{300, 90}, false}, Case{{250, 100}, true}})
    {
        wxRect plot;
        MvCreateLinkFunctionBitmap(1, nullptr, 0, c.size, 0, 1, *wxWHITE, 0, 1, true, *wxBLACK, *wxBLACK, *wxWHITE,
                                   "x", "y", &plot);
        // The plot rectangle tells the forms apart: the detailed one starts 12 pixels in, while
        // the thumbnail starts at 0.
        EXPECT_EQ(plot.x, c.detailed ? 12 : 0) << c.size.GetWidth() << "x" << c.size.GetHeight();
    }
    // Ranges of 1e10 and empty ranges still give a bitmap.
    EXPECT_TRUE(MvCreateLinkFunctionBitmap(1, nullptr, 0, wxSize(400, 200), -1e10f, 1e10f, *wxWHITE, -1e10f, 1e10f,
                                           true, *wxBLACK, *wxBLACK, *wxWHITE, "x", "y")
                    .IsOk());
    // Both ranges have equal ends, 1 to 1 and 2 to 2, so a scale of pixels per unit would divide
    // by zero.
    EXPECT_TRUE(MvCreateLinkFunctionBitmap(1, nullptr, 0, wxSize(400, 200), 1, 1, *wxWHITE, 2, 2, true, *wxBLACK,
                                           *wxBLACK, *wxWHITE, "x", "y")
                    .IsOk());
}

TEST_F(FaceGraphWindowTest, CtrlEHandsTheSelectedLinkToTheLinkEditor)
{
    Build(RigLines());
    std::vector<std::string> edited;
    // Takes the place of the link dialog, so the command records its two names instead of opening
    // a window.
    widget->SetLinkEditor([&edited](const std::string& destination, const std::string& source) {
        edited.push_back(destination + "<-" + source);
    });
    ASSERT_EQ(Run("select -type \"link\" -node1 \"open\" -node2 \"Jaw_Open\" -nozoom"), MvCommandResult::Success);
    // The id that Ctrl+E maps to in the accelerator table, sent directly to the interaction.
    widget->GetCanvas().GetInteraction().OnCommand(kMvFgEditLinkProperties);
    // Exactly one call, with the destination before the source, although the selection named the
    // source first.
    EXPECT_EQ(edited, (std::vector<std::string>{"Jaw_Open<-open"}));
}


}  // namespace
}  // namespace MvTesting
