#pragma once
// How well a transcript's alignment fits its speech, 0 to 100, judged over
// stretches of a few seconds, not the whole. A transcript that is wrong in
// one place (words missing, words the speech does not have) is a small part
// of a long clip and leaves the mean high; where it is wrong, the speech is
// laid under a pause and the words left over are crushed into what remains.
// Speech under no phone is a sign wherever it is; weak phones in one
// stretch alone are not, since a right transcript has them now and then,
// where the model fits a few words badly. Each frame of a phone counts its
// phone's confidence, each frame that sounds (as the speech gate judges it)
// and lies under no phone counts 0, and quiet frames outside the phones do
// not count.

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
// counted frames: the lowest mean among those that do not overlap the
// window of the lowest (the mean of all counted frames when none is left,
// a clip shorter than two windows), or, when lower, the lowest mean with
// each phone frame counting at least the phones' mean confidence. 0 when
// nothing counts.
int32_t MvAlignmentConfidence(const MvArray<MvSpeechEngineWord>& words, const MvSpeechEnergyGate& gate);

MV_NAMESPACE_END
