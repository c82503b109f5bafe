#pragma once
// The process-wide speech detection flag (on by default), set through the
// "speechdetection" parameter and read by every recognition attempt.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvAnalysisSetSpeechDetection(bool enabled);
bool MvAnalysisGetSpeechDetection();

MV_NAMESPACE_END
