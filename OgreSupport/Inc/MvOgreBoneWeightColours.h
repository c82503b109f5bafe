#pragma once
// Vertex colours that show how many bones move each vertex: red for none,
// green for one, blue for two, cyan for three, white for four or more. They
// show only while the bone-weights pass is on.

#include "runtime/core/MvNamespace.h"

namespace Ogre { class VertexData; }

MV_NAMESPACE_BEGIN

// render: the vertex data the entity draws (it gets a diffuse colour when
// it has none); source: the mesh's data with the blend weights, read back
// through its shadow copy. Only as many vertices as both hold are coloured.
void MvColourVerticesByBoneWeights(Ogre::VertexData* render, Ogre::VertexData* source);

MV_NAMESPACE_END
