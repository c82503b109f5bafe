/*
 * Holds one flag for the whole process; a value stays until the next set.
 */
#include "analysis/records/MvAnalysisSpeechDetection.h"

MV_NAMESPACE_BEGIN

namespace {
constinit bool g_speechDetection = true;
}

void MvAnalysisSetSpeechDetection(bool enabled)
{
    g_speechDetection = enabled;
}

bool MvAnalysisGetSpeechDetection()
{
    return g_speechDetection;
}

MV_NAMESPACE_END
