#pragma once
// How much text ICU's transliterator rule compiler works through for a rule
// text. The compiler replaces every variable reference by the variable's
// value, so a few lines that each define a variable as two copies of the
// one before describe gigabytes; rules are also checked pairwise, so their
// number must stay small. Dictionaries compile only rule blocks within both
// limits.

#include <cstdint>

#include <unicode/unistr.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Longest rule block compiled, in UTF-16 units as written.
inline constexpr int32_t kMvMaxRuleTextLength = 32768;
// Longest rule block compiled, in UTF-16 units once variables are replaced.
inline constexpr int64_t kMvMaxExpandedRuleLength = 262144;

// The length of the rule text with every variable reference replaced by the
// variable's value; counting stops above limit (the answer is then limit + 1).
// Sets count at their written length, which may overstate what ICU stores
// for a set variable, never understate.
int64_t MvExpandedRuleLength(const icu::UnicodeString& rules, int64_t limit);

MV_NAMESPACE_END
