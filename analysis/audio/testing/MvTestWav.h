#pragma once
// Writes 16 kHz mono 16-bit samples as a WAV file: the clips the views'
// tests and the benchmarks make of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/audio/MvAudioFile.h"

namespace KelbruEnt::Mien {

// False when the file could not be written.
inline bool MvWriteTestWav(const std::string& path, const std::vector<int16_t>& samples)
{
    // The file takes the bytes and frees them.
    auto* bytes = new uint8_t[samples.size() * 2 + 2];
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const auto sample = static_cast<uint16_t>(samples[i]);
        bytes[2 * i] = static_cast<uint8_t>(sample & 0xff);
        bytes[2 * i + 1] = static_cast<uint8_t>(sample >> 8);
    }
    MvAudioFile file;
    file.SetBitsPerSample(16);
    file.SetSampleRate(16000);
    file.SetNumChannels(1);
    file.SetNumFrames(static_cast<int>(samples.size()));
    file.SetData(bytes);
    return file.Save(MvString(path.c_str()));
}

}  // namespace KelbruEnt::Mien
