/*
 * Builds the rows of the property sheet from the selected nodes and turns edits and pastes into
 * console command lines. SetSelection stores names, Refresh looks them up in the graph and
 * rebuilds m_rows, and OnCellChange reads a row number against those rows, so Refresh has to run
 * after a selection change and before the next edit. Nodes are only read here; changes go through
 * the command executor. Copy and Paste share one clipboard between all sheets. Edits of several
 * nodes are wrapped in a batch.
 */
#include "ui/widgets/facegraphpanels/MvNodePropertySheetModel.h"

#include <charconv>
#include <cmath>

#include "console/MvVM.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "ui/widgets/facegraphpanels/MvCellNumber.h"
#include "ui/widgets/facegraphpanels/MvPanelCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

// The index is the node's operation number, so the order matters. The same strings are offered as
// choices in the cell and sent as the -inputop value, so a changed text changes the command too.
const char* const kOperationNames[] = {"Sum Inputs", "Multiply Inputs", "Select Max Input", "Select Min Input"};

std::string FormatTwoDecimals(double value)
{
    // The largest double takes 309 digits in fixed notation, plus sign, point and two decimals, so
    // 400 characters hold any value. std::to_chars ignores the locale, so the separator is always
    // a point, and it writes no terminator, hence the length taken from result.ptr.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.00");
}

std::string Text(const MvString& text) { return std::string(text.GetData(), text.Length()); }
std::string Text(const MvName& name) { return std::string(name.GetAsCstr()); }

bool IsOperationName(const std::string& text)
{
    for (const char* name : kOperationNames)
        if (text == name)
            return true;
    return false;
}

// Fills label, kind, value and choices from one user property. The label is the property's name,
// and OnCellChange sends it back as the key of the edit, so it must not be prettified. An unknown
// type becomes Other with an empty value, which Refresh makes read-only.
void FillPropertyRow(const MvFaceGraphNodeUserProperty& property, MvNodeSheetRow& row)
{
    row.label = Text(property.GetName());
    switch (property.GetType())
    {
    case MvFaceGraphNodeUserProperty::UPT_Integer:
        row.kind = MvSheetCellKind::Integer;
        row.value = std::to_string(property.GetIntegerValue());
        break;
    case MvFaceGraphNodeUserProperty::UPT_Boolean:
        row.kind = MvSheetCellKind::Boolean;
        row.choices = {"False", "True"};
        row.value = property.GetBoolValue() ? "True" : "False";
        break;
    case MvFaceGraphNodeUserProperty::UPT_Real:
        row.kind = MvSheetCellKind::Real;
        row.value = FormatTwoDecimals(property.GetRealValue());
        break;
    case MvFaceGraphNodeUserProperty::UPT_String:
        row.kind = MvSheetCellKind::Text;
        row.value = Text(property.GetStringValue());
        break;
    case MvFaceGraphNodeUserProperty::UPT_Choice:
        row.kind = MvSheetCellKind::Choice;
        for (uint32_t i = 0; i < property.GetNumStrings(); ++i)
            row.choices.push_back(Text(property.GetString(i)));
        row.value = Text(property.GetStringValue());
        break;
    default:
        row.kind = MvSheetCellKind::Other;
        break;
    }
}

}  // namespace

const char* MvNodePropertySheetModel::GetInputOperationName(int32_t operation)
{
    // Numbers outside 0 to 3 fall back to the first name: both -1 and 7 give "Sum Inputs". Callers
    // for whom -1 means no operation have to test for it first, as Paste does.
    if (operation < 0 || operation > 3)
        return kOperationNames[0];
    return kOperationNames[operation];
}

MvNodeSheetClipboard& MvNodePropertySheetModel::GetClipboard()
{
    // One function-local instance serves every sheet for the life of the program, so values copied
    // in one sheet can be pasted in another.
    static MvNodeSheetClipboard clipboard;
    return clipboard;
}

void MvNodePropertySheetModel::SetSelection(const MvArray<MvName>& names)
{
    // Names are kept rather than node pointers. Each use looks the node up again, so a node
    // removed in the meantime is not found instead of leaving a dangling pointer.
    m_selected.clear();
    for (uint32_t i = 0; i < names.Length(); ++i)
        m_selected.push_back(names[i]);
}

MvFaceGraphNode* MvNodePropertySheetModel::FindSelected(size_t index) const
{
    if (!m_graph || index >= m_selected.size())
        return nullptr;
    return m_graph->FindNode(m_selected[index]);
}

