#pragma once
// A red, green, blue and alpha colour: the session does not link the GUI
// toolkit, so this stands in for its colour. A default colour is not
// valid, as a toolkit colour that was never set.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvRgbaColour
{
    constexpr MvRgbaColour() = default;
    constexpr MvRgbaColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : red(r), green(g), blue(b), alpha(a), valid(true) {}

    bool operator==(const MvRgbaColour&) const = default;

    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;
    bool valid = false;
};

MV_NAMESPACE_END
