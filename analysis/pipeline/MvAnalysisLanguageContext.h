#pragma once
// The resolved language of one audio analysis.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAnalysisLanguageContext
{
    // Records whether the name is a custom and a native language.
    MvAnalysisLanguageContext(int32_t id, const MvString& name);

    int32_t languageId;  // native language whose recognition data are used; -1 until resolved
    MvString languageName;
    MvString textFilterPattern;
    bool isCustom;
    bool isNative;  // with isCustom: the custom language overloads a native one
};

// Resolves the context against the native and custom languages; true when
// it can be used.
bool MvAnalysisSelectLanguage(MvAnalysisLanguageContext& context);

// Why the language cannot be used for an analysis here ("no acoustic model
// is installed for French"); empty when it can.
MvString MvAnalysisGetLanguageProblem(const MvString& language);

MV_NAMESPACE_END
