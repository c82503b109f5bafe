#pragma once
// How well a transcript's alignment fits its speech, 0 to 100: the second
// weakest stretch of a few seconds (the weakest clear of the weakest), not
// the mean. A wrong transcript is a small part of a long clip where it goes
// wrong and leaves the mean high; where it is wrong, the speech is laid
// under a pause and the words left over are crushed into what remains,
// with low scores, and that spreads. One weak stretch alone is no sign: a
// right transcript has one now and then, where the model fits a few words
// badly. Each frame of a phone counts its phone's confidence, each frame
// that sounds (as the speech gate judges it) and lies under no phone counts
// 0, and quiet frames outside the phones do not count.

#include <cstdint>

#include "analysis/recognition/MvSpeechEnergyGate.h"
#include "analysis/recognition/MvSpeechEngine.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The stretch over which the fit is judged.
inline constexpr int32_t kMvConfidenceWindowFrames = 300;  // 3 s

// Words in order, phones in the audio's frames (inclusive ends), `gate` over
// the same audio. Over the windows of kMvConfidenceWindowFrames frames (in
// steps of a tenth of one) that hold at least a third of a window of
// counted frames, the lowest mean among those that do not overlap the
// window of the lowest; the mean of all counted frames when none is left
// (a clip shorter than two windows). 0 when nothing counts.
int32_t MvAlignmentConfidence(const MvArray<MvSpeechEngineWord>& words, const MvSpeechEnergyGate& gate);

MV_NAMESPACE_END
