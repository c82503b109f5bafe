// The Face Graph tab in a real window over a real studio: the canvas with
// the three sheets under it, what the sheets show for the selection, the
// lines their edits send, and how the tab looks.

#include <gtest/gtest.h>

#include "PanelsWindowTesting.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/facegraph/MvFaceGraphWidget.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphWidgetContainer.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphWidgetOptionsDlg.h"
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"
#include "ui/widgets/facegraphpanels/MvNodePropertiesWidget.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;
using Lines = std::vector<std::string>;

// Puts the panel in the fixture's frame and builds the rig through the session, so that a test
// starts with a filled graph and no recorded lines.
class PanelWindow : public MvStudioViewFixture
{
protected:
    PanelWindow() : MvStudioViewFixture(wxSize(920, 640)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        // The panel is created as a child of the frame, so without a frame nothing more is set up
        // and panel stays null.
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        panel = new MvFaceGraphWidgetContainer(frame, &mediator, session);
        // The size is the one the layout test uses, so both expect the same rectangles.
        panel->SetSize(wxRect(0, 0, 900, 600));
        // The panel already exists when the rig is built, so what it shows has to come from
        // following the session's changes.
        RunAll(RigScript());
        // Taking the lines also empties the record. Without this the first TakeLines of a test
        // would return the rig's lines too.
        TakeLines();
    }
    // Reads one column from top to bottom as UTF-8, so a test can compare rows and their order in
    // one step.
    static Lines Column(wxGrid& grid, int column)
    {
        Lines cells;
        for (int row = 0; row < grid.GetNumberRows(); ++row)
            cells.push_back(grid.GetCellValue(row, column).utf8_string());
        return cells;
    }
    // Looks the node up again on each call, so a check after an edit or an undo reads the graph as
    // it then is.
    MvFaceGraphNode* Node(const char* name) { return session->GetActor()->GetFaceGraph().FindNode(MvName(name)); }

    MvPrivateTempDir folder;
    // Not deleted here: wxWidgets destroys a child window together with its parent.
    MvFaceGraphWidgetContainer* panel = nullptr;
};

TEST_F(PanelWindow, TheStripsAndSheetsTakeTheirPlaces)
{
    // These are the rectangles MvFaceGraphPanelLayout computes for 900 by 600, here read back from
    // the real windows.
    EXPECT_EQ(panel->GetCanvas()->GetRect(), wxRect(0, 27, 900, 463));
    EXPECT_EQ(panel->GetInputSheet()->GetRect(), wxRect(3, 493, 296, 106));
    EXPECT_EQ(panel->GetNodeSheet()->GetRect(), wxRect(302, 493, 296, 106));
    EXPECT_EQ(panel->GetOutputSheet()->GetRect(), wxRect(601, 493, 296, 106));
}

TEST_F(PanelWindow, TheSheetsFollowTheSelection)
{
    ASSERT_TRUE(Run("select -type \"node\" -names \"smile_open_fix\""));
    // The rows stand in the order RigScript makes the links: smile is linked to this node before
    // open.
    EXPECT_EQ(Column(*panel->GetInputSheet(), 0), (Lines{"smile", "open"}));
    // The text in column 1 is the selected node's name, a question mark and the name of the node
    // at the other end.
    EXPECT_EQ(Column(*panel->GetInputSheet(), 1), (Lines{"smile_open_fix?smile", "smile_open_fix?open"}));
    EXPECT_EQ(Column(*panel->GetOutputSheet(), 0), Lines{"Cheek_Fix"});
    EXPECT_EQ(panel->GetNodeSheet()->GetCellValue(0, 1).utf8_string(), "smile_open_fix");
    ASSERT_TRUE(Run("select -type \"node\" -names \"open|smile\""));
    // Both nodes have links of their own, but with more than one node selected the input sheet
    // lists none and the name cell shows a fixed text.
    EXPECT_EQ(panel->GetInputSheet()->GetNumberRows(), 0);
    EXPECT_EQ(panel->GetNodeSheet()->GetCellValue(0, 1).utf8_string(), "Multiple Nodes");
    // Closing the actor empties the sheets before the graph goes.
    ASSERT_TRUE(Run("closeactor"));
    EXPECT_EQ(panel->GetOutputSheet()->GetNumberRows(), 0);
}

