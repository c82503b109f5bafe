#pragma once
// Adds to the actor's face graph a morph-target node for every morph target
// of the render asset that none drives yet (when g_autoaddmorphtargetnodes
// is on, at each render-asset load).

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvWidgetMediator;

// Answers whether a node was added; warnings is set when a target's name is
// taken by a node that is not its morph-target node. The mediator, when
// given, hears of each new node.
bool MvAddMissingMorphTargetNodes(MvFaceGraph& faceGraph, const MvArray<MvName>& morphTargets,
                                  MvWidgetMediator* mediator, bool& warnings);

MV_NAMESPACE_END
