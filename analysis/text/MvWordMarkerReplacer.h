#pragma once
// Replaces words of a text, one at a time, by their word markers: each word
// its first occurrence in what is left of the text, wherever that is, as a
// search from the start of the rewritten text would find it.
//
// The text is kept as the original with the places where replacements start
// and the characters they cover. A word without digits and marker
// characters cannot match inside a word marker, so its first occurrence is
// its first occurrence in the original that no replacement touched; those
// are looked up in an index of all occurrences. Other words switch the
// replacer to literal search and replacement on the rewritten text.

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/text/MvWordOccurrenceIndex.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvWordMarkerReplacer
{
public:
    // Keeps a reference to words; word k's marker carries index k.
    MvWordMarkerReplacer(const MvWString& text, const MvArray<MvWString>& words);
    ~MvWordMarkerReplacer();

    // Replaces the first occurrence of word k by its marker; true when found.
    bool Replace(uint32_t k);
    // Upper-cases (a to z) the text not yet replaced.
    void UpperCase();
    // The rewritten text.
    MvWString Result() const;

private:
    void BuildIndex();
    void SwitchToLiteral();

    MvWString m_original;
    const MvArray<MvWString>& m_words;
    MvArray<MvWString> m_distinctTexts;  // the plain words' texts without repeats
    std::vector<uint32_t> m_textOf;      // per word, its distinct text; none when not plain
    std::vector<uint8_t> m_covered;      // per character of the original
    std::vector<int32_t> m_wordAt;       // per character, the word replaced from there, -1 when none
    std::unique_ptr<MvWordOccurrenceIndex> m_index;
    std::vector<uint32_t> m_cursor;      // per distinct text, its first occurrence not yet known covered
    bool m_literal = false;
    MvWString m_current;                 // the rewritten text, once literal
};

MV_NAMESPACE_END
