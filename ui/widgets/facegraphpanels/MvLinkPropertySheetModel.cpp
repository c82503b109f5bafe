/*
 * Builds the rows of a link sheet from the layout record attached to the selected node, and turns
 * clicks, deletes and pastes on those rows into command lines instead of editing the graph itself.
 * SetSelection stores the names, RebuildRows sets the row count, and FillRows then fills that many
 * rows and restores the highlighted one, so they run in that order. The "destination?source" text
 * of a row is the key that the click and unlink handlers split to find the link again, while copy
 * and paste look it up by the other node's name.
 */
#include "ui/widgets/facegraphpanels/MvLinkPropertySheetModel.h"

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvLinkFn.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeUserData.h"
#include "ui/widgets/facegraphpanels/MvPanelCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

std::string Text(const MvName& name) { return std::string(name.GetAsCstr()); }

// The linked connectors of the sheet's side (the free one at the end is
// not a link).
std::vector<const MvFaceGraphNodeConnector*> LinkedConnectors(const MvFaceGraphNodeUserData* record, int mode)
{
    std::vector<const MvFaceGraphNodeConnector*> connectors;
    if (!record)
        return connectors;
    // Any mode value other than Inputs reads the outputs.
    const MvFaceGraphConnectorList& side = mode == MvLinkPropertySheetModel::Inputs ? record->inputs : record->outputs;
    // Connector order becomes row order. RebuildRows and FillRows both use this list, which keeps
    // the row count and the row indexes in step.
    for (const auto& connector : side)
        if (!connector->IsFree())
            connectors.push_back(connector.get());
    return connectors;
}

}  // namespace

MvLinkSheetClipboard& MvLinkPropertySheetModel::GetClipboard()
{
    // One instance is created on the first call and lives until the process ends, so a link copied
    // in the input sheet can be pasted in the output sheet.
    static MvLinkSheetClipboard clipboard;
    return clipboard;
}

const MvFaceGraphNodeUserData* MvLinkPropertySheetModel::GetRecord(const MvFaceGraphNode* node)
{
    if (!node)
        return nullptr;
    const auto* record = static_cast<const MvFaceGraphNodeUserData*>(node->GetUserData());
    // Copied nodes carry their original's pointer: only a record made for
    // this very node is its own.
    return record && record->owner == node ? record : nullptr;
}

void MvLinkPropertySheetModel::SplitLink(const std::string& link, std::string& destination, std::string& source)
{
    const size_t mark = link.find('?');
    // "a?b?c" gives "a" and "b?c". Without a '?', find returns npos, so the whole text becomes the
    // destination and the source is empty.
    destination = link.substr(0, mark);
    source = mark == std::string::npos ? std::string() : link.substr(mark + 1);
}

void MvLinkPropertySheetModel::SetSelection(const MvArray<MvName>& names)
{
    m_selected.clear();
    for (uint32_t i = 0; i < names.Length(); ++i)
        m_selected.push_back(names[i]);
}

const MvFaceGraphNode* MvLinkPropertySheetModel::SelectedNode() const
{
    if (!m_graph || m_selected.empty())
        return nullptr;
    // The last selected name stands for the selection. Callers that need exactly one node, such as
    // CopyLink and PasteLink, check the count themselves.
    return m_graph->FindNode(m_selected.back());
}

void MvLinkPropertySheetModel::RebuildRows()
{
    if (m_selected.size() != 1)
    {
        m_rows.clear();
        m_selectedRow = -1;
        return;
    }
    if (!m_graph)
        return;
    const MvFaceGraphNode* node = m_graph->FindNode(m_selected[0]);
    // A node that is gone keeps the count; its rows come back empty.
    const size_t count = node ? LinkedConnectors(GetRecord(node), m_mode).size() : m_rows.size();
    // Assigning blank rows also drops the old link texts, so no handler can act on a stale link
    // before FillRows runs.
    m_rows.assign(count, MvLinkSheetRow());
    m_selectedRow = -1;
}

