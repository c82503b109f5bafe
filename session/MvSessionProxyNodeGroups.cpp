/*
 * Edits and reads named node groups held by MvFaceGraphNodeGroupManager, whose functions are
 * static; the session serves only as a precondition. Each function finds the group by name,
 * changes or copies its node names, and the edits then broadcast ADCF_NodeGroups. Additions run
 * through one helper that keeps a name from entering a group twice.
 */
#include "session/MvSessionProxyNodeGroups.h"

#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// Membership is asked again before each addition, so repeats within nodes are dropped too: A, A, B
// given to a group that holds B adds A once.
void AddMissing(MvFaceGraphNodeGroup& group, const MvArray<MvName>& nodes)
{
    for (const MvName& node : nodes)
        if (!group.HasNode(node))
            group.AddNode(node);
}

}  // namespace

bool CreateFaceGraphNodeGroup(const MvName& name, const MvArray<MvName>& nodes)
{
    if (!GetSession() || MvFaceGraphNodeGroupManager::FindGroup(name))
        return false;
    MvFaceGraphNodeGroupManager::AddGroup(name);
    // Looked up again by name, since the group to fill is the one the manager now holds.
    if (MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::FindGroup(name))
        AddMissing(*group, nodes);
    ActorInternalDataChanged(ADCF_NodeGroups);
    return true;
}

bool RemoveFaceGraphNodeGroup(const MvName& name)
{
    if (!GetSession() || !MvFaceGraphNodeGroupManager::FindGroup(name))
        return false;
    MvFaceGraphNodeGroupManager::RemoveGroup(name);
    ActorInternalDataChanged(ADCF_NodeGroups);
    return true;
}

bool SetFaceGraphNodeGroupNodes(const MvName& name, const MvArray<MvName>& nodes)
{
    if (!GetSession())
        return false;
    if (MvFaceGraphNodeGroupManager::FindGroup(name))
    {
        // Emptying is done by removing and adding the group again, so the pointer must be fetched
        // afterwards. A built-in group survives the removal, and AddMissing then skips the names
        // it already has.
        MvFaceGraphNodeGroupManager::RemoveGroup(name);
        MvFaceGraphNodeGroupManager::AddGroup(name);
    }
    MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::FindGroup(name);
    if (group)
        AddMissing(*group, nodes);
    ActorInternalDataChanged(ADCF_NodeGroups);
    return group != nullptr;
}

bool AddNodesToFaceGraphNodeGroup(const MvName& name, const MvArray<MvName>& nodes)
{
    MvFaceGraphNodeGroup* group = GetSession() ? MvFaceGraphNodeGroupManager::FindGroup(name) : nullptr;
    if (!group)
        return false;
    AddMissing(*group, nodes);
    ActorInternalDataChanged(ADCF_NodeGroups);
    return true;
}

bool RemoveNodesFromFaceGraphNodeGroup(const MvName& name, const MvArray<MvName>& nodes)
{
    MvFaceGraphNodeGroup* group = GetSession() ? MvFaceGraphNodeGroupManager::FindGroup(name) : nullptr;
    if (!group)
        return false;
    for (const MvName& node : nodes)
        group->RemoveNode(node);
    ActorInternalDataChanged(ADCF_NodeGroups);
    return true;
}

bool GetFaceGraphNodeGroupNodes(const MvName& name, MvArray<MvName>& nodes)
{
    const MvFaceGraphNodeGroup* group = GetSession() ? MvFaceGraphNodeGroupManager::FindGroup(name) : nullptr;
    if (!group)
        return false;
    for (const MvName& node : group->GetNodes())
        nodes.PushBack(node);
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
