/*
 * Copies, resizes and combines bit sets whose words come from MvAlloc. Each array owns its block,
 * and wordCount also gives the byte size passed to MvFree, so pointer and count change together.
 * OrWords and CopyWords touch only the words both arrays have and never grow the target. After
 * OrWords, setCount says nothing about the words until RecountSetBits is called.
 */
#include "runtime/core/MvBitArray.h"

#include <bit>
#include <cstring>

MV_NAMESPACE_BEGIN

namespace {

// The bits set in count words, the last one masked. A compile recounts
// every dependents set (the square of the node count in words), so this
// runs as the processor's bit-count instruction where it has one; the
// default clone counts the same bits without it.
__attribute__((target_clones("popcnt", "default"))) uint32_t CountSetBits(const uint32_t* words, uint32_t count,
                                                                            uint32_t lastMask)
{
    uint32_t total = 0;
    // Written as i + 1 < count because count - 1 would wrap around for an empty array.
    for (uint32_t i = 0; i + 1 < count; ++i)
        total += static_cast<uint32_t>(std::popcount(words[i]));
    if (count)
        total += static_cast<uint32_t>(std::popcount(words[count - 1] & lastMask));
    return total;
}

}  // namespace

MvBitArray::MvBitArray(const MvBitArray& other)
    : bitCount(other.bitCount), setCount(other.setCount), words(nullptr), wordCount(other.wordCount)
{
    if (wordCount)
    {
        words = static_cast<uint32_t*>(MvAlloc(wordCount * 4u));
        std::memcpy(words, other.words, wordCount * 4u);
    }
}

MvBitArray& MvBitArray::operator=(const MvBitArray& other)
{
    // The copy is complete before this array changes, so self-assignment works; after the swap the
    // old words are freed by copy's destructor.
    MvBitArray copy(other);
    Swap(copy);
    return *this;
}

void MvBitArray::Swap(MvBitArray& other)
{
    MvBitArray* a = this;
    uint32_t t = a->bitCount;
    a->bitCount = other.bitCount;
    other.bitCount = t;
    t = a->setCount;
    a->setCount = other.setCount;
    other.setCount = t;
    t = a->wordCount;
    a->wordCount = other.wordCount;
    other.wordCount = t;
    uint32_t* w = a->words;
    a->words = other.words;
    other.words = w;
}

void MvBitArray::Free()
{
    if (words)
        MvFree(words, wordCount * 4u);
    words = nullptr;
    wordCount = 0;
}

void MvBitArray::Resize(uint32_t bits)
{
    // Storage moves only when the word count changes: going from 40 to 60 bits stays at two words
    // and just updates bitCount. setCount is not touched here.
    const uint32_t count = WordsFor(bits);
    if (count != wordCount)
    {
        uint32_t* grown = count ? static_cast<uint32_t*>(MvAlloc(count * 4u)) : nullptr;
        if (grown)
        {
            std::memset(grown, 0, count * 4u);
            const uint32_t keep = count < wordCount ? count : wordCount;
            if (keep)
                std::memcpy(grown, words, keep * 4u);
        }
        Free();
        words = grown;
        wordCount = count;
    }
    bitCount = bits;
}

void MvBitArray::Clear()
{
    Resize(0);
    setCount = 0;
}

void MvBitArray::ZeroWords()
{
    if (wordCount)
        std::memset(words, 0, wordCount * 4u);
    setCount = 0;
}

void MvBitArray::OrWords(const MvBitArray& other)
{
    const uint32_t count = other.wordCount < wordCount ? other.wordCount : wordCount;
    for (uint32_t i = 0; i < count; ++i)
        words[i] |= other.words[i];
    // Bits present in both arrays would be counted twice by adding the two counts, so the count is
    // reset instead.
    setCount = 0;
}

void MvBitArray::SetAll()
{
    if (wordCount)
    {
        // For 40 bits, both words become all ones, then the second is cut to (1 << 8) - 1, leaving
        // bits 32 to 39.
        std::memset(words, 0xFF, wordCount * 4u);
        // No bits beyond the bit count, so saved words stay clean.
        if (bitCount & 31u)
            words[(bitCount - 1) >> 5] = (1u << (bitCount & 31u)) - 1u;
    }
    setCount = bitCount;
}

void MvBitArray::CopyWords(const MvBitArray& other)
{
    const uint32_t count = other.wordCount < wordCount ? other.wordCount : wordCount;
    if (count)
        std::memcpy(words, other.words, count * 4u);
    // Matches the copied words only when both arrays have the same size.
    setCount = other.setCount;
}

void MvBitArray::RecountSetBits()
{
    // A bit count that is a multiple of 32 needs the full mask, since shifting a 32-bit one by the
    // remainder 0 would give an empty mask.
    const uint32_t lastMask = (bitCount & 31u) ? (1u << (bitCount & 31u)) - 1u : ~0u;
    setCount = CountSetBits(words, wordCount, lastMask);
}

bool MvBitArray::IsZero() const
{
    for (uint32_t i = 0; i < wordCount; ++i)
        if (words[i])
            return false;
    return true;
}

MV_NAMESPACE_END
