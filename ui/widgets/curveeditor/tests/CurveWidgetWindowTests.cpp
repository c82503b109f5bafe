// The curve editor as a window over a real session: its pictures (curves,
// keys, tangent handles, an out-of-range stretch, an overlay, a band and
// the smoothing panel with its preview), the toolbar, the time line's
// column moves, the cached clipboard answer and one real drag through the
// toolkit's input simulator.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstring>

#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"
#include "session/MvAnimController.h"
#include "session/MvColourMap.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "CurveEditorTesting.h"
#include "ui/widgets/curveeditor/MvCurveWidget.h"
#include "ui/widgets/curveeditor/MvSmoothingPanelPainter.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

namespace MvTesting {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 420;

class CurveWidgetWindowTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MvTimeManager::Startup();
        session->SetForwarder(&mediator);
        MakeFace();
        frame = new wxFrame(nullptr, wxID_ANY, "Curves", wxPoint(20, 20), wxSize(kWidth, kHeight));
        widget = new MvCurveWidget(frame, &mediator);
        widget->SetAnimController(&session->GetAnimController());
        widget->SetConfirm([](const std::string&, const std::string&) { return true; });
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(widget, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->SetClientSize(kWidth, kHeight);
        MvSettleEvents(20);
        ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"hello\""), MvCommandResult::Success);
        ASSERT_EQ(Run("select -type \"curve\" -names \"jaw_open|lip_pucker|brow_raise|blink\""),
                  MvCommandResult::Success);
        MvTimeManager::SetTimeRange(-0.1f, 2.6f, 0);
        widget->GetAxes().SetValueRange(-0.15f, 1.45f);
        widget->OnRecalculateGrid(nullptr);
        MvSettleEvents(10);
    }
    void TearDown() override
    {
        if (frame)
        {
            frame->Destroy();
            wxTheApp->ProcessPendingEvents();
            MvSettleEvents(5);
        }
        session->SetForwarder(nullptr);
        MvTimeManager::Shutdown();
        CommandsFixture::TearDown();
    }

    // A speaking face: the jaw rises past its node's maximum, the pucker
    // is driven by the brow as well (an overlay), the brow is smooth with
    // tangents, the blink belongs to the analysis.
    void MakeFace()
    {
        MakeActor();
        MvActor& actor = *session->GetActor();
        MvFaceGraph& graph = actor.GetFaceGraph();
        for (const char* name : {"jaw_open", "lip_pucker", "brow_raise", "blink"})
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(name);
            node->SetMin(0.0f);
            node->SetMax(1.0f);
            graph.AddNode(node);
        }
        graph.Link("lip_pucker", "brow_raise", "linear", MvArray<float>());
        MvSessionProxy::CompileFaceGraph();
        MvAnim anim;
        anim.SetName("hello");
        const auto curve = [&](const char* name, std::initializer_list<MvAnimKey> keys) {
            MvAnimCurve c;
            c.SetName(name);
            for (const MvAnimKey& key : keys)
                c.InsertKey(key);
            anim.AddAnimCurve(c);
        };
        curve("jaw_open", {MvAnimKey(0.1f, 0.0f, 0.0f, 0.0f), MvAnimKey(0.45f, 0.7f, 1.5f, 1.5f),
                           MvAnimKey(0.8f, 1.25f, 0.0f, 0.0f), MvAnimKey(1.15f, 0.35f, -1.0f, -1.0f),
                           MvAnimKey(1.6f, 0.6f, 0.0f, 0.0f), MvAnimKey(2.2f, 0.0f, 0.0f, 0.0f)});
        curve("lip_pucker", {MvAnimKey(0.0f, 0.1f, 0.0f, 0.0f), MvAnimKey(0.9f, 0.3f, 0.3f, 0.3f),
                             MvAnimKey(1.9f, 0.1f, 0.0f, 0.0f)});
        curve("brow_raise", {MvAnimKey(0.2f, 0.1f, 0.0f, 0.0f), MvAnimKey(0.7f, 0.45f, 0.8f, 0.8f),
                             MvAnimKey(1.3f, 0.3f, -0.6f, -0.6f), MvAnimKey(2.0f, 0.05f, 0.0f, 0.0f)});
        curve("blink", {MvAnimKey(0.5f, 0.0f, 0.0f, 0.0f), MvAnimKey(0.6f, 1.0f, 0.0f, 0.0f),
                        MvAnimKey(0.7f, 0.0f, 0.0f, 0.0f)});
        anim.CreateEditorOnlyData();
        anim.GetEditorOnlyData()->SetCurveOwnedByAnalysis(MvName("blink"), true);
        anim.GetPhonWordList().AppendPhoneme(PHONEME_P, 1.06f, 1.14f);
        anim.GetPhonWordList().AppendPhoneme(PHONEME_AA, 1.14f, 1.4f);
        anim.FindBounds();
        actor.AddAnim("Default", anim);
        MvColourMap::SetColour(MvName("jaw_open"), MvRgbaColour(240, 120, 60));
        MvColourMap::SetColour(MvName("lip_pucker"), MvRgbaColour(90, 200, 120));
        MvColourMap::SetColour(MvName("brow_raise"), MvRgbaColour(90, 160, 250));
        MvColourMap::SetColour(MvName("blink"), MvRgbaColour(200, 200, 90));
    }

    MvAnimController& Controller() { return session->GetAnimController(); }
    const MvAnimKey& Key(const char* curve, uint32_t k)
    {
        MvAnim* anim = session->GetSelectedAnim();
        return anim->GetAnimCurve(static_cast<uint32_t>(anim->FindAnimCurve(MvName(curve)))).GetKey(k);
    }
    int32_t CurveIndex(const char* curve) { return Controller().FindCurve(MvName(curve)); }
    wxPoint KeyPoint(const char* curve, uint32_t k)
    {
        return wxPoint(widget->GetAxes().TimeToX(Key(curve, k).GetTime()),
                       widget->GetAxes().ValueToY(Key(curve, k).GetValue()));
    }
    void Select(const std::string& line) { ASSERT_EQ(Run(line), MvCommandResult::Success); }

    void ExpectPicture(const std::string& name, int height = kHeight)
    {
        frame->SetClientSize(kWidth, height);
        MvSettleEvents(10);
        const wxImage picture = MvRenderToImage(kWidth, height, [&](wxDC& dc) { widget->Render(dc); });
        const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER);
        EXPECT_TRUE(result.matches) << result.message;
    }

    MvWidgetMediator mediator;
    wxFrame* frame = nullptr;
    MvCurveWidget* widget = nullptr;
};