void MvLinkPropertySheetModel::FillRows()
{
    const MvFaceGraphNode* node = SelectedNode();
    if (!node)
        return;
    const auto connectors = LinkedConnectors(GetRecord(node), m_mode);
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        MvLinkSheetRow& row = m_rows[i];
        row = MvLinkSheetRow();
        // Rows beyond the connectors stay blank: with three rows and two connectors, row 2 has no
        // names, and the click and unlink handlers ignore its empty link.
        if (i >= connectors.size())
            continue;
        row.otherNode = Text(connectors[i]->otherNode);
        MvFaceGraphNode* destination = nullptr;
        MvFaceGraphNode* source = nullptr;
        // The call is the same for both modes: the graph decides which of the two nodes is the
        // destination. If either end is not found, the row keeps the other node's name but has an
        // empty link.
        m_graph->FindLinkEnds(node->GetName(), connectors[i]->otherNode, destination, source);
        if (destination && source)
            row.link = Text(destination->GetName()) + "?" + Text(source->GetName());
    }
    // RebuildRows reset the selected row to -1 and the links may have moved to other rows, so the
    // remembered pair is searched for again.
    SetLinkSelection(MvName(m_link1.c_str()), MvName(m_link2.c_str()));
}

void MvLinkPropertySheetModel::SetLinkSelection(const MvName& node1, const MvName& node2)
{
    m_link1 = Text(node1);
    m_link2 = Text(node2);
    // The pair is remembered even when no row matches, so a later FillRows can still highlight it.
    // The names are compared as destination, then source.
    m_selectedRow = -1;
    const std::string wanted = m_link1 + "?" + m_link2;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].link.empty() && m_rows[i].link == wanted)
            m_selectedRow = static_cast<int>(i);
}

void MvLinkPropertySheetModel::OnCellLeftClick(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || m_rows[static_cast<size_t>(row)].link.empty())
        return;
    std::string destination;
    std::string source;
    SplitLink(m_rows[static_cast<size_t>(row)].link, destination, source);
    // The link is already the selected one, in either order of its ends, so no command is sent.
    if ((destination == m_link1 && source == m_link2) || (destination == m_link2 && source == m_link1))
        return;
    const MvFaceGraphNode* node = SelectedNode();
    // The selected node goes into -node1. For the link "B?A", the sheet of B sends B then A, and
    // the sheet of A sends A then B.
    const bool own = node && Text(node->GetName()) == destination;
    MvPanelCommandLine line("select -type \"link\"");
    line.Quoted("-node1", own ? destination : source).Quoted("-node2", own ? source : destination).Word("-nozoom");
    MvSendPanelLines(m_commands, {line});
}

bool MvLinkPropertySheetModel::OnCellLeftDClick(int row, int column, std::string& destination, std::string& source)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    const MvLinkSheetRow& cells = m_rows[static_cast<size_t>(row)];
    // Column 0 answers false even after sending its command, because there is no link for the
    // caller to edit.
    if (column == 0)
    {
        if (!cells.otherNode.empty())
            MvSendPanelLines(m_commands, {MvPanelCommandLine("select -type \"node\"").Quoted("-names", cells.otherNode)});
        return false;
    }
    // The select line goes out first, so the link is selected before the caller opens an editor on
    // the two ends.
    OnCellLeftClick(row);
    if (cells.link.empty())
        return false;
    SplitLink(cells.link, destination, source);
    return true;
}

