#pragma once
// The phonetic analysis: turns an animation's timed phonemes and words into
// its animation data. Coarticulation puts curves on the phoneme-mapping
// targets; the transcript's curve and event tags add keys and events.

#include "analysis/interface/MvAnalysisAudio.h"
#include "analysis/interface/MvAnalysisError.h"
#include "analysis/interface/MvAnalysisOptions.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvPhonemeMap;
class MvPhonWordList;

// Audio analysis, then, when it succeeded, the phonetic analysis.
MvAnalysisError MvAnalysisAnalyze(const MvAnalysisAudio& audio, const MvWString& text,
                                  const MvAnalysisOptions& options, MvAnim& animation);
// The stages the options ask for, from the animation's phoneme and word
// list: 0; 2 without a phoneme map, or gestures asked without samples; 3 to 5
// for audio in the wrong format with gestures asked; 7 before start-up.
MvAnalysisError MvAnalysisAnalyzePhonetics(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisOptions& options, MvAnim& animation);

// The classic or the newer coarticulation, as the options and the map ask;
// 2 (after its message) without a phoneme map, else 0.
MvAnalysisError MvAnalysisRunCoarticulation(const MvAnalysisOptions& options, MvAnim& animation);
// The classic engine over the whole map.
void MvAnalysisRunClassicCoarticulation(const MvPhonemeMap& map, const MvPhonWordList& list, MvAnim& animation);
// The duration pass's phonemes on every target but the tongue-only ones,
// which follow the list's own timing.
void MvAnalysisRunNewCoarticulation(const MvPhonemeMap& map, const MvPhonWordList& list, MvAnim& animation);

// The transcript's curve and event tags over the animation's words; 0.
MvAnalysisError MvAnalysisRunTextTags(const MvWString& text, MvAnim& animation);

MV_NAMESPACE_END