MvFaceGraphNode* MvNodePropertySheetModel::FindSingle() const
{
    return m_selected.size() == 1 ? FindSelected(0) : nullptr;
}

void MvNodePropertySheetModel::Refresh()
{
    // The new rows are built aside because the old values in m_rows are still read below; m_rows
    // is replaced only at the end.
    std::vector<MvNodeSheetRow> rows(kFixedRows);
    const char* labels[kFixedRows] = {"Node Name", "Minimum Value", "Maximum Value", "Input Operation"};
    const MvSheetCellKind kinds[kFixedRows] = {MvSheetCellKind::Text, MvSheetCellKind::Real, MvSheetCellKind::Real,
                                               MvSheetCellKind::Operation};
    for (int i = 0; i < kFixedRows; ++i)
    {
        rows[i].label = labels[i];
        rows[i].kind = kinds[i];
        if (i == 3)
            rows[i].choices.assign(std::begin(kOperationNames), std::end(kOperationNames));
        // A single name that finds no node leaves the cells as they were.
        if (i < static_cast<int>(m_rows.size()))
            rows[i].value = m_rows[i].value;
    }
    MvFaceGraphNode* single = FindSingle();
    if (m_graph && m_selected.size() == 1)
    {
        if (single)
        {
            rows[0].value = Text(single->GetName());
            rows[1].value = FormatTwoDecimals(single->GetMin());
            rows[2].value = FormatTwoDecimals(single->GetMax());
            rows[3].value = GetInputOperationName(single->GetInputOperation());
            for (uint32_t i = 0; i < single->GetNumUserProperties(); ++i)
            {
                MvNodeSheetRow row;
                FillPropertyRow(single->GetUserProperty(i), row);
                rows.push_back(row);
            }
        }
    }
    else if (m_graph && m_selected.size() > 1)
    {
        // Several nodes share only the fixed rows, and user properties are left out. Fields 0, 1
        // and 2 go to rows 1, 2 and 3.
        rows[0].value = "Multiple Nodes";
        rows[0].italic = true;
        for (int field = 0; field < 3; ++field)
            rows[field + 1].value = GetCommonValue(field);
    }
    else
    {
        for (int i = 0; i < kFixedRows; ++i)
            rows[i].value.clear();
    }

    // Which cells take edits.
    for (MvNodeSheetRow& row : rows)
        row.readOnly = m_selected.empty() || row.kind == MvSheetCellKind::Other;
    // Comes after the loop, which has unlocked the name cell for any selection: names must be
    // unique, so only a single node can be renamed.
    rows[0].readOnly = m_selected.size() != 1;
    if (single)
    {
        // A fixed field is blanked and locked, overriding both the value filled in and the flag
        // set above, so this step has to stay last.
        const bool fixed[3] = {single->HasFixedMin(), single->HasFixedMax(), single->HasFixedInputOperation()};
        for (int i = 0; i < 3; ++i)
            if (fixed[i])
            {
                rows[i + 1].value.clear();
                rows[i + 1].readOnly = true;
            }
    }
    m_rows = std::move(rows);
}

// Returns the value shared by all selected nodes that are found, or an empty string when they
// differ or the first one is not found. Minimums of -1 and -1 give the text for -1, while -1 and
// -0.5 give a blank cell.
std::string MvNodePropertySheetModel::GetCommonValue(int field) const
{
    const MvFaceGraphNode* reference = FindSelected(0);
    if (!reference)
        return std::string();
    for (size_t i = 1; i < m_selected.size(); ++i)
    {
        const MvFaceGraphNode* node = FindSelected(i);
        if (!node)
            continue;
        if (field == 2 && node->GetInputOperation() != reference->GetInputOperation())
            return std::string();
        // For field 2 these two numbers are computed but not compared; the operation was checked
        // just above.
        const float a = field == 0 ? node->GetMin() : node->GetMax();
        const float b = field == 0 ? reference->GetMin() : reference->GetMax();
        // The tolerance is 2 to the power of -23. The test is written as a negated "less than" so
        // that a NaN, for which every comparison is false, counts as a difference.
        if (field != 2 && !(std::fabs(a - b) < 1.0f / 8388608.0f))
            return std::string();
    }
    if (field == 2)
        return GetInputOperationName(reference->GetInputOperation());
    // Copy reads this text back as a number when several nodes are selected, so it has to stay
    // parseable.
    return MvFormatPanelNumber(field == 0 ? reference->GetMin() : reference->GetMax());
}

