#pragma once
// Double-precision sine and cosine of the C library, for the spectrum
// tables, the windows and the prosody analysis.

#include <cmath>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline double MvSin(double x) { return std::sin(x); }
inline double MvCos(double x) { return std::cos(x); }

MV_NAMESPACE_END
