#pragma once
// One morph target of an exported frame: the morph target node it links to
// (created by the export or found in the face graph), the morph target's
// name and weight, and the node's editor position once an undo has seen it.

#include <cstdint>

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvExportFrameMorphTarget
{
    MvName nodeName;
    MvString morphTargetName;
    float weight = 0.0f;
    bool createdNew = false;
    // -1: unknown, the editor places the node.
    int32_t x = -1;
    int32_t y = -1;
};

MV_NAMESPACE_END