TEST_F(CurveWidgetWindowTest, ToolbarButtonsAndKeyFields)
{
    struct Case
    {
        int id;
        const char* tooltip;
        int width;
    };
    const Case cases[] = {
        {6121, "Cut", 20}, {6122, "Copy", 20}, {6123, "Paste", 20}, {6124, "Lock Tangents", 20},
        {6125, "Unlock Tangents", 20}, {6126, "Snap red key movement to value grid lines", 20},
        {6127, "Snap red key movement to time grid lines", 20}, {6129, "Fit curves in value axis", 20},
        {6128, "Fit curves in time axis", 20}, {6130, "View all active curves", 20}, {6131, "Previous key", 20},
        {6132, "Next key", 20}, {6133, "Insert key at current time", 20}, {6134, "Smooth Curves...", 100},
    };
    int lastX = -1;
    for (const Case& c : cases)
    {
        MvButton* button = widget->GetButton(c.id);
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(button->GetToolTipText(), c.tooltip);
        // At least the toolbar's width, and wide enough for its label in this font.
        EXPECT_EQ(button->GetSize(), wxSize(std::max(c.width, button->LeastWidthForLabel()), 20)) << c.id;
        EXPECT_GT(button->GetPosition().x, lastX) << c.id;  // in toolbar order
        EXPECT_LT(button->GetRect().GetBottom(), 27) << c.id;
        lastX = button->GetPosition().x;
    }
    EXPECT_TRUE(widget->GetButton(6126)->GetToggleValue());
    EXPECT_TRUE(widget->GetButton(6127)->GetToggleValue());
    EXPECT_FALSE(widget->GetButton(6134)->GetToggleValue());
    const char* tips[] = {"Time", "Value", "Incoming Slope (degrees)", "Outgoing Slope (degrees)"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(widget->GetKeyField(i)->GetId(), 6144 + i);
        EXPECT_EQ(widget->GetKeyField(i)->GetToolTipText(), tips[i]);
        EXPECT_EQ(widget->GetKeyField(i)->GetSize(), wxSize(50, 16));
        EXPECT_GT(widget->GetKeyField(i)->GetPosition().x, lastX);
    }
    EXPECT_EQ(widget->GetLayout().curveArea.y, 27);
    widget->ShowSmoothingPanel(true);
    EXPECT_EQ(widget->GetLayout().curveArea.y, 142);
    EXPECT_TRUE(widget->GetButton(6134)->GetToggleValue());
    EXPECT_TRUE(widget->GetButton(6142)->IsShown());
}

