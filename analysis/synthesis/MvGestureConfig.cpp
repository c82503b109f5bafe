/*
 * Sets the default of every gesture constant in the constructor's initializer list. A new numeric
 * field needs an entry there too, since these members have no initializer of their own and would
 * otherwise start with an indeterminate value.
 */
#include "analysis/synthesis/MvGestureConfig.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvGestureConfig, MvNamedObject, 2)

MvGestureConfig::MvGestureConfig()
    : MvNamedObject(MvName("Default")), pitchRange(40.0f, 750.0f), highPitchSemitones(2), lowPitchSemitones(2),
      prominenceNeighbours(15), prominenceMaxGap(1.0f), meanPowerWeight(0.25f), peakPowerWeight(0.75f),
      highPitchBonus(0.0f), longSyllableBonus(0.1f), rateWindow(18), stressThreshold(0.3f), longPauseDuration(1.5f),
      shortPauseDuration(0.3f), quickGap(0.3f), isolatedGap(0.85f), phonemeDurationRange(0.065f, 0.13f),
      rateScaleRange(0.75f, 3.0f), rhythmPauseDuration(0.1f), minBeatSpacing(0.4f), maxBeatSpacing(1.2f)
{
}

// Configurations are never stored; an archive holds no data for one.
void MvGestureConfig::Serialize(MvArchive&) {}

MV_NAMESPACE_END
