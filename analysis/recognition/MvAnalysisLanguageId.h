#pragma once
// The languages of the analysis data, their names and their transcript
// filter rules.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvAnalysisLanguageId : int32_t
{
    MALI_None = -1,
    MALI_USEnglish = 0,
    MALI_UKEnglish = 1,
    MALI_French = 2,
    MALI_German = 3,
    MALI_Italian = 4,
    MALI_Spanish = 5,
    MALI_Korean = 6,
    MALI_Japanese = 7
};

inline constexpr int32_t kMvAnalysisNumLanguages = 8;

// The id whose name equals the text exactly; -1 when none does (also for null).
MvAnalysisLanguageId MvAnalysisLanguageIdFromName(const char16_t* name);
// The name of ids 0 to 7, null for any other value.
const char16_t* MvAnalysisLanguageNameFromId(int32_t id);
// The transcript filter rule of an id (ICU transliterator rules, plain
// ASCII); every id but Korean and Japanese, -1 included, has the first rule.
const char* MvAnalysisLanguageFilterRule(int32_t id);

MV_NAMESPACE_END
