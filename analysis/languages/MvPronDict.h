#pragma once
// A pronunciation dictionary read from a dictionary file: its alphabet,
// processing locale, text filter, optional letter-to-sound rules and words.
//
// File: a version line "MovaraPronDictVer=1", an alphabet line
// "MovaraPronDictAlphabet=MOVARA|IPA|SAMPA|DEFAULT", a locale line
// "MovaraProcessingLocale=xx[_YY]", an optional
// "MovaraLanguageTextFilterPattern=..." line, then "word=pron;pron" lines.
// '#' starts a comment; blank lines are skipped.

#include <cstdint>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include "analysis/languages/MvDictionaryEntry.h"
#include "analysis/languages/MvPhoneticAlphabet.h"
#include "analysis/languages/MvWordPronunciation.h"
#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPronDict : public MvUseAllocator
{
public:
    // Longest text filter a file may give, in UTF-16 units.
    static constexpr int32_t kMaxTextFilterLength = 2048;

    MvPronDict();
    ~MvPronDict();
    MvPronDict(const MvPronDict&) = delete;
    MvPronDict& operator=(const MvPronDict&) = delete;

    // Reads the file as UTF-8 and adds its words to those present.
    bool Load(const char* path);
    // Adds the words of a decoded dictionary text; false for a bad header
    // or rule block (header values read before the failure remain).
    bool Parse(const icu::UnicodeString& text);
    // Deletes the entries and the rules; locale and text filter stay.
    bool Clear();
    bool HasEntries() const { return !m_entries.IsEmpty(); }

    // The entry of the word lower-cased in the processing locale, or null.
    MvDictionaryEntry* Find(const icu::UnicodeString& word);
    // Adds the entry's alternatives to the word; false when it has none.
    bool PronounceWord(MvWordPronunciation& word);

    const MvString& GetLocale() const { return m_locale; }
    const MvString& GetTextFilterPattern() const { return m_textFilterPattern; }

private:
    void NextLine(const icu::UnicodeString& text);
    icu::UnicodeString PeekLine(const icu::UnicodeString& text) const;
    void SkipBlankLines(const icu::UnicodeString& text);

    bool ReadVersion(const icu::UnicodeString& text);
    bool ReadAlphabet(const icu::UnicodeString& text, MvPhoneticAlphabet& alphabet);
    bool ReadProcessingLocale(const icu::UnicodeString& text);
    bool ReadTextFilterPattern(const icu::UnicodeString& text);
    bool ReadPronunciationRules(const icu::UnicodeString& text);
    void ReadEntries(const icu::UnicodeString& text, MvPhoneticAlphabet alphabet);

    MvAVLTree<icu::UnicodeString, MvDictionaryEntry*> m_entries;
    icu::Transliterator* m_rules;  // compiled, never applied
    MvString m_locale;
    MvString m_textFilterPattern;
    icu::UnicodeString m_line;
    int32_t m_position;
};

MV_NAMESPACE_END
