#pragma once
// The constants of speech-gesture generation: pitch range and thresholds of
// the syllable analysis, prominence weights and bonuses, the durations that
// classify pauses and stressed syllables, the rate-of-speech mapping and the
// spacing of rhythm beats. Never stored: Serialize reads and writes nothing.

#include <cstdint>

#include "runtime/animation/MvRange.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvGestureConfig : public MvNamedObject
{
    MV_DECLARE_CLASS(MvGestureConfig)

public:
    MvGestureConfig();
    MvGestureConfig(const MvGestureConfig& other) = default;
    MvGestureConfig& operator=(const MvGestureConfig& other) = default;
    ~MvGestureConfig() override = default;

    void Serialize(MvArchive& archive) override;

    MvRange pitchRange;            // Hz; frames averaged into the average pitch
    int32_t highPitchSemitones;    // above the average pitch
    int32_t lowPitchSemitones;     // below the average pitch
    int32_t prominenceNeighbours;  // syllables compared on each side
    float prominenceMaxGap;        // seconds
    float meanPowerWeight;
    float peakPowerWeight;
    float highPitchBonus;
    float longSyllableBonus;
    int32_t rateWindow;            // phonemes around a syllable
    float stressThreshold;
    float longPauseDuration;       // seconds
    float shortPauseDuration;      // seconds
    float quickGap;                // seconds
    float isolatedGap;             // seconds
    MvRange phonemeDurationRange;  // seconds
    MvRange rateScaleRange;
    float rhythmPauseDuration;     // seconds
    float minBeatSpacing;          // seconds
    float maxBeatSpacing;          // seconds
};

MV_NAMESPACE_END
