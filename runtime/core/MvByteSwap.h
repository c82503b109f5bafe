/*
 * Reverses byte order in single values through overloads picked by argument type, and in whole
 * buffers through MvSwapBlock, which calls those overloads unit by unit. Swapping twice restores
 * the input. Nothing here consults kMvHostIsBigEndian, so the caller decides whether a swap is
 * needed.
 */
#pragma once
// Byte reversal of 16-, 32- and 64-bit values and of blocks of them.

#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr bool kMvHostIsBigEndian = std::endian::native == std::endian::big;

// A single byte has no order; this overload lets code written for any width call MvSwapBytes.
inline uint8_t MvSwapBytes(uint8_t value) { return value; }
inline uint16_t MvSwapBytes(uint16_t value) { return __builtin_bswap16(value); }
inline uint32_t MvSwapBytes(uint32_t value) { return __builtin_bswap32(value); }
inline uint64_t MvSwapBytes(uint64_t value) { return __builtin_bswap64(value); }

// Reverses the bytes of each of count units of unitSize (2, 4 or 8) bytes.
inline void MvSwapBlock(void* data, uint32_t count, uint32_t unitSize)
{
    // Each unit goes through a local by memcpy, so data needs no alignment. With unitSize 2, the
    // bytes 12 34 become 34 12.
    auto* bytes = static_cast<uint8_t*>(data);
    switch (unitSize)
    {
    case 2:
        for (uint32_t i = 0; i < count; ++i, bytes += 2)
        {
            uint16_t v;
            std::memcpy(&v, bytes, 2);
            v = MvSwapBytes(v);
            std::memcpy(bytes, &v, 2);
        }
        break;
    case 4:
        for (uint32_t i = 0; i < count; ++i, bytes += 4)
        {
            uint32_t v;
            std::memcpy(&v, bytes, 4);
            v = MvSwapBytes(v);
            std::memcpy(bytes, &v, 4);
        }
        break;
    case 8:
        for (uint32_t i = 0; i < count; ++i, bytes += 8)
        {
            uint64_t v;
            std::memcpy(&v, bytes, 8);
            v = MvSwapBytes(v);
            std::memcpy(bytes, &v, 8);
        }
        break;
    // Other sizes, 1 included, leave the block as it is.
    default:
        break;
    }
}

MV_NAMESPACE_END
