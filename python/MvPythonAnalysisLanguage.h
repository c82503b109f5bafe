#pragma once
// Custom analysis languages registered from Python: per language a
// dictionary file, a tokenizer and a pronouncer callable, handed to the
// analysis library through its script hooks. The registry lives from
// Startup (the analysis starting, which also runs the language files) to
// Shutdown.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

typedef struct _object PyObject;

MV_NAMESPACE_BEGIN

enum class MvPythonRegistrationErrorCode : int32_t
{
    NoError = 0,
    InternalError = 1,
    NotCustomLanguage = 2,
    UnknownPhonemeFormat = 3,
    InvalidDictionary = 4
};

const char* MvPythonRegistrationErrorText(MvPythonRegistrationErrorCode code);

namespace MvPythonAnalysisLanguage {

void Startup();
void Shutdown();
void Dump();

MvPythonRegistrationErrorCode RegisterDictionary(const MvString& language, const MvString& path);
MvPythonRegistrationErrorCode RegisterTokenizer(const MvString& language, PyObject* tokenizer);
MvPythonRegistrationErrorCode RegisterPronouncer(const MvString& language, const MvString& format,
                                                 PyObject* pronouncer);
MvPythonRegistrationErrorCode UnregisterLanguage(const MvString& language);

// The analysis library's hooks; an empty result means "use the native one".
bool HasTokenizerHook(const MvString& language);
MvArray<MvWString> CallTokenizerHook(const MvString& language, const MvWString& text);
bool HasPronouncerHook(const MvString& language);
MvArray<MvArray<MvWString>> CallPronouncerHook(const MvString& language, const MvWString& previous,
                                               const MvWString& word, const MvWString& next, MvString& format);

// Logs the failure and raises it as a Python exception of the named
// built-in type, printed at once.
void RaisePythonError(const char* type, const MvString& message);

}  // namespace MvPythonAnalysisLanguage

MV_NAMESPACE_END
