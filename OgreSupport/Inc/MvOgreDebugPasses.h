#pragma once
// The wireframe and bone-weight debug views: a named pass added at the end
// of every technique of every material the entity's submeshes use, or the
// first pass of that name removed again. The passes go into the engine
// materials themselves, so every user of a material shows them.

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Entity; }

MV_NAMESPACE_BEGIN

inline constexpr const char* kMvWireframePassName = "__MOVARA_STUDIO_WIREFRAME_PASS__";
inline constexpr const char* kMvBoneWeightsPassName = "__MOVARA_STUDIO_BONE_WEIGHTS_PASS__";

enum class MvOgreDebugPass
{
    // Wireframe in (0, 0.6, 1), no culling, depth bias 4.
    Wireframe,
    // Solid, diffuse from the vertex colours, unlit, no culling, depth bias 2.
    BoneWeights
};

// On adds the pass where a technique has none of that name; off removes
// one. A null entity, a missing mesh or material changes nothing.
void MvSetDebugPass(Ogre::Entity* entity, MvOgreDebugPass pass, bool on);

MV_NAMESPACE_END
