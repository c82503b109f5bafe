#pragma once
// A view's rectangle in pixels, as the views pass it to the time
// conversions (the toolkit's rectangle carried without the toolkit).

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

MV_NAMESPACE_END
