#pragma once
// Archive transfers of arrays, balanced trees and hash tables.
//
//   array<T>     legacy uint16 (SDK < 1700, reading only); uint32 count;
//                the elements (plain numbers as one block)
//   tree         uint32 node count; root node reference
//   hash table   uint32 entries; uint32 non-empty bins B; B times: uint32
//                bin index, uint32 entries of the bin, root node reference
//
// Node reference: uint32 object index (0xFFFFFFFF: none); a node met for the
// first time is followed by its record: the MvObject part, key, value,
// uint32 height, parent reference, left subtree, right subtree, int16
// balance. So a tree is stored in pre-order.
//
// Reading never trusts the stored structure: counts are checked against the
// bytes left, every node must be new (no cycles, no child twice), its parent
// reference must name the node it hangs from, keys must be in order and the
// depth must be that of a balanced tree. The tree is rebuilt by inserting
// the entries, so heights and balances come from the tree
// itself; entries go in level by level, which gives a balanced tree back in
// its stored shape. Any violation sets error 7.

#include <cstdint>
#include <type_traits>

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvHashTable.h"

MV_NAMESPACE_BEGIN

// The fewest archive bytes one element of T takes; counts are checked with
// it before anything is allocated. Specialise it for records of your own.
template <typename T, typename = void>
struct MvArchiveMinBytes
{
    static constexpr uint32_t value = 1;
};
template <typename T>
struct MvArchiveMinBytes<T, std::enable_if_t<std::is_arithmetic_v<T>>>
{
    static constexpr uint32_t value = std::is_same_v<T, bool> ? 4 : static_cast<uint32_t>(sizeof(T));
};
template <typename T>
struct MvArchiveMinBytes<T*>
{
    static constexpr uint32_t value = 4;  // an object index
};
template <typename T>
struct MvArchiveMinBytes<MvStringBase<T>>
{
    static constexpr uint32_t value = 4;  // a count
};
template <>
struct MvArchiveMinBytes<MvName>
{
    static constexpr uint32_t value = 4;  // an index or a count
};
template <typename T>
struct MvArchiveMinBytes<MvArray<T>>
{
    static constexpr uint32_t value = 4;  // a count
};

namespace MvArchiveDetail {

template <typename T>
inline constexpr bool kIsBlockElement =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
    (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);

template <typename T>
bool SerializeBlockOf(MvArchive& archive, T* data, uint32_t count)
{
    if constexpr (sizeof(T) == 1)
        return archive.SerializeBytes(data, count);
    else if constexpr (sizeof(T) == 2)
        return archive.SerializeHalfWords(data, count);
    else if constexpr (sizeof(T) == 4)
        return archive.SerializeWords(data, count);
    else
        return archive.SerializeDoubleWords(data, count);
}

// Smallest node record: index, height, parent, two child references, balance.
inline constexpr uint32_t kMinNodeBytes = 4 + 4 + 4 + 4 + 4 + 2;

}  // namespace MvArchiveDetail

template <typename T>
MvArchive& operator<<(MvArchive& archive, MvArray<T>& array)
{
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    if (archive.IsSaving())
    {
        uint32_t count = array.Length();
        archive << count;
        if constexpr (MvArchiveDetail::kIsBlockElement<T>)
            MvArchiveDetail::SerializeBlockOf(archive, array.GetData(), count);
        else
            for (uint32_t i = 0; i < count; ++i)
                archive << array[i];
        return archive;
    }

    uint32_t count = 0;
    archive << count;
    // MvArray sizes its block in 32 bits.
    if (!archive.CheckCount(count, MvArchiveMinBytes<T>::value) || static_cast<uint64_t>(count) * sizeof(T) > 0xFFFFFFFFu)
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        count = 0;
    }
    MvArray<T> loaded(count);
    if constexpr (MvArchiveDetail::kIsBlockElement<T>)
    {
        // Sized at once, then one read of the whole block.
        loaded.AppendDefault(count);
        MvArchiveDetail::SerializeBlockOf(archive, loaded.GetData(), count);
    }
    else
    {
        // Read in place; what was read stays (an owner frees its objects).
        for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
        {
            loaded.PushBack(T());
            archive << loaded[i];
        }
    }
    array.Swap(loaded);
    return archive;
}

