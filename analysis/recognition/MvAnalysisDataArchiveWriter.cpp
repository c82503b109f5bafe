/*
 * Turns a list of languages and their files into the bytes of one archive. A builder fills the
 * inherited archive body from the source list, then streams the body followed by the data records.
 * The directory in the body needs each record's position, which is known only once the body has
 * been written, so the archive is produced twice with the offsets filled in between. Each
 * production itself runs a collecting archive first and hands its tables to the writing one.
 */
#include "analysis/recognition/MvAnalysisDataArchiveWriter.h"

#include <cstring>

#include "analysis/recognition/MvAnalysisDataArchive.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvArchiveTables.h"

MV_NAMESPACE_BEGIN

namespace {

// Keeps a reference to the source list, so the list must outlive the builder. Languages and
// directory entries are added in source order, and the later loops rely on that order to pair them
// up again.
class ArchiveBuilder : public MvAnalysisDataArchive
{
public:
    // Directory offsets stay 0 here, and the header strings after the first two stay empty.
    explicit ArchiveBuilder(const MvArray<MvAnalysisDataArchiveSourceLanguage>& languages) : m_source(languages)
    {
        HeaderString(0) = "Movara Studio analysis data";
        HeaderString(1) = "PocketSphinx";
        for (const MvAnalysisDataArchiveSourceLanguage& source : languages)
        {
            MvAnalysisDataArchiveLanguage language;
            language.name = source.name;
            language.annotation = source.annotation;
            for (const MvAnalysisDataArchiveSourceFile& file : source.files)
            {
                MvAnalysisDataArchiveDirectoryEntry entry;
                entry.name = file.name;
                language.directory.PushBack(entry);
            }
            Languages().PushBack(language);
        }
    }

    // Body, then the data records in directory order.
    void Serialize(MvArchive& archive)
    {
        SerializeBody(archive);
        m_bodyEnd = archive.Tell();
        for (const MvAnalysisDataArchiveSourceLanguage& language : m_source)
            for (const MvAnalysisDataArchiveSourceFile& file : language.files)
            {
                // The record goes out under its stored name, not the plain file name, and
                // PlaceRecords must measure that same name.
                MvString name = MvAnalysisDataArchiveRecordName(file.name, file.data);
                MvArray<uint8_t> data = file.data;
                archive << name << data;
            }
    }

    // Every record's offset, now that the body's end is known.
    void PlaceRecords()
    {
        // Counts each record as two 4-byte lengths plus the name and the data. With the body
        // ending at 1000, a 20-byte stored name and 500 data bytes, the first record is at 1000
        // and the next at 1528.
        uint32_t position = m_bodyEnd;
        uint32_t l = 0;
        for (const MvAnalysisDataArchiveSourceLanguage& language : m_source)
        {
            uint32_t e = 0;
            for (const MvAnalysisDataArchiveSourceFile& file : language.files)
            {
                Languages()[l].directory[e++].offset = position;
                position += 4 + MvAnalysisDataArchiveRecordName(file.name, file.data).Length() + 4 + file.data.Length();
            }
            ++l;
        }
    }

private:
    const MvArray<MvAnalysisDataArchiveSourceLanguage>& m_source;
    uint32_t m_bodyEnd = 0;
};

// Replaces bytes only on success.
bool WritePasses(ArchiveBuilder& builder, MvArray<uint8_t>& bytes)
{
    MvArchive collecting(MvArchiveStoreNull::Create(), MAM_Collect, MABO_LittleEndian);
    if (collecting.Open() != MV_ERROR_SUCCESS)
        return false;
    builder.Serialize(collecting);
    if (collecting.HasError())
        return false;

    MvArchiveStoreMemory* store = MvArchiveStoreMemory::Create(nullptr, 0);
    MvArchive writing(store, MAM_Write, MABO_LittleEndian);
    if (writing.Open() != MV_ERROR_SUCCESS)
        return false;
    // The tables gathered by the first archive must be in place before the second one serializes.
    writing.AdoptTables(collecting.GetTables());
    builder.Serialize(writing);
    if (writing.HasError())
        return false;
    MvArray<uint8_t> result(store->GetDataSize());
    for (uint32_t i = 0; i < store->GetDataSize(); ++i)
        result.PushBack(store->GetMemory()[i]);
    bytes.Swap(result);
    return true;
}

}  // namespace

bool MvWriteAnalysisDataArchive(const MvArray<MvAnalysisDataArchiveSourceLanguage>& languages,
                                MvArray<uint8_t>& bytes)
{
    ArchiveBuilder builder(languages);
    // The first pass finds where the body ends; the second writes the offsets.
    if (!WritePasses(builder, bytes))
        return false;
    // Filling in the offsets must not change the body's length, or the positions computed from the
    // first run would no longer fit. If the second run fails, bytes still holds the first run's
    // output, so use it only when true is returned.
    builder.PlaceRecords();
    return WritePasses(builder, bytes);
}

MV_NAMESPACE_END
