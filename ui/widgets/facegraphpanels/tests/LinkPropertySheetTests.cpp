// The link sheets over a real rig laid out by the canvas's layout model,
// with the lines recorded; the paste line is run for real.

#include <gtest/gtest.h>

#include "PanelsTesting.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvLinkFn.h"
#include "session/MvVMCommandExecutor.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraphpanels/MvLinkPropertySheetModel.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

// Two sheets of one class, one per direction, look at the same graph and send to the same
// recorder. They find their rows through the layout of the canvas, so the layout has to be
// attached before a test selects a node.
class LinkSheetTest : public PanelsFixture
{
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        BuildRig();
        layout.SetFaceGraph(&Graph());
        // The clipboard is reached through a static call and outlives a test, so it is reset here;
        // otherwise a copy made by one test would let a later one paste.
        MvLinkPropertySheetModel::GetClipboard() = MvLinkSheetClipboard();
        for (MvLinkPropertySheetModel* sheet : {&inputs, &outputs})
        {
            sheet->SetFaceGraph(&Graph());
            sheet->SetCommands(&engine);
        }
    }
    void TearDown() override
    {
        // The layout lets go of the graph first, before the base fixture takes down what it set
        // up.
        layout.DetachFaceGraph();
        PanelsFixture::TearDown();
    }
    // The order matters: the selection decides the node, RebuildRows makes the rows for it, and
    // FillRows writes the link text into rows that already exist.
    void Select(const std::vector<const char*>& names)
    {
        for (MvLinkPropertySheetModel* sheet : {&inputs, &outputs})
        {
            sheet->SetSelection(Names(names));
            sheet->RebuildRows();
            sheet->FillRows();
        }
    }
    // Puts a row into one string: the other node, a space and the link text. The link reads
    // destination?source in both directions, so the input "open" of Jaw_Open gives "open
    // Jaw_Open?open".
    static Lines Cells(const MvLinkPropertySheetModel& sheet)
    {
        Lines cells;
        for (const MvLinkSheetRow& row : sheet.GetRows())
            cells.push_back(row.otherNode + " " + row.link);
        return cells;
    }

    MvFaceGraphLayoutModel layout;
    MvLinkPropertySheetModel inputs{MvLinkPropertySheetModel::Inputs};
    MvLinkPropertySheetModel outputs{MvLinkPropertySheetModel::Outputs};
};

// Checks both sheets for a node with inputs only, one with outputs only, and one whose single
// input leaves no empty row for a further link.
TEST_F(LinkSheetTest, RowsComeFromTheLayoutRecord)
{
    struct Case
    {
        const char* node;
        Lines inputs;
        Lines outputs;
    };
    const Case cases[] = {
        {"Jaw_Open", {"open Jaw_Open?open", "jaw_weight Jaw_Open?jaw_weight"}, {}},
        {"smile",
         {},
         {"Smile_L Smile_L?smile", "Smile_R Smile_R?smile", "smile_open_fix smile_open_fix?smile"}},
        // The delta node takes its one input and has no free connector.
        {"jaw_delta", {"open jaw_delta?open"}, {}},
    };
    for (const Case& c : cases)
    {
        Select({c.node});
        EXPECT_EQ(Cells(inputs), c.inputs) << c.node;
        EXPECT_EQ(Cells(outputs), c.outputs) << c.node;
    }
    EXPECT_STREQ(inputs.GetColumnLabel(), "Input From");
    EXPECT_STREQ(outputs.GetColumnLabel(), "Output To");
}

// Both ways to an empty sheet: more than one node selected, and a node the layout holds nothing
// about.
TEST_F(LinkSheetTest, SeveralNodesOrANodeWithoutARecordShowNoRows)
{
    Select({"open", "smile"});
    EXPECT_TRUE(inputs.GetRows().empty());
    EXPECT_TRUE(outputs.GetRows().empty());
    // "smile" has three outputs in the graph, so after the detach its empty sheet can only come
    // from the lost layout record.
    layout.DetachFaceGraph();
    Select({"smile"});
    EXPECT_TRUE(outputs.GetRows().empty());
}

