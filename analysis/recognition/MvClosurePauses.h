#pragma once
// A reading of an alignment that gives a short silence between two words to
// the phone beside it when it is not a pause. The search lays pauses where
// the speech is soft for its models: over the closure of a stop, an
// affricate or a nasal that starts a word after a vowel, and over a weak
// onset (an l, a linking r), starting the word late; on screen the lips
// would move late.
// - A gap shorter than kMvLostSpeechFrames that is sound nearly all through
//   (against the audio's floor without its digital silence: a
//   synthesiser's faint noise in a pause stands out of silent padding, not
//   of the speech) is no pause: the word after it starts there.
// - Else a silence too short to be heard as a pause belongs to a closure
//   phone after it (its closure), else to one before it (its hold), up to a
//   closure's length. A stop before another closure is held to the next
//   release, so between two the silence is the first one's hold, unless the
//   second closes the lips: that closure is the one seen.
// A silence a listener would hear stays a pause.

#include <cstdint>

#include "analysis/recognition/MvSpeechEnergyGate.h"
#include "analysis/recognition/MvSpeechEngine.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Shorter than this a silence between words is not heard as a pause.
inline constexpr int32_t kMvHeardPauseFrames = 10;  // 100 ms

// About as long as a closure or hold lasts in running speech: silence
// beside one beyond this is a pause.
inline constexpr int32_t kMvClosureFrames = 6;  // 60 ms

// A gap between words shorter than this (about a soft phone's length) with
// sound in at least kMvLostSpeechTenths tenths of its frames is speech the
// search put off, not a pause.
inline constexpr int32_t kMvLostSpeechFrames = 15;  // 150 ms
inline constexpr int32_t kMvLostSpeechTenths = 9;

// True for the phones that begin or end with a closure: the stops, the
// affricates and the nasals.
bool MvIsClosurePhone(const MvAnalysisFonixSymbolPair& symbol);

// True for the closure phones made with the lips: P, B and M.
bool MvIsLipClosurePhone(const MvAnalysisFonixSymbolPair& symbol);

// Words in order, phones in the audio's frames (inclusive ends), `gate` over
// the same audio. A gap of sound between two words is given whole to the
// next word's first phone; else each silence of fewer than
// kMvHeardPauseFrames frames gives at most kMvClosureFrames of it, the
// frames beside the phone, to the next word's first phone when that is a
// closure phone, else to the previous word's last phone when that is one.
// Between two closure phones the first is held through the silence unless
// the second closes the lips.
void MvJoinClosurePauses(MvArray<MvSpeechEngineWord>& words, const MvSpeechEnergyGate& gate);

MV_NAMESPACE_END
