/*
 * Builds up a word's alternatives, with each phoneme going into the newest one.
 */
#include "analysis/languages/MvWordPronunciation.h"

MV_NAMESPACE_BEGIN

MvWordPronunciation::MvWordPronunciation(const icu::UnicodeString& word) : m_word(word) {}

void MvWordPronunciation::StartPronunciation()
{
    // Reusing an empty last alternative means that repeated starts leave at most one empty list.
    if (!m_pronunciations.IsEmpty() && m_pronunciations.Back().IsEmpty())
        return;
    m_pronunciations.PushBack(MvArray<int32_t>());
}

void MvWordPronunciation::AddPhoneme(int32_t phoneme)
{
    m_pronunciations.Back().PushBack(phoneme);
}

bool MvWordPronunciation::HasPronunciation() const
{
    return !m_pronunciations.IsEmpty() && !m_pronunciations[0].IsEmpty();
}

MV_NAMESPACE_END
