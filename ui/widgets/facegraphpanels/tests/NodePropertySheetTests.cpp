// The node sheet's rows and edits over a real rig, with the lines recorded,
// and the paste lines run for real to show they are undoable edits.

#include <gtest/gtest.h>

#include "PanelsTesting.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvVMCommandExecutor.h"
#include "ui/widgets/facegraphpanels/MvNodePropertySheetModel.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

// The sheet reads a real graph but sends its lines to a recorder, so an edit is checked by its
// text and does not alter the node. Tests that need a real change call Run, or swap in an executor
// that runs the lines.
class NodeSheetTest : public PanelsFixture
{
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        BuildRig();
        // The clipboard is shared by the whole process, so it goes back to its defaults of 0, 1
        // and operation 0 before each test.
        MvNodePropertySheetModel::GetClipboard() = MvNodeSheetClipboard();
        sheet.SetFaceGraph(&Graph());
        sheet.SetCommands(&engine);
    }
    void Select(const std::vector<const char*>& names)
    {
        sheet.SetSelection(Names(names));
        // The cells hold text made when the rows were built, so the sheet has to be refreshed
        // before a test reads them.
        sheet.Refresh();
    }
    std::string Value(int row) const { return sheet.GetRows()[static_cast<size_t>(row)].value; }
    bool ReadOnly(int row) const { return sheet.GetRows()[static_cast<size_t>(row)].readOnly; }

    MvNodePropertySheetModel sheet;
};

// The four fixed rows come first and the one user property of this node follows as row 4. A single
// node shows its range with two decimals, unlike the six decimals of a common value.
TEST_F(NodeSheetTest, OneNodeShowsItsFourRowsAndItsProperties)
{
    Select({"Jaw_Open"});
    ASSERT_EQ(sheet.GetRows().size(), 5u);
    EXPECT_EQ(sheet.GetRows()[0].label, "Node Name");
    EXPECT_EQ(Value(0), "Jaw_Open");
    EXPECT_EQ(Value(1), "0.00");
    EXPECT_EQ(Value(2), "1.00");
    EXPECT_EQ(Value(3), "Sum Inputs");
    EXPECT_EQ(sheet.GetRows()[4].label, "Morph Target Name");
    EXPECT_EQ(sheet.GetRows()[4].kind, MvSheetCellKind::Text);
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(ReadOnly(row)) << row;
}

// For node types whose range and operation cannot be changed, rows 1 to 3 are blank and locked,
// while the name in row 0 can still be edited.
TEST_F(NodeSheetTest, FixedValuesOfTheNodeTypeAreEmptyAndReadOnly)
{
    struct Case
    {
        const char* node;
        bool fixed;
    };
    for (const Case& c : {Case{"jaw_weight", true}, Case{"jaw_delta", true}, Case{"open", false}})
    {
        Select({c.node});
        EXPECT_FALSE(ReadOnly(0)) << c.node;
        for (int row = 1; row < 4; ++row)
        {
            EXPECT_EQ(ReadOnly(row), c.fixed) << c.node << " row " << row;
            EXPECT_EQ(Value(row).empty(), c.fixed) << c.node << " row " << row;
        }
    }
}

// A cell shows a value only when the selected nodes agree on it; one that differs is enough to
// leave the cell empty.
TEST_F(NodeSheetTest, SeveralNodesShowTheirCommonValues)
{
    ASSERT_EQ(Run("graph -editnode -name \"open\" -min -0.5"), MvCommandResult::Success);
    ASSERT_EQ(Run("graph -editnode -name \"smile\" -min -0.5"), MvCommandResult::Success);
    Select({"open", "smile", "blink"});
    EXPECT_EQ(Value(0), "Multiple Nodes");
    EXPECT_TRUE(sheet.GetRows()[0].italic);
    EXPECT_TRUE(ReadOnly(0));
    // "open" and "smile" now have -0.5 while "blink" still has another minimum, so there is no
    // common value until the third edit below.
    EXPECT_EQ(Value(1), "");
    EXPECT_EQ(Value(2), "1.000000");
    EXPECT_EQ(Value(3), "Sum Inputs");
    ASSERT_EQ(Run("graph -editnode -name \"blink\" -min -0.5"), MvCommandResult::Success);
    // The command changed the graph only; the sheet keeps its old text until it is told to
    // rebuild.
    sheet.Refresh();
    EXPECT_EQ(Value(1), "-0.500000");
}

