#pragma once
// Small numeric helpers: rounding, bounds and the two float comparisons used
// everywhere, so every subsystem rounds and compares alike.

#include <cmath>
#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Nearest integer, halves away from zero, saturating; NaN gives 0.
// The sums are single precision on purpose.
inline int MvRoundToInt(float x)
{
    if (x > 0.0f)
    {
        float y = x + 0.5f;
        return y >= 2147483648.0f ? 2147483647 : static_cast<int>(y);
    }
    if (x < 0.0f)
    {
        float y = x - 0.5f;
        return y <= -2147483648.0f ? static_cast<int>(-2147483647 - 1) : static_cast<int>(y);
    }
    return 0;
}

inline float MvCeil(float x) { return std::ceil(x); }
inline float MvFloor(float x) { return std::floor(x); }

// Equal within single-precision epsilon (2^-23), exclusive.
inline bool MvRealEquals(float a, float b)
{
    const float d = a - b;
    return d > -1.1920929e-07f && d < 1.1920929e-07f;
}

// Equal within 0.001, exclusive.
inline bool MvRealNearlyEquals(float a, float b)
{
    const float d = a - b;
    return d > -0.001f && d < 0.001f;
}

// On ties both return a.
template <typename T>
constexpr T MvMin(T a, T b) { return b < a ? b : a; }
template <typename T>
constexpr T MvMax(T a, T b) { return a < b ? b : a; }
template <typename T>
constexpr T MvClamp(T value, T lo, T hi) { return MvMax(lo, MvMin(value, hi)); }
template <typename T>
constexpr T MvAbs(T value) { return value < T(0) ? -value : value; }
template <typename T>
constexpr T MvLerp(T a, T b, T t) { return a + (b - a) * t; }

// t clamped to [0, 1], eased: from + (to - from) * (3t^2 - 2t^3).
inline float MvSmoothStep(float from, float to, float t)
{
    t = MvClamp(t, 0.0f, 1.0f);
    return from + (to - from) * (3.0f * t * t - 2.0f * t * t * t);
}
// (x - origin) * rate, not clamped.
inline float MvRamp(float x, float origin, float rate) { return (x - origin) * rate; }

constexpr float kMvPi = 3.1415927f;
constexpr float kMvRadiansToDegrees = 180.0f / kMvPi;
constexpr float kMvDegreesToRadians = kMvPi / 180.0f;

MV_NAMESPACE_END
