#pragma once
// A number typed into a grid cell, read like the C library's atof (leading
// blanks, the longest number prefix, 0 for none) but in the C locale.
// Infinities and values beyond the float range are clamped to the largest
// float of their sign; NaN is not a value at all. Whether the number was
// all the text held is told apart, for the cells that refuse the rest.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvCellNumber
{
    bool valid = true;  // false for NaN
    float value = 0.0f;
    // Nothing but the number and blanks (empty text reads as 0): false for
    // "7,5", "1x5" or "abc".
    bool whole = true;
};

MvCellNumber MvReadCellNumber(const std::string& text);

MV_NAMESPACE_END
