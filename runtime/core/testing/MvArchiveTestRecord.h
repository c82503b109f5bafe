/*
 * Writes and reads a record's fields through a single Serialize, so saving and loading share one
 * field order. Children belong to the record and are deleted with it, while link is deleted only
 * when ownsLink is set. Swap exchanges the state of two records, ownership included. The write
 * version is one static value shared by all records, so a test that changes it affects later saves
 * until it is set back to -1.
 */
#pragma once
// Test helper: a serialisable record with every kind of archived field
// (scalars, texts, names, arrays, a tree, a hash table, owned children and a
// link to another record). Used by the archive tests, the fuzz target and
// the benchmarks. Register it (StaticClass) after MvClass::Startup.
//
// Class version 1 added `extra`; SetWriteVersion(0) writes the old layout.

#include <cstdint>

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvNamedObject.h"

namespace MvTesting {

namespace Mien = KelbruEnt::Mien;

class MvArchiveTestRecord : public Mien::MvNamedObject
{
    MV_DECLARE_CLASS(MvArchiveTestRecord)

public:
    MvArchiveTestRecord() = default;
    MvArchiveTestRecord(const MvArchiveTestRecord&) = delete;
    MvArchiveTestRecord& operator=(const MvArchiveTestRecord&) = delete;
    ~MvArchiveTestRecord() override { FreeOwned(); }

    void Serialize(Mien::MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        // With an override the flag is true and its value follows; at -1 the flag is false and 0
        // merely fills the argument.
        const uint16_t version = archive.SerializeClassVersion("MvArchiveTestRecord", s_writeVersion >= 0,
                                                               static_cast<uint16_t>(s_writeVersion < 0 ? 0 : s_writeVersion));
        // The order of these statements is the stored layout, so moving a field would misread data
        // saved before.
        archive << i8 << u8 << i16 << u16 << i32 << u32 << i64 << u64 << f32 << f64 << flag;
        archive << text << wideText << tag;
        archive << samples << bytes << halves << longs << labels << tags;
        Mien::MvSerializeTree(archive, index);
        Mien::MvSerializeHashTable(archive, lookup);
        // Saving goes by the override, loading by the version found in the data. Since extra lies
        // between lookup and children, a wrong choice here would shift everything read after it.
        // Loading version 0 leaves extra at its current value.
        if (archive.IsSaving() ? s_writeVersion != 0 : version >= 1)
            archive << extra;

        // The record owns its present children, so they are deleted before the array is filled
        // again.
        if (archive.IsLoading())
            FreeChildren();
        Mien::MvSerializeOwnedArray(archive, children);

        archive << link;
        // A link that made a new record is the only holder of it.
        if (archive.IsLoading() && link && archive.CanClaimObject(link))
            ownsLink = archive.ClaimObject(link);
    }

    // A new field has to be added here too, or it would stay behind with its old record.
    void Swap(MvArchiveTestRecord& other)
    {
        MvArchiveTestRecord* self = this;
        Mien::MvName name = m_name;
        m_name = other.m_name;
        other.m_name = name;
        SwapValue(i8, other.i8);
        SwapValue(u8, other.u8);
        SwapValue(i16, other.i16);
        SwapValue(u16, other.u16);
        SwapValue(i32, other.i32);
        SwapValue(u32, other.u32);
        SwapValue(i64, other.i64);
        SwapValue(u64, other.u64);
        SwapValue(f32, other.f32);
        SwapValue(f64, other.f64);
        SwapValue(flag, other.flag);
        SwapValue(extra, other.extra);
        text.Swap(other.text);
        wideText.Swap(other.wideText);
        Mien::MvName otherTag = other.tag;
        other.tag = tag;
        tag = otherTag;
        samples.Swap(other.samples);
        bytes.Swap(other.bytes);
        halves.Swap(other.halves);
        longs.Swap(other.longs);
        labels.Swap(other.labels);
        tags.Swap(other.tags);
        SwapTree(index, other.index);
        SwapTable(lookup, other.lookup);
        children.Swap(other.children);
        // The pointer and its ownership flag move together; apart, one record could delete a link
        // it does not own while the other leaks it.
        SwapValue(link, other.link);
        SwapValue(ownsLink, other.ownsLink);
        (void)self;
    }

    static void SetWriteVersion(int version) { s_writeVersion = version; }

    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f32 = 0.0f;
    double f64 = 0.0;
    bool flag = false;
    Mien::MvString text;
    Mien::MvWString wideText;
    Mien::MvName tag;
    Mien::MvArray<float> samples;
    Mien::MvArray<uint8_t> bytes;
    Mien::MvArray<uint16_t> halves;
    Mien::MvArray<uint64_t> longs;
    Mien::MvArray<Mien::MvString> labels;
    Mien::MvArray<Mien::MvName> tags;
    Mien::MvAVLTree<Mien::MvString, uint32_t> index;
    Mien::MvHashTable<Mien::MvString, uint32_t, 3> lookup;
    int32_t extra = 0;  // class version 1
    Mien::MvArray<MvArchiveTestRecord*> children;  // owned
    MvArchiveTestRecord* link = nullptr;           // owned only when ownsLink
    bool ownsLink = false;

private:
    template <typename T>
    static void SwapValue(T& a, T& b)
    {
        T t = a;
        a = b;
        b = t;
    }
    template <typename Tree>
    static void SwapTree(Tree& a, Tree& b)
    {
        Tree t;
        t = a;
        a = b;
        b = t;
    }
    template <typename Table>
    static void SwapTable(Table& a, Table& b)
    {
        // Entries travel through t by reinsertion, and each table is cleared before it is
        // refilled, so no old entry remains among the new ones.
        Table t;
        for (auto it = a.Begin(); it != a.End(); ++it)
            t.Insert(it.GetKey(), it.GetValue());
        a.Clear();
        for (auto it = b.Begin(); it != b.End(); ++it)
            a.Insert(it.GetKey(), it.GetValue());
        b.Clear();
        for (auto it = t.Begin(); it != t.End(); ++it)
            b.Insert(it.GetKey(), it.GetValue());
    }
    void FreeChildren()
    {
        // Deleting a child runs its own FreeOwned, so a whole tree of records goes down with its
        // root.
        for (MvArchiveTestRecord* child : children)
            delete child;
        children.Clear();
    }
    void FreeOwned()
    {
        FreeChildren();
        if (ownsLink)
            delete link;
        // Reset so that a second call would not delete the link again.
        link = nullptr;
        ownsLink = false;
    }

    static inline int s_writeVersion = -1;  // -1: the current version
};

inline MV_IMPLEMENT_CLASS(MvArchiveTestRecord, Mien::MvNamedObject, 1)

}  // namespace MvTesting
