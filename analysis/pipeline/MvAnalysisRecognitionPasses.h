#pragma once
// Recognition passes: a recogniser over a piece of audio, its result into
// an animation's phoneme and word list. Each pass takes the recogniser it
// runs; the forms without one use the speech engine's.

#include <cstdint>

#include "analysis/records/MvAnalysisAudio.h"
#include "analysis/records/MvAnalysisError.h"
#include "analysis/pipeline/MvAnalysisLanguageContext.h"
#include "analysis/languages/MvPronunciationInterchange.h"
#include "runtime/animation/MvDiphthongSplit.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvRecognizer;
struct MvRecognitionResult;

inline constexpr int32_t kMvPlaceholderPhoneme = PHONEME_EH;
// Below this utterance confidence an alignment's transcript is reported as
// possibly not the speech's: the confidence of an alignment is that of its
// weakest few seconds, where right transcripts score 70 and above and wrong
// ones that still align 57 and below.
inline constexpr int32_t kMvTranscriptMismatchConfidence = 64;

// One pass with its retry without text and without speech detection;
// MAE_NoError, or MAE_InternalError for audio longer than a pass allows.
MvAnalysisError MvAnalysisRecognizeOnePass(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                           const MvWString& text, const MvAnalysisLanguageContext& context,
                                           MvAnim& animation);
MvAnalysisError MvAnalysisRecognizeOnePass(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisLanguageContext& context, MvAnim& animation);
// Audio longer than one pass allows, in chunks without text; MAE_NoError or
// MAE_InternalError.
MvAnalysisError MvAnalysisRecognizeInChunks(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                            const MvAnalysisLanguageContext& context, MvAnim& animation);
MvAnalysisError MvAnalysisRecognizeInChunks(const MvAnalysisAudio& audio, const MvAnalysisLanguageContext& context,
                                            MvAnim& animation);
// One chunk, start and end in seconds; a chunk the recogniser cannot
// analyse becomes one silence. MAE_NoError, or MAE_InternalError for a
// chunk longer than a pass allows.
MvAnalysisError MvAnalysisRecognizeChunk(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                         const MvAnalysisLanguageContext& context, double start, double end,
                                         MvAnim& animation);
MvAnalysisError MvAnalysisRecognizeChunk(const MvAnalysisAudio& audio, const MvAnalysisLanguageContext& context,
                                         double start, double end, MvAnim& animation);
// The step after recognition: a pass's phonemes and words appended to the
// animation's phoneme and word list, every time shifted by offset seconds,
// each word through MvAnalysisMapRecognizedWord when pronunciations are
// given. A failed pass has none, which is reported as reading the wrapper's
// results would report it.
void MvAnalysisAppendRecognitionResult(const MvRecognitionResult& result, double offset,
                                       const MvArray<MvPronunciationInterchangeEntry>* pronunciations,
                                       MvAnim& animation);
// Every diphthong longer than kMvDiphthongSplitDuration becomes its two
// vowels; MAE_NoError.
MvAnalysisError MvAnalysisSplitDiphthongs(MvAnim& animation);
// The wrapper's results freed; MAE_InternalError when it answers non-zero,
// else MAE_NoError.
MvAnalysisError MvAnalysisFreeRecognitionResults();
// Adds the wrapper's utterance confidence (-1 when it fails) to the
// animation's score, freeing the results; MAE_InternalError when the
// wrapper failed, else MAE_NoError.
MvAnalysisError MvAnalysisAddUtteranceConfidence(MvAnim& animation);
// The transcript's word for a recognised label of a custom language.
MvWString MvAnalysisMapRecognizedWord(const MvWString& word,
                                      const MvArray<MvPronunciationInterchangeEntry>& pronunciations);

MV_NAMESPACE_END
