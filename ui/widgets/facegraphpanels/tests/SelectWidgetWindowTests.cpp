// The node browser in a real window over a real studio: what it lists, the
// lines its gestures send, what the session answers, and how it looks.

#include <gtest/gtest.h>

#include "PanelsWindowTesting.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "runtime/actor/MvActor.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphSelectWidget.h"
#include "ui/widgets/facegraphpanels/MvNodeListControl.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;
using Lines = std::vector<std::string>;

// Puts the node browser in the fixture's frame over the same rig as the panel tests, with helpers
// that click rows and read back what the list shows.
class SelectWidgetWindow : public MvStudioViewFixture
{
protected:
    SelectWidgetWindow() : MvStudioViewFixture(wxSize(400, 560)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        widget = new MvFaceGraphSelectWidget(frame);
        widget->SetSize(wxRect(0, 0, 220, 500));
        RunAll(RigScript());
        // Clears the rig's lines from the record, so that a test compares just the lines its own
        // gestures send.
        TakeLines();
    }
    MvNodeListControl& List() { return *widget->GetList(); }
    // Rows are 18 pixels high and 9 reaches the middle of one: row 2 is clicked at y = 45. The
    // list must not be scrolled, since rows are counted from the top of the window.
    void Click(int row, bool ctrl = false, bool shift = false)
    {
        const int y = row * 18 + 9;
        wxMouseEvent down = MouseAt(wxEVT_LEFT_DOWN, 40, y, ctrl, shift);
        // The press and the release go straight to the list's handler, so the click does not
        // depend on the real pointer or on focus.
        List().HandleMouseEvent(down);
        wxMouseEvent up = MouseAt(wxEVT_LEFT_UP, 40, y, ctrl, shift);
        List().HandleMouseEvent(up);
    }
    // Names come in display order, so sorting and the chosen group both show in the result.
    Lines Listed()
    {
        Lines names;
        for (int i = 0; i < List().GetCount(); ++i)
            names.push_back(List().GetString(i).utf8_string());
        return names;
    }
    // Names come in row order, whatever the order in which they were selected.
    Lines Selected()
    {
        Lines names;
        for (int i = 0; i < List().GetCount(); ++i)
            if (List().IsSelected(i))
                names.push_back(List().GetString(i).utf8_string());
        return names;
    }

    MvPrivateTempDir folder;
    // Owned by the frame as its child window, so it is not deleted here.
    MvFaceGraphSelectWidget* widget = nullptr;
};

TEST_F(SelectWidgetWindow, ListsTheGraphAndFollowsTheSessionsSelection)
{
    ASSERT_EQ(List().GetCount(), 14);
    EXPECT_EQ(Listed().front(), "open");
    EXPECT_TRUE(List().IsEnabled());
    EXPECT_EQ(widget->GetChoice()->GetString(static_cast<unsigned>(widget->GetChoice()->GetSelection())).utf8_string(),
              "<All Nodes>");
    Click(0);
    // The shift click extends from row 0 to row 2, and the line it sends names all three nodes,
    // not just the two added.
    Click(2, false, true);
    EXPECT_EQ(TakeLines(), (Lines{"select -type \"node\" -names \"open\"",
                                  "select -type \"node\" -names \"open|smile|blink\""}));
    EXPECT_EQ(Selected(), (Lines{"open", "smile", "blink"}));
    // Below the rows: the selection is cleared.
    wxMouseEvent down = MouseAt(wxEVT_LEFT_DOWN, 40, 480);
    // The 14 rows end at 14 * 18 = 252, so y = 480 is under the last one but still inside the
    // widget's height of 500.
    List().HandleMouseEvent(down);
    wxMouseEvent up = MouseAt(wxEVT_LEFT_UP, 40, 480);
    List().HandleMouseEvent(up);
    EXPECT_EQ(TakeLines(), Lines{"select -type \"node\" -clear"});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectWidgetWindow, GroupsAndTheirActions)
{
    ASSERT_TRUE(Run("select -type \"nodegroup\" -names \"Mouth\""));
    EXPECT_EQ(Listed(), (Lines{"Jaw_Open", "Lip_Pucker", "Smile_L", "Smile_R", "Cheek_Fix"}));
    ASSERT_TRUE(Run("select -type \"node\" -names \"Smile_L|Smile_R\""));
    TakeLines();
    // With a group chosen, the nodes leave the group and stay in the graph, which the lookup of
    // Smile_L below confirms.
    widget->OnRemoveNodes();
    EXPECT_EQ(TakeLines(), Lines{"nodeGroup -group \"Mouth\" -edit -remove -nodes \"Smile_L|Smile_R\""});
    EXPECT_EQ(Listed(), (Lines{"Jaw_Open", "Lip_Pucker", "Cheek_Fix"}));
    EXPECT_NE(session->GetActor()->GetFaceGraph().FindNode(MvName("Smile_L")), nullptr);
    widget->OnRemoveGroup();
    EXPECT_EQ(TakeLines(), Lines{"nodeGroup -edit -remove -group \"Mouth\""});
    // Once its group is gone the browser goes back to listing the whole graph of 14 nodes.
    EXPECT_EQ(List().GetCount(), 14);
}