// The four fixed rows stay without a node, so code that uses row numbers 0 to 3 still finds them,
// but they are blank and locked.
TEST_F(NodeSheetTest, NoSelectionShowsNothingEditable)
{
    Select({});
    EXPECT_EQ(sheet.GetRows().size(), 4u);
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(Value(row), "");
        EXPECT_TRUE(ReadOnly(row));
    }
    EXPECT_FALSE(sheet.IsEditable());
}

// Each case types one text into one cell and checks the lines sent, the caption of the message and
// whether the old text comes back. A refused edit sends nothing and restores the cell.
TEST_F(NodeSheetTest, CellEditsSendTheirLinesOrAreRefused)
{
    struct Case
    {
        std::vector<const char*> selection;
        int row;
        const char* text;
        Lines lines;
        const char* caption;
        bool restore;
    };
    // The minimum may not be above 0 and the maximum not below 0, so 0.25 fails as a minimum while
    // 0 passes. 1e39 lies beyond the float range and is cut to the largest float. "inf" typed as a
    // minimum is cut to a positive number too and then fails the range rule, which is why it has a
    // caption while "nan" has none. For two selected nodes the same edit is wrapped in a batch.
    const Case cases[] = {
        {{"open"}, 1, "0.25", {}, "Invalid Minimum", true},
        {{"open"}, 1, "0", {"graph -editnode -name \"open\" -min 0.000000"}, "", false},
        {{"open", "smile"},
         1,
         "-0.5",
         {"batch", "graph -editnode -name \"open\" -min -0.500000", "graph -editnode -name \"smile\" -min -0.500000",
          "execBatch -editednodes"},
         "",
         false},
        {{"open"}, 2, "-1", {}, "Invalid Maximum", true},
        {{"open"}, 2, "2.5", {"graph -editnode -name \"open\" -max 2.500000"}, "", false},
        // Non-finite values: NaN is refused, infinities clamp to the float range.
        {{"open"}, 1, "nan", {}, "", true},
        {{"open"}, 2, "NaN", {}, "", true},
        {{"open"}, 1, "-inf", {"graph -editnode -name \"open\" -min -340282346638528859811704183484516925440.000000"}, "", false},
        {{"open"}, 2, "1e39", {"graph -editnode -name \"open\" -max 340282346638528859811704183484516925440.000000"}, "", false},
        {{"open"}, 1, "inf", {}, "Invalid Minimum", true},
        {{"open"}, 3, "Multiply Inputs", {"graph -editnode -name \"open\" -inputop \"Multiply Inputs\""}, "", false},
        {{"open"}, 3, "Average", {}, "", true},
        {{"open"}, 0, "mouth_open", {"setName -facegraphnode -old \"open\" -new \"mouth_open\""}, "", false},
        {{"open"}, 0, "smile", {}, "Duplicate node name", true},
        {{"open"}, 0, "bad\"name", {}, "", true},
        {{"open"}, 0, "bad|name", {}, "", true},
        {{"open"}, 0, "bad\nname", {}, "", true},
        {{"Jaw_Open"}, 4, "jawOpen", {"graph -editnode -name \"Jaw_Open\" -userprops \"Morph Target Name|jawOpen\""}, "", false},
        {{"Jaw_Open"}, 4, "jaw|Open", {}, "", true},
        {{"Jaw_Open"}, 4, "jaw\"Open", {}, "", true},
    };
    for (const Case& c : cases)
    {
        engine.lines.clear();
        // The recorder runs nothing, so after the case that renames "open" the node still has its
        // old name and the next cases can select it again.
        Select(c.selection);
        const MvSheetEditOutcome outcome = sheet.OnCellChange(c.row, c.text);
        EXPECT_EQ(engine.lines, c.lines) << c.row << " " << c.text;
        EXPECT_EQ(outcome.caption, c.caption) << c.row << " " << c.text;
        EXPECT_EQ(outcome.restore, c.restore) << c.row << " " << c.text;
    }
}

