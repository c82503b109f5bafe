/*
 * Records in the constructor where each word occurs in the text. Words are sorted by length, and
 * each group of equal length slides one window over the text with a rolling hash. A bit filter
 * turns away windows whose hash matches no word, a sorted hash list gives the candidates, and
 * comparing characters decides. The matches are then laid out by word in m_offsets and
 * m_positions, which the getters read.
 */
#include "analysis/text/MvWordOccurrenceIndex.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

namespace {

constexpr uint64_t kBase = 0x100000001B3ull;
constexpr uint32_t kFilterBits = 16;

// Reads the text as digits in base kBase, modulo 2^64: "ab" gives a * kBase + b. The rolling step
// in the constructor relies on this form.
uint64_t HashOf(const char16_t* text, uint32_t length)
{
    uint64_t hash = 0;
    for (uint32_t i = 0; i < length; ++i)
        hash = hash * kBase + text[i];
    return hash;
}

// Spreads the hash so that its top bits select a filter bit.
uint32_t FilterSlot(uint64_t hash)
{
    return static_cast<uint32_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - kFilterBits));
}

struct HashedWord
{
    uint64_t hash;
    uint32_t word;
    bool operator<(const HashedWord& other) const
    {
        return hash != other.hash ? hash < other.hash : word < other.word;
    }
};

struct Occurrence
{
    uint32_t word;
    uint32_t position;
};

}  // namespace

MvWordOccurrenceIndex::MvWordOccurrenceIndex(const MvWString& text, const MvArray<MvWString>& words)
{
    const uint32_t wordCount = words.Length();
    const char16_t* data = text.GetData();
    const uint32_t length = text.Length();

    // Words grouped by length, each group scanned once over the text.
    std::vector<uint32_t> byLength(wordCount);
    for (uint32_t w = 0; w < wordCount; ++w)
        byLength[w] = w;
    std::sort(byLength.begin(), byLength.end(),
              [&](uint32_t a, uint32_t b) { return words[a].Length() < words[b].Length(); });

    std::vector<Occurrence> found;
    std::vector<uint64_t> filter((1u << kFilterBits) / 64);

    for (uint32_t groupBegin = 0; groupBegin < wordCount;)
    {
        const uint32_t size = words[byLength[groupBegin]].Length();
        uint32_t groupEnd = groupBegin;
        while (groupEnd < wordCount && words[byLength[groupEnd]].Length() == size)
            ++groupEnd;
        // A word longer than the text cannot occur, and hashing its first window would read past
        // the end of the text.
        if (size == 0 || size > length)
        {
            groupBegin = groupEnd;
            continue;
        }

        std::vector<HashedWord> hashed;
        hashed.reserve(groupEnd - groupBegin);
        std::fill(filter.begin(), filter.end(), 0);
        for (uint32_t g = groupBegin; g < groupEnd; ++g)
        {
            const uint32_t w = byLength[g];
            const uint64_t hash = HashOf(words[w].GetData(), size);
            hashed.push_back({hash, w});
            const uint32_t slot = FilterSlot(hash);
            filter[slot / 64] |= 1ull << (slot % 64);
        }
        std::sort(hashed.begin(), hashed.end());

        uint64_t power = 1;  // kBase^size
        for (uint32_t i = 0; i < size; ++i)
            power *= kBase;
        uint64_t hash = HashOf(data, size);
        for (uint32_t at = 0;; ++at)
        {
            const uint32_t slot = FilterSlot(hash);
            if (filter[slot / 64] & (1ull << (slot % 64)))
            {
                // No word index sorts below 0, so lower_bound lands on the first entry with this
                // hash.
                const HashedWord probe{hash, 0};
                for (auto it = std::lower_bound(hashed.begin(), hashed.end(), probe);
                     it != hashed.end() && it->hash == hash; ++it)
                    if (std::equal(data + at, data + at + size, words[it->word].GetData()))
                    {
                        found.push_back({it->word, at});
                        // The words are distinct and of one length, so no second one can match
                        // here.
                        break;
                    }
            }
            if (at + size >= length)
                break;
            // For size 2 and base B, a * B + b becomes b * B + c: times B, plus c, less a * B^2.
            // Unsigned wraparound keeps this exact modulo 2^64.
            hash = hash * kBase + data[at + size] - power * data[at];
        }
        groupBegin = groupEnd;
    }

    // Counting sort by word; each word's positions were found in ascending order.
    m_offsets.assign(wordCount + 1, 0);
    // Counts go one slot late so that the running sum turns them into starts: counts 2, 0, 1 give
    // offsets 0, 2, 2, 3.
    for (const Occurrence& occurrence : found)
        ++m_offsets[occurrence.word + 1];
    for (uint32_t w = 0; w < wordCount; ++w)
        m_offsets[w + 1] += m_offsets[w];
    m_positions.assign(found.size(), 0);
    // The write cursors advance as positions are placed, so they work on a copy and m_offsets
    // keeps the starts.
    std::vector<uint32_t> next(m_offsets);
    for (const Occurrence& occurrence : found)
        m_positions[next[occurrence.word]++] = occurrence.position;
}

MV_NAMESPACE_END
