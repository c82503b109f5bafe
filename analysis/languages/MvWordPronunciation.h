#pragma once
// One word of a text being pronounced, with its alternative pronunciations
// (phoneme id lists) in order of preference.

#include <cstdint>

#include <unicode/unistr.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvWordPronunciation
{
public:
    explicit MvWordPronunciation(const icu::UnicodeString& word);

    // Appends an empty alternative unless the last one is still empty.
    void StartPronunciation();
    // Appends to the last alternative; one must have been started.
    void AddPhoneme(int32_t phoneme);

    const icu::UnicodeString& GetWord() const { return m_word; }
    uint32_t GetNumPronunciations() const { return m_pronunciations.Length(); }
    uint32_t GetNumPhonemes(uint32_t alternative) const { return m_pronunciations[alternative].Length(); }
    int32_t GetPhoneme(uint32_t phonemeIndex, uint32_t alternative) const
    {
        return m_pronunciations[alternative][phonemeIndex];
    }
    // At least one alternative, and the first holds a phoneme.
    bool HasPronunciation() const;
    void ClearPronunciations() { m_pronunciations.Clear(); }

private:
    icu::UnicodeString m_word;
    MvArray<MvArray<int32_t>> m_pronunciations;
};

MV_NAMESPACE_END
