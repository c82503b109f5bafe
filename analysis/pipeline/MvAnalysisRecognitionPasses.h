#pragma once
// Recognition passes: the speech engine over a piece of audio, its results
// into an animation's phoneme and word list.

#include <cstdint>

#include "analysis/records/MvAnalysisAudio.h"
#include "analysis/records/MvAnalysisError.h"
#include "analysis/pipeline/MvAnalysisLanguageContext.h"
#include "analysis/languages/MvPronunciationInterchange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;

inline constexpr float kMvDiphthongSplitDuration = 0.05f;
inline constexpr int32_t kMvPlaceholderPhoneme = 37;  // EH

// One pass with its retry without text; 0 or 13.
MvAnalysisError MvAnalysisRecognizeOnePass(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisLanguageContext& context, MvAnim& animation);
// Audio longer than one pass allows, in chunks without text; 0 or 13.
MvAnalysisError MvAnalysisRecognizeInChunks(const MvAnalysisAudio& audio, const MvAnalysisLanguageContext& context,
                                            MvAnim& animation);
// One chunk, start and end in seconds; a chunk the engine cannot analyse
// becomes one silence. 0 or 13.
MvAnalysisError MvAnalysisRecognizeChunk(const MvAnalysisAudio& audio, const MvAnalysisLanguageContext& context,
                                         double start, double end, MvAnim& animation);
MvAnalysisError MvAnalysisSplitDiphthongs(MvAnim& animation);
MvAnalysisError MvAnalysisFreeRecognitionResults();
MvAnalysisError MvAnalysisAddUtteranceConfidence(MvAnim& animation);
// The transcript's word for a recognised label of a custom language.
MvWString MvAnalysisMapRecognizedWord(const MvWString& word,
                                      const MvArray<MvPronunciationInterchangeEntry>& pronunciations);

MV_NAMESPACE_END
