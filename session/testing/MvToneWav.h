#pragma once
// Test helper: the bytes of a tiny synthesised WAV, a 16 kHz 16-bit mono
// tone; the pitch makes files differ.

#include <cmath>
#include <cstdint>
#include <string>

namespace MvTesting {

inline std::string ToneWav(double hertz, double seconds = 0.1)
{
    const uint32_t count = static_cast<uint32_t>(16000 * seconds);
    std::string bytes;
    auto u32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes += "RIFF";
    u32(36 + count * 2);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(16000);
    u32(32000);
    u16(2);
    u16(16);
    bytes += "data";
    u32(count * 2);
    for (uint32_t i = 0; i < count; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * hertz * i / 16000.0))));
    return bytes;
}

}  // namespace MvTesting
