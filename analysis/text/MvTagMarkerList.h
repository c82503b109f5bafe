#pragma once
// The tag parser's marker sequence as a list of markers, for looking up a
// tag's markers and the word markers around them without searching text.
//
// Valid when every marker is a marker character, a decimal index without
// leading zeros and the same character again. In such a sequence the text
// of a marker occurs exactly where that marker stands, so a search for it
// in the text and a lookup in the list agree.

#include <cstdint>
#include <vector>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvTagMarkerList
{
public:
    explicit MvTagMarkerList(const MvWString& sequence);

    bool IsValid() const { return m_valid; }

    // Where the markers of one kind with indices below count stand: those of
    // index i are places[offsets[i]] to places[offsets[i + 1] - 1], ascending.
    void IndexKind(char16_t kind, uint32_t count, std::vector<uint32_t>& offsets,
                   std::vector<uint32_t>& places) const;

    // Whether any marker still in the list stands after or before place t.
    bool HasLiveAfter(uint32_t t) const { return m_lastLive > static_cast<int32_t>(t); }
    bool HasLiveBefore(uint32_t t) const { return m_firstLive < static_cast<int32_t>(t); }
    // The index of the first word marker after, or the last before, place t; -1 when none.
    int32_t WordAfter(uint32_t t) const { return m_nextWord[t] < 0 ? -1 : m_values[m_nextWord[t]]; }
    int32_t WordBefore(uint32_t t) const { return m_previousWord[t] < 0 ? -1 : m_values[m_previousWord[t]]; }

    // Takes the marker at place t out of the list.
    void Remove(uint32_t t);
    // The markers still in the list, as text.
    MvWString Text() const;

private:
    bool m_valid = true;
    std::vector<char16_t> m_kinds;
    std::vector<int32_t> m_values;
    std::vector<uint8_t> m_live;
    std::vector<int32_t> m_previousWord;  // the last word marker before each marker, -1 when none
    std::vector<int32_t> m_nextWord;      // the first word marker after each marker, -1 when none
    int32_t m_firstLive = 0;
    int32_t m_lastLive = -1;
};

MV_NAMESPACE_END
