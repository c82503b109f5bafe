#pragma once
// The studio's float minimum and maximum. Equal values give the first
// argument; when either is not a number the second is returned (unlike the
// runtime's templates, which return the first). These overloads take
// precedence for floats wherever this header is included.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline const float& MvMax(const float& a, const float& b) { return b <= a ? a : b; }
inline const float& MvMin(const float& a, const float& b) { return b >= a ? a : b; }

MV_NAMESPACE_END