// Complements the table above, which compares captions only, with the full message texts.
TEST_F(NodeSheetTest, TheMessagesOfRefusedRangesAndNames)
{
    Select({"open"});
    EXPECT_EQ(sheet.OnCellChange(1, "0.25").message, "A node's minimum value must be less than or equal to zero.");
    EXPECT_EQ(sheet.OnCellChange(2, "-3").message, "A node's maximum value must be greater than or equal to zero.");
    const MvSheetEditOutcome duplicate = sheet.OnCellChange(0, "blink");
    EXPECT_EQ(duplicate.message, "Error: A node with that name already exists in the Face Graph.");
    // A refused name also gives back the current name, so the cell can show it without asking the
    // graph.
    EXPECT_EQ(duplicate.restoreText, "open");
}

// The new name is valid and the line is sent once, but the command reports failure. The cell must
// then go back to the old name, because the node still has it.
TEST_F(NodeSheetTest, AFailedRenameRestoresTheCell)
{
    Select({"open"});
    engine.succeed = false;
    EXPECT_TRUE(sheet.OnCellChange(0, "mouth_open").restore);
    EXPECT_EQ(engine.lines.size(), 1u);
}

// The sheet is not refreshed after the removal, so its rows and selection still name a node the
// graph no longer has.
TEST_F(NodeSheetTest, ANodeRemovedWhileItsRowIsEditedSendsNothing)
{
    Select({"open"});
    ASSERT_EQ(Run("graph -removenode -name \"open\""), MvCommandResult::Success);
    for (int row = 0; row < 4; ++row)
    {
        // The text suits the row: a known operation for row 3, an unused name for row 0 and a
        // valid minimum for row 1. In those rows it is the missing node that stops the edit, not
        // the value.
        const char* text = row == 3 ? "Sum Inputs" : row == 0 ? "mouth" : "-0.5";
        EXPECT_TRUE(sheet.OnCellChange(row, text).restore) << row;
    }
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(NodeSheetTest, APropertyLineRunsWithTheFlagSet)
{
    // The flag is set only while the command runs and is off again once OnCellChange returns, so
    // it has to be read from inside ExecuteCommand.
    struct FlagRecorder : MvRecordingCommandEngine
    {
        const MvNodePropertySheetModel* sheet = nullptr;
        std::vector<bool> flags;
        bool ExecuteCommand(const MvString& line) override
        {
            flags.push_back(sheet->IsRunningPropertyCommand());
            // Passes the call on, so the line is still recorded and the sheet gets the usual
            // result.
            return MvRecordingCommandEngine::ExecuteCommand(line);
        }
    } recorder;
    // Has to be set before the first edit, since ExecuteCommand reads the flag through this
    // pointer.
    recorder.sheet = &sheet;
    sheet.SetCommands(&recorder);
    Select({"Jaw_Open"});
    sheet.OnCellChange(4, "jawOpen");
    sheet.OnCellChange(1, "-0.25");
    // The user property in row 4 runs with the flag on and the minimum in row 1 with it off: only
    // the property edit must keep the rows from being rebuilt under the editor.
    EXPECT_EQ(recorder.flags, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sheet.IsRunningPropertyCommand());
}

// A single node is copied from its own values, several nodes from what the cells show.
TEST_F(NodeSheetTest, CopyTakesOneNodeOrTheShownCells)
{
    // Sets values that differ from the clipboard defaults, so the checks cannot pass without a
    // copy.
    ASSERT_EQ(Run("graph -editnode -name \"open\" -min -0.5 -max 2 -inputop \"Select Max Input\""),
              MvCommandResult::Success);
    Select({"open"});
    sheet.Copy();
    // This is a reference to the shared clipboard: later copies show through it, and assigning to
    // it changes what the sheet would paste.
    MvNodeSheetClipboard& clipboard = MvNodePropertySheetModel::GetClipboard();
    EXPECT_FLOAT_EQ(clipboard.minimum, -0.5f);
    EXPECT_FLOAT_EQ(clipboard.maximum, 2.0f);
    EXPECT_EQ(clipboard.operation, 2);

    // Two nodes whose maxima differ: an empty cell copies 0, no operation.
    Select({"open", "smile"});
    // "open" has -0.5, 2 and its own operation while "smile" was left alone, so none of the three
    // cells has a common value. Both numbers become 0 and -1 keeps the operation out of a paste.
    sheet.Copy();
    EXPECT_FLOAT_EQ(clipboard.minimum, 0.0f);
    EXPECT_FLOAT_EQ(clipboard.maximum, 0.0f);
    EXPECT_EQ(clipboard.operation, -1);

    // One name that finds no node leaves the clipboard.
    clipboard = {-0.25f, 3.0f, 1};
    Select({"nobody"});
    // Nothing was found to copy from, so the values set just above must survive instead of turning
    // into zeros.
    sheet.Copy();
    EXPECT_FLOAT_EQ(clipboard.minimum, -0.25f);
    EXPECT_EQ(clipboard.operation, 1);
}

TEST_F(NodeSheetTest, PasteSendsTheEditLines)
{
    struct Case
    {
        std::vector<const char*> selection;
        MvNodeSheetClipboard clipboard;
        Lines lines;
    };
    // For one node the range and the operation go into a single line, and -1 leaves the operation
    // out. For several nodes the operation is not sent even though the clipboard holds 3, and
    // "nobody", which names no node, gets no line inside the batch.
    const Case cases[] = {
        // Before any copy: 0, 1 and the sum.
        {{"open"}, {}, {"graph -editnode -name \"open\" -min 0.000000 -max 1.000000 -inputop \"Sum Inputs\""}},
        {{"open"}, {-0.5f, 2.0f, -1}, {"graph -editnode -name \"open\" -min -0.500000 -max 2.000000"}},
        {{"open", "smile", "nobody"},
         {-0.5f, 2.0f, 3},
         {"batch", "graph -editnode -name \"open\" -min -0.500000 -max 2.000000",
          "graph -editnode -name \"smile\" -min -0.500000 -max 2.000000", "execBatch -editednodes"}},
        // A type with a fixed range takes nothing.
        {{"jaw_weight"}, {-0.5f, 2.0f, 1}, {}},
        {{}, {}, {}},
    };
    for (const Case& c : cases)
    {
        engine.lines.clear();
        // Written directly, so the cases do not depend on Copy; empty braces stand for the
        // defaults 0, 1 and operation 0.
        MvNodePropertySheetModel::GetClipboard() = c.clipboard;
        Select(c.selection);
        // CanPaste looks only at the clipboard, so it holds for the empty selection and the fixed
        // type too, where Paste itself then sends nothing.
        EXPECT_TRUE(sheet.CanPaste());
        sheet.Paste();
        EXPECT_EQ(engine.lines, c.lines);
    }
    // The marker in the minimum alone means that there is nothing to paste; the other two fields
    // do not count.
    MvNodePropertySheetModel::GetClipboard().minimum = MvNodePropertySheetModel::kNoClipboard;
    EXPECT_FALSE(sheet.CanPaste());
}

// Runs the pasted line for real, starting from values that differ from the default clipboard in
// all three fields.
TEST_F(NodeSheetTest, PasteIsAnUndoableEdit)
{
    ASSERT_EQ(Run("graph -editnode -name \"open\" -min -0.5 -max 2 -inputop \"Multiply Inputs\""),
              MvCommandResult::Success);
    MvVMCommandExecutor vm;
    // Replaces the recorder, so that from here on Paste changes the node.
    sheet.SetCommands(&vm);
    Select({"open"});
    sheet.Paste();
    EXPECT_FLOAT_EQ(Node("open")->GetMin(), 0.0f);
    EXPECT_FLOAT_EQ(Node("open")->GetMax(), 1.0f);
    EXPECT_EQ(Node("open")->GetInputOperation(), 0);
    EXPECT_TRUE(session->GetActor() && MvSessionProxy::IsActorModified());
    // One undo brings back the minimum and the operation together, because the paste sent them in
    // one line.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Node("open")->GetMin(), -0.5f);
    EXPECT_EQ(Node("open")->GetInputOperation(), 1);
}

}  // namespace
}  // namespace MvTesting
