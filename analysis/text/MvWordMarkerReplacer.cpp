/*
 * Swaps words of a text for markers in one of two modes. At first the text is left in place:
 * Replace only notes where a word starts and which characters it covers, and Result merges text
 * and markers. The first word with a digit, a marker character or no characters at all moves the
 * object to literal mode for good, where Replace rewrites m_current itself. UpperCase may come
 * between replacements and affects later searches in both modes.
 */
#include "analysis/text/MvWordMarkerReplacer.h"

#include <algorithm>

#include "analysis/text/MvTextTagMarkers.h"
#include "analysis/text/MvTextTagSyntax.h"
#include "analysis/text/MvWideTextBuilder.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kNone = MvWString::kNpos;

bool IsPlainWord(const MvWString& word)
{
    if (word.IsEmpty())
        return false;
    for (uint32_t i = 0; i < word.Length(); ++i)
        if ((word[i] >= u'0' && word[i] <= u'9') || word[i] == kMvWordMarker)
            return false;
    return true;
}

}  // namespace

MvWordMarkerReplacer::MvWordMarkerReplacer(const MvWString& text, const MvArray<MvWString>& words)
    : m_original(text), m_words(words), m_covered(text.Length()), m_wordAt(text.Length(), -1)
{
    const uint32_t n = words.Length();
    std::vector<uint32_t> order(n);
    for (uint32_t k = 0; k < n; ++k)
        order[k] = k;
    m_textOf.assign(n, kNone);
    // Sorting puts equal texts side by side, so comparing with the last distinct text finds every
    // repeat. Words b, a, b give the distinct texts a, b and m_textOf 1, 0, 1.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int c = MvCompareStrings(words[a].GetData(), words[b].GetData());
        return c != 0 ? c < 0 : a < b;
    });
    for (const uint32_t k : order)
    {
        if (!IsPlainWord(words[k]))
            continue;
        if (m_distinctTexts.IsEmpty() || m_distinctTexts.Back() != words[k])
            m_distinctTexts.PushBack(words[k]);
        m_textOf[k] = m_distinctTexts.Length() - 1;
    }
}

MvWordMarkerReplacer::~MvWordMarkerReplacer() = default;

bool MvWordMarkerReplacer::Replace(uint32_t k)
{
    if (!m_literal && !IsPlainWord(m_words[k]))
        SwitchToLiteral();
    const MvWString& word = m_words[k];
    if (m_literal)
    {
        const uint32_t at = m_current.Find(word);
        if (at == kNone)
            return false;
        m_current = MvReplacedText(m_current, at, word.Length(), MvMakeTagMarker(kMvWordMarker, k));
        return true;
    }

    if (!m_index)
        BuildIndex();
    const uint32_t t = m_textOf[k];
    const uint32_t size = word.Length();
    // Equal words share one cursor and so take successive places: in "to be to" the first "to" is
    // replaced at 0 and the second at 6.
    uint32_t& cursor = m_cursor[t];
    // An occurrence that overlaps a replacement stays unusable for good.
    while (cursor < m_index->GetNumOccurrences(t))
    {
        const uint32_t at = m_index->GetOccurrence(t, cursor++);
        bool free = true;
        for (uint32_t i = at; i < at + size && free; ++i)
            free = !m_covered[i];
        if (!free)
            continue;
        for (uint32_t i = at; i < at + size; ++i)
            m_covered[i] = 1;
        m_wordAt[at] = static_cast<int32_t>(k);
        return true;
    }
    return false;
}

void MvWordMarkerReplacer::UpperCase()
{
    if (m_literal)
    {
        m_current = MvUpperTagText(m_current);
        return;
    }
    // Replaced characters are never read again, so upper-casing them too
    // changes nothing.
    m_original = MvUpperTagText(m_original);
    // The index describes the text before the change, so the next Replace must build a new one.
    // The length is unchanged, so m_covered and m_wordAt still fit.
    m_index.reset();
}

MvWString MvWordMarkerReplacer::Result() const
{
    if (m_literal)
        return m_current;
    MvWideTextBuilder result(m_original.Length() + 16);
    for (uint32_t i = 0; i < m_original.Length();)
    {
        if (m_wordAt[i] >= 0)
        {
            const uint32_t k = static_cast<uint32_t>(m_wordAt[i]);
            result.Append(MvMakeTagMarker(kMvWordMarker, k));
            // Steps over the replaced word by its own length, not the marker's; a plain word is
            // never empty, so i advances.
            i += m_words[k].Length();
        }
        else
            result.Append(m_original[i++]);
    }
    return result.Take();
}

void MvWordMarkerReplacer::BuildIndex()
{
    m_index = std::make_unique<MvWordOccurrenceIndex>(m_original, m_distinctTexts);
    m_cursor.assign(m_distinctTexts.Length(), 0);
}

void MvWordMarkerReplacer::SwitchToLiteral()
{
    // Must come before m_literal is set, since Result would then return the still empty m_current.
    m_current = Result();
    m_literal = true;
    m_index.reset();
}

MV_NAMESPACE_END
