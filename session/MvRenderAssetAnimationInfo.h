#pragma once
// One skeletal animation of the render asset as the 3D preview reports it:
// its name and length in seconds.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvRenderAssetAnimationInfo
{
    MvString name;
    float length = 0.0f;
};

MV_NAMESPACE_END
