// The archive container: header, class table and name table.

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvArchiveTables.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvVersion.h"

// Reads and writes the front of an archive: magic bytes, versions, licensee texts, then the class
// and name tables. The same stream operators serve both directions, so the order of the calls is
// the stored layout, and fields read early (byte order, SDK version, file format version) decide
// how later ones are read. ReadHeader goes straight on to the tables when the archive has them.
// WriteHeader stops before them, and AdoptTables writes them once their content is known.
MV_NAMESPACE_BEGIN

namespace {

constexpr uint16_t kTableVersion = 2;

void LogNotAnArchive()
{
    MV_LOG(Logging::Error) << "Not a Movara archive!";
}

// Index-tree value: legacy uint16 (SDK < 1700), then the text.
struct NameEntryTransfer
{
    // Transfers the text alone; SerializeTables fills in the entry's name from it after loading.
    void operator()(MvArchive& archive, MvArchiveNameEntry& entry) const
    {
        if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
        {
            uint16_t legacy = 0;
            archive << legacy;
        }
        archive << entry.text;
    }
};

void RenameClass(MvArchiveTables::ClassTable& table, const char* from, const char* to)
{
    auto found = table.Find(from);
    if (found == table.End())
        return;
    // Copied before Remove, which takes away the entry the iterator stands on.
    const uint16_t version = found.GetValue();
    table.Remove(from);
    table.Insert(to, version);
}

}  // namespace

void MvArchive::ReadLicenseeText(MvString& text)
{
    if (m_sdkVersion < 1700)
    {
        uint16_t legacy = 0;
        *this << legacy;
    }
    uint32_t count = 0;
    *this << count;
    if (!CheckCount(count, 1))
        return;
    // One byte more than the text, all zero, so the result stays terminated: a count of 3 gives 4
    // zeros, of which the read overwrites the first 3.
    MvArray<char> bytes(count + 1);
    for (uint32_t i = 0; i <= count; ++i)
        bytes.PushBack(0);
    SerializeBytes(bytes.GetData(), count);
    text = MvString(bytes.GetData());
}

MV_ERROR MvArchive::ReadHeader()
{
    if (!m_store)
    {
        MV_LOG(Logging::Error) << "Invalid store!";
        return FailOpen(MV_ERROR_INVALID_STORE);
    }
    if (!m_store->OpenRead())
    {
        MV_LOG(Logging::Error) << "Failed to open store for reading!";
        return FailOpen(MV_ERROR_STORE_NOT_READABLE);
    }
    m_inPlaceReader = m_store->GetInPlaceReader();
    m_length = m_store->Length();
    m_tables->treeNodeIndices.SetDenseLimit(m_length);
    m_progressTotal = static_cast<float>(m_length);
    // Four bytes hold the magic and nothing else, so a store must be longer than that.
    if (m_progressTotal <= 4.0f)
    {
        LogNotAnArchive();
        return FailOpen(MV_ERROR_INVALID_ARCHIVE);
    }

    uint8_t magic[4] = {0, 0, 0, 0};
    for (uint8_t& byte : magic)
        *this << byte;
    if (HasError() || magic[0] != 'M' || magic[1] != 'V' || magic[2] != 'A' || (magic[3] != 'E' && magic[3] != 'B'))
    {
        LogNotAnArchive();
        return FailOpen(MV_ERROR_INVALID_ARCHIVE);
    }
    // The magic is read as single bytes and needs no byte order; m_sdkVersion is the first value
    // that does, so the order must be set before it is read.
    m_byteOrder = magic[3] == 'B' ? MABO_BigEndian : MABO_LittleEndian;
    MV_LOG(Logging::Verbose) << "byte order: " << (m_byteOrder == MABO_BigEndian ? "big endian" : "little endian");

    *this << m_sdkVersion;
    MV_LOG(Logging::Verbose) << "sdk version: " << m_sdkVersion;
    if (m_sdkVersion >= 1720)
    {
        *this << m_fileFormatVersion;
        MV_LOG(Logging::Verbose) << "file format version: " << m_fileFormatVersion;
        // After a failed read the version means nothing, so the error is left to the check at the
        // end and reported as an invalid archive, not as one that is too new.
        if (!HasError() && m_fileFormatVersion > kMvFileFormatVersion)
        {
            MV_LOG(Logging::Error) << "Format error: attempt to load archive saved with newer file format version!";
            return FailOpen(MV_ERROR_ARCHIVE_TOO_NEW);
        }
    }

    ReadLicenseeText(m_licenseeName);
    MV_LOG(Logging::Verbose) << "licensee name: " << m_licenseeName.GetData();
    ReadLicenseeText(m_licenseeProjectName);
    MV_LOG(Logging::Verbose) << "licensee project name: " << m_licenseeProjectName.GetData();
    *this << m_licenseeVersion;
    MV_LOG(Logging::Verbose) << "licensee version: " << m_licenseeVersion;
    if (!HasError() && m_licenseeVersion > kMvLicenseeVersion)
    {
        MV_LOG(Logging::Error)
            << "Format error: attempt to load archive saved with newer licensee version of Movara SDK!";
        return FailOpen(MV_ERROR_ARCHIVE_TOO_NEW);
    }
    m_headerEnd = m_position;

    // Archives below SDK 1600 are read without tables; the header then ends at the licensee
    // version.
    if (m_sdkVersion >= 1600)
        SerializeTables(*m_tables);
    if (HasError())
    {
        // A truncated header is the same fault as a short store.
        LogNotAnArchive();
        return FailOpen(MV_ERROR_INVALID_ARCHIVE);
    }
    return MV_ERROR_SUCCESS;
}