TEST_F(SelectWidgetWindow, AddToANewGroupCreatesItFirst)
{
    ASSERT_TRUE(Run("select -type \"node\" -names \"open|smile\""));
    TakeLines();
    // Stands in for the dialog that asks for a group. It is given the existing names, of which
    // Eyes is last because the rig creates it last.
    widget->SetGroupPrompt([](const std::vector<std::string>& groups) {
        EXPECT_EQ(groups.back(), "Eyes");
        return std::string("Drivers");
    });
    widget->OnAddToGroup();
    // The create line must come first, since the second line adds nodes to the group by name.
    EXPECT_EQ(TakeLines(), (Lines{"nodeGroup -create -group \"Drivers\"",
                                  "nodeGroup -group \"Drivers\" -edit -add -nodes \"open|smile\""}));
    // An empty answer means cancelled: neither a create nor an add line may be sent.
    widget->SetGroupPrompt([](const std::vector<std::string>&) { return std::string(); });
    widget->OnAddToGroup();
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(SelectWidgetWindow, RenamePromptAnswers)
{
    MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    ASSERT_TRUE(Run("select -type \"node\" -names \"blink\""));
    TakeLines();
    prompts.text = "";  // Cancel
    widget->OnRenameNode();
    EXPECT_TRUE(TakeLines().empty());
    // This name belongs to another node, so the rename is refused with a message box and nothing
    // is sent.
    prompts.text = "smile";
    widget->OnRenameNode();
    EXPECT_TRUE(TakeLines().empty());
    // Three calls: the cancelled prompt, the prompt answered with smile and the box that refused
    // it.
    ASSERT_EQ(prompts.calls.size(), 3u);
    EXPECT_EQ(prompts.calls[0], "text New node name");
    EXPECT_EQ(prompts.calls[2].rfind("box Duplicate Node|A node with that name already exists in the Face Graph|", 0), 0u);
    prompts.text = "eye_blink";
    widget->OnRenameNode();
    EXPECT_EQ(TakeLines(), Lines{"setName -facegraphnode -old \"blink\" -new \"eye_blink\""});
    // FindString gives -1 for a missing name, so this shows that the list has picked up the new
    // one.
    EXPECT_NE(List().FindString("eye_blink"), -1);
}

TEST_F(SelectWidgetWindow, HeaderClicksSort)
{
    widget->CycleSortMode();
    // Ascending order ignores case: compared by character code, the capital in Blink_L would put
    // it before blink.
    EXPECT_EQ(Listed().front(), "blink");
    EXPECT_EQ(Listed()[1], "Blink_L");
    widget->CycleSortMode();
    // Descending order ignores case too; otherwise smile_open_fix would come ahead of Smile_R.
    EXPECT_EQ(Listed().front(), "Smile_R");
    widget->CycleSortMode();
    // The third step returns to the unsorted order, in which open, the first node made, leads
    // again.
    EXPECT_EQ(Listed().front(), "open");
}

TEST_F(SelectWidgetWindow, Picture)
{
    ASSERT_TRUE(Run("select -type \"node\" -names \"smile|Smile_L|Smile_R\""));
    // Tongue_Up is not a node of the rig, yet the group accepts it, which prepares the second
    // picture.
    ASSERT_TRUE(Run("nodeGroup -group \"Mouth\" -edit -add -nodes \"Tongue_Up\""));
    widget->CycleSortMode();
    // The frame is shrunk around the widget, which ends at 224 by 414 inside 230 by 420.
    frame->SetClientSize(wxSize(230, 420));
    widget->SetSize(wxRect(4, 4, 220, 410));
    MvSettleEvents();
    const MvScreenshotResult all =
        MvCompareScreenshot(MvCaptureShownWindow(*widget), MV_REFERENCE_FOLDER, "face-graph-select", MV_FAILURE_FOLDER);
    EXPECT_TRUE(all.matches) << all.message;
    // A user group with a member the graph does not have.
    ASSERT_TRUE(Run("select -type \"nodegroup\" -names \"Mouth\""));
    // The list has new rows after the group is chosen, so it must repaint before the second
    // capture.
    MvSettleEvents();
    const MvScreenshotResult group =
        MvCompareScreenshot(MvCaptureShownWindow(*widget), MV_REFERENCE_FOLDER, "face-graph-select-group", MV_FAILURE_FOLDER);
    EXPECT_TRUE(group.matches) << group.message;
}

}  // namespace
}  // namespace MvTesting
