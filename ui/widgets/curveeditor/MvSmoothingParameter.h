#pragma once
// One slider of the smoothing panel: its value within limits, its default
// (a right click restores it), where it is drawn and grabbed, and whether
// its knob moves vertically.

#include <cstdint>
#include <string>

#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

struct MvSmoothingParameter
{
    float value = 0.0f;
    float defaultValue = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
    MvRect rect;
    bool vertical = true;
    std::string label;

    MvSmoothingParameter() = default;
    MvSmoothingParameter(float value, float minimum, float maximum, bool vertical, std::string label)
        : value(value), defaultValue(value), minimum(minimum), maximum(maximum), vertical(vertical),
          label(std::move(label))
    {
    }

    // The knob's row (vertical) or column (horizontal), truncated.
    int32_t ValueToPixel() const;
    // The value at a point of the rectangle, clamped to the limits.
    void SetFromPoint(int32_t x, int32_t y);
    void Reset() { value = defaultValue; }
    bool Contains(int32_t x, int32_t y) const
    {
        return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
    }
};

MV_NAMESPACE_END
