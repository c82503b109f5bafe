#pragma once
// One labelled vertical line of a time grid.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvTimeGridLine
{
    float time = 0.0f;  // seconds
    MvString label;
    int32_t x = 0;      // pixel coordinate in the view's rectangle
};

MV_NAMESPACE_END