// Two-way transfer of one key or value: `archive << x`.
struct MvArchiveTransfer
{
    template <typename T>
    void operator()(MvArchive& archive, T& value) const
    {
        archive << value;
    }
};

// The same for values that own their object (MvSerializeOwnedObject), such
// as the animations of a group's tree.
struct MvArchiveOwnedTransfer
{
    template <typename T>
    void operator()(MvArchive& archive, T*& object) const
    {
        MvSerializeOwnedObject(archive, object);
    }
};

// array<T*> whose elements own their objects: no object comes back held by
// two owners. Elements read before a failure stay in the array.
template <typename T>
MvArchive& MvSerializeOwnedArray(MvArchive& archive, MvArray<T*>& array)
{
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = array.Length();
    archive << count;
    if (archive.IsSaving())
    {
        for (uint32_t i = 0; i < count; ++i)
            MvSerializeOwnedObject(archive, array[i]);
        return archive;
    }
    if (!archive.CheckCount(count, 4))
        count = 0;
    MvArray<T*> loaded(count);
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        loaded.PushBack(nullptr);
        MvSerializeOwnedObject(archive, loaded[i]);
    }
    array.Swap(loaded);
    return archive;
}

namespace MvArchiveDetail {

template <typename Node, typename KeyFn, typename ValueFn>
void WriteTreeNode(MvArchive& archive, Node* node, KeyFn& keyFn, ValueFn& valueFn)
{
    uint32_t index = MvArchive::kNoIndex;
    if (!node)
    {
        archive << index;
        return;
    }
    bool added = false;
    index = archive.AddObject(node, added);
    archive << index;
    if (!added)
        return;
    node->MvObject::Serialize(archive);
    keyFn(archive, node->key);
    valueFn(archive, node->value);
    uint32_t height = static_cast<uint32_t>(node->height);
    archive << height;
    uint32_t parent = node->parent ? archive.GetObjectIndex(node->parent) : MvArchive::kNoIndex;
    archive << parent;
    WriteTreeNode(archive, node->left, keyFn, valueFn);
    WriteTreeNode(archive, node->right, keyFn, valueFn);
    int16_t balance = node->balance;
    archive << balance;
}

// Reads the node records under one root reference. Accept (key) may refuse
// a key before its value is read; Insert (key, value) stores an entry. The
// entries are inserted level by level (the order of a breadth-first walk):
// a balanced tree then comes back in its stored shape without a rotation,
// so a loaded tree saves to the same bytes.
template <typename K, typename V, typename KeyFn, typename ValueFn, typename AcceptFn, typename InsertFn>
class TreeReader
{
public:
    TreeReader(MvArchive& archive, KeyFn& keyFn, ValueFn& valueFn, AcceptFn& accept, InsertFn& insert)
        : m_archive(archive), m_keyFn(keyFn), m_valueFn(valueFn), m_accept(accept), m_insert(insert)
    {
    }

    // True when exactly `expected` well-formed nodes were read.
    bool ReadTree(uint32_t expected)
    {
        if (!m_archive.CheckCount(expected, kMinNodeBytes))
            return false;
        m_expected = expected;
        const bool read = ReadNode(MvArchive::kNoIndex, nullptr, nullptr, 0);
        // Even after a failure, so that owned values have their owner.
        InsertByLevel();
        return read && Check(m_entries.Length() == expected);
    }

private:
    struct Entry
    {
        K key;
        V value;
        uint32_t depth;
    };

    bool Check(bool condition)
    {
        if (!condition)
            m_archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return condition && !m_archive.HasError();
    }

