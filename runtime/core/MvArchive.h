#pragma once
// The binary archive: the one two-way object through which persistent data
// passes. The same Serialize routine reads when the archive is loading and
// writes when it is saving. The archive owns its store (MvArchiveStore.h).
//
// Hostile input: the first failure (a short read, a damaged structure, an
// impossible count) is kept as a sticky error; from then on reads yield
// zeros and nothing is transferred, so a Serialize can run to its end and
// its caller looks at GetError once.
//
// The archive manager (static part) keeps the process-wide table of mounted
// archives from runtime start-up to shut-down.

#include <cstdint>
#include <type_traits>

#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvArchiveTextCache.h"
#include "runtime/core/MvByteSwap.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvArchiveStore;
class MvArchiveTables;
class MvLazyLoader;

using MvProgressCallback = void (*)(float fraction);

enum MvArchiveMode : int
{
    MAM_Load = 0,
    MAM_LoadAlternate = 1,  // behaves as MAM_Load
    MAM_Collect = 2,        // the collecting pass of a save (null store)
    MAM_Write = 5           // the writing pass; 3 and 4 behave the same
};

enum MvArchiveByteOrder : int
{
    MABO_LittleEndian = 0,
    MABO_BigEndian = 1
};

// This build's licensee texts, written into every archive header.
inline constexpr const char* kMvArchiveLicenseeName = "Movara";
inline constexpr const char* kMvArchiveLicenseeProjectName = "Movara Studio";

class MvArchive : public MvUseAllocator
{
public:
    static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;
    // Nesting of object references inside objects; deeper input is refused
    // rather than allowed to exhaust the stack.
    static constexpr uint32_t kMaxObjectDepth = 1024;
    // Stored trees are balanced: a height beyond this is not a valid tree.
    static constexpr uint32_t kMaxTreeDepth = 64;

    MvArchive(MvArchiveStore* store, int mode, int byteOrder);
    ~MvArchive();  // closes
    MvArchive(const MvArchive&) = delete;
    MvArchive& operator=(const MvArchive&) = delete;

    // Creates the tables, then reads the header and tables (loading) or
    // writes the header (saving). A failure closes the archive but keeps
    // its store (GetStore) until the archive is destroyed.
    MV_ERROR Open();
    // Frees texts and tables, detaches lazy loaders and destroys the store.
    void Close();

    bool IsLoading() const { return m_mode == MAM_Load || m_mode == MAM_LoadAlternate; }
    bool IsSaving() const { return m_mode >= MAM_Collect && m_mode <= MAM_Write; }
    bool IsOpen() const { return m_tables != nullptr; }
    int GetMode() const { return m_mode; }
    int GetByteOrder() const { return m_byteOrder; }
    uint32_t GetSDKVersion() const { return m_sdkVersion; }
    uint32_t GetFileFormatVersion() const { return m_fileFormatVersion; }
    uint32_t GetLicenseeVersion() const { return m_licenseeVersion; }
    // Valid until the next call or until the archive closes.
    const char* GetSDKVersionString();
    const char* GetLicenseeName() const { return m_licenseeName.GetData(); }
    const char* GetLicenseeProjectName() const { return m_licenseeProjectName.GetData(); }
    MvArchiveStore* GetStore() const { return m_store; }

    uint32_t Tell();
    void Seek(uint32_t position);

    // Scalar primitives: read when loading, write when saving; chainable.
    MvArchive& operator<<(int8_t& value) { return Scalar(value); }
    MvArchive& operator<<(uint8_t& value) { return Scalar(value); }
    MvArchive& operator<<(int16_t& value) { return Scalar(value); }
    MvArchive& operator<<(uint16_t& value) { return Scalar(value); }
    MvArchive& operator<<(int32_t& value) { return Scalar(value); }
    MvArchive& operator<<(uint32_t& value) { return Scalar(value); }
    MvArchive& operator<<(int64_t& value) { return Scalar(value); }
    MvArchive& operator<<(uint64_t& value) { return Scalar(value); }
    MvArchive& operator<<(float& value) { return Scalar(value); }
    MvArchive& operator<<(double& value) { return Scalar(value); }
    // bool32: 4 bytes; only the value 1 reads as true.
    MvArchive& operator<<(bool& value)
    {
        uint32_t stored = value ? 1 : 0;
        if (!TransferScalarInPlace(stored))
            return TransferBool(value);
        value = stored == 1;
        return *this;
    }

