#pragma once
// One morph target weight as the 3D preview shows it at the current frame:
// the morph target's (mesh pose's) name and its weight.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvMorphTargetState
{
    MvString name;
    float weight = 0.0f;
};

MV_NAMESPACE_END
