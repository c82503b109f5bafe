#pragma once
// The phoneme timeline the speech-gesture generator reads: phoneme ids with
// their start times, and the end of the last phoneme.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

struct MvPhonemeTimeline : public MvUseAllocator
{
    MvArray<int32_t> phonemes;  // MvPhoneme values
    MvArray<float> startTimes;  // seconds
    float endTime = 0.0f;       // seconds
};

MV_NAMESPACE_END
