/*
 * Supplies a node-group dialog with names to list and turns its actions into nodeGroup command
 * lines. Nodes come from the actor's face graph, groups from the static group manager, and both
 * are read afresh on each call, so the lists can be refilled after an edit. Edits go out through
 * MvSendDialogLines, whose result decides what the caller is told. Without an actor the node lists
 * are empty and edits are refused, but groups can still be listed.
 */
#include "ui/dialogs/MvNodeGroupManagerModel.h"

#include "app/MvMessageBox.h"
#include "runtime/actor/MvActor.h"
#include "runtime/core/MvClass.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "ui/dialogs/MvDialogCommandLine.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

MvNodeGroupManagerModel::MvNodeGroupManagerModel(MvActor* actor, MvCommandExecutor* commands,
                                                 MvWidgetMediator* mediator)
    : m_actor(actor), m_commands(commands), m_mediator(mediator)
{
}

// Returned by reference, so TakeAscending flips the shared object and not a copy.
MvListSortDirection& MvNodeGroupManagerModel::NodeSortDirection()
{
    static MvListSortDirection direction;
    return direction;
}

MvListSortDirection& MvNodeGroupManagerModel::GroupSortDirection()
{
    static MvListSortDirection direction;
    return direction;
}

std::vector<std::string> MvNodeGroupManagerModel::GetFilterEntries() const
{
    std::vector<std::string> entries{kAll};
    if (!m_actor)
        return entries;
    const MvFaceGraph& graph = m_actor->GetFaceGraph();
    // A class list without a class has no name to show and is skipped.
    for (uint32_t i = 0; i < graph.GetNumClassLists(); ++i)
        if (const MvClass* nodeClass = graph.GetClassList(i).nodeClass)
            entries.emplace_back(nodeClass->GetName().GetAsCstr());
    return entries;
}

std::vector<std::string> MvNodeGroupManagerModel::GetNodes(const std::string& filter) const
{
    std::vector<std::string> nodes;
    if (!m_actor)
        return nodes;
    // "All" stands for the base node class; any other entry is taken as a class name, as
    // GetFilterEntries wrote it. An unknown name gives an empty list.
    const MvClass* nodeClass = filter == kAll ? MvFaceGraphNode::StaticClass() : MvClass::FindClassDesc(filter.c_str());
    if (!nodeClass)
        return nodes;
    const MvFaceGraph& graph = m_actor->GetFaceGraph();
    for (auto it = graph.Begin(nodeClass); it != graph.End(nodeClass); ++it)
        nodes.emplace_back((*it)->GetNameAsCstr());
    return nodes;
}

std::vector<std::string> MvNodeGroupManagerModel::GetGroupEntries() const
{
    std::vector<std::string> entries;
    for (uint32_t i = 0; i < MvFaceGraphNodeGroupManager::GetNumGroups(); ++i)
        if (const MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(i)))
            entries.emplace_back(group->GetNameAsCstr());
    // The placeholder is an ordinary list entry, so methods that receive a group name compare
    // against kNoGroups before treating it as a group.
    if (entries.empty())
        entries.emplace_back(kNoGroups);
    return entries;
}

bool MvNodeGroupManagerModel::IsGroup(const std::string& group) const
{
    // The lookup happens at the time of the call, so a group deleted after the list was filled no
    // longer counts.
    return group != kNoGroups && MvFaceGraphNodeGroupManager::FindGroup(MvName(group.c_str())) != nullptr;
}

std::vector<std::string> MvNodeGroupManagerModel::GetGroupNodes(const std::string& group) const
{
    std::vector<std::string> nodes;
    if (group == kNoGroups)
        return nodes;
    if (const MvFaceGraphNodeGroup* found = MvFaceGraphNodeGroupManager::FindGroup(MvName(group.c_str())))
        for (uint32_t i = 0; i < found->GetNumNodes(); ++i)
            nodes.emplace_back(found->GetNode(i).GetAsCstr());
    return nodes;
}

// Adding and removing depend on the selection counts alone, deleting on the group name alone. Two
// selected nodes, no selected group node and a real group enable add and deleteGroup but not
// remove.
MvNodeGroupButtons MvNodeGroupManagerModel::GetButtons(const std::string& group, int32_t nodesSelected,
                                                       int32_t groupSelected)
{
    MvNodeGroupButtons buttons;
    buttons.add = nodesSelected > 0;
    buttons.remove = groupSelected > 0;
    buttons.deleteGroup = group != kNoGroups && !group.empty();
    return buttons;
}

std::string MvNodeGroupManagerModel::CreateGroup()
{
    if (!m_actor)
        return std::string();
    const std::string name = MvGetTextFromUser("Enter new group name:", "Create Group", std::string());
    // An empty answer ends here, before any line is sent.
    if (name.empty())
        return std::string();
    // The name is returned only after the send succeeded, so a non-empty result can be used to
    // select the new group.
    if (!MvSendDialogLines(m_commands, {MvDialogCommandLine("nodeGroup -create").Quoted("-group", name)}))
        return std::string();
    return name;
}

bool MvNodeGroupManagerModel::DeleteGroup(const std::string& group)
{
    if (!m_actor || group == kNoGroups || group.empty())
        return false;
    // These are the same flags RemoveNodes uses, but with no -nodes list, so the line names just
    // the group.
    return MvSendDialogLines(m_commands,
                             {MvDialogCommandLine("nodeGroup -edit -remove").Quoted("-group", group)});
}

bool MvNodeGroupManagerModel::AddNodes(const std::string& group, const std::vector<std::string>& nodes)
{
    // An empty node list is turned away here, so a line with an empty -nodes list is not built.
    if (!m_actor || nodes.empty() || !IsGroup(group))
        return false;
    // For nodes a and b the line carries the group first, then -edit -add, then a|b as the -nodes
    // value.
    return MvSendDialogLines(m_commands, {MvDialogCommandLine("nodeGroup")
                                              .Quoted("-group", group)
                                              .Word("-edit -add")
                                              .QuotedList("-nodes", nodes)});
}

bool MvNodeGroupManagerModel::RemoveNodes(const std::string& group, const std::vector<std::string>& nodes)
{
    // The guards match those of AddNodes; this line differs from that one only in -remove.
    if (!m_actor || nodes.empty() || !IsGroup(group))
        return false;
    return MvSendDialogLines(m_commands, {MvDialogCommandLine("nodeGroup")
                                              .Quoted("-group", group)
                                              .Word("-edit -remove")
                                              .QuotedList("-nodes", nodes)});
}

// Add, remove and delete send no notification from this class, so the dialog has to call this when
// it closes. The actor argument is null even when the model has one.
void MvNodeGroupManagerModel::Closing()
{
    if (m_mediator)
        m_mediator->OnActorInternalDataChanged(nullptr, ADCF_NodeGroups);
}

MV_NAMESPACE_END