// Field 0 is the minimum, 1 the maximum and 2 the input operation. Two nodes give four lines:
// "batch", one edit for each node and "execBatch -editednodes". One node gives its edit line
// alone. The result is empty when no node is found or a line is refused, so the edit is sent for
// all the nodes found or for none.
std::vector<std::string> MvNodePropertySheetModel::BuildFieldLines(int field, const std::string& value) const
{
    std::vector<MvPanelCommandLine> lines;
    for (size_t i = 0; i < m_selected.size(); ++i)
    {
        const MvFaceGraphNode* node = FindSelected(i);
        if (!node)
            continue;
        MvPanelCommandLine line("graph -editnode");
        line.Quoted("-name", Text(node->GetName()));
        // Operation names contain spaces and need quotes, whereas a number goes out as a bare
        // word.
        if (field == 2)
            line.Quoted("-inputop", value);
        else
            line.Word(field == 0 ? "-min" : "-max").Word(value);
        lines.push_back(line);
    }
    if (lines.empty() || MvHasRefusedPanelLine(lines))
        return std::vector<std::string>();
    std::vector<std::string> texts = MvPanelLineTexts(lines);
    if (m_selected.size() > 1)
    {
        texts.insert(texts.begin(), "batch");
        texts.push_back("execBatch -editednodes");
    }
    return texts;
}

void MvNodePropertySheetModel::Send(const std::vector<std::string>& lines)
{
    if (!m_commands)
        return;
    for (const std::string& line : lines)
        m_commands->ExecuteCommand(MvString(line.data(), static_cast<uint32_t>(line.size())));
}

MvSheetEditOutcome MvNodePropertySheetModel::OnCellChange(int row, const std::string& text)
{
    MvSheetEditOutcome outcome;
    if (!m_graph || row < 0 || row >= static_cast<int>(m_rows.size()))
        return outcome;
    // From here on every early return refuses the edit; the branches that send something set
    // restore again from their result.
    outcome.restore = true;
    if (row == 0)
    {
        // A name that fails this test never stays in the cell: restore remains true whatever
        // becomes of the line.
        if (!MvIsSafePanelValue(text))
        {
            MvSendPanelLines(m_commands, {MvPanelCommandLine("setName").Quoted("-new", text)});
            return outcome;
        }
        // This has to come before any command is sent. The selected node's own current name is
        // found as well and counts as a duplicate.
        if (m_graph->FindNode(MvName(text.c_str())))
        {
            if (!m_selected.empty())
                outcome.restoreText = Text(m_selected[0]);
            outcome.caption = "Duplicate node name";
            outcome.message = "Error: A node with that name already exists in the Face Graph.";
            return outcome;
        }
        bool sent = false;
        for (size_t i = 0; i < m_selected.size(); ++i)
        {
            const MvFaceGraphNode* node = FindSelected(i);
            if (!node || !m_commands)
                continue;
            MvPanelCommandLine line("setName -facegraphnode");
            line.Quoted("-old", Text(node->GetName())).Quoted("-new", text);
            // Both checks are needed: the line has to be sent and the command itself has to
            // succeed. On failure restore is still true, so the cell goes back to the old name.
            if (!MvSendPanelLines(m_commands, {line}) || !m_commands->LastCommandSucceeded())
                return outcome;
            sent = true;
        }
        outcome.restore = !sent;
        return outcome;
    }
    if (row == 1 || row == 2)
    {
        const MvCellNumber number = MvReadCellNumber(text);
        if (!number.valid)
        {
            MvVM::PrintError(MvString("The value typed is not a number; the node is left as it was."), true);
            return outcome;
        }
        // Minimum at most 0 and maximum at least 0 keep zero inside the node's range. Zero itself
        // passes both tests; 0.25 typed as a minimum is refused with a warning.
        if (row == 1 && number.value > 0.0f)
        {
            outcome.caption = "Invalid Minimum";
            outcome.message = "A node's minimum value must be less than or equal to zero.";
            outcome.warning = true;
            return outcome;
        }
        if (row == 2 && number.value < 0.0f)
        {
            outcome.caption = "Invalid Maximum";
            outcome.message = "A node's maximum value must be greater than or equal to zero.";
            outcome.warning = true;
            return outcome;
        }
        // Rows 1 and 2 map to fields 0 and 1. The parsed number is formatted afresh, so the typed
        // spelling does not reach the command line.
        const std::vector<std::string> lines = BuildFieldLines(row - 1, MvFormatPanelNumber(number.value));
        Send(lines);
        outcome.restore = lines.empty();
        return outcome;
    }
    if (row == 3)
    {
        // The text goes into the command as it is, so it must match one of the names exactly, case
        // included.
        if (!IsOperationName(text))
            return outcome;
        const std::vector<std::string> lines = BuildFieldLines(2, text);
        Send(lines);
        outcome.restore = lines.empty();
        return outcome;
    }
    // A user property, for one node only.
    const MvFaceGraphNode* node = FindSingle();
    if (!node || !m_commands)
        return outcome;
    const MvNodeSheetRow& property = m_rows[static_cast<size_t>(row)];
    std::string value = text;
    // Real values are parsed and formatted again like the range fields; the other kinds are sent
    // as typed.
    if (property.kind == MvSheetCellKind::Real)
    {
        const MvCellNumber number = MvReadCellNumber(text);
        if (!number.valid)
        {
            MvVM::PrintError(MvString("The value typed is not a number; the node is left as it was."), true);
            return outcome;
        }
        value = MvFormatPanelNumber(number.value);
    }
    MvPanelCommandLine line("graph -editnode");
    line.Quoted("-name", Text(node->GetName())).QuotedPair("-userprops", property.label, value);
    // The flag covers just the send, during which the widget's data-changed handler skips its
    // rebuild. It must be cleared before returning, or later graph changes would no longer refresh
    // the sheet.
    m_runningProperty = true;
    const bool sent = MvSendPanelLines(m_commands, {line});
    m_runningProperty = false;
    outcome.restore = !sent;
    return outcome;
}

