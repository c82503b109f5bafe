#pragma once
// One entry of the analysis language list.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Removes every character outside U+0020 to U+206F (ICU transliterator ID;
// the \u escapes are ICU's own).
inline constexpr const char* kMvDefaultTextFilterPattern = "[^\\u0020-\\u206F] Remove;";

struct MvAnalysisLanguageInfo
{
    // An empty pattern stores the default text filter.
    MvAnalysisLanguageInfo(int32_t id, const MvString& name, const MvWString& displayName,
                           const MvString& textFilterPattern, bool isDefault, bool isNative, bool isCustom);

    int32_t id;  // analysis data language id, -1 for a custom-only language
    MvString name;
    MvWString displayName;
    MvString textFilterPattern;
    bool isDefault;
    bool isNative;
    bool isCustom;  // with isNative: the custom language overloads the native one
};

MV_NAMESPACE_END
