#pragma once
// The prosody of one vowel or one long pause of an utterance, as the
// speech-gesture steps read it. Pause records carry the unset value in their
// power and pitch fields.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr float kMvSyllableUnset = -2147483648.0f;

enum MvPitchContour : int32_t
{
    MPC_None = 0,
    MPC_Level = 1,
    MPC_Rising = 2,
    MPC_Falling = 3,
    MPC_FallRise = 4,
    MPC_RiseFall = 5
};

enum MvPitchLevel : int32_t
{
    MPL_None = 0,
    MPL_Low = 1,
    MPL_Middle = 2,
    MPL_High = 3
};

enum MvStressCategory : int32_t
{
    MSC_Initial = 0,
    MSC_Quick = 1,
    MSC_Normal = 2,
    MSC_Isolated = 3,
    MSC_Final = 4
};

struct MvSyllableInfo
{
    int32_t phonemeIndex = 0;  // in the timeline
    float startTime = 0.0f;
    float endTime = 0.0f;
    float duration = 0.0f;
    float meanPower = 0.0f;  // over the middle third of the vowel
    float minPower = 0.0f;
    float maxPower = 0.0f;
    float prominence = 0.0f;
    float pitchStart = 0.0f;
    float pitchMiddle = 0.0f;
    float pitchEnd = 0.0f;
    float meanPitch = 0.0f;
    int32_t pitchContour = MPC_None;
    int32_t pitchLevel = MPL_None;
    float speechRate = 0.0f;  // phonemes per second around the unit
    float rateScale = 0.0f;
    int32_t stressCategory = MSC_Initial;  // also for unstressed units

    bool IsPause() const { return meanPower == kMvSyllableUnset; }
};

MV_NAMESPACE_END
