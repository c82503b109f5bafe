#pragma once
// The runtime's hash map: 2^BinBits bins, each an MvAVLTree. A key's bin is
// its hash masked to BinBits bits; within a bin keys are in tree order.
// HashKey names how keys are hashed (MvHasher<HashKey>): texts (C texts and
// MvString) hash with MvHashText; integers, enums and pointers with an
// integer mix. Other key types specialise MvHasher.
//
// The table keeps five counters that the name table reports (MvHashTableStats).

#include <cstdint>
#include <type_traits>

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// djb2 over the bytes taken as signed 8-bit values (bytes 128 to 255 count
// as -128 to -1), with 32-bit wrap-around. Stored bin indexes (the archive's
// class table) depend on exactly this. A null text hashes as the empty one.
inline uint32_t MvHashText(const char* text)
{
    uint32_t hash = 5381;
    if (text)
        for (; *text; ++text)
            hash = hash * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*text)));
    return hash;
}

struct MvTextHasher
{
    static uint32_t Hash(const char* text) { return MvHashText(text); }
    static uint32_t Hash(const MvString& text) { return MvHashText(text.GetData()); }
};

template <typename T, typename = void>
struct MvHasher
{
    static_assert(std::is_integral_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>,
                  "MvHasher needs a specialisation for this key type");

    // Spreads every input bit into the low bits that select the bin.
    static uint32_t Hash(T key)
    {
        uint64_t x;
        if constexpr (std::is_pointer_v<T>)
            x = reinterpret_cast<uintptr_t>(key);
        else
            x = static_cast<uint64_t>(key);
        uint32_t h = static_cast<uint32_t>(x) ^ static_cast<uint32_t>(x >> 32);
        h ^= h >> 16;
        h *= 0x85ebca6bu;
        h ^= h >> 13;
        h *= 0xc2b2ae35u;
        h ^= h >> 16;
        return h;
    }
};

template <>
struct MvHasher<const char*> : MvTextHasher
{
};
template <>
struct MvHasher<char*> : MvTextHasher
{
};
template <>
struct MvHasher<MvString> : MvTextHasher
{
};

struct MvHashTableStats
{
    uint32_t entries;     // current number of entries
    uint32_t inserts;     // successful inserts, never decreased
    uint32_t removals;    // successful removals
    uint32_t collisions;  // inserts into a bin that was not empty
    uint32_t probes;      // successful lookups plus inserts refused for an existing key
};

template <typename Key, typename Value, uint32_t BinBits, typename HashKey = Key>
class MvHashTable : public MvUseAllocator
{
public:
    static constexpr uint32_t kNumBins = 1u << BinBits;
    static constexpr uint32_t kBinMask = kNumBins - 1;

    class HashBinType final : public MvAVLTree<Key, Value>
    {
    };
    using Node = MvAVLNode<Key, Value>;

    // Bins in index order, each bin in key order. The end has bin index -1.
    template <bool IsConst>
    class IteratorT
    {
    public:
        using TablePtr = std::conditional_t<IsConst, const MvHashTable*, MvHashTable*>;
        using BinPtr = std::conditional_t<IsConst, const HashBinType*, HashBinType*>;
        using NodePtr = std::conditional_t<IsConst, const Node*, Node*>;
        using NodeRef = std::conditional_t<IsConst, const Node&, Node&>;
        using ValueRef = std::conditional_t<IsConst, const Value&, Value&>;

        IteratorT() : m_table(nullptr), m_binIndex(-1), m_bin(nullptr), m_node(nullptr) {}
        IteratorT(TablePtr table, int32_t binIndex, NodePtr node)
            : m_table(table), m_binIndex(binIndex), m_bin(binIndex < 0 ? nullptr : &table->m_bins[binIndex]),
              m_node(node)
        {
        }
        template <bool OtherConst, typename = std::enable_if_t<IsConst && !OtherConst>>
        IteratorT(const IteratorT<OtherConst>& other)
            : m_table(other.m_table), m_binIndex(other.m_binIndex), m_bin(other.m_bin), m_node(other.m_node)
        {
        }

        IteratorT& operator++()
        {
            m_node = HashBinType::Successor(m_node);
            if (!m_node)
                *this = m_table->FirstFrom(static_cast<uint32_t>(m_binIndex) + 1);
            return *this;
        }
        IteratorT operator++(int)
        {
            IteratorT old = *this;
            ++*this;
            return old;
        }

