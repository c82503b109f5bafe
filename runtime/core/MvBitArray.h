#pragma once
// A set of small integers held as 32-bit words. The set count is kept by
// the single-bit operations only; whole-word operations reset it to 0.

#include <cstdint>

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

class MvBitArray
{
public:
    MvBitArray() : bitCount(0), setCount(0), words(nullptr), wordCount(0) {}
    MvBitArray(const MvBitArray& other);
    MvBitArray& operator=(const MvBitArray& other);
    ~MvBitArray() { Free(); }

    static uint32_t WordsFor(uint32_t bits) { return (bits + 31u) / 32u; }

    // Keeps the words that fit; new words are zero.
    void Resize(uint32_t bits);
    // Resize to 0 bits, set count 0.
    void Clear();
    void Swap(MvBitArray& other);

    bool Test(uint32_t bit) const { return (words[bit >> 5] >> (bit & 31u)) & 1u; }
    void Set(uint32_t bit)
    {
        uint32_t& word = words[bit >> 5];
        const uint32_t mask = 1u << (bit & 31u);
        if (!(word & mask))
        {
            word |= mask;
            ++setCount;
        }
    }
    void Unset(uint32_t bit)
    {
        uint32_t& word = words[bit >> 5];
        const uint32_t mask = 1u << (bit & 31u);
        if (word & mask)
        {
            word &= ~mask;
            --setCount;
        }
    }
    // Whether any of count bits from first is set.
    bool TestRange(uint32_t first, uint32_t count) const
    {
        for (uint32_t bit = first; bit < first + count; ++bit)
            if (Test(bit))
                return true;
        return false;
    }

    // Whole-word operations (set count becomes 0).
    void ZeroWords();
    void OrWords(const MvBitArray& other);
    // Every bit set, the set count equal to the bit count.
    void SetAll();
    // Words and set count of an array of the same size.
    void CopyWords(const MvBitArray& other);
    bool IsZero() const;
    // The set count from the words (bits beyond the bit count not counted),
    // for words filled in bulk, as a load does.
    void RecountSetBits();

    uint32_t bitCount;
    uint32_t setCount;
    uint32_t* words;
    uint32_t wordCount;

private:
    void Free();
};

MV_NAMESPACE_END
