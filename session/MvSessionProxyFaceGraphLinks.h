#pragma once
// The session proxy's edits of face-graph links. They change the graph
// only: the caller ends its change with FaceGraphChanged, which recompiles.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNode;

namespace MvSessionProxy {

// Links from into to with the named link function. A refusal prints its
// reason as an error that stays in the status line: "invalid link!",
// "duplicate link!", "link would create cycle!", "link refused!" or
// "unknown link error!". False without an actor, for a null node or an
// empty function name.
bool AddFaceGraphLink(const MvFaceGraphNode* from, const MvFaceGraphNode* to, const MvName& linkFn,
                      const MvArray<float>& parameters);
// The link between the two nodes in either direction, from both nodes.
bool RemoveFaceGraphLink(const MvFaceGraphNode* from, const MvFaceGraphNode* to);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
