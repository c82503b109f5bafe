#pragma once
// The result code of every function of the analysis interface, and its texts.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum MvAnalysisError : int32_t
{
    MAE_NoError = 0,
    MAE_NullParameter = 2,
    MAE_UnsupportedBitsPerSample = 3,
    MAE_UnsupportedSampleRate = 4,
    MAE_InvalidChannelCount = 5,
    MAE_UnsupportedLanguage = 6,
    MAE_AnalysisDataNotFound = 7,
    MAE_ParameterNotFound = 8,
    MAE_AnalysisActorNotLoaded = 9,
    MAE_ChunkMarkerProblem = 10,   // handled inside the audio analysis
    MAE_NoTextChunks = 11,         // handled inside the audio analysis
    MAE_DictionaryNotLoaded = 12,
    MAE_InternalError = 13
};

// Whom the user should tell about an internal error.
inline constexpr const char* kMvAnalysisSupportContact = "Movara Studio support";

// Sets text to the code's message; unknown codes (11 included) get the
// invalid-value text.
MvAnalysisError MvAnalysisGetErrorString(MvString& text, MvAnalysisError code);

MV_NAMESPACE_END