TEST_F(PanelWindow, NodeSheetEditsAreCheckedThenSent)
{
    // While scoped lives, prompts go to this toolkit, which records them in calls instead of
    // waiting for a user.
    MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    ASSERT_TRUE(Run("select -type \"node\" -names \"smile\""));
    // Drops the select line, so the checks below see just what the sheet sends.
    TakeLines();
    MvNodePropertiesWidget& sheet = *panel->GetNodeSheet();
    // Row 1 holds the minimum. A positive one is refused: CellChanging returns false, a message
    // box is recorded and no line is sent.
    EXPECT_FALSE(sheet.CellChanging(1, "0.25"));
    ASSERT_EQ(prompts.calls.size(), 1u);
    // Calling rfind with position 0 tests for a prefix, which leaves the end of the recorded call,
    // after the last bar, unchecked.
    EXPECT_EQ(prompts.calls[0].rfind("box Invalid Minimum|A node's minimum value must be less than or equal to zero.|", 0),
              0u);
    EXPECT_TRUE(TakeLines().empty());
    // NaN is refused before a line is built. It needs a check of its own because comparing NaN
    // with zero is false in either direction.
    EXPECT_FALSE(sheet.CellChanging(1, "nan"));
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_TRUE(sheet.CellChanging(1, "-0.25"));
    // The value is written with six decimals, as MvFormatPanelNumber does.
    EXPECT_EQ(TakeLines(), Lines{"graph -editnode -name \"smile\" -min -0.250000"});
    EXPECT_FLOAT_EQ(Node("smile")->GetMin(), -0.25f);
    // Paste writes through the same line: undo takes it back.
    sheet.GetModel().GetClipboard() = MvNodeSheetClipboard();
    // A default clipboard carries a minimum of 0, so pasting it replaces the -0.25 set above and
    // gives the undo something to bring back.
    sheet.OnPaste();
    EXPECT_FLOAT_EQ(Node("smile")->GetMin(), 0.0f);
    ASSERT_TRUE(Run("undo"));
    EXPECT_FLOAT_EQ(Node("smile")->GetMin(), -0.25f);
}

// In a small window the node sheet is narrower than its two columns: a
// value cell gone to (as a click goes) is scrolled whole into view, and the
// sheet is back at its left edge, where the row names read whole, as soon
// as no editor is open: at once for a cell only made current, after the
// editor closed for one being edited.
TEST_F(PanelWindow, TheNodeSheetComesBackToItsNamesWhenNoEditorIsOpen)
{
    // At 866 a sheet gets (866 - 12) / 3, about 284 pixels, instead of 296.
    panel->SetSize(wxRect(0, 0, 866, 600));
    ASSERT_TRUE(Run("select -type \"node\" -names \"smile\""));
    MvNodePropertiesWidget& sheet = *panel->GetNodeSheet();
    // The test means something just when the columns overflow the view, so this is asserted before
    // any scrolling is checked.
    ASSERT_GT(sheet.GetColSize(0) + sheet.GetColSize(1), sheet.GetGridWindow()->GetClientSize().x);
    // Pending events run first, so the position read includes scrolling that was queued and not
    // done at once.
    const auto viewX = [&] {
        wxTheApp->ProcessPendingEvents();
        return sheet.GetViewStart().x;
    };
    sheet.GoToCell(2, 1);
    EXPECT_EQ(viewX(), 0) << "a value cell made current";
    sheet.GoToCell(1, 1);
    sheet.EnableCellEditControl();
    ASSERT_TRUE(sheet.IsCellEditControlShown());
    EXPECT_GT(viewX(), 0) << "the open editor is shown whole";
    sheet.DisableCellEditControl();
    EXPECT_EQ(viewX(), 0) << "after the editor closed";
}

TEST_F(PanelWindow, LinkSheetDeleteUnlinks)
{
    ASSERT_TRUE(Run("select -type \"node\" -names \"blink\""));
    TakeLines();
    MvNodeLinkPropertiesWidget& outputs = *panel->GetOutputSheet();
    ASSERT_EQ(outputs.GetNumberRows(), 2);
    outputs.SelectRow(0);
    // The second argument adds the row to the selection; without it row 1 would replace row 0.
    outputs.SelectRow(1, true);
    outputs.OnRemoveLink();
    // The two unlinks travel between batch and execBatch, in row order, and the sheet is empty
    // afterwards because blink had just these two outputs.
    EXPECT_EQ(TakeLines(), (Lines{"batch", "graph -unlink -from \"blink\" -to \"Blink_L\"",
                                  "graph -unlink -from \"blink\" -to \"Blink_R\"", "execBatch -editednodes"}));
    EXPECT_EQ(outputs.GetNumberRows(), 0);
}

