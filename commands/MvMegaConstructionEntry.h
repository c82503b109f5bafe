#pragma once
// One link of a mega bone pose's chain: the time value at which the bone
// pose node's step reaches 1, and the node's name.

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

struct MvMegaConstructionEntry
{
    float time = 0.0f;
    MvName node;
};

MV_NAMESPACE_END
