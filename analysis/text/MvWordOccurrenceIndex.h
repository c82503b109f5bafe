#pragma once
// Every place where each of a set of distinct words occurs in a text (as a
// substring, overlapping occurrences included), found in one pass per word
// length with a rolling hash, so that repeated first-occurrence searches
// need not rescan the text.

#include <cstdint>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvWordOccurrenceIndex
{
public:
    // words must be distinct and not empty.
    MvWordOccurrenceIndex(const MvWString& text, const MvArray<MvWString>& words);

    // The occurrences of word w, ascending.
    uint32_t GetNumOccurrences(uint32_t w) const { return m_offsets[w + 1] - m_offsets[w]; }
    uint32_t GetOccurrence(uint32_t w, uint32_t i) const { return m_positions[m_offsets[w] + i]; }

private:
    std::vector<uint32_t> m_offsets;    // per word, where its occurrences begin; one more at the end
    std::vector<uint32_t> m_positions;  // grouped by word
};

MV_NAMESPACE_END
