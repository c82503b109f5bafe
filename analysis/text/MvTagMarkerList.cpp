/*
 * Parses the marker sequence once into parallel arrays, one entry per marker, and links each place
 * to its nearest word markers on both sides. Places are positions in these arrays and stay fixed:
 * removal only clears a live flag and draws in the live bounds. Check IsValid before using the
 * rest, since parsing stops at the first bad marker.
 */
#include "analysis/text/MvTagMarkerList.h"

#include <climits>

#include "analysis/text/MvTextTagMarkers.h"
#include "analysis/text/MvWideTextBuilder.h"

MV_NAMESPACE_BEGIN

MvTagMarkerList::MvTagMarkerList(const MvWString& sequence)
{
    for (uint32_t i = 0; i < sequence.Length() && m_valid;)
    {
        const char16_t kind = sequence[i];
        uint32_t j = i + 1;
        int64_t value = 0;
        // Stops once the value passes INT_MAX, so the 64-bit sum cannot overflow however many
        // digits follow.
        while (j < sequence.Length() && sequence[j] >= u'0' && sequence[j] <= u'9' && value <= INT_MAX)
            value = value * 10 + (sequence[j++] - u'0');
        const uint32_t digits = j - i - 1;
        // A single 0 is a good index but 07 is not, and the closing character must equal the
        // opening one.
        m_valid = MvIsTagMarkerChar(kind) && digits > 0 && value <= INT_MAX &&
                  (digits == 1 || sequence[i + 1] != u'0') && j < sequence.Length() && sequence[j] == kind;
        m_kinds.push_back(kind);
        m_values.push_back(static_cast<int32_t>(value));
        i = j + 1;
    }
    const uint32_t count = static_cast<uint32_t>(m_kinds.size());
    m_live.assign(count, 1);
    int32_t previous = -1;
    for (uint32_t t = 0; t < count; ++t)
    {
        // Stored before the update, so a word marker links to the word before it and not to
        // itself.
        m_previousWord.push_back(previous);
        if (m_kinds[t] == kMvWordMarker)
            previous = static_cast<int32_t>(t);
    }
    m_nextWord.assign(count, -1);
    int32_t next = -1;
    for (uint32_t t = count; t-- > 0;)
    {
        m_nextWord[t] = next;
        if (m_kinds[t] == kMvWordMarker)
            next = static_cast<int32_t>(t);
    }
    m_firstLive = 0;
    m_lastLive = static_cast<int32_t>(count) - 1;
}

void MvTagMarkerList::IndexKind(char16_t kind, uint32_t count, std::vector<uint32_t>& offsets,
                                std::vector<uint32_t>& places) const
{
    // A counting sort. For values 1, 0, 1 and a count of 2 the offsets become 0, 1, 3 and the
    // places 1, 0, 2. Removed markers are still included.
    offsets.assign(count + 1, 0);
    for (uint32_t t = 0; t < m_kinds.size(); ++t)
        if (m_kinds[t] == kind && static_cast<uint32_t>(m_values[t]) < count)
            ++offsets[static_cast<uint32_t>(m_values[t]) + 1];
    for (uint32_t i = 0; i < count; ++i)
        offsets[i + 1] += offsets[i];
    places.assign(offsets[count], 0);
    // A moving copy of the offsets, as the caller needs the originals intact.
    std::vector<uint32_t> next(offsets);
    for (uint32_t t = 0; t < m_kinds.size(); ++t)
        if (m_kinds[t] == kind && static_cast<uint32_t>(m_values[t]) < count)
            places[next[static_cast<uint32_t>(m_values[t])]++] = t;
}

void MvTagMarkerList::Remove(uint32_t t)
{
    // The word links are not rebuilt, so WordAfter and WordBefore go on answering from the full
    // sequence.
    m_live[t] = 0;
    const int32_t count = static_cast<int32_t>(m_kinds.size());
    // The bounds only ever move inwards, so all removals together cost one pass. With nothing left
    // they end at count and -1, and both HasLive tests are false.
    while (m_firstLive < count && !m_live[m_firstLive])
        ++m_firstLive;
    while (m_lastLive >= 0 && !m_live[m_lastLive])
        --m_lastLive;
}

MvWString MvTagMarkerList::Text() const
{
    MvWideTextBuilder text;
    for (uint32_t t = 0; t < m_kinds.size(); ++t)
        if (m_live[t])
            text.Append(MvMakeTagMarker(m_kinds[t], static_cast<uint32_t>(m_values[t])));
    return text.Take();
}

MV_NAMESPACE_END
