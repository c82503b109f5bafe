#pragma once
// What a left-button drag of the phoneme bar moves.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvPhonemeDragMode : int32_t
{
    None = 0,
    PhonemeBoundary = 1,
    WordBoundary = 2
};

MV_NAMESPACE_END