    // Blocks of plain values in one store transfer; 16- and 32-bit units are
    // byte-swapped as the byte order needs (the caller's data is restored
    // after a big-endian write). False for a null pointer, a count of 0 or
    // a failed transfer.
    bool SerializeBytes(void* data, uint32_t count);
    bool SerializeHalfWords(void* data, uint32_t count);
    bool SerializeWords(void* data, uint32_t count);
    bool SerializeDoubleWords(void* data, uint32_t count);

    // The stored version of a class; call right after the base part. Every
    // Serialize asks, so a text asked before is answered from the cache.
    uint16_t SerializeClassVersion(const char* className, bool useGivenVersion = false, uint16_t givenVersion = 0)
    {
        uint16_t version = 0;
        if (className && m_classVersionCache.Find(className, version))
            return version;
        return LookUpClassVersion(className, useGivenVersion, givenVersion);
    }
    // Loading, SDK version 1700 or more, and the class table holds the name.
    bool ContainsClass(const char* className) const;

    bool HasError() const { return m_error != MV_ERROR_SUCCESS; }
    MV_ERROR GetError() const { return m_error; }
    // The first code wins.
    void SetError(MV_ERROR code);
    // Before allocating count elements read from the file: false (and error
    // 7) when count * minBytesPerElement exceeds the bytes left in the
    // store. Always true when saving.
    bool CheckCount(uint32_t count, uint32_t minBytesPerElement);
    // Bytes left in the store when loading.
    uint32_t GetBytesLeft() const;

    // Object table.
    uint32_t AddObject(MvObject* object, uint32_t index = kNoIndex);
    // As AddObject (object, kNoIndex), telling whether the object was new.
    uint32_t AddObject(MvObject* object, bool& added);
    uint32_t GetObjectIndex(const MvObject* object) const;
    MvObject* GetObjectPointer(uint32_t index) const;
    MvObject* ReplaceObject(MvObject* object, uint32_t index);

    // Object reference (two-way). Loading: a new object must be of a class
    // that is `expected` or derives from it, and so must an object met
    // before; otherwise error 7 and the pointer is left as it was. With
    // `owned`, the object is claimed (ClaimObject): no two owners come back
    // holding the same object.
    void SerializeObjectReference(MvObject*& object, const MvClass* expected, bool owned = false);
    // Loading: records that an owner holds the object; false (and error 7)
    // when an owner holds it already or the object's own Serialize is still
    // running (a cycle of owners). Always true when saving.
    bool ClaimObject(const MvObject* object);
    bool IsObjectClaimed(const MvObject* object) const;
    // Neither claimed nor inside its own Serialize: ClaimObject would succeed.
    bool CanClaimObject(const MvObject* object) const;

    // Stored tree nodes (MvArchiveContainers.h): a node index met for the
    // first time while loading; false (and error 7) when it was met before
    // or names an object.
    bool ClaimTreeNodeIndex(uint32_t index);

    // Name table.
    uint32_t AddName(const char* text);
    // The same for a name, found by its shared entry once it was added.
    uint32_t AddName(const MvName& name);
    // The name of a stored index; the empty name (and error 7) when the
    // table does not hold it.
    MvName GetName(uint32_t index);
    // As GetName, without a temporary: null (and error 7) when the table
    // does not hold the index.
    const MvName* FindName(uint32_t index)
    {
        if (index < m_namesByIndexCount)
            return m_namesByIndex[index];
        return FindNameInTables(index);
    }

    // Progress.
    void SetProgressCallback(MvProgressCallback callback, float step);
    void UpdateProgress(uint32_t count)
    {
        if (m_progressCallback)
            ReportProgress(count);
    }
    float GetProgressTotal() const { return m_progressTotal; }

    // Lazy loaders registered while reading (MvLazyLoader.h).
    void AddLazyLoader(MvLazyLoader* loader);
    void RemoveLazyLoader(MvLazyLoader* loader);
    void ClearLazyLoaders(bool loadFirst);

    // Header and tables.
    MV_ERROR ReadHeader();
    MV_ERROR WriteHeader();
    void SerializeTables(MvArchiveTables& tables);
    // The tables, after recording the bytes written so far (collecting pass).
    MvArchiveTables& GetTables();
    // Copies another archive's class table, name trees and byte count, sets
    // the progress total and writes the tables (writing pass).
    void AdoptTables(const MvArchiveTables& tables);
    // Bytes written except the tables: a writing pass must match the
    // collecting pass's count (header and body).
    uint32_t GetBytesWrittenWithoutTables() const { return m_position - (m_tablesEnd - m_headerEnd); }

