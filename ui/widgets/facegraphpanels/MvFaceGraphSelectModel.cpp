/*
 * Keeps the actor, the current group's name and the selected node names, and derives rows, menu
 * and button states from them on request. The notification methods are what change this state. The
 * action methods build console lines and hand them to Send without touching the group or the
 * selection, so a change shows here once a notification brings it back. Groups are held by name
 * and looked up again at each use.
 */
#include "ui/widgets/facegraphpanels/MvFaceGraphSelectModel.h"

#include <algorithm>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvFaceGraphNodeGroup.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "ui/widgets/facegraphpanels/MvPanelCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

// Makes the sort key, so that the order of the rows ignores case.
std::string Lower(const std::string& text)
{
    const MvString lowered = MvString(text.c_str()).ToLower();
    return std::string(lowered.GetData(), lowered.Length());
}

}  // namespace

void MvFaceGraphSelectModel::OnActorChanged(MvActor* actor)
{
    // The group falls back to all nodes for the new actor; the selected names stay until the next
    // node selection notification.
    m_actor = actor;
    m_group = MvFaceGraphNodeGroupManager::GetAllNodesGroupName();
}

bool MvFaceGraphSelectModel::OnActorDataChanged(uint32_t flags)
{
    if (!(flags & (ADCF_FaceGraph | ADCF_NodeGroups)))
        return false;
    // A change of groups may have deleted the current one, so it is checked before the caller
    // reads it.
    ValidateGroup();
    return true;
}

void MvFaceGraphSelectModel::OnGroupSelectionChanged(const MvName& group)
{
    // Stored first and checked after: a name the manager does not know ends as the all-nodes
    // entry.
    m_group = group.GetAsCstr();
    ValidateGroup();
}

void MvFaceGraphSelectModel::OnNodeSelectionChanged(const MvArray<MvName>& nodes)
{
    m_selected.clear();
    for (uint32_t i = 0; i < nodes.Length(); ++i)
        m_selected.emplace_back(nodes[i].GetAsCstr());
}

void MvFaceGraphSelectModel::ValidateGroup()
{
    if (!MvFaceGraphNodeGroupManager::FindGroup(MvName(m_group.c_str())) &&
        m_group != MvFaceGraphNodeGroupManager::GetAllNodesGroupName())
        m_group = MvFaceGraphNodeGroupManager::GetAllNodesGroupName();
}

std::vector<std::string> MvFaceGraphSelectModel::GetGroupNames() const
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < MvFaceGraphNodeGroupManager::GetNumGroups(); ++i)
        if (const MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(i)))
            names.emplace_back(group->GetNameAsCstr());
    return names;
}

// Decides what removal means: for a user group the nodes leave the group, otherwise they are
// deleted from the graph. A name the manager cannot find is not a user group either.
bool MvFaceGraphSelectModel::IsUserGroup() const
{
    const MvName name(m_group.c_str());
    return MvFaceGraphNodeGroupManager::FindGroup(name) && !MvFaceGraphNodeGroupManager::IsBuiltInGroup(name);
}

// Without an actor the list is empty even when a group is chosen, although a group's names come
// from the manager and not from the actor.
std::vector<std::string> MvFaceGraphSelectModel::GetNodeNames() const
{
    struct Record
    {
        std::string key;
        std::string name;
    };
    std::vector<Record> records;
    if (!m_actor)
        return {};
    if (m_group == MvFaceGraphNodeGroupManager::GetAllNodesGroupName())
    {
        const MvFaceGraph& graph = m_actor->GetFaceGraph();
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            const std::string name = graph.GetNode(i)->GetNameAsCstr();
            records.push_back({Lower(name), name});
        }
    }
    else if (const MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::FindGroup(MvName(m_group.c_str())))
    {
        for (uint32_t i = 0; i < group->GetNumNodes(); ++i)
        {
            const std::string name = group->GetNode(i).GetAsCstr();
            records.push_back({Lower(name), name});
        }
    }
    // Names equal but for case keep their source order in the ascending sort. Descending is that
    // result reversed, so such ties swap too: "Ah", "ah" becomes "ah", "Ah". Graph order leaves
    // the records as they were read, which for a group is the group's own order.
    if (m_sort != GraphOrder)
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.key < b.key; });
    std::vector<std::string> names;
    for (const Record& record : records)
        names.push_back(record.name);
    if (m_sort == Descending)
        std::reverse(names.begin(), names.end());
    return names;
}

const char* MvFaceGraphSelectModel::GetRemoveTooltip() const
{
    return IsUserGroup() ? "Remove selected nodes from the node group." : "Delete selected nodes from the Face Graph";
}

