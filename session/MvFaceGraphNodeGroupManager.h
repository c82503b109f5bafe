#pragma once
// The process-wide node groups: built-in groups derived from the loaded
// actor's face graph and phoneme mapping, then the user's own groups, which
// are stored with the actor. Groups are addressed by one combined index,
// built-in groups first.

#include <cstdint>

#include "runtime/core/MvName.h"
#include "session/MvFaceGraphNodeGroup.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvFaceGraphNode;

class MvFaceGraphNodeGroupManager
{
public:
    static const char* GetAllNodesGroupName() { return "<All Nodes>"; }
    static const char* GetMappedNodesGroupName() { return "<Mapped Nodes>"; }

    static uint32_t GetNumGroups();
    static uint32_t GetNumBuiltInGroups();
    // Null for -1 and for an index past the end.
    static MvFaceGraphNodeGroup* GetGroup(int32_t index);
    static int32_t FindGroupIndex(const MvName& name);
    static MvFaceGraphNodeGroup* FindGroup(const MvName& name);
    // True also for a name no group has: only user groups are editable.
    static bool IsBuiltInGroup(const MvName& name);
    static void AddGroup(const MvName& name);
    static void RemoveGroup(const MvName& name);
    static void ClearUserGroups();
    // Rebuilt from the loaded face graph; without one nothing changes.
    static void RebuildBuiltInGroups();
    // The built-in groups take in a node just added to the face graph, as
    // a rebuild would, without listing every node again.
    static void AddToBuiltInGroups(const MvFaceGraphNode& node);

    // The node-group block of the actor's editor-only data (user groups).
    static void Serialize(MvArchive& archive);

    static void Shutdown();
};

MV_NAMESPACE_END