    // Archive manager.
    static void Startup();
    static void Shutdown();
    static void Mount(MvArchive* archive);
    static uint32_t GetNumMountedArchives();
    static void Unmount(uint32_t index, bool loadLazyData);
    static void UnmountAllArchives(bool loadLazyData);
    static void LoadAllLazyData();
    static void UnloadAllLazyData();

private:
    template <typename T>
    MvArchive& Scalar(T& value)
    {
        if (TransferScalarInPlace(value))
            return *this;
        return TransferScalar(value);
    }
    // The common case of every primitive, kept inline: host byte order, no
    // error set, no progress to report and the bytes in the store's memory
    // (loading) or write window (saving). False leaves everything to
    // TransferScalar, which handles all cases.
    template <typename T>
    bool TransferScalarInPlace(T& value)
    {
        if (m_error != MV_ERROR_SUCCESS || m_progressCallback || NeedsSwap())
            return false;
        if (m_inPlaceReader ? m_inPlaceReader->ReadInPlace(&value, sizeof(T))
                            : (m_inPlaceWriter && m_inPlaceWriter->Append(&value, sizeof(T))))
        {
            m_position += sizeof(T);
            return true;
        }
        return false;
    }
    template <typename T>
    [[gnu::noinline]] MvArchive& TransferScalar(T& value);
    MvArchive& TransferBool(bool& value);
    const MvName* FindNameInTables(uint32_t index);
    // Loading: bytes straight from the store's memory when it has them all
    // there and no error is set; everything else (errors, short reads, other
    // stores) goes through ReadRaw.
    bool ReadRawInPlace(void* data, uint32_t count)
    {
        if (m_inPlaceReader && m_error == MV_ERROR_SUCCESS && m_inPlaceReader->ReadInPlace(data, count))
        {
            m_position += count;
            return true;
        }
        return ReadRaw(data, count);
    }
    // Saving: the mirror of ReadRawInPlace, into the store's write buffer.
    bool WriteRawInPlace(const void* data, uint32_t count)
    {
        if (m_inPlaceWriter && m_error == MV_ERROR_SUCCESS && m_inPlaceWriter->Append(data, count))
        {
            m_position += count;
            return true;
        }
        return WriteRaw(data, count);
    }
    bool ReadRaw(void* data, uint32_t count);
    bool WriteRaw(const void* data, uint32_t count);
    uint16_t LookUpClassVersion(const char* className, bool useGivenVersion, uint16_t givenVersion);
    bool SerializeBlock(void* data, uint32_t count, uint32_t unitSize);
    void ReportProgress(uint32_t count);
    bool NeedsSwap() const { return (m_byteOrder == MABO_BigEndian) != kMvHostIsBigEndian; }
    MV_ERROR FailOpen(MV_ERROR code);
    void ReadLicenseeText(MvString& text);
    void SerializeClassTable(MvArchiveTables& tables);
    void SerializeNameTable(MvArchiveTables& tables);
    void ReadLegacyClassTable(MvArchiveTables& tables);
    void ReadLegacyNameList(MvArchiveTables& tables);
    void ApplyClassRenames(MvArchiveTables& tables);
    // Refuses a class or name that the collecting pass did not record.
    void RefuseUncollected(const char* what, const char* text);
    // Forgets the looked-up class versions and the flat name index; called
    // whenever the tables may have changed.
    void InvalidateTableCaches();
    // Builds the flat index -> name view of a loaded name table.
    void BuildNameIndex();