// Separators go in only between entries. One node selected in a user group gives rename,
// separator, add, remove, separator, remove group; with nothing selected a user group offers its
// own removal alone, and otherwise the menu is empty.
std::vector<MvFaceGraphSelectMenuItem> MvFaceGraphSelectModel::BuildMenu() const
{
    std::vector<MvFaceGraphSelectMenuItem> items;
    const bool user = IsUserGroup();
    if (m_selected.size() == 1)
    {
        items.push_back({MvFaceGraphSelectRenameNode, "Rename node..."});
        items.push_back({0, std::string()});
    }
    if (!m_selected.empty())
    {
        items.push_back({MvFaceGraphSelectAddToGroup, "Add selected nodes to a node group..."});
        items.push_back({MvFaceGraphSelectRemoveNodes, user ? "Remove selected nodes from node group"
                                                            : "Delete selected nodes from the Face Graph"});
    }
    if (user)
    {
        if (!m_selected.empty())
            items.push_back({0, std::string()});
        items.push_back({MvFaceGraphSelectRemoveGroup, "Remove the node group " + m_group});
    }
    return items;
}

bool MvFaceGraphSelectModel::Send(const std::vector<MvPanelCommandLine>& lines)
{
    return MvSendPanelLines(m_commands, lines);
}

void MvFaceGraphSelectModel::ChooseGroup(const std::string& group)
{
    Send({MvPanelCommandLine("select -type \"nodegroup\"").Quoted("-names", group)});
}

void MvFaceGraphSelectModel::ReportListSelection(const std::vector<std::string>& names)
{
    MvPanelCommandLine line("select -type \"node\"");
    // An empty selection needs its own word, as there are no names to list.
    if (names.empty())
        line.Word("-clear");
    else
        line.QuotedList("-names", names);
    Send({line});
}

void MvFaceGraphSelectModel::AddToGroup(const std::string& group, bool cancelled)
{
    if (cancelled || m_selected.empty())
        return;
    std::vector<MvPanelCommandLine> lines;
    // The create line comes before the edit line, which names the group, and both go out in one
    // Send.
    if (!MvFaceGraphNodeGroupManager::FindGroup(MvName(group.c_str())))
        lines.push_back(MvPanelCommandLine("nodeGroup -create").Quoted("-group", group));
    lines.push_back(MvPanelCommandLine("nodeGroup").Quoted("-group", group).Word("-edit -add").QuotedList("-nodes", m_selected));
    Send(lines);
}

void MvFaceGraphSelectModel::RemoveNodes()
{
    if (m_selected.empty())
        return;
    // This must come before the deletion below: with a user group shown, the nodes have to stay in
    // the graph.
    if (IsUserGroup())
    {
        Send({MvPanelCommandLine("nodeGroup").Quoted("-group", m_group).Word("-edit -remove").QuotedList("-nodes", m_selected)});
        return;
    }
    std::vector<MvPanelCommandLine> lines;
    for (const std::string& name : m_selected)
        lines.push_back(MvPanelCommandLine("graph -removenode").Quoted("-name", name));
    // Several deletions are framed as one batch: three nodes give five lines, while a single node
    // is sent as one plain line.
    if (lines.size() > 1)
    {
        lines.insert(lines.begin(), MvPanelCommandLine("batch"));
        lines.push_back(MvPanelCommandLine("execBatch -removednodes"));
    }
    Send(lines);
}

void MvFaceGraphSelectModel::RemoveGroup()
{
    // Built-in groups and the all-nodes entry cannot be removed.
    if (!IsUserGroup())
        return;
    Send({MvPanelCommandLine("nodeGroup -edit -remove").Quoted("-group", m_group)});
}

MvFaceGraphSelectOutcome MvFaceGraphSelectModel::RenameNode(const std::string& answer, bool cancelled)
{
    MvFaceGraphSelectOutcome outcome;
    if (cancelled || answer.empty() || m_selected.size() != 1 || !m_actor)
        return outcome;
    // The one case that fills the outcome. Cancelling and a sent rename both return it empty, so
    // the caller shows a message just when the caption is set.
    if (m_actor->GetFaceGraph().FindNode(MvName(answer.c_str())))
    {
        outcome.caption = "Duplicate Node";
        outcome.message = "A node with that name already exists in the Face Graph";
        return outcome;
    }
    Send({MvPanelCommandLine("setName -facegraphnode").Quoted("-old", m_selected[0]).Quoted("-new", answer)});
    return outcome;
}

MV_NAMESPACE_END