// For one node the exact values are read from the node, not the rounded cells; if the node is not
// found, the clipboard keeps its earlier content. Otherwise the values come from the shown cells,
// and a cell without a valid number copies as 0. The operation is then -1, meaning none.
void MvNodePropertySheetModel::Copy()
{
    MvNodeSheetClipboard& clipboard = GetClipboard();
    if (m_selected.size() == 1)
    {
        if (const MvFaceGraphNode* node = FindSingle())
            clipboard = {node->GetMin(), node->GetMax(), node->GetInputOperation()};
        return;
    }
    const auto read = [this](int row) {
        if (row >= static_cast<int>(m_rows.size()))
            return 0.0f;
        const MvCellNumber number = MvReadCellNumber(m_rows[static_cast<size_t>(row)].value);
        return number.valid ? number.value : 0.0f;
    };
    clipboard = {read(1), read(2), -1};
}

void MvNodePropertySheetModel::Paste()
{
    const MvNodeSheetClipboard clipboard = GetClipboard();
    // The kNoClipboard value in the minimum marks a clipboard that holds nothing yet.
    if (clipboard.minimum == kNoClipboard || !m_graph)
        return;
    std::vector<MvPanelCommandLine> lines;
    for (size_t i = 0; i < m_selected.size(); ++i)
    {
        const MvFaceGraphNode* node = FindSelected(i);
        if (!node)
            continue;
        MvPanelCommandLine line("graph -editnode");
        line.Quoted("-name", Text(node->GetName()));
        // Tracks whether the line got any field, so a node whose fields are all fixed adds no
        // command.
        bool any = false;
        if (!node->HasFixedMin())
        {
            line.Number("-min", clipboard.minimum);
            any = true;
        }
        if (!node->HasFixedMax())
        {
            line.Number("-max", clipboard.maximum);
            any = true;
        }
        // Several nodes take only the range, as the copied operation
        // belongs to one node.
        if (m_selected.size() == 1 && clipboard.operation != -1 && !node->HasFixedInputOperation())
        {
            line.Quoted("-inputop", GetInputOperationName(clipboard.operation));
            any = true;
        }
        if (any)
            lines.push_back(line);
    }
    if (lines.empty())
        return;
    // Wrapped after the empty check, so no empty batch is sent. With three nodes selected, one of
    // them fixed in both minimum and maximum, two edits and the two batch lines go out.
    if (m_selected.size() > 1)
    {
        lines.insert(lines.begin(), MvPanelCommandLine("batch"));
        lines.push_back(MvPanelCommandLine("execBatch -editednodes"));
    }
    MvSendPanelLines(m_commands, lines);
}

MV_NAMESPACE_END