void MvLinkPropertySheetModel::RemoveLinks(const std::vector<int>& rows)
{
    std::vector<MvPanelCommandLine> lines;
    std::vector<int> seen;
    // Walking the sheet's own rows instead of the request drops duplicates and out-of-range
    // numbers and keeps row order: {2, 0, 2, 9} on three rows handles 0, then 2.
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
    {
        bool wanted = false;
        for (int r : rows)
            wanted = wanted || r == row;
        if (!wanted)
            continue;
        seen.push_back(row);
        const std::string& link = m_rows[static_cast<size_t>(row)].link;
        if (link.empty() || !m_graph)
            continue;
        std::string destination;
        std::string source;
        SplitLink(link, destination, source);
        MvFaceGraphNode* to = nullptr;
        MvFaceGraphNode* from = nullptr;
        // The ends are looked up again because the graph may have changed since the row was
        // filled; a link that is gone is skipped.
        m_graph->FindLinkEnds(MvName(destination.c_str()), MvName(source.c_str()), to, from);
        if (!to || !from)
            continue;
        lines.push_back(
            MvPanelCommandLine("graph -unlink").Quoted("-from", Text(from->GetName())).Quoted("-to", Text(to->GetName())));
    }
    if (lines.empty())
        return;
    // The test counts requested rows, not lines. Two rows of which one is blank still send three
    // lines: batch, one unlink and execBatch.
    if (seen.size() > 1)
    {
        lines.insert(lines.begin(), MvPanelCommandLine("batch"));
        lines.push_back(MvPanelCommandLine("execBatch -editednodes"));
    }
    MvSendPanelLines(m_commands, lines);
}

void MvLinkPropertySheetModel::CopyLink(int row)
{
    const MvFaceGraphNode* node = m_selected.size() == 1 ? SelectedNode() : nullptr;
    if (!node || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const MvName other(m_rows[static_cast<size_t>(row)].otherNode.c_str());
    MvFaceGraphNodeLink link;
    // A failed lookup returns before the clipboard is touched, so an earlier copy survives.
    if (!m_graph->GetLink(node->GetName(), other, link))
        return;
    MvLinkSheetClipboard& clipboard = GetClipboard();
    clipboard.type = link.GetLinkFnType();
    clipboard.parameters.clear();
    for (uint32_t i = 0; i < link.GetFunctionParameters().Length(); ++i)
        clipboard.parameters.push_back(link.GetFunctionParameters()[i]);
}

void MvLinkPropertySheetModel::PasteLink(int row)
{
    const MvLinkSheetClipboard& clipboard = GetClipboard();
    const MvFaceGraphNode* node = m_selected.size() == 1 ? SelectedNode() : nullptr;
    if (clipboard.type == -1 || !node || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const MvName other(m_rows[static_cast<size_t>(row)].otherNode.c_str());
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    m_graph->FindLinkEnds(node->GetName(), other, destination, source);
    MvFaceGraphNodeLink link;
    const MvLinkFn* function = MvLinkFn::FindLinkFnByType(clipboard.type);
    // Everything must resolve before a line is built. The link itself is fetched only to prove
    // that it exists; its current function is not used.
    if (!destination || !source || !function || !m_graph->GetLink(node->GetName(), other, link))
        return;
    MvPanelCommandLine line("graph -editlink");
    line.Quoted("-from", Text(source->GetName()))
        .Quoted("-to", Text(destination->GetName()))
        .Quoted("-linkfn", Text(function->GetName()));
    // The loop follows the function's parameter count, so surplus copied values are dropped and
    // missing ones take the default. One copied value for a function of two parameters gives
    // "first=copied|second=default".
    std::string params;
    for (int32_t i = 0; i < function->GetNumParams(); ++i)
    {
        const float value = static_cast<size_t>(i) < clipboard.parameters.size() ? clipboard.parameters[static_cast<size_t>(i)]
                                                                                  : function->GetParamDefault(i);
        if (!params.empty())
            params += '|';
        params += std::string(function->GetParamName(i).GetData()) + "=" + MvFormatPanelNumber(value);
    }
    // A function without parameters is sent without the -linkfnparams option.
    if (!params.empty())
    {
        // The parameter list is ours, not typed: its bars are its grammar.
        line.Word("-linkfnparams").Word("\"" + params + "\"");
    }
    MvSendPanelLines(m_commands, {line});
}

MV_NAMESPACE_END
