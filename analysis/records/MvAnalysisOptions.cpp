/*
 * Sets the defaults of a new request: US English, all four stage switches on, no phoneme map and
 * no regeneration range.
 */
#include "analysis/records/MvAnalysisOptions.h"

MV_NAMESPACE_BEGIN

MvAnalysisActorSettings::MvAnalysisActorSettings() : useAllOutputs(true), actor(nullptr) {}

MvAnalysisOptions::MvAnalysisOptions()
    : phonemeMap(nullptr), language("USEnglish"), doCoarticulation(true), useNewCoarticulation(true),
      doTextTags(true), doSpeechGestures(true), regenerateStart(kMvAnalysisUnsetValue),
      regenerateEnd(kMvAnalysisUnsetValue)
{
}

MV_NAMESPACE_END
