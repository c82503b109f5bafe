#pragma once
// A point in pixels (the curve editor's tangent handle positions).

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvPoint
{
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const MvPoint&) const = default;
};

MV_NAMESPACE_END
