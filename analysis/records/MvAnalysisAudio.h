#pragma once
// The audio handed to an analysis: raw interleaved PCM, not owned.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvAnalysisAudio
{
    MvAnalysisAudio(const void* samples_, uint32_t sampleCount_, uint32_t sampleRate_, uint32_t bitsPerSample_,
                    int32_t channelCount_)
        : samples(samples_), sampleCount(sampleCount_), sampleRate(sampleRate_), bitsPerSample(bitsPerSample_),
          channelCount(channelCount_)
    {
    }

    const void* samples;  // null: no audio
    uint32_t sampleCount;  // sample frames
    uint32_t sampleRate;   // Hz
    uint32_t bitsPerSample;
    int32_t channelCount;
};

MV_NAMESPACE_END
