#pragma once
// One word of a pronunciation dictionary: its non-empty pronunciations in
// file order. The word itself is the entry's key in the dictionary.

#include <cstdint>

#include <unicode/unistr.h>

#include "analysis/languages/MvPhoneticAlphabet.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvDictionaryEntry : public MvUseAllocator
{
public:
    // Reads "word=sym sym;sym sym" (symbols of the alphabet). False, with
    // word set to what precedes the '=', when the line has no '=' or yields
    // no pronunciation.
    bool Parse(const icu::UnicodeString& line, icu::UnicodeString& word, MvPhoneticAlphabet alphabet);

    uint32_t GetNumPronunciations() const { return m_pronunciations.Length(); }
    uint32_t GetNumPhonemes(uint32_t alternative) const { return m_pronunciations[alternative].Length(); }
    int32_t GetPhoneme(uint32_t phonemeIndex, uint32_t alternative) const
    {
        return m_pronunciations[alternative][phonemeIndex];
    }

private:
    void EndSymbol(icu::UnicodeString& symbol, MvArray<int32_t>& pronunciation, MvPhoneticAlphabet alphabet);
    void EndPronunciation(MvArray<int32_t>& pronunciation);

    MvArray<MvArray<int32_t>> m_pronunciations;
};

MV_NAMESPACE_END
