#pragma once
// The session proxy's edits of the user's face-graph node groups. Each edit
// ends with ActorInternalDataChanged (NodeGroups); built-in groups count as
// existing but are never removed.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

// False when a group of that name exists.
bool CreateFaceGraphNodeGroup(const MvName& name, const MvArray<MvName>& nodes);
bool RemoveFaceGraphNodeGroup(const MvName& name);
// The group emptied and filled again with the names given.
bool SetFaceGraphNodeGroupNodes(const MvName& name, const MvArray<MvName>& nodes);
bool AddNodesToFaceGraphNodeGroup(const MvName& name, const MvArray<MvName>& nodes);
bool RemoveNodesFromFaceGraphNodeGroup(const MvName& name, const MvArray<MvName>& nodes);
// Appends to nodes without emptying it; no broadcast.
bool GetFaceGraphNodeGroupNodes(const MvName& name, MvArray<MvName>& nodes);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
