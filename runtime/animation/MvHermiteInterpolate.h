#pragma once
// The cubic Hermite value between two keys at a time, from the first key's
// outgoing and the second key's incoming slope.

#include "runtime/animation/MvAnimKey.h"

MV_NAMESPACE_BEGIN

inline float MvHermiteInterpolate(const MvAnimKey& a, const MvAnimKey& b, float time)
{
    const float d = b.GetTime() - a.GetTime();
    const float s = (time - a.GetTime()) / d;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float m0 = d * a.GetSlopeOut();
    const float m1 = d * b.GetSlopeIn();
    return a.GetValue() * (2.0f * s3 - 3.0f * s2 + 1.0f) + m0 * (s3 - 2.0f * s2 + s) +
           b.GetValue() * (-2.0f * s3 + 3.0f * s2) + m1 * (s3 - s2);
}

MV_NAMESPACE_END
