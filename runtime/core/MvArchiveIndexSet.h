#pragma once
// A set of 32-bit archive indices (the stored tree nodes met while
// loading). Indices below the dense limit are bits of one array; in a valid
// archive every index lies below the store's length, so the tree only ever
// holds what damaged input brings.

#include <cstdint>

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvArchiveIndexSet
{
public:
    // Indices below limit go to the bit array.
    void SetDenseLimit(uint32_t limit) { m_denseLimit = limit; }

    // False when the index is present already.
    bool Insert(uint32_t index)
    {
        if (index >= m_denseLimit)
            return m_sparse.Insert(index, 0).GetNode() != nullptr;
        const uint32_t word = index / 64;
        while (m_words.Length() <= word)
            m_words.PushBack(0);
        const uint64_t bit = uint64_t{1} << (index % 64);
        if (m_words[word] & bit)
            return false;
        m_words[word] |= bit;
        return true;
    }

    bool Contains(uint32_t index) const
    {
        if (index >= m_denseLimit)
            return m_sparse.Find(index).GetNode() != nullptr;
        const uint32_t word = index / 64;
        return word < m_words.Length() && (m_words[word] & (uint64_t{1} << (index % 64))) != 0;
    }

private:
    uint32_t m_denseLimit = 0;
    MvArray<uint64_t> m_words;
    MvAVLTree<uint32_t, uint8_t> m_sparse;
};

MV_NAMESPACE_END