TEST_F(CurveWidgetWindowTest, PictureOfSelectedKeysHandlesOverlayAndOutOfRangeStretch)
{
    Select("key -select -curveIndex " + std::to_string(CurveIndex("brow_raise")) + " -keyIndex 1");
    Select("key -select -toggle -minTime 1.2 -maxTime 1.4 -minValue 0.2 -maxValue 0.4");
    Select("key -select -toggle -minTime 0.4 -maxTime 0.5 -minValue 0.6 -maxValue 0.8");
    widget->OnTimeChanged(nullptr, 1.0f, true);
    widget->OnRefresh(nullptr);
    ExpectPicture("curve-editor-keys");
    // The handles were written back where they were drawn.
    MvPoint in, out;
    Controller().GetKeyHandles(CurveIndex("brow_raise"), 1, in, out);
    const wxPoint key = KeyPoint("brow_raise", 1);
    EXPECT_NEAR(std::hypot(out.x - key.x, out.y - key.y), 40.0, 1.5);
    EXPECT_LT(out.y, key.y);  // rising: slope 0.8
}

TEST_F(CurveWidgetWindowTest, PictureOfOneSelectedKeyWithItsCircle)
{
    Select("key -select -curveIndex " + std::to_string(CurveIndex("jaw_open")) + " -keyIndex 3");
    widget->OnRefresh(nullptr);
    ExpectPicture("curve-editor-one-key");
}

TEST_F(CurveWidgetWindowTest, PictureWithoutSelectedCurves)
{
    Select("select -type \"curve\" -names \"\"");
    EXPECT_FALSE(widget->IsActive());
    ExpectPicture("curve-editor-inactive", 200);
}

TEST_F(CurveWidgetWindowTest, PictureOfTheSmoothingPanelAndItsPreview)
{
    Select("key -select -curveIndex " + std::to_string(CurveIndex("jaw_open")) + " -keyIndex 2");
    widget->ShowSmoothingPanel(true);
    widget->RunCommand(6138);  // Open: the phoneme influence pulls the P's closure to 0
    widget->GetSmoothing().Parameter(SS_WindowLength).value = 0.4f;
    widget->GetSmoothing().UpdateWindowShape();
    widget->OnRefresh(nullptr);
    ExpectPicture("curve-editor-smoothing", 560);
}

