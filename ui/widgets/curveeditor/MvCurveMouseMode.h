#pragma once
// What a press of the curve editor has started.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvCurveMouseMode : int32_t
{
    None = 0,
    RubberBand = 1,
    DragTangent = 2,
    MoveKeys = 3,
    InsertKey = 4,
    ScrubTime = 5,
    MoveKeysConstrained = 6,
};

MV_NAMESPACE_END
