/*
 * Copies a list's phonemes and words and later compares a list with that copy, field by field.
 * Take replaces the previous copy, Forget drops it, and Matches only reads. The copy owns its
 * texts, so the list may be edited freely in between.
 */
#include "ui/widgets/phonemebar/MvPhonemeListSnapshot.h"

MV_NAMESPACE_BEGIN

namespace {

// Copies by length and does not stop at a zero character.
std::u16string TextOf(const MvWString& text) { return std::u16string(text.GetData(), text.Length()); }

}  // namespace

void MvPhonemeListSnapshot::Take(const MvPhonWordList& list)
{
    const auto count = static_cast<int32_t>(list.GetNumPhonemes());
    // Resizing first lets the loop assign by index, and shrinks the copy when the list became
    // shorter.
    m_phonemes.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        m_phonemes[static_cast<size_t>(i)] = {list.GetPhoneme(i), list.GetPhonemeStartTime(i),
                                              list.GetPhonemeEndTime(i), list.GetPhonemeConfidence(i)};
    const auto words = static_cast<int32_t>(list.GetNumWords());
    m_words.resize(static_cast<size_t>(words));
    for (int32_t w = 0; w < words; ++w)
        m_words[static_cast<size_t>(w)] = {TextOf(list.GetWordText(w)), list.GetWordFirstPhoneme(w),
                                           list.GetWordLastPhoneme(w)};
    // Tells a copy of an empty list from no copy at all: the first matches another empty list, the
    // second matches nothing.
    m_taken = true;
}

void MvPhonemeListSnapshot::Forget()
{
    m_phonemes.clear();
    m_words.clear();
    m_taken = false;
}

bool MvPhonemeListSnapshot::Matches(const MvPhonWordList& list) const
{
    // The counts must agree before the loops start, because these use the copy's sizes to index
    // the list.
    if (!m_taken || list.GetNumPhonemes() != m_phonemes.size() || list.GetNumWords() != m_words.size())
        return false;
    for (size_t i = 0; i < m_phonemes.size(); ++i)
    {
        const auto index = static_cast<int32_t>(i);
        const Phoneme& p = m_phonemes[i];
        // Exact comparison: any moved boundary is a change.
        if (p.phoneme != list.GetPhoneme(index) || p.start != list.GetPhonemeStartTime(index) ||
            p.end != list.GetPhonemeEndTime(index) || p.confidence != list.GetPhonemeConfidence(index))
            return false;
    }
    for (size_t w = 0; w < m_words.size(); ++w)
    {
        const auto index = static_cast<int32_t>(w);
        const Word& word = m_words[w];
        // The numbers are compared first, so the text is copied out of the list only when the
        // word's range is unchanged.
        if (word.first != list.GetWordFirstPhoneme(index) || word.last != list.GetWordLastPhoneme(index) ||
            word.text != TextOf(list.GetWordText(index)))
            return false;
    }
    return true;
}

MV_NAMESPACE_END
