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
#include "analysis/text/MvTranscriptBounds.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvRecognizer;

// The warning for a transcript beyond what the audio can hold
// (MvTranscriptBounds.h), counted on what the aligner is given of it;
// empty when it fits.
MvString MvAnalysisDescribeTranscriptBeyondBounds(const MvAnalysisAudio& audio, const MvWString& text,
                                                  const MvAnalysisLanguageContext& context);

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
