/*
 * Holds the built-in and the user groups in two arrays and presents them as one indexed list.
 * Lookups by name go through FindGroupIndex and GetGroup over that combined index, while adding,
 * removing and storing touch the user array only. The built-in array is replaced as a whole by
 * RebuildBuiltInGroups, or extended in place by AddToBuiltInGroups, which relies on the order the
 * rebuild leaves. Both then notify the session.
 */
#include "session/MvFaceGraphNodeGroupManager.h"

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/core/MvArchive.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

struct NodeGroupState
{
    MvArray<MvFaceGraphNodeGroup> builtIn;
    MvArray<MvFaceGraphNodeGroup> user;
};

NodeGroupState* g_nodeGroups = nullptr;

// Creates the state on first use, so any entry point may come first; a call after Shutdown starts
// again with empty lists.
NodeGroupState& State()
{
    if (!g_nodeGroups)
        g_nodeGroups = new NodeGroupState;
    return *g_nodeGroups;
}

MvFaceGraphNodeGroup BuildClassGroup(const MvFaceGraph& graph, const MvName& className)
{
    MvFaceGraphNodeGroup group(className);
    const MvClass* nodeClass = MvClass::FindClassDesc(className);
    // An unknown class name gives an empty group, not a failure.
    if (!nodeClass)
        return group;
    // Node names are unique within a graph.
    MvArray<MvName> names(graph.GetNumNodes(nodeClass));
    for (auto it = graph.Begin(nodeClass); it != graph.End(nodeClass); ++it)
        names.PushBack((*it)->GetName());
    group.SetUniqueNodes(names);
    return group;
}

}  // namespace

uint32_t MvFaceGraphNodeGroupManager::GetNumGroups()
{
    return State().builtIn.Length() + State().user.Length();
}

uint32_t MvFaceGraphNodeGroupManager::GetNumBuiltInGroups()
{
    return State().builtIn.Length();
}

MvFaceGraphNodeGroup* MvFaceGraphNodeGroupManager::GetGroup(int32_t index)
{
    if (index < 0 || static_cast<uint32_t>(index) >= GetNumGroups())
        return nullptr;
    const uint32_t at = static_cast<uint32_t>(index);
    NodeGroupState& state = State();
    // With 4 built-in groups, index 5 is user[1]. The pointer leads into one of the arrays, so do
    // not keep it across adding, removing or rebuilding groups.
    return at < state.builtIn.Length() ? &state.builtIn[at] : &state.user[at - state.builtIn.Length()];
}

int32_t MvFaceGraphNodeGroupManager::FindGroupIndex(const MvName& name)
{
    // Built-in groups come first, so they win if a user group has the same name.
    for (uint32_t i = 0; i < GetNumGroups(); ++i)
        if (GetGroup(static_cast<int32_t>(i))->GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

MvFaceGraphNodeGroup* MvFaceGraphNodeGroupManager::FindGroup(const MvName& name)
{
    return GetGroup(FindGroupIndex(name));
}

bool MvFaceGraphNodeGroupManager::IsBuiltInGroup(const MvName& name)
{
    const int32_t index = FindGroupIndex(name);
    return index < 0 || static_cast<uint32_t>(index) < State().builtIn.Length();
}

void MvFaceGraphNodeGroupManager::AddGroup(const MvName& name)
{
    // The search covers both kinds, so a new user group cannot take the name of an existing
    // built-in group.
    if (FindGroupIndex(name) >= 0)
        return;
    State().user.PushBack(MvFaceGraphNodeGroup(name));
}

void MvFaceGraphNodeGroupManager::RemoveGroup(const MvName& name)
{
    // Searches the user array alone, which leaves a built-in group of that name untouched.
    MvArray<MvFaceGraphNodeGroup>& user = State().user;
    for (uint32_t i = 0; i < user.Length(); ++i)
    {
        if (user[i].GetName() == name)
        {
            user.Remove(i);
            return;
        }
    }
}

void MvFaceGraphNodeGroupManager::ClearUserGroups()
{
    State().user.Clear();
}

void MvFaceGraphNodeGroupManager::RebuildBuiltInGroups()
{
    MvFaceGraph* graph = nullptr;
    if (!MvSessionProxy::GetFaceGraph(graph) || !graph)
        return;

    // Collected in a local array, so the current groups stay in place until the new set is
    // complete.
    MvArray<MvFaceGraphNodeGroup> groups;
    const MvName baseClass("MvFaceGraphNode");
    MvFaceGraphNodeGroup all = BuildClassGroup(*graph, baseClass);
    // The group was built under the base class name and gets its display name only now. It has to
    // stay first: AddToBuiltInGroups expects it at index 0.
    all.SetName(GetAllNodesGroupName());
    groups.PushBack(all);
    for (uint32_t i = 0; i < graph->GetNumClassLists(); ++i)
    {
        const MvClass* nodeClass = graph->GetClassList(i).nodeClass;
        if (!nodeClass)
            continue;
        MvFaceGraphNodeGroup group = BuildClassGroup(*graph, nodeClass->GetName());
        MvString name("<Only ");
        name += nodeClass->GetName().GetAsCstr();
        name += ">";
        group.SetName(name);
        groups.PushBack(group);
    }

    MvArray<MvName> targets;
    if (MvSessionProxy::GetPhonemeMappingTargets(targets))
    {
        MvFaceGraphNodeGroup mapped(GetMappedNodesGroupName());
        // Uses the searching AddNode because several phonemes may map to the same target.
        for (const MvName& target : targets)
            mapped.AddNode(target);
        groups.PushBack(mapped);
    }
    // The old groups leave with the local array. If the number of built-in groups changes, the
    // combined indices of the user groups shift.
    State().builtIn.Swap(groups);

    MvSessionProxy::ActorInternalDataChanged(ADCF_NodeGroups);
}

void MvFaceGraphNodeGroupManager::AddToBuiltInGroups(const MvFaceGraphNode& node)
{
    MvArray<MvFaceGraphNodeGroup>& builtIn = State().builtIn;
    MvString only("<Only ");
    only += node.GetClassDesc()->GetName().GetAsCstr();
    only += ">";
    // Must be spelled exactly as in RebuildBuiltInGroups, or the class group is not found and each
    // added node costs a full rebuild.
    const MvName onlyName(only);
    MvFaceGraphNodeGroup* classGroup = nullptr;
    for (MvFaceGraphNodeGroup& group : builtIn)
        if (group.GetName() == onlyName)
            classGroup = &group;
    // The first node of its class brings a group of its own, in the graph's
    // order of classes: that takes a rebuild.
    if (!classGroup || builtIn.IsEmpty() || !(builtIn[0].GetName() == MvName(GetAllNodesGroupName())))
    {
        RebuildBuiltInGroups();
        return;
    }
    // These appends do not search, so the node must not be in the groups yet; calling this twice
    // for one node would list it twice. The mapped group is left as it is.
    builtIn[0].AddUniqueNode(node.GetName());
    classGroup->AddUniqueNode(node.GetName());
    MvSessionProxy::ActorInternalDataChanged(ADCF_NodeGroups);
}

void MvFaceGraphNodeGroupManager::Serialize(MvArchive& archive)
{
    archive.SerializeClassVersion("MvFaceGraphNodeGroupManager", true, 0);
    // Built-in groups are not stored, since they can be derived again from the face graph and the
    // phoneme mapping.
    archive << State().user;
}

void MvFaceGraphNodeGroupManager::Shutdown()
{
    delete g_nodeGroups;
    g_nodeGroups = nullptr;
}

MV_NAMESPACE_END