TEST_F(CurveWidgetWindowTest, PictureOfTheShownWindowWithToolbarFieldsAndPanelButtons)
{
    wxUIActionSimulator().MouseMove(1590, 1190);  // no button under the pointer
    Select("key -select -curveIndex " + std::to_string(CurveIndex("brow_raise")) + " -keyIndex 1");
    widget->ShowSmoothingPanel(true);
    widget->RunCommand(6135);  // Hamming
    widget->OnTimeChanged(nullptr, 1.25f, true);
    widget->OnRefresh(nullptr);
    frame->SetClientSize(kWidth, 560);
    MvSettleEvents(30);
    const MvScreenshotResult result =
        MvCompareScreenshot(MvCaptureShownWindow(*widget), MV_REFERENCE_FOLDER, "curve-editor-window", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

TEST_F(CurveWidgetWindowTest, TheTimeLineMovesByItsTwoColumnsOnly)
{
    widget->OnTimeChanged(nullptr, 0.5f, true);
    widget->Refresh();
    MvSettleEvents(10);
    const int fullPaints = widget->GetFullPaintCount();
    const int oldX = widget->GetAxes().TimeToX(0.5f);
    widget->OnTimeChanged(nullptr, 1.5f, true);
    MvSettleEvents(10);
    EXPECT_EQ(widget->GetFullPaintCount(), fullPaints);
    const int newX = widget->GetAxes().TimeToX(1.5f);
    EXPECT_EQ(widget->GetTimeColumn().x, newX);
    // What the window shows equals a full paint at the new time.
    const wxImage shown = MvCaptureShownWindow(*widget);
    const wxImage full = MvRenderToImage(widget->GetClientSize().x, widget->GetClientSize().y,
                                         [&](wxDC& dc) { widget->Render(dc); });
    const int y = widget->GetLayout().curveArea.y + 100;
    for (int x : {oldX, newX})
        EXPECT_EQ(wxColour(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)),
                  wxColour(full.GetRed(x, y), full.GetGreen(x, y), full.GetBlue(x, y)))
            << x;
}

// A key edit ends in a refresh: the editor repaints at the toolkit's next
// paint, not at once (which painted every window of the frame waiting for
// it), and then shows the edit.
TEST_F(CurveWidgetWindowTest, ARefreshRepaintsAtTheNextPaintNotAtOnce)
{
    widget->Refresh();
    MvSettleEvents(10);
    const int paints = widget->GetFullPaintCount();
    widget->OnRefresh(nullptr);
    EXPECT_EQ(widget->GetFullPaintCount(), paints);
    MvSettleEvents(10);
    EXPECT_EQ(widget->GetFullPaintCount(), paints + 1);
}

TEST_F(CurveWidgetWindowTest, TheClipboardIsAskedOnFocusAndMenusNeverOnPaint)
{
    const int asked = widget->GetClipboardRefreshCount();
    widget->OnRefresh(nullptr);
    widget->OnAnimCurveSelChanged(nullptr, MvArray<MvName>());
    widget->Refresh();
    MvSettleEvents(10);
    EXPECT_EQ(widget->GetClipboardRefreshCount(), asked);
    widget->SetFocus();
    MvSettleEvents(10);
    EXPECT_GT(widget->GetClipboardRefreshCount(), asked);
}

TEST_F(CurveWidgetWindowTest, ARealDragMovesTheKeyAndUndoPutsItBack)
{
    Select("key -select -curveIndex " + std::to_string(CurveIndex("brow_raise")) + " -keyIndex 1");
    widget->OnRefresh(nullptr);
    MvSettleEvents(10);
    widget->RunCommand(MvCurveWidget::kSnapTimeId);  // no effect without the toggle
    widget->GetButton(MvCurveWidget::kSnapTimeId)->SetToggleValue(false);
    widget->GetButton(MvCurveWidget::kSnapValueId)->SetToggleValue(false);
    wxCommandEvent toggled(wxEVT_COMMAND_BUTTON_CLICKED, MvCurveWidget::kSnapTimeId);
    widget->GetEventHandler()->ProcessEvent(toggled);
    const float time = Key("brow_raise", 1).GetTime();
    const float value = Key("brow_raise", 1).GetValue();
    const wxPoint start = widget->ClientToScreen(KeyPoint("brow_raise", 1));
    wxUIActionSimulator simulator;
    simulator.MouseMove(start);
    MvSettleEvents(5);
    simulator.MouseDown();
    MvSettleEvents(5);
    for (int step = 1; step <= 4; ++step)
    {
        simulator.MouseMove(start + wxPoint(10 * step, -8 * step));
        MvSettleEvents(3);
    }
    simulator.MouseUp();
    MvSettleEvents(10);
    EXPECT_EQ(widget->GetGesture().GetMode(), MvCurveMouseMode::None);
    EXPECT_GT(Key("brow_raise", 1).GetTime(), time + 0.05f);
    EXPECT_GT(Key("brow_raise", 1).GetValue(), value + 0.1f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_NEAR(Key("brow_raise", 1).GetTime(), time, 1e-5f);
    EXPECT_NEAR(Key("brow_raise", 1).GetValue(), value, 1e-5f);
}

TEST_F(CurveWidgetWindowTest, ZeroSlopesChangesTheSelectedKeysDirectly)
{
    Select("key -select -curveIndex " + std::to_string(CurveIndex("brow_raise")) + " -keyIndex 1");
    widget->RunCommand(MvCurveWidget::kZeroSlopesId);
    EXPECT_FLOAT_EQ(Key("brow_raise", 1).GetSlopeIn(), 0.0f);
    EXPECT_FLOAT_EQ(Key("brow_raise", 1).GetSlopeOut(), 0.0f);
}

TEST_F(CurveWidgetWindowTest, OkIssuesTheSmoothCommandForTheSelectedCurvesAndCloses)
{
    MvRecordingCommandEngine commands;
    widget->SetCommandExecutor(&commands);
    widget->ShowSmoothingPanel(true);
    widget->RunCommand(6137);  // Triangular
    widget->RunCommand(MvSmoothingPanelModel::kOkId);
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_EQ(commands.lines[0],
              "smooth -animpath \"Default/hello\" -curves \"jaw_open|lip_pucker|brow_raise|blink\" -p0val 0.000000 "
              "-p0slope 1.000000 -p1val 1.000000 -p1slope -1.000000 -p2val 0.000000 -p2slope 1.000000 -length 0.250000");
    EXPECT_FALSE(widget->IsSmoothingPanelShown());
    EXPECT_FALSE(widget->GetButton(6142)->IsShown());
}

TEST_F(CurveWidgetWindowTest, AccelertorsReachTheirCommands)
{
    MvRecordingCommandEngine commands;
    widget->SetCommandExecutor(&commands);
    widget->SetFocus();
    MvSettleEvents(10);
    wxUIActionSimulator simulator;
    simulator.Char('a', wxMOD_CONTROL);
    MvSettleEvents(10);
    simulator.Char(WXK_INSERT, wxMOD_CONTROL);
    MvSettleEvents(10);
    EXPECT_EQ(commands.lines, (std::vector<std::string>{"key -select", "key -insert -cursor -time 0.000000"}));
}

TEST_F(CurveWidgetWindowTest, KeyFieldsShowThePivotAndEnterEditsIt)
{
    Select("key -select -curveIndex " + std::to_string(CurveIndex("brow_raise")) + " -keyIndex 1");
    widget->OnRefresh(nullptr);
    EXPECT_TRUE(widget->GetKeyField(0)->IsEnabled());
    EXPECT_FLOAT_EQ(widget->GetKeyField(0)->GetValue(), 0.7f);
    EXPECT_FLOAT_EQ(widget->GetKeyField(1)->GetValue(), 0.45f);
    EXPECT_NEAR(widget->GetKeyField(2)->GetValue(), 38.66f, 0.01f);  // slope 0.8 in degrees
    MvRecordingCommandEngine commands;
    widget->SetCommandExecutor(&commands);
    widget->GetKeyField(1)->SetValue(0.6f);
    widget->GetKeyField(3)->SetValue(45.0f);
    wxCommandEvent enter(wxEVT_COMMAND_TEXT_ENTER, MvCurveKeyFields::kValueId);
    widget->GetEventHandler()->ProcessEvent(enter);
    ASSERT_EQ(commands.lines.size(), 1u);
    // The key's tangents are locked (equal slopes): both take the incoming field.
    EXPECT_EQ(commands.lines[0], "key -edit -curveIndex " + std::to_string(CurveIndex("brow_raise")) +
                                     " -keyIndex 1 -time 0.700000 -value 0.600000 -slopeIn 0.800000 -slopeOut 0.800000");
    // Without a selection the fields are off and follow nothing typed.
    Select("key -select -clear");
    widget->OnRefresh(nullptr);
    EXPECT_FALSE(widget->GetKeyField(0)->IsEnabled());
}

TEST_F(CurveWidgetWindowTest, AnAreaWithoutHeightPaintsWithoutAGrid)
{
    frame->SetClientSize(kWidth, 20);
    MvSettleEvents(10);
    EXPECT_EQ(widget->GetLayout().curveArea.height, 20);
    frame->SetClientSize(kWidth, 100);
    widget->ShowSmoothingPanel(true);  // 100 - 27 - 115: no rows left
    MvSettleEvents(10);
    EXPECT_LE(widget->GetLayout().curveArea.height, 0);
    const wxImage picture = MvRenderToImage(kWidth, 100, [&](wxDC& dc) { widget->Render(dc); });
    EXPECT_TRUE(picture.IsOk());
}

// The painter's picture of the controller's curves in a 300 by 200 editor
// over the values 0 to 1.
wxImage PaintCurves(FakeController& controller, MvCurveAxes& axes, MvCurveGrid& grid)
{
    MvCurveLayout layout = MvCurveLayout::Compute(MvRect{0, 0, 300, 200}, false);
    axes.SetArea(layout.curveArea);
    axes.SetValueRange(0.0f, 1.0f);
    grid.Recalculate();
    MvDisplayedCurves displayed;
    displayed.Rebuild(&controller);
    displayed.ResizePointBuffers(layout.curveArea.width);
    MvCurvePaintScene scene;
    scene.client = MvRect{0, 0, 300, 200};
    scene.layout = &layout;
    scene.axes = &axes;
    scene.grid = &grid;
    scene.controller = &controller;
    scene.displayed = &displayed;
    scene.active = true;
    MvCurvePainter painter;
    return MvRenderToImage(300, 200, [&](wxDC& dc) { painter.Paint(dc, scene); });
}

// The painter's picture of one orange curve with the given keys.
wxImage PaintJaw(const std::vector<FakeKey>& keys, MvCurveAxes& axes, MvCurveGrid& grid)
{
    FakeController controller;
    controller.curves.push_back({"jaw", keys});
    controller.curves[0].colour = MvRgbaColour(240, 120, 60);
    return PaintCurves(controller, axes, grid);
}

// The painter alone over the fake controller: an overlay that lies on its
// curve is not drawn there.
TEST(CurvePainterOverlay, HiddenWhereItLiesOnItsCurve)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    PlainTimeAxis time;
    MvCurveAxes axes(time);
    MvCurveGrid grid(axes);
    FakeController controller;
    controller.curves.push_back({"jaw", {{0.0f, 0.2f}, {0.5f, 0.8f}, {1.0f, 0.3f}}});
    controller.curves[0].colour = MvRgbaColour(240, 120, 60);
    const auto paint = [&](bool driven, float offset) {
        controller.curves[0].driven = driven;
        controller.overlayOffset = offset;
        return PaintCurves(controller, axes, grid);
    };
    const wxImage alone = paint(false, 0.0f);
    const wxImage onTop = paint(true, 0.0f);
    const wxImage apart = paint(true, 0.2f);
    const auto differing = [](const wxImage& a, const wxImage& b) {
        int count = 0;
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x)
                count += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(differing(alone, onTop), 0);
    EXPECT_GT(differing(alone, apart), 30);
}

// Zoomed out, the plain keys sharing a column are drawn once per value
// extreme, and a selected key among them still shows its highlight.
TEST(CurvePainterKeys, ACrowdedColumnShowsItsExtremesAndItsSelectedKey)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    PlainTimeAxis time;
    MvCurveAxes axes(time);
    MvCurveGrid grid(axes);
    const auto paint = [&](const std::vector<FakeKey>& keys) { return PaintJaw(keys, axes, grid); };
    // Forty keys within a millisecond (one column), between 0.2 and 0.8.
    std::vector<FakeKey> crowded, extremes;
    for (int i = 0; i < 40; ++i)
        crowded.emplace_back(0.5f + 1e-5f * float(i), i % 2 ? 0.8f : 0.2f);
    crowded.emplace_back(0.5f + 1e-5f * 40.0f, 0.5f, 0.0f, 0.0f, true);
    extremes = {crowded[38], crowded[39], crowded[40]};
    const wxImage all = paint(crowded);
    const wxImage few = paint(extremes);
    ASSERT_EQ(all.GetSize(), few.GetSize());
    EXPECT_EQ(std::memcmp(all.GetData(), few.GetData(), size_t(all.GetWidth()) * all.GetHeight() * 3), 0);
    // The selected key's outline is drawn in its own grey.
    const int x = axes.TimeToX(crowded[40].time);
    const int y = axes.ValueToY(0.5f);
    EXPECT_EQ(all.GetRed(x - 4, y), 160);
    EXPECT_EQ(all.GetGreen(x - 4, y), 160);
}

