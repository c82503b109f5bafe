#pragma once
// Evaluation state of one compressed curve, kept by its caller: the cubic of
// the segment last evaluated and the record where a forward walk resumes.
// Besides a segment it can hold the before-start state (segment end is the
// negated largest float) or the after-end state (segment start is the
// largest float); in both, a holds the constant value.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvCompressedAnimCurveCache
{
    static constexpr float kLargestFloat = 3.4028235e38f;

    // Fresh: the first use searches from the first key.
    MvCompressedAnimCurveCache()
        : frame(0), segmentStart(kLargestFloat), segmentEnd(kLargestFloat), inverseLength(1.0f),
          nextRecord(nullptr), a(0.0f), b(0.0f), c(0.0f), d(0.0f)
    {
    }

    int32_t frame;
    float segmentStart;
    float segmentEnd;
    float inverseLength;
    const uint8_t* nextRecord;
    float a;
    float b;
    float c;
    float d;
};

MV_NAMESPACE_END
