#pragma once
// The first step of the analysis and the road from a file to an animation:
// an audio file decoded by the audio library into the 16 kHz 16-bit mono
// samples the recogniser takes, then the whole analysis over them.

#include "analysis/audio/MvSampleBuffer.h"
#include "analysis/records/MvAnalysisError.h"
#include "analysis/records/MvAnalysisOptions.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;

// The file's speech as 16 kHz 16-bit mono samples (higher rates resampled,
// channels as the audio library mixes them); false, the samples empty, when
// the file cannot be read or holds no samples.
bool MvAnalysisDecodeAudioFile(const MvString& path, MvInt16SampleBuffer& samples);

// Decodes the file and runs MvAnalysisAnalyze over it with the transcript
// (empty for none). MAE_NullParameter, after an error message naming the
// file, when it gives no samples; else MvAnalysisAnalyze's code.
MvAnalysisError MvAnalysisAnalyzeAudioFile(const MvString& path, const MvWString& text,
                                           const MvAnalysisOptions& options, MvAnim& animation);

MV_NAMESPACE_END
