#pragma once
// A reading of an alignment that gives a short silence between two words to
// the phone beside it that begins or ends in a closure. A stop, an affricate
// or a nasal starts with the mouth shut and the voice quiet, and the search
// readily lays a pause over that closure, starting the word at its release:
// on screen the lips would close late. A silence too short to be heard as a
// pause belongs to such a phone after it (its closure), else to one before it
// (its hold), up to a closure's length; a silence a listener would hear
// stays a pause. A stop before
// another closure is held to the next release, so between two the silence
// is the first one's hold, unless the second closes the lips: that closure
// is the one seen.

#include <cstdint>

#include "analysis/recognition/MvSpeechEngine.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Shorter than this a silence between words is not heard as a pause.
inline constexpr int32_t kMvHeardPauseFrames = 10;  // 100 ms

// About as long as a closure or hold lasts in running speech: silence
// beside one beyond this is a pause.
inline constexpr int32_t kMvClosureFrames = 6;  // 60 ms

// True for the phones that begin or end with a closure: the stops, the
// affricates and the nasals.
bool MvIsClosurePhone(const MvAnalysisFonixSymbolPair& symbol);

// True for the closure phones made with the lips: P, B and M.
bool MvIsLipClosurePhone(const MvAnalysisFonixSymbolPair& symbol);

// Words in order, phones in frames (inclusive ends): each silence of fewer
// than kMvHeardPauseFrames frames between two words gives at most
// kMvClosureFrames of it, the frames beside the phone, to the next word's
// first phone when that is a closure phone, else to the previous word's last
// phone when that is one. Between two closure phones the first is held
// through the silence unless the second closes the lips.
void MvJoinClosurePauses(MvArray<MvSpeechEngineWord>& words);

MV_NAMESPACE_END
