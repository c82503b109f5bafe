#pragma once
// The small numeric helpers of the controls. They keep the controls' own
// argument order and rules, which differ from the runtime's helpers of the
// same names (its clamp takes the value first, its lerp does not clamp),
// so they live in a namespace of their own.

#include <cstdlib>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

namespace MvControls
{

// The C library's atof of typed text.
inline double MvAtof(const std::string& text) { return std::atof(text.c_str()); }

// The lower bound is tested first: with lower above upper, a value below
// lower gives lower and any other gives upper.
template <typename T>
constexpr T MvClamp(const T& lower, const T& value, const T& upper)
{
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

template <typename T>
constexpr T MvMax(const T& a, const T& b)
{
    return a < b ? b : a;
}

// a + (b - a) * t with t clamped to [0, 1], in float.
inline float MvLerp(float a, float b, float t)
{
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * clamped;
}

}  // namespace MvControls

MV_NAMESPACE_END
