/*
 * Converts a slider's value to its knob's pixel and a mouse point back to a value, with a vertical
 * slider's maximum at the top; the limits must differ.
 */
#include "ui/widgets/curveeditor/MvSmoothingParameter.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

int32_t MvSmoothingParameter::ValueToPixel() const
{
    const float f = (value - minimum) / (maximum - minimum);
    if (vertical)
        return static_cast<int32_t>(rect.y + (rect.height - 1) * (1.0f - f));
    return static_cast<int32_t>(rect.x + (rect.width - 1) * f);
}

void MvSmoothingParameter::SetFromPoint(int32_t x, int32_t y)
{
    float f = 0.0f;
    if (vertical)
        f = rect.height > 0 ? 1.0f - static_cast<float>(y - rect.y) / static_cast<float>(rect.height) : 0.0f;
    else
        f = rect.width > 0 ? static_cast<float>(x - rect.x) / static_cast<float>(rect.width) : 0.0f;
    // A point outside the rectangle gives a fraction outside 0 to 1, which the clamp pins to a
    // limit.
    value = std::clamp(minimum + f * (maximum - minimum), minimum, maximum);
}

MV_NAMESPACE_END
