#pragma once
// The morph target (pose) weights the render asset's entity shows now: the
// influences of every enabled pose animation of its mesh, interpolated
// between the key frames around each animation's time and added up by pose.

#include "runtime/core/MvArray.h"
#include "session/MvMorphTargetState.h"

namespace Ogre { class Entity; }

MV_NAMESPACE_BEGIN

// Empties states first; nothing more without an entity, a mesh or an
// enabled animation. Weights within float epsilon of 0 or 1 snap to it.
void MvCollectMorphTargetStates(Ogre::Entity* entity, MvArray<MvMorphTargetState>& states);

MV_NAMESPACE_END