        bool operator==(const IteratorT& other) const { return m_binIndex == other.m_binIndex && m_node == other.m_node; }
        bool operator!=(const IteratorT& other) const { return !(*this == other); }

        NodeRef operator*() const { return *m_node; }
        NodePtr operator->() const { return m_node; }
        const Key& GetKey() const { return m_node->key; }
        ValueRef GetValue() const { return m_node->value; }
        NodePtr GetNode() const { return m_node; }
        int32_t GetBinIndex() const { return m_binIndex; }

    private:
        friend class MvHashTable;
        template <bool>
        friend class IteratorT;

        TablePtr m_table;
        int32_t m_binIndex;
        BinPtr m_bin;
        NodePtr m_node;
    };

    using Iterator = IteratorT<false>;
    using ConstIterator = IteratorT<true>;

    MvHashTable() : m_stats{0, 0, 0, 0, 0} {}

    template <typename Lookup>
    static uint32_t GetBinIndex(const Lookup& key)
    {
        return MvHasher<HashKey>::Hash(key) & kBinMask;
    }

    // Counts a probe when found.
    Iterator Find(const Key& key) { return FindIn(key); }
    Iterator Find(const char* key)
        requires std::is_same_v<Key, MvString>
    {
        return FindIn(key);
    }

    // The new entry, or the end (and a probe counted) when the key exists.
    Iterator Insert(const Key& key, const Value& value) { return InsertIn(key, value); }
    Iterator Insert(const char* key, const Value& value)
        requires std::is_same_v<Key, MvString>
    {
        return InsertIn(key, value);
    }

    bool Remove(const Key& key) { return RemoveIn(key); }
    bool Remove(const char* key)
        requires std::is_same_v<Key, MvString>
    {
        return RemoveIn(key);
    }

    // Empties every bin; the statistics other than the entry count stay.
    void Clear()
    {
        for (HashBinType& bin : m_bins)
            bin.Clear();
        m_stats.entries = 0;
    }

    uint32_t GetNumEntries() const { return m_stats.entries; }
    const MvHashTableStats& GetStats() const { return m_stats; }
    static constexpr uint32_t GetNumBins() { return kNumBins; }
    const HashBinType& GetBin(uint32_t index) const { return m_bins[index]; }

    Iterator Begin() { return FirstFrom(0); }
    Iterator End() { return Iterator(); }
    ConstIterator Begin() const { return FirstFrom(0); }
    ConstIterator End() const { return ConstIterator(); }
    Iterator begin() { return Begin(); }
    Iterator end() { return End(); }
    ConstIterator begin() const { return Begin(); }
    ConstIterator end() const { return End(); }

private:
    template <typename Lookup>
    Iterator FindIn(const Lookup& key)
    {
        const uint32_t index = GetBinIndex(key);
        typename HashBinType::Iterator found = m_bins[index].Find(key);
        if (!found.GetNode())
            return End();
        ++m_stats.probes;
        return Iterator(this, static_cast<int32_t>(index), found.GetNode());
    }

    template <typename Lookup>
    Iterator InsertIn(const Lookup& key, const Value& value)
    {
        const uint32_t index = GetBinIndex(key);
        HashBinType& bin = m_bins[index];
        const bool wasEmpty = bin.IsEmpty();
        typename HashBinType::Iterator inserted = bin.Insert(key, value);
        if (!inserted.GetNode())
        {
            ++m_stats.probes;
            return End();
        }
        ++m_stats.entries;
        ++m_stats.inserts;
        if (!wasEmpty)
            ++m_stats.collisions;
        return Iterator(this, static_cast<int32_t>(index), inserted.GetNode());
    }

    template <typename Lookup>
    bool RemoveIn(const Lookup& key)
    {
        if (!m_bins[GetBinIndex(key)].Remove(key))
            return false;
        --m_stats.entries;
        ++m_stats.removals;
        return true;
    }

    Iterator FirstFrom(uint32_t index)
    {
        for (; index < kNumBins; ++index)
            if (Node* root = m_bins[index].GetRoot())
                return Iterator(this, static_cast<int32_t>(index), HashBinType::Leftmost(root));
        return End();
    }
    ConstIterator FirstFrom(uint32_t index) const
    {
        for (; index < kNumBins; ++index)
            if (const Node* root = m_bins[index].GetRoot())
                return ConstIterator(this, static_cast<int32_t>(index), HashBinType::Leftmost(root));
        return End();
    }

    MvHashTableStats m_stats;
    HashBinType m_bins[kNumBins];
};

MV_NAMESPACE_END