    // Every Serialize asks for its class version by text and every name
    // is saved by text: each table is searched once per text, not once per
    // object.
    MvArchiveTextCache<uint16_t, 32> m_classVersionCache;
    MvArchiveTextCache<uint32_t, 64> m_nameIndexCache;
    // Saving: indices recently found by name entry, a copy of part of the
    // tables' entry index; the names written are mostly a few shared ones.
    // Sets of four, so that a few names written in turn never evict each
    // other.
    struct NameEntrySlot
    {
        const MvNameEntry* entry;
        uint32_t index;
    };
    static constexpr uint32_t kNameEntrySets = 16;
    static constexpr uint32_t kNameEntryWays = 4;
    static uint32_t NameEntrySetOf(const MvNameEntry* entry)
    {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(entry));
        return static_cast<uint32_t>((bits * 0x9E3779B97F4A7C15ull) >> 60);
    }
    bool FindNameEntryIndex(const MvNameEntry* entry, uint32_t& index) const;
    void RememberNameEntryIndex(const MvNameEntry* entry, uint32_t index);
    NameEntrySlot m_nameEntrySlots[kNameEntrySets * kNameEntryWays];
    uint8_t m_nameEntryNextWay[kNameEntrySets];
    // Loading: the tables' flat index -> name view (BuildNameIndex), kept
    // here so that the common lookup needs no call.
    const MvName* const* m_namesByIndex;
    uint32_t m_namesByIndexCount;

    MvArchiveStore* m_store;
    // The store's in-memory reader while loading from one (see ReadRawInPlace).
    MvArchiveStoreMemoryNoCopy* m_inPlaceReader;
    // The store's write window while saving into one (see WriteRawInPlace).
    MvArchiveWriteWindow* m_inPlaceWriter;
    int m_mode;
    int m_byteOrder;
    uint32_t m_fileFormatVersion;
    uint32_t m_sdkVersion;
    MvString m_sdkVersionText;
    MvString m_licenseeName;
    MvString m_licenseeProjectName;
    uint32_t m_licenseeVersion;
    MvArchiveTables* m_tables;
    MvProgressCallback m_progressCallback;
    float m_progressStep;
    uint32_t m_bytesProcessed;
    float m_progressTotal;
    float m_currentFraction;
    float m_lastReportedFraction;

    MV_ERROR m_error;
    uint32_t m_position;    // bytes moved through the store since open or seek
    uint32_t m_length;      // store length when loading
    uint32_t m_headerEnd;   // position after the header
    uint32_t m_tablesEnd;   // position after the tables (writing pass)
    bool m_tablesAdopted;   // writing pass: the tables are already written
    uint32_t m_objectDepth;
    // Objects whose Serialize is running (loading): none may be claimed by
    // an owner inside itself.
    MvObject* m_objectsInProgress[kMaxObjectDepth];
};

template <typename T>
MvArchive& MvArchive::TransferScalar(T& value)
{
    static_assert(std::is_arithmetic_v<T>);
    using Bits = std::conditional_t<sizeof(T) == 1, uint8_t,
                 std::conditional_t<sizeof(T) == 2, uint16_t,
                 std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits;
    if (IsLoading())
    {
        if (!ReadRawInPlace(&bits, sizeof(T)))
            bits = 0;
        else if (sizeof(T) > 1 && NeedsSwap())
            bits = MvSwapBytes(bits);
        __builtin_memcpy(&value, &bits, sizeof(T));
    }
    else
    {
        __builtin_memcpy(&bits, &value, sizeof(T));
        if (sizeof(T) > 1 && NeedsSwap())
            bits = MvSwapBytes(bits);
        WriteRawInPlace(&bits, sizeof(T));
    }
    UpdateProgress(sizeof(T));
    return *this;
}

// Non-member transfers (two-way).
MvArchive& operator<<(MvArchive& archive, MvString& text);
MvArchive& operator<<(MvArchive& archive, MvWString& text);
MvArchive& operator<<(MvArchive& archive, MvName& name);
MvArchive& operator<<(MvArchive& archive, MvObject& object);  // the virtual Serialize

// Object reference to an object of kind T (see SerializeObjectReference).
template <typename T>
    requires std::is_base_of_v<MvObject, T>
MvArchive& operator<<(MvArchive& archive, T*& object)
{
    MvObject* base = object;
    archive.SerializeObjectReference(base, T::StaticClass(), false);
    object = static_cast<T*>(base);
    return archive;
}

// An owning reference: the object must not be held by another owner.
template <typename T>
    requires std::is_base_of_v<MvObject, T>
MvArchive& MvSerializeOwnedObject(MvArchive& archive, T*& object)
{
    MvObject* base = object;
    archive.SerializeObjectReference(base, T::StaticClass(), true);
    object = static_cast<T*>(base);
    return archive;
}

MV_NAMESPACE_END

// array<T>, tree and hash-table transfers belong to the primitives.
#include "runtime/core/MvArchiveContainers.h"