// At a normal zoom, with a key every few columns (the squares of
// neighbours overlapping), the curves and keys keep their exact picture.
TEST(CurvePainterKeys, AKeyEveryFewColumnsKeepsItsPicture)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    PlainTimeAxis time;
    MvCurveAxes axes(time);
    MvCurveGrid grid(axes);
    FakeController controller;
    const struct
    {
        const char* name;
        int keys;
        MvRgbaColour colour;
    } curves[] = {{"jaw", 100, MvRgbaColour(240, 120, 60)}, {"brow", 41, MvRgbaColour(90, 160, 250)}};
    for (const auto& c : curves)
    {
        std::vector<FakeKey> keys;
        for (int k = 0; k < c.keys; ++k)
        {
            const float t = float(k) / float(c.keys - 1);
            keys.emplace_back(t, 0.5f + 0.4f * std::sin(17.0f * t * float(c.keys) / 100.0f), 0.0f, 0.0f, k == 20);
        }
        controller.curves.push_back({c.name, keys});
        controller.curves.back().colour = c.colour;
    }
    const wxImage picture = PaintCurves(controller, axes, grid);
    const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "curve-painter-key-every-few-columns",
                                                          MV_FAILURE_FOLDER, MvScreenshotTolerance{0, 0.0});
    EXPECT_TRUE(result.matches) << result.message;
}

