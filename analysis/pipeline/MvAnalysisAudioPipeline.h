#pragma once
// The audio analysis: checks the audio, resolves the language, cuts the
// transcript at its audio chunk tags and recognises the audio into the
// animation's phoneme and word list.

#include <cstdint>

#include "analysis/records/MvAnalysisAudio.h"
#include "analysis/records/MvAnalysisError.h"
#include "analysis/pipeline/MvAnalysisLanguageContext.h"
#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/records/MvAnalysisOptions.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvRecognizer;

// The most words a second of speech can hold, well above the fastest
// speech, and the words any clip may hold: a transcript with more is not
// aligned (the phonemes are recognised without it), since the alignment of
// a text far longer than its audio can take hours to fail.
constexpr double kMvMaxTranscriptWordsPerSecond = 15.0;
constexpr uint32_t kMvTranscriptWordsAlwaysAllowed = 20;
// The number of words of the text (runs of characters between white space).
uint64_t MvCountTranscriptWords(const MvWString& text);

MvAnalysisError MvAnalysisAnalyzeAudio(const MvAnalysisAudio& audio, const MvWString& text,
                                       const MvAnalysisOptions& options, MvAnim& animation);
// The same with the given recogniser in place of the speech engine's.
MvAnalysisError MvAnalysisAnalyzeAudio(MvRecognizer& recognizer, const MvAnalysisAudio& audio, const MvWString& text,
                                       const MvAnalysisOptions& options, MvAnim& animation);
MvAnalysisError MvAnalysisGetLanguageInfo(MvArray<MvAnalysisLanguageInfo>& languages);
MvAnalysisError MvAnalysisValidateAudio(const MvAnalysisAudio& audio);
// MAE_NoError, MAE_ChunkMarkerProblem (inconsistent chunk tags),
// MAE_NoTextChunks, or a pass's code.
MvAnalysisError MvAnalysisAnalyzeWithTextTags(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                              const MvWString& text, const MvAnalysisLanguageContext& context,
                                              MvAnim& animation);
MvAnalysisError MvAnalysisAnalyzeWithTextTags(const MvAnalysisAudio& audio, const MvWString& text,
                                              const MvAnalysisLanguageContext& context, MvAnim& animation);
// One pass below "audiomax", chunks from there on.
MvAnalysisError MvAnalysisRecognize(MvRecognizer& recognizer, const MvAnalysisAudio& audio, const MvWString& text,
                                    const MvAnalysisLanguageContext& context, MvAnim& animation);
MvAnalysisError MvAnalysisRecognize(const MvAnalysisAudio& audio, const MvWString& text,
                                    const MvAnalysisLanguageContext& context, MvAnim& animation);

MV_NAMESPACE_END