MV_ERROR MvArchive::WriteHeader()
{
    if (!m_store)
    {
        MV_LOG(Logging::Error) << "Invalid store!";
        return FailOpen(MV_ERROR_INVALID_STORE);
    }
    if (!m_store->OpenWrite())
        return FailOpen(MV_ERROR_STORE_NOT_WRITABLE);
    m_inPlaceWriter = m_store->GetInPlaceWriter();

    m_sdkVersion = kMvSDKVersion;
    m_fileFormatVersion = kMvFileFormatVersion;
    m_licenseeVersion = kMvLicenseeVersion;
    m_licenseeName = kMvArchiveLicenseeName;
    m_licenseeProjectName = kMvArchiveLicenseeProjectName;

    uint8_t magic[4] = {'M', 'V', 'A', static_cast<uint8_t>(m_byteOrder == MABO_BigEndian ? 'B' : 'E')};
    for (uint8_t& byte : magic)
        *this << byte;
    *this << m_sdkVersion << m_fileFormatVersion;
    // The layout ReadLicenseeText expects from SDK 1700 on: a count, then the bytes without a
    // terminator.
    for (MvString* text : {&m_licenseeName, &m_licenseeProjectName})
    {
        uint32_t count = text->Length();
        *this << count;
        SerializeBytes(const_cast<char*>(text->GetData()), count);
    }
    *this << m_licenseeVersion;
    m_headerEnd = m_position;
    // No tables are written yet, so both ends coincide until AdoptTables moves this one.
    m_tablesEnd = m_position;
    return HasError() ? FailOpen(m_error) : MV_ERROR_SUCCESS;
}

// Loading replaces the version with the stored one, which picks the layout: 0 has no class table,
// 0 and 1 have the flat name list, 2 and up have the two name trees. Saving keeps kTableVersion.
void MvArchive::SerializeTables(MvArchiveTables& tables)
{
    uint16_t version = kTableVersion;
    *this << version;
    if (HasError())
        return;
    if (version >= 1)
    {
        if (IsSaving())
        {
            // The tree nodes written next carry an MvObject part.
            const MvClass* object = MvObject::StaticClass();
            tables.classTable.Insert("MvObject", object->GetCurrentVersion());
        }
        SerializeClassTable(tables);
    }
    if (IsLoading() && version < 2)
        ReadLegacyNameList(tables);
    else
        SerializeNameTable(tables);
    if (IsLoading())
    {
        ApplyClassRenames(tables);
        for (auto it = tables.nameIndexTree.Begin(); it != tables.nameIndexTree.End(); ++it)
            it.GetValue().name = it.GetValue().text;
    }
    InvalidateTableCaches();
    // Only the archive's own tables feed its name index; loading into another table object leaves
    // the index alone.
    if (IsLoading() && &tables == m_tables)
        BuildNameIndex();
}

void MvArchive::SerializeClassTable(MvArchiveTables& tables)
{
    if (IsLoading() && m_fileFormatVersion < 3)
    {
        MvReadLegacyHashTable(*this, tables.classTable);
        return;
    }
    MvSerializeHashTable(*this, tables.classTable);
}

void MvArchive::SerializeNameTable(MvArchiveTables& tables)
{
    MvSerializeTree(*this, tables.nameIndexTree, MvArchiveTransfer(), NameEntryTransfer());
    MvSerializeTree(*this, tables.nameTextTree);
}

// Rebuilds both name trees from a flat list in which a text's position is its index: the third
// text is stored under index 2 in one tree and maps back to 2 in the other.
void MvArchive::ReadLegacyNameList(MvArchiveTables& tables)
{
    tables.nameIndexTree.Clear();
    tables.nameTextTree.Clear();
    const bool legacyFields = m_sdkVersion < 1700;
    uint16_t legacy = 0;
    if (legacyFields)
        *this << legacy;
    uint32_t count = 0;
    *this << count;
    // An entry takes at least its 4-byte count, plus the 2-byte legacy field below SDK 1700:
    // there, 10 entries need 60 bytes, so a count of 10 with 50 bytes left is refused.
    if (!CheckCount(count, legacyFields ? 6 : 4))
        return;
    for (uint32_t i = 0; i < count && !HasError(); ++i)
    {
        if (legacyFields)
            *this << legacy;
        MvString text;
        *this << text;
        tables.nameIndexTree.Insert(i, MvArchiveNameEntry(text));
        tables.nameTextTree.Insert(text, i);
    }
    // The list ends with a uint32 that is read only to move past it; without this, whatever is
    // read next would start 4 bytes early.
    uint32_t ignored = 0;
    *this << ignored;
}

void MvArchive::ApplyClassRenames(MvArchiveTables& tables)
{
    RenameClass(tables.classTable, "MvDigitalAudio", "MvAudio");
    RenameClass(tables.classTable, "MvViewportCamera", "MvCamera");
}

MvArchiveTables& MvArchive::GetTables()
{
    // The caller may change the tables.
    InvalidateTableCaches();
    // The position reached so far travels with the tables; AdoptTables takes it as the progress
    // total.
    if (m_store)
        m_tables->byteCount = m_position;
    return *m_tables;
}

// Copies the given tables and writes them at the current position. Call it right after WriteHeader
// and before any other data, because ReadHeader expects the tables directly behind the licensee
// version.
void MvArchive::AdoptTables(const MvArchiveTables& tables)
{
    if (!m_tables)
        return;
    m_tables->CopyContentsOf(tables);
    InvalidateTableCaches();
    m_progressTotal = static_cast<float>(tables.byteCount);
    SerializeTables(*m_tables);
    m_tablesEnd = m_position;
    m_tablesAdopted = true;
}

MV_NAMESPACE_END
