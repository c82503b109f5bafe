/*
 * Looks up the languages' names, ids and filter rules in constant tables, so the pointers it hands
 * out stay valid for the whole run.
 */
#include "analysis/recognition/MvAnalysisLanguageId.h"

#include <cstring>

MV_NAMESPACE_BEGIN

namespace {

// In the order of the MALI_ ids, which index it: kNames[6] is Korean because MALI_Korean is 6.
constexpr const char16_t* kNames[kMvAnalysisNumLanguages] = {
    u"USEnglish", u"UKEnglish", u"French", u"German", u"Italian", u"Spanish", u"Korean", u"Japanese"};

constexpr const char* kDefaultRule = "[^\\u0020-\\u206F] Remove;";
// The & intersects the sets, so a character is removed only when it lies outside every range
// named.
constexpr const char* kKoreanRule = "[[^\\u0020-\\u206F] & [^\\uAC00-\\uD7AF] & [^\\u3001-\\u3002]] Remove;";
constexpr const char* kJapaneseRule = "[[^\\u0020-\\u206F] & [^\\u3040-\\u31FF] & [^\\u3001-\\u3002]] Remove;";

bool SameText(const char16_t* a, const char16_t* b)
{
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    // True only when both texts end here, so a name that merely begins like another does not
    // match.
    return *a == *b;
}

}  // namespace

MvAnalysisLanguageId MvAnalysisLanguageIdFromName(const char16_t* name)
{
    if (!name)
        return MALI_None;
    for (int32_t id = 0; id < kMvAnalysisNumLanguages; ++id)
        if (SameText(name, kNames[id]))
            return static_cast<MvAnalysisLanguageId>(id);
    return MALI_None;
}

const char16_t* MvAnalysisLanguageNameFromId(int32_t id)
{
    return id >= 0 && id < kMvAnalysisNumLanguages ? kNames[id] : nullptr;
}

const char* MvAnalysisLanguageFilterRule(int32_t id)
{
    if (id == MALI_Korean)
        return kKoreanRule;
    if (id == MALI_Japanese)
        return kJapaneseRule;
    return kDefaultRule;
}

MV_NAMESPACE_END
