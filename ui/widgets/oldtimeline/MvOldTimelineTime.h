#pragma once
// The value that means "no time" throughout the older timeline: no current
// time, no range end.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr float kMvUnsetTime = -2147483648.0f;

inline bool MvIsTimeSet(float time)
{
    return time != kMvUnsetTime;
}

MV_NAMESPACE_END