    bool ReadNode(uint32_t parentIndex, const K* low, const K* high, uint32_t depth)
    {
        uint32_t index = MvArchive::kNoIndex;
        m_archive << index;
        if (m_archive.HasError())
            return false;
        if (index == MvArchive::kNoIndex)
            return true;
        if (!Check(depth < MvArchive::kMaxTreeDepth && m_entries.Length() < m_expected) ||
            !m_archive.ClaimTreeNodeIndex(index))
            return false;
        m_archive.SerializeClassVersion("MvObject");
        K key{};
        m_keyFn(m_archive, key);
        if (m_archive.HasError())
            return false;
        const bool ordered = (!low || MvCompareTreeKeys(*low, key) < 0) && (!high || MvCompareTreeKeys(key, *high) < 0);
        if (!Check(ordered && m_accept(key)))
            return false;
        m_entries.PushBack(Entry{key, V{}, depth});
        m_valueFn(m_archive, m_entries.Back().value);
        if (depth > m_maxDepth)
            m_maxDepth = depth;
        uint32_t height = 0;
        uint32_t parent = 0;
        m_archive << height << parent;
        if (!Check(parent == parentIndex))
            return false;
        if (!ReadNode(index, low, &key, depth + 1) || !ReadNode(index, &key, high, depth + 1))
            return false;
        int16_t balance = 0;
        m_archive << balance;
        return !m_archive.HasError();
    }

    // Pre-order lists each level left to right: a stable bucketing by depth
    // gives the level order in one pass over the entries.
    void InsertByLevel()
    {
        const uint32_t count = m_entries.Length();
        if (count == 0)
            return;
        uint32_t firstOfDepth[MvArchive::kMaxTreeDepth + 1] = {};
        for (const Entry& entry : m_entries)
            ++firstOfDepth[entry.depth];
        uint32_t start = 0;
        for (uint32_t depth = 0; depth <= m_maxDepth; ++depth)
        {
            const uint32_t entries = firstOfDepth[depth];
            firstOfDepth[depth] = start;
            start += entries;
        }
        MvArray<uint32_t> order(count);
        for (uint32_t i = 0; i < count; ++i)
            order.PushBack(0);
        for (uint32_t i = 0; i < count; ++i)
            order[firstOfDepth[m_entries[i].depth]++] = i;
        for (uint32_t i = 0; i < count; ++i)
            m_insert(m_entries[order[i]].key, m_entries[order[i]].value);
    }

    MvArchive& m_archive;
    KeyFn& m_keyFn;
    ValueFn& m_valueFn;
    AcceptFn& m_accept;
    InsertFn& m_insert;
    MvArray<Entry> m_entries;
    uint32_t m_expected = 0;
    uint32_t m_maxDepth = 0;
};

template <typename K, typename V, typename KeyFn, typename ValueFn, typename AcceptFn, typename InsertFn>
bool ReadTree(MvArchive& archive, uint32_t expected, KeyFn& keyFn, ValueFn& valueFn, AcceptFn& accept,
              InsertFn& insert)
{
    TreeReader<K, V, KeyFn, ValueFn, AcceptFn, InsertFn> reader(archive, keyFn, valueFn, accept, insert);
    return reader.ReadTree(expected);
}

}  // namespace MvArchiveDetail

// A tree as its node count and root reference. Loading empties it first.
template <typename K, typename V, typename KeyFn = MvArchiveTransfer, typename ValueFn = MvArchiveTransfer>
void MvSerializeTree(MvArchive& archive, MvAVLTree<K, V>& tree, KeyFn keyFn = KeyFn(), ValueFn valueFn = ValueFn())
{
    if (archive.IsSaving())
    {
        uint32_t count = tree.GetCount();
        archive << count;
        MvArchiveDetail::WriteTreeNode(archive, tree.GetRoot(), keyFn, valueFn);
        return;
    }
    tree.Clear();
    uint32_t count = 0;
    archive << count;
    auto accept = [](const K&) { return true; };
    auto insert = [&tree](const K& key, const V& value) { tree.Insert(key, value); };
    MvArchiveDetail::ReadTree<K, V>(archive, count, keyFn, valueFn, accept, insert);
}

