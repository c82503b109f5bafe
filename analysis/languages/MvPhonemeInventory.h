#pragma once
// The 65 phonemes with their symbols in the three phonetic alphabets, and
// the further IPA and SAMPA symbols that fold onto the nearest phoneme.
// Phonemes are MvPhoneme ids: 0 (silence) to 64.

#include <cstdint>

#include <unicode/unistr.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr int32_t kMvNumPhonemes = 65;
inline constexpr int32_t kMvNumPhonemeAliases = 47;

struct MvPhonemeTableEntry
{
    int32_t phoneme;
    icu::UnicodeString movaraSymbol;
    icu::UnicodeString sampaSymbol;
    icu::UnicodeString ipaSymbol;
    // The sound's letters between slashes ("/p/at"); descriptive only.
    icu::UnicodeString exampleWord;
};

struct MvPhonemeAlias
{
    icu::UnicodeString sampaSymbol;
    icu::UnicodeString ipaSymbol;
    int32_t phoneme;
};

using MvPhonemeTable = MvArray<MvPhonemeTableEntry>;
using MvPhonemeAliasTable = MvArray<MvPhonemeAlias>;

// Filled on first use, in id order; never changed afterwards.
const MvPhonemeTable& MvGetPhonemeTable();
// Filled on first use, in table order. Aliases are read, never written.
const MvPhonemeAliasTable& MvGetPhonemeAliasTable();

MV_NAMESPACE_END