// With more keys in view than columns, the plain keys are painted as a
// picture of their squares: each square shows as the squares drawn at a
// normal zoom do, in its outline and its inside (the corners, which the
// toolkit blends, are plain black).
TEST(CurvePainterKeys, ACrowdedCurvesKeySquaresLookAsAtANormalZoom)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    PlainTimeAxis time;
    MvCurveAxes axes(time);
    MvCurveGrid grid(axes);
    const auto paint = [&](const std::vector<FakeKey>& keys) { return PaintJaw(keys, axes, grid); };
    // A thousand keys, all but 20 far above the values in view.
    std::vector<FakeKey> crowded, shown;
    for (int k = 0; k < 1000; ++k)
    {
        const bool inView = k % 50 == 25;
        crowded.emplace_back(float(k) / 1000.0f, inView ? 0.2f + 0.03f * float(k / 50) : 3.0f);
        if (inView)
            shown.push_back(crowded.back());
    }
    const wxImage many = paint(crowded);
    const wxImage few = paint(shown);
    ASSERT_EQ(many.GetSize(), few.GetSize());
    for (const FakeKey& key : shown)
    {
        const int x = axes.TimeToX(key.time);
        const int y = axes.ValueToY(key.value);
        for (int py = y - 4; py <= y + 3; ++py)
            for (int px = x - 4; px <= x + 3; ++px)
            {
                SCOPED_TRACE(testing::Message() << "key at " << x << "," << y << ", pixel " << px << "," << py);
                const bool corner = (px == x - 4 || px == x + 3) && (py == y - 4 || py == y + 3);
                if (corner)
                {
                    EXPECT_EQ(many.GetRed(px, py) + many.GetGreen(px, py) + many.GetBlue(px, py), 0);
                    continue;
                }
                EXPECT_EQ(many.GetRed(px, py), few.GetRed(px, py));
                EXPECT_EQ(many.GetGreen(px, py), few.GetGreen(px, py));
                EXPECT_EQ(many.GetBlue(px, py), few.GetBlue(px, py));
            }
    }
}

