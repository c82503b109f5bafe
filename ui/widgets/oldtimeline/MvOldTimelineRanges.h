#pragma once
// The older timeline's range decisions: the animation range it spans (the
// animation's times widened to its phonemes and to time 0) and how it
// corrects a proposed visible range that reaches past the animation.

#include <utility>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvOldTimelineAnimTimes
{
    float start = 0.0f;
    float end = 1.0f;
    bool hasPhonemes = false;
    float firstPhonemeStart = 0.0f;
    float lastPhonemeEnd = 0.0f;
};

// Never starts above 0.
std::pair<float, float> MvOldTimelineAnimRange(const MvOldTimelineAnimTimes& times);

// The first matching case of five pins the proposal to the animation range
// or keeps the current end; otherwise it stays as proposed.
void MvVerifyOldTimelineRange(float& min, float& max, float animMin, float animMax, float rangeMin, float rangeMax);

MV_NAMESPACE_END
