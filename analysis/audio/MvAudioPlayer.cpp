/*
 * Turns a play range in seconds into a byte range of 16-bit mono data by limiting both ends,
 * converting and aligning to whole samples.
 */
#include "analysis/audio/MvAudioPlayer.h"

MV_NAMESPACE_BEGIN

MvAudioPlayBytes MvComputePlayBytes(float start, float end, uint32_t sampleCount)
{
    constexpr double kBits = 16.0;
    constexpr double kRate = 16000.0;
    constexpr uint32_t kBlock = 2;
    const float duration = static_cast<float>(static_cast<double>(sampleCount) / kRate);
    const uint64_t dataBytes = static_cast<uint64_t>(sampleCount) * kBlock;

    if (start < 0.0f)
        start = 0.0f;
    if (end < 0.0f)
        end = 0.0f;
    if (start > duration)
        start = duration;
    if (end > duration)
        end = duration;

    uint64_t startByte = static_cast<uint64_t>(kBits * (kRate * start) / 8.0);
    // With 32000 samples, 0.5 to 1.0 gives bytes 16000 to 32000.
    uint64_t endByte = end != start ? static_cast<uint64_t>(kBits * (kRate * end) / 8.0) : dataBytes;
    // 0.0001 s is byte 3 after truncation: a start moves down to 2, an end up to 4.
    if (startByte % kBlock != 0)
        --startByte;
    if (endByte % kBlock != 0)
        ++endByte;
    if (endByte > dataBytes)
        endByte = dataBytes;
    if (startByte > endByte)
        startByte = endByte;
    return {static_cast<uint32_t>(startByte), static_cast<uint32_t>(endByte)};
}

MV_NAMESPACE_END
