#pragma once
// What a workspace and its elements report to their view after mouse or
// key handling. Operations only set bits; the caller clears them.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

using MvWorkspaceRefreshFlags = int32_t;

enum MvWorkspaceRefreshFlag : int32_t
{
    WRF_Redraw = 1,
    WRF_SliderValuesChanged = 2,
    WRF_GeometryChanged = 4,
    WRF_ElementRemoved = 8
};

MV_NAMESPACE_END