// A hash table by bins (see the top of this file). Loading empties it first;
// every key must lie in the bin it is stored under.
template <typename K, typename V, uint32_t Bits, typename H, typename KeyFn = MvArchiveTransfer,
          typename ValueFn = MvArchiveTransfer>
void MvSerializeHashTable(MvArchive& archive, MvHashTable<K, V, Bits, H>& table, KeyFn keyFn = KeyFn(),
                          ValueFn valueFn = ValueFn())
{
    using Table = MvHashTable<K, V, Bits, H>;
    if (archive.IsSaving())
    {
        uint32_t entries = table.GetNumEntries();
        uint32_t bins = 0;
        for (uint32_t i = 0; i < Table::kNumBins; ++i)
            bins += table.GetBin(i).IsEmpty() ? 0 : 1;
        archive << entries << bins;
        for (uint32_t i = 0; i < Table::kNumBins; ++i)
        {
            const auto& bin = table.GetBin(i);
            if (bin.IsEmpty())
                continue;
            uint32_t index = i;
            uint32_t count = bin.GetCount();
            archive << index << count;
            MvArchiveDetail::WriteTreeNode(archive, const_cast<typename Table::Node*>(bin.GetRoot()), keyFn, valueFn);
        }
        return;
    }

    table.Clear();
    uint32_t entries = 0;
    uint32_t bins = 0;
    archive << entries << bins;
    if (!archive.CheckCount(bins, 8 + 4) || bins > Table::kNumBins)
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    uint64_t total = 0;
    int64_t previous = -1;
    for (uint32_t b = 0; b < bins && !archive.HasError(); ++b)
    {
        uint32_t index = 0;
        uint32_t count = 0;
        archive << index << count;
        if (archive.HasError())
            return;
        // Bins come once each, in ascending order.
        if (index >= Table::kNumBins || static_cast<int64_t>(index) <= previous)
        {
            archive.SetError(MV_ERROR_INVALID_ARCHIVE);
            return;
        }
        previous = index;
        auto accept = [index](const K& key) { return Table::GetBinIndex(key) == index; };
        auto insert = [&table](const K& key, const V& value) { table.Insert(key, value); };
        MvArchiveDetail::ReadTree<K, V>(archive, count, keyFn, valueFn, accept, insert);
        total += count;
    }
    if (!archive.HasError() && total != entries)
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
}

// The bin list of archives older than file format version 3 (reading only):
// uint32 B; B times: uint32 bin index, uint32 count E, E entries (key, value).
template <typename K, typename V, uint32_t Bits, typename H, typename KeyFn = MvArchiveTransfer,
          typename ValueFn = MvArchiveTransfer>
void MvReadLegacyHashTable(MvArchive& archive, MvHashTable<K, V, Bits, H>& table, KeyFn keyFn = KeyFn(),
                           ValueFn valueFn = ValueFn())
{
    using Table = MvHashTable<K, V, Bits, H>;
    table.Clear();
    uint32_t bins = 0;
    archive << bins;
    if (!archive.CheckCount(bins, 8))
        return;
    for (uint32_t b = 0; b < bins && !archive.HasError(); ++b)
    {
        uint32_t index = 0;
        uint32_t count = 0;
        archive << index << count;
        if (index >= Table::kNumBins)
            archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        if (!archive.CheckCount(count, 1))
            return;
        for (uint32_t e = 0; e < count && !archive.HasError(); ++e)
        {
            K key{};
            V value{};
            keyFn(archive, key);
            valueFn(archive, value);
            table.Insert(key, value);
        }
    }
}

MV_NAMESPACE_END