TEST_F(PanelWindow, TheOptionsDialogAppliesToTheCanvas)
{
    MvFaceGraphCanvasFlags& flags = panel->GetCanvas()->GetCanvas().GetFlags();
    const bool bezier = flags.bezierLinks;
    auto* dialog = new MvFaceGraphWidgetOptionsDlg(panel->GetCanvas(), flags);
    EXPECT_EQ(dialog->GetId(), 10006);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "Face Graph Options");
    wxWindow* apply = dialog->FindWindow(wxID_APPLY);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsEnabled());
    auto* check = dynamic_cast<wxCheckBox*>(dialog->FindWindow(6180));
    ASSERT_NE(check, nullptr);
    check->SetValue(!bezier);
    // SetValue does not send a checkbox event in wxWidgets, so the click is made by hand; the
    // dialog enables Apply in response to it.
    wxCommandEvent clicked(wxEVT_CHECKBOX, 6180);
    clicked.SetEventObject(check);
    dialog->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_TRUE(apply->IsEnabled());
    // The dialog keeps the change to itself until Apply: the canvas flag still has its old value
    // here.
    EXPECT_EQ(flags.bezierLinks, bezier);
    dialog->Show();
    // Lets the dialog be laid out and painted before it is captured. The picture therefore shows
    // the changed box and an enabled Apply button.
    MvSettleEvents();
    const MvScreenshotResult shot =
        MvCompareScreenshot(MvCaptureShownWindow(*dialog), MV_REFERENCE_FOLDER, "face-graph-options", MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;
    wxCommandEvent pressed(wxEVT_BUTTON, wxID_APPLY);
    dialog->GetEventHandler()->ProcessEvent(pressed);
    EXPECT_EQ(flags.bezierLinks, !bezier);
    // With the change applied there is nothing left to apply, so the button is disabled again.
    EXPECT_FALSE(apply->IsEnabled());
    // Destroy is how wxWidgets has top-level windows removed, as events for them may still be
    // waiting.
    dialog->Destroy();
}

TEST_F(PanelWindow, ChoosingANodeTypeAddsNothingUntilThePress)
{
    const uint32_t before = session->GetActor()->GetFaceGraph().GetNumNodes();
    // The second entry of the node type menu, whose ids count up from kFirstNodeTypeId.
    wxCommandEvent chosen(wxEVT_MENU, MvFaceGraphWidgetContainer::kFirstNodeTypeId + 1);
    panel->GetEventHandler()->ProcessEvent(chosen);
    // The choice is just remembered by its id; the node count and the empty record show that the
    // graph was not touched.
    EXPECT_EQ(panel->GetRememberedNodeType(), MvFaceGraphWidgetContainer::kFirstNodeTypeId + 1);
    EXPECT_EQ(session->GetActor()->GetFaceGraph().GetNumNodes(), before);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(PanelWindow, Picture)
{
    // The whole rig in view, without the animated pan to the selection.
    panel->GetCanvas()->GetCanvas().GetFlags().animatedTransitions = false;
    panel->GetCanvas()->GetCanvas().GetFlags().autoFindSelectedNodes = false;
    // The flags above must be set before this line, because the selection is what would start the
    // pan.
    ASSERT_TRUE(Run("select -type \"node\" -names \"smile_open_fix\""));
    MvSettleEvents();
    wxCommandEvent reset(wxEVT_MENU, 6159);
    // Sent after the selection has settled, so that the view it leaves is the one captured. The
    // second settling lets the canvas repaint first.
    panel->GetCanvas()->GetEventHandler()->ProcessEvent(reset);
    MvSettleEvents();
    const MvScreenshotResult shot =
        MvCompareScreenshot(MvCaptureShownWindow(*panel), MV_REFERENCE_FOLDER, "face-graph-panel", MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;
}

}  // namespace
}  // namespace MvTesting
