#pragma once
// The phonetic alphabets and the conversions between their symbols and
// phoneme ids (0 to 64). Symbols are exact: case-sensitive, untrimmed, not
// normalised.

#include <cstdint>

#include <unicode/unistr.h>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum MvPhoneticAlphabet : int32_t
{
    PA_Invalid = -1,
    PA_Movara = 0,  // also named "DEFAULT"
    PA_Sampa = 1,
    PA_Ipa = 2
};

// The symbol of an unknown phoneme id.
inline constexpr const char16_t* kMvInvalidPhonemeSymbol = u"INVALID";

// Case-insensitive: "SAMPA", "IPA", "MOVARA" or "DEFAULT"; else PA_Invalid.
MvPhoneticAlphabet MvPhoneticAlphabetFromName(const icu::UnicodeString& name);
// Exact lower case: "ipa", "movara", "default" or "sampa"; else PA_Invalid.
MvPhoneticAlphabet MvPhoneticAlphabetFromFormat(const MvString& name);

// The phoneme id of one symbol, or -1. PA_Invalid answers -1 at once; any
// alphabet other than SAMPA and IPA searches the MOVARA symbols.
int32_t MvSymbolToPhoneme(const icu::UnicodeString& symbol, MvPhoneticAlphabet alphabet);
int32_t MvSymbolToPhoneme(const MvWString& symbol, MvPhoneticAlphabet alphabet);

// The phoneme's symbol (MOVARA for any alphabet but SAMPA and IPA), or
// "INVALID" for an unknown id.
icu::UnicodeString MvPhonemeToSymbol(int32_t phoneme, MvPhoneticAlphabet alphabet);

MV_NAMESPACE_END
