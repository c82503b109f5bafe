#pragma once
// The internal phoneme list from a pass's engine phones: the free phones
// when there are any, else the words' phones in word order, mapped to
// MvPhoneme ids, with a silence (confidence -1) wherever a phone starts
// later than the previous one ended and after the last up to the end of the
// audio. A phone that overlaps the previous one starts where that one ended
// (and is dropped when nothing of it is left); nothing runs past the audio.

#include <cstdint>

#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvSpeechEngine.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// totalFrames: the audio's whole 10 ms frames.
MvArray<MvAnalysisFonixPhoneme> MvAnalysisFonixBuildPhonemes(const MvArray<MvSpeechEnginePhone>& phones,
                                                             const MvArray<MvSpeechEngineWord>& words,
                                                             int32_t totalFrames);

MV_NAMESPACE_END
