#pragma once
// A record of two 32-bit words, for small two-word values.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvPair
{
    uint32_t first;
    uint32_t second;

    constexpr MvPair() : first(0), second(0) {}
    constexpr MvPair(uint32_t a, uint32_t b) : first(a), second(b) {}

    constexpr bool operator==(const MvPair& other) const
    {
        return first == other.first && second == other.second;
    }
    constexpr bool operator!=(const MvPair& other) const { return !(*this == other); }
};

MV_NAMESPACE_END