TEST_F(LinkSheetTest, ClicksSelectLinksOnceAndNodes)
{
    Select({"Jaw_Open"});
    inputs.OnCellLeftClick(0);
    // Node1 is the node the sheet is shown for and node2 the one in the row. The outputs sheet
    // below does the same, so there node1 is the source of the link.
    EXPECT_EQ(engine.lines, Lines{"select -type \"link\" -node1 \"Jaw_Open\" -node2 \"open\" -nozoom"});
    // The link the session selected is marked and clicking it sends nothing.
    inputs.SetLinkSelection(MvName("Jaw_Open"), MvName("open"));
    EXPECT_EQ(inputs.GetSelectedRow(), 0);
    engine.lines.clear();
    inputs.OnCellLeftClick(0);
    EXPECT_TRUE(engine.lines.empty());
    // Only the destination-first order marks a row.
    inputs.SetLinkSelection(MvName("open"), MvName("Jaw_Open"));
    // The same two names the other way round would be a link from Jaw_Open to open, which is not
    // the one in the row.
    EXPECT_EQ(inputs.GetSelectedRow(), -1);

    Select({"smile"});
    std::string destination;
    std::string source;
    // Only a double-click in the link column returns true and fills in the two names; column 0
    // holds the other node. The two lines expected below are the sum of both double-clicks.
    EXPECT_FALSE(outputs.OnCellLeftDClick(1, 0, destination, source));
    EXPECT_TRUE(outputs.OnCellLeftDClick(1, 1, destination, source));
    EXPECT_EQ(destination, "Smile_R");
    EXPECT_EQ(source, "smile");
    EXPECT_EQ(engine.lines, (Lines{"select -type \"node\" -names \"Smile_R\"",
                                   "select -type \"link\" -node1 \"smile\" -node2 \"Smile_R\" -nozoom"}));
}

TEST_F(LinkSheetTest, DeleteUnlinksOneRowOrABatch)
{
    Select({"smile"});
    outputs.RemoveLinks({1});
    EXPECT_EQ(engine.lines, Lines{"graph -unlink -from \"smile\" -to \"Smile_R\""});
    engine.lines.clear();
    // Rows may come unsorted and repeated: 2, 0, 2 unlinks row 0 and then row 2, once each, so no
    // link is removed twice within the batch.
    outputs.RemoveLinks({2, 0, 2});
    EXPECT_EQ(engine.lines, (Lines{"batch", "graph -unlink -from \"smile\" -to \"Smile_L\"",
                                   "graph -unlink -from \"smile\" -to \"smile_open_fix\"", "execBatch -editednodes"}));
    engine.lines.clear();
    outputs.RemoveLinks({});
    EXPECT_TRUE(engine.lines.empty());
}

// The link goes away while its row is still on show, as when another panel or the console removes
// it.
TEST_F(LinkSheetTest, ARowWhoseNodesAreNoLongerLinkedDoesNothing)
{
    Select({"smile"});
    ASSERT_EQ(Run("graph -unlink -from \"smile\" -to \"Smile_L\""), MvCommandResult::Success);
    // Only FillRows runs, without RebuildRows, so the row stays and its link text becomes empty.
    // Deleting, clicking and copying then have to leave that row alone.
    outputs.FillRows();
    EXPECT_EQ(outputs.GetRows()[0].link, "");
    outputs.RemoveLinks({0});
    outputs.OnCellLeftClick(0);
    outputs.CopyLink(0);
    EXPECT_TRUE(engine.lines.empty());
    // The clipboard was reset in SetUp, so this shows that copying the dead row stored nothing.
    EXPECT_FALSE(outputs.CanPaste());
}

// Covers the fresh clipboard: a paste onto a row with a valid link must not send made-up values.
TEST_F(LinkSheetTest, PasteBeforeCopyChangesNothing)
{
    Select({"smile"});
    EXPECT_FALSE(outputs.CanPaste());
    outputs.PasteLink(0);
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(LinkSheetTest, CopyAndPasteSendTheLinkEditLine)
{
    Select({"smile_open_fix"});
    // The inputs: smile (corrective) and open (linear).
    ASSERT_EQ(Cells(inputs), (Lines{"smile smile_open_fix?smile", "open smile_open_fix?open"}));
    // Copies the corrective function from row 0, to be pasted over the linear one in row 1, so the
    // change can be told from the old state.
    inputs.CopyLink(0);
    ASSERT_TRUE(inputs.CanPaste());
    EXPECT_EQ(MvLinkPropertySheetModel::GetClipboard().type, MvLinkFn::FindLinkFnType(MvName("corrective")));
    inputs.PasteLink(1);
    ASSERT_EQ(engine.lines.size(), 1u);
    // rfind with position 0 matches only at the start, so this compares the beginning of the line
    // and leaves open what follows the function name.
    EXPECT_EQ(engine.lines[0].rfind("graph -editlink -from \"open\" -to \"smile_open_fix\" -linkfn \"corrective\"", 0), 0u)
        << engine.lines[0];

    // Run for real: the link changes and undo brings it back.
    MvVMCommandExecutor vm;
    // So far the paste was only recorded and the link is still linear. The same paste now goes to
    // an executor that runs it.
    inputs.SetCommands(&vm);
    inputs.PasteLink(1);
    MvFaceGraphNodeLink link;
    ASSERT_TRUE(Graph().GetLink(MvName("smile_open_fix"), MvName("open"), link));
    EXPECT_EQ(std::string(link.GetLinkFnName().GetAsCstr()), "corrective");
    // A single undo has to be enough, which shows that the paste is one step in the undo history.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    ASSERT_TRUE(Graph().GetLink(MvName("smile_open_fix"), MvName("open"), link));
    EXPECT_EQ(std::string(link.GetLinkFnName().GetAsCstr()), "linear");
}

}  // namespace
}  // namespace MvTesting
