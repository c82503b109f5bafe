#pragma once
// How times are shown in grids and text.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvTimeFormat : int32_t
{
    TF_Seconds = 0,
    TF_Milliseconds = 1,
    TF_Frames = 2,
    TF_Phonemes = 3,
    TF_Words = 4
};

// Where an operation takes a format: the user's grid format option.
inline constexpr int32_t kMvTimeFormatFromOptions = -1;

MV_NAMESPACE_END
