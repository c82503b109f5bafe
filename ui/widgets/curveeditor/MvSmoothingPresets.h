#pragma once
// The smoothing panel's six presets (buttons 6135 to 6140): the six shape
// sliders, the phoneme influence and the curve scale. None changes the
// window length.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvSmoothingPreset
{
    int32_t id;
    const char* label;
    float p0Value, p0Slope, p1Value, p1Slope, p2Value, p2Slope;
    float phonemeInfluence;
    float curveScale;
};

inline constexpr MvSmoothingPreset kMvSmoothingPresets[] = {
    {6135, "Hamming", 0.08f, 0.0f, 1.0f, 0.0f, 0.08f, 0.0f, 0.0f, 1.0f},
    {6136, "Rectangular", 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {6137, "Triangular", 0.0f, 1.0f, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f},
    {6138, "Open", 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.1f, 1.15f},
    {6139, "Lag", 1.0f, -3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
    {6140, "Lead", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, -3.0f, 0.0f, 1.0f},
};

// Null for an id that is no preset.
inline const MvSmoothingPreset* MvFindSmoothingPreset(int32_t id)
{
    for (const MvSmoothingPreset& preset : kMvSmoothingPresets)
        if (preset.id == id)
            return &preset;
    return nullptr;
}

MV_NAMESPACE_END
