#pragma once
// The recognition wrapper's language table: per analysis language the
// speech model's base name and the dictionary file name, and the names of
// the model's files inside the analysis data archive.

#include <cstdint>

#include "analysis/recognition/MvAnalysisLanguageId.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAnalysisFonixLanguage
{
    int32_t id;
    const char16_t* neuralNetName;   // the model's base name
    const char16_t* dictionaryName;
};

// The row of an id, null when the table has none.
const MvAnalysisFonixLanguage* MvAnalysisFonixFindLanguage(int32_t languageId);

// The acoustic model files of a language, in archive order; null-terminated.
extern const char* const kMvAcousticModelFiles[];
// The phone language model used when there is no transcript.
inline constexpr const char* kMvPhoneLanguageModelFile = "phone.lm.bin";
// The model's files are stored as "<base name>.psi/<file>".
inline constexpr const char* kMvModelSuffix = ".psi";
MvString MvAnalysisFonixModelFileName(int32_t languageId, const char* file);

// Looks the language up and copies its archive name, model base name and
// dictionary name (each at most length - 1 characters and a NUL). False for
// a null output, id -1, length below 1, an id outside the table or a sample
// rate other than 16000 (which is logged).
bool MvAnalysisFonixGetLanguageInfo(int32_t languageId, int32_t sampleRate, int32_t length,
                                    char16_t* languageString, char16_t* neuralNetString,
                                    char16_t* dictionaryString);

MV_NAMESPACE_END
