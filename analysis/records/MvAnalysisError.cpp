/*
 * Turns a result code into a sentence for the user, one case per code, and stores it in the
 * caller's string. The return value concerns the lookup itself and is MAE_NoError even for a code
 * without a text.
 */
#include "analysis/records/MvAnalysisError.h"

MV_NAMESPACE_BEGIN

MvAnalysisError MvAnalysisGetErrorString(MvString& text, MvAnalysisError code)
{
    switch (code)
    {
    case MAE_NoError:
        text = "No error.";
        break;
    case MAE_NullParameter:
        text = "A required parameter was NULL.";
        break;
    case MAE_UnsupportedBitsPerSample:
        text = "The specified bits per sample is unsupported. Bits per sample must be 16";
        break;
    case MAE_UnsupportedSampleRate:
        text = "The specified sample rate is unsupported. Sample rate must be 16000";
        break;
    case MAE_InvalidChannelCount:
        text = "The channel count is invalid. Channel count must be 1 (mono).";
        break;
    case MAE_UnsupportedLanguage:
        text = "The specified language is not supported.";
        break;
    case MAE_AnalysisDataNotFound:
        text = "The analysis data file was not found.";
        break;
    case MAE_ParameterNotFound:
        text = "A parameter with the given name does not exist.";
        break;
    case MAE_AnalysisActorNotLoaded:
        text = "Could not load Analysis Actor.";
        break;
    case MAE_ChunkMarkerProblem:
        text = "There was a problem with the chunk markers in the analysis text.";
        break;
    case MAE_DictionaryNotLoaded:
        text = "A custom dictionary could not be loaded properly or did not exist.";
        break;
    case MAE_InternalError:
        // The leading MvString is needed because two plain character pointers cannot be added.
        text = MvString("An internal error occurred. Please contact ") + kMvAnalysisSupportContact +
               " with a description of how you encountered this error.";
        break;
    // The enumeration has a fixed int32_t base, so a cast integer such as 99 or -1 is a legal
    // value and lands here.
    default:
        text = "Invalid MvAnalysisError enumeration value.";
        break;
    }
    return MAE_NoError;
}

MV_NAMESPACE_END