// Selected keys with their handles: on a curve with more keys in view than
// columns they are painted into the curve's picture (each with both
// handles and its outline, over the keys before it), and far apart they
// keep their drawn lines and circles; either way every selected key in
// view stores its handle ends for the hit test.
TEST(CurvePainterKeys, SelectedKeysCrowdedAndFarApart)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    struct Case
    {
        const char* reference;
        int keys;
        int selectedEvery;
    };
    const Case cases[] = {
        {"curve-painter-selected-keys-crowded", 600, 1},
        {"curve-painter-selected-keys-far-apart", 6, 1},
        {"curve-painter-some-selected-keys-crowded", 600, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reference);
        PlainTimeAxis time;
        MvCurveAxes axes(time);
        MvCurveGrid grid(axes);
        FakeController controller;
        std::vector<FakeKey> keys;
        for (int k = 0; k < c.keys; ++k)
        {
            const float t = (float(k) + 0.5f) / float(c.keys);
            const float slope = 2.0f * std::cos(6.0f * t);
            keys.emplace_back(t, 0.5f + 0.3f * std::sin(6.0f * t), slope, slope, k % c.selectedEvery == 0,
                              k == c.keys / 2);
        }
        controller.curves.push_back({"jaw", keys});
        controller.curves[0].colour = MvRgbaColour(240, 120, 60);
        const wxImage picture = PaintCurves(controller, axes, grid);
        const MvScreenshotResult result =
            MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, c.reference, MV_FAILURE_FOLDER, MvScreenshotTolerance{0, 0.0});
        EXPECT_TRUE(result.matches) << result.message;
        const std::vector<FakeKey>& painted = controller.curves[0].keys;
        for (size_t k = 0; k < painted.size(); ++k)
        {
            SCOPED_TRACE(testing::Message() << "key " << k);
            const bool selected = painted[k].selected;
            EXPECT_EQ(painted[k].in.x != kMvNoHandle, selected && k > 0);
            EXPECT_EQ(painted[k].out.x != kMvNoHandle, selected && k + 1 < painted.size());
        }
    }
}

// The panel's sliders draw a label turned by 90 degrees on a vertical
// slider and level on a horizontal one (the panel's own shape sliders
// carry none).
TEST(SmoothingSliderPicture, LabelsTurnWithVerticalSliders)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    MvSmoothingParameter vertical(0.25f, -1.0f, 1.0f, true, "slope");
    vertical.rect = MvRect{10, 10, 21, 80};
    MvSmoothingParameter horizontal(1.5f, 0.5f, 2.0f, false, "curve scale");
    horizontal.rect = MvRect{50, 40, 80, 21};
    const wxImage picture = MvRenderToImage(140, 100, [&](wxDC& dc) {
        dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
        dc.Clear();
        MvSmoothingPanelPainter::DrawParameter(dc, vertical);
        MvSmoothingPanelPainter::DrawParameter(dc, horizontal);
    });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "smoothing-slider-labels", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
}  // namespace MvTesting
