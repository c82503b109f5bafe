#pragma once
// The session proxy's face-graph edits: nodes, reading and editing links
// (adding and removing them: MvSessionProxyFaceGraphLinks.h), editor
// positions and the node selection. Link ends are (origin, termination); reading,
// removing and editing find the link in whichever direction it exists.
// Each answers false without a session or actor.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvFaceGraphNode;
class MvLinkFn;

namespace MvSessionProxy {

// On true the face graph owns the node.
bool AddFaceGraphNode(MvFaceGraphNode* node);
bool RemoveFaceGraphNode(MvFaceGraphNode* node);
bool GetFaceGraphLink(MvFaceGraphNode* from, MvFaceGraphNode* to, MvString& linkFnName, MvArray<float>& params);
bool EditFaceGraphLink(MvFaceGraphNode* from, MvFaceGraphNode* to, const MvLinkFn* linkFn,
                       const MvArray<float>& params);
bool GetFaceGraphNodePosition(const MvName& name, int32_t& x, int32_t& y);
bool SetFaceGraphNodePosition(const MvName& name, int32_t x, int32_t y);
bool SelectFaceGraphNode(const MvName& name);
// Replaces the loaded actor's whole face graph by a copy and recompiles;
// the selections, the current time and the phoneme mapping survive. The
// FaceGraph change is broadcast past the hold.
bool ReplaceFaceGraph(const MvFaceGraph& graph);
bool DeselectFaceGraphNode(const MvName& name);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
