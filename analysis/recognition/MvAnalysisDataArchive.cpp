/*
 * Reads the archive of analysis data: a scrambled directory of languages and their files, then the
 * files' bytes on demand. One loader at a time is held in a global that the free functions forward
 * to. Loading reads just the directory and builds a flat file table; a file's bytes are read and
 * checked when FindFile first asks for them, and then stay in the table. The same body code also
 * saves, so reading and writing share one layout. Callers load first, find a file to get its
 * index, then ask for its size and data.
 */
#include "analysis/recognition/MvAnalysisDataArchive.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include <unicode/unistr.h>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvArchiveStore.h"

// The key comes from the build setting MV_ANALYSIS_DATA_ARCHIVE_KEY, so that
// the program and the archive writer always agree.
#ifndef MV_ANALYSIS_DATA_ARCHIVE_KEY
#error "MV_ANALYSIS_DATA_ARCHIVE_KEY must be defined by the build"
#endif

MV_NAMESPACE_BEGIN

namespace {

constexpr char kKey[] = MV_ANALYSIS_DATA_ARCHIVE_KEY;
// sizeof counts the closing NUL of the literal, which must not take part in the scrambling.
constexpr uint32_t kKeyLength = sizeof(kKey) - 1;
static_assert(kKeyLength == 71, "the analysis data archive key has 71 bytes");

// The fewest stored bytes of a language (two string counts and a directory
// count) and of a directory entry (a string count and an offset).
constexpr uint32_t kMinLanguageBytes = 12;
constexpr uint32_t kMinEntryBytes = 8;

// Owned here: set by LoadArchive, deleted and cleared by MvAnalysisDataArchiveDestroy. Null means
// that nothing is loaded.
MvAnalysisDataArchiveLoader* g_archive = nullptr;

// Archives older than version 1700 carry two more bytes ahead of each count. They are read and
// dropped, since without that step everything after them would be read two bytes off. Saving never
// writes them.
void SerializeCount(MvArchive& archive, uint32_t& count)
{
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    archive << count;
}

// Scrambling twice gives the text back, so saving scrambles in place, writes, and scrambles again
// to leave the caller's string as it was. Loading needs one pass, after the read.
void SerializeScrambled(MvArchive& archive, MvString& text)
{
    if (archive.IsSaving())
    {
        MvAnalysisDataArchiveScramble(text);
        archive << text;
        MvAnalysisDataArchiveScramble(text);
        return;
    }
    archive << text;
    MvAnalysisDataArchiveScramble(text);
}

// At most 127 bytes and a NUL.
void CopyText(char (&destination)[128], const MvString& text)
{
    const uint32_t count = text.Length() < 127 ? text.Length() : 127;
    std::memcpy(destination, text.GetData(), count);
    destination[count] = '\0';
}

MvWString Widen(const MvString& text) { return MvWString(text.GetData()); }

// What follows the file's name in its record name: " [size=N fnv1a64=H]".
constexpr const char kCheckOpening[] = " [size=";

// The 64-bit FNV-1a hash: each byte is mixed in before the multiplication, which wraps modulo 2 to
// the 64th. No bytes at all give the starting value. Changing either constant would make existing
// archives fail their check.
uint64_t Checksum(const uint8_t* data, uint32_t size)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint32_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Reads the check from a record name; false when it has none.
bool ParseCheck(const MvString& recordName, uint32_t& size, uint64_t& checksum)
{
    const uint32_t at = recordName.Find(MvString(kCheckOpening));
    if (at == MvString::kNpos)
        return false;
    // sscanf needs exactly these types for its formats, so the results go through locals. The
    // outputs are written only once the whole check has been read.
    unsigned long long hash = 0;
    unsigned int count = 0;
    char end = 0;
    // Asking for a third item, the closing bracket, rejects a name that was cut short: " [size=5
    // fnv1a64=ab" converts two items and fails.
    if (std::sscanf(recordName.GetData() + at, " [size=%u fnv1a64=%16llx%c", &count, &hash, &end) != 3 || end != ']')
        return false;
    size = count;
    checksum = hash;
    return true;
}

MvString Quoted(const char* name) { return MvString("\"") + name + "\""; }

}  // namespace

MvString MvAnalysisDataArchiveRecordName(const MvString& name, const MvArray<uint8_t>& data)
{
    // The longest check takes 43 characters and a NUL: 7 for the opening, 10 for the size, 9 for
    // the label, 16 for the hash and 1 for the bracket.
    char check[64];
    // The format must match the one ParseCheck reads. The hash is padded to 16 hex digits, so
    // leading zeros are kept.
    std::snprintf(check, sizeof check, "%s%" PRIu32 " fnv1a64=%016" PRIx64 "]", kCheckOpening, data.Length(),
                  Checksum(data.GetData(), data.Length()));
    return name + check;
}

void MvAnalysisDataArchiveScramble(MvString& text)
{
    // The key repeats every 71 bytes, so byte 71 of the text meets key byte 0 again. The loop goes
    // by length because a text byte equal to its key byte turns into zero.
    for (uint32_t i = 0; i < text.Length(); ++i)
        text[i] = static_cast<char>(text[i] ^ kKey[i % kKeyLength]);
}

// Saves or loads by the archive's mode, in a fixed order: header strings, language count, then for
// each language its name, annotation, entry count and entries. Changing the order breaks existing
// archives. Loading may stop halfway, so the caller has to check the archive for errors.
void MvAnalysisDataArchive::SerializeBody(MvArchive& archive)
{
    for (MvString& header : m_header)
        SerializeScrambled(archive, header);

    uint32_t languageCount = m_languages.Length();
    SerializeCount(archive, languageCount);
    if (archive.IsLoading())
    {
        m_languages.Clear();
        // The count comes from the file, so it is checked against the fewest bytes that many
        // languages would need before memory is reserved for it.
        if (!archive.CheckCount(languageCount, kMinLanguageBytes))
            return;
        m_languages.Reserve(languageCount);
    }
    for (uint32_t l = 0; l < languageCount && !archive.HasError(); ++l)
    {
        if (archive.IsLoading())
            m_languages.PushBack(MvAnalysisDataArchiveLanguage());
        // The reference is taken after PushBack, as growing the array could move its elements.
        MvAnalysisDataArchiveLanguage& language = m_languages[l];
        SerializeScrambled(archive, language.name);
        SerializeScrambled(archive, language.annotation);
        uint32_t entryCount = language.directory.Length();
        SerializeCount(archive, entryCount);
        if (archive.IsLoading())
        {
            if (!archive.CheckCount(entryCount, kMinEntryBytes))
                return;
            language.directory.Reserve(entryCount);
        }
        for (uint32_t e = 0; e < entryCount && !archive.HasError(); ++e)
        {
            if (archive.IsLoading())
                language.directory.PushBack(MvAnalysisDataArchiveDirectoryEntry());
            MvAnalysisDataArchiveDirectoryEntry& entry = language.directory[e];
            SerializeScrambled(archive, entry.name);
            archive << entry.offset;
        }
    }
}

// Lays the files of all languages out in one row, in directory order. FindFile counts in the same
// order, so the two must change together. Entries start with a name and no data.
void MvAnalysisDataArchive::BuildFileTable()
{
    uint32_t total = 0;
    for (const MvAnalysisDataArchiveLanguage& language : m_languages)
        total += language.directory.Length();
    m_files.Clear();
    m_files.Reserve(total);
    for (const MvAnalysisDataArchiveLanguage& language : m_languages)
        for (const MvAnalysisDataArchiveDirectoryEntry& entry : language.directory)
        {
            MvAnalysisDataArchiveFile file;
            file.name = entry.name;
            m_files.PushBack(file);
        }
}

// Writes one record per language, so the caller's array must have room for as many as
// GetNumLanguages reports.
void MvAnalysisDataArchive::FillLanguageInfo(MvAnalysisDataArchiveLanguageInfo* records) const
{
    for (uint32_t i = 0; i < m_languages.Length(); ++i)
    {
        const MvAnalysisDataArchiveLanguage& language = m_languages[i];
        MvAnalysisDataArchiveLanguageInfo& record = records[i];
        record.languageId = MvAnalysisLanguageIdFromName(Widen(language.name).GetData());
        CopyText(record.languageName, language.name);
        std::memset(record.wideName, 0, sizeof(record.wideName));
        CopyText(record.annotation, language.annotation);
        const char* rule = MvAnalysisLanguageFilterRule(record.languageId);
        std::strncpy(record.filterPattern, rule, sizeof(record.filterPattern) - 1);
        // strncpy adds no NUL when the rule fills the space, so the last byte is set by hand.
        record.filterPattern[sizeof(record.filterPattern) - 1] = '\0';
        // The first language is the default, which agrees with GetDefaultLanguageId.
        record.isDefault = i == 0 ? 1 : 0;
    }
}

MvAnalysisLanguageId MvAnalysisDataArchive::GetDefaultLanguageId() const
{
    const MvWString name = m_languages.IsEmpty() ? MvWString() : Widen(m_languages[0].name);
    return MvAnalysisLanguageIdFromName(name.GetData());
}

bool MvAnalysisDataArchiveLoader::Load()
{
    MvArchive archive(CreateStore(), MAM_Load, MABO_LittleEndian);
    bool result = false;
    if (archive.Open() == MV_ERROR_SUCCESS)
    {
        SerializeBody(archive);
        result = !archive.HasError();
    }
    // A directory read only in part is thrown away, and the table is then built from no languages,
    // so it never disagrees with the directory.
    if (!result)
        m_languages.Clear();
    BuildFileTable();
    archive.Close();
    return result;
}

// Finds the first entry whose name contains the given text, in language order, and makes sure its
// bytes are loaded. With 3 files in the first language, a match on the second file of the next
// gives index 3 + 1 = 4. Without a match the index ends at the total number of files, which is no
// valid entry.
bool MvAnalysisDataArchiveLoader::FindFile(const char* name, uint32_t& index)
{
    // Cleared on each lookup, so the damage message speaks of the latest one alone.
    m_damage = MvString();
    const MvString wanted(name ? name : "");
    index = 0;
    const MvAnalysisDataArchiveDirectoryEntry* match = nullptr;
    for (const MvAnalysisDataArchiveLanguage& language : m_languages)
    {
        for (const MvAnalysisDataArchiveDirectoryEntry& entry : language.directory)
        {
            if (entry.name.Find(wanted) != MvString::kNpos)
            {
                match = &entry;
                break;
            }
            ++index;
        }
        if (match)
            break;
    }
    if (!match)
        return false;
    // Bytes read earlier are reused. A file of zero length looks the same as one not yet read, so
    // its record is read again each time.
    if (m_files[index].data.Length() > 0)
        return true;
    return ReadRecord(wanted.GetData(), match->offset, m_files[index].data);
}

// Matches names as FindFile does but reads no record, so true does not promise that the file's
// bytes pass their check.
bool MvAnalysisDataArchiveLoader::HasFile(const char* name) const
{
    const MvString wanted(name ? name : "");
    for (const MvAnalysisDataArchiveLanguage& language : m_languages)
        for (const MvAnalysisDataArchiveDirectoryEntry& entry : language.directory)
            if (entry.name.Find(wanted) != MvString::kNpos)
                return true;
    return false;
}

// Every record is checked against what the build recorded before its
// bytes are handed out: the speech engine trusts its model files, and a
// damaged one crashed it or quietly changed every result.
bool MvAnalysisDataArchiveLoader::ReadRecord(const char* name, uint32_t offset, MvArray<uint8_t>& data)
{
    // Counts attempts, including those that fail below.
    ++m_recordReads;
    MvArchive archive(CreateStore(), MAM_Load, MABO_LittleEndian);
    if (archive.Open() != MV_ERROR_SUCCESS)
        return false;
    // An offset outside the store is a damaged directory, not a seek.
    if (offset >= archive.GetStore()->Length())
    {
        m_damage = "its file " + Quoted(name) + " lies past the end of the archive";
        return false;
    }
    archive.Seek(offset);
    MvString recordName;
    archive << recordName;
    // The record repeats its file's name, which shows whether the directory's offset leads to the
    // right place.
    if (archive.HasError() || recordName.Find(MvString(name)) == MvString::kNpos)
    {
        m_damage = "its file " + Quoted(name) + " is not where its directory says";
        return false;
    }
    uint32_t size = 0;
    uint64_t checksum = 0;
    if (!ParseCheck(recordName, size, checksum))
    {
        m_damage = "its file " + Quoted(name) + " carries no check of its bytes";
        return false;
    }
    MvArray<uint8_t> bytes;
    archive << bytes;  // the count is checked against the bytes left
    if (archive.HasError() || bytes.Length() != size)
    {
        char text[96];
        std::snprintf(text, sizeof text, " was built with %u bytes, and %u can be read", size,
                      archive.HasError() ? 0u : bytes.Length());
        m_damage = "its file " + Quoted(name) + text;
        return false;
    }
    if (Checksum(bytes.GetData(), bytes.Length()) != checksum)
    {
        m_damage = "the bytes of its file " + Quoted(name) + " differ from those it was built with";
        return false;
    }
    // The bytes are handed over only after the last check, so a failed read leaves the table entry
    // as it was.
    data.Swap(bytes);
    return true;
}

MvArchiveStore* MvAnalysisDataArchiveFileLoader::CreateStore() { return MvArchiveStoreFile::Create(m_path.GetData()); }

MvArchiveStore* MvAnalysisDataArchiveMemoryLoader::CreateStore()
{
    // A store is made from m_data for the directory and again for each record read, so those bytes
    // must stay in place as long as the loader is used.
    return MvArchiveStoreMemoryNoCopy::Create(m_data, m_size);
}

namespace {

int32_t LoadArchive(MvAnalysisDataArchiveLoader* loader)
{
    // Takes ownership of the loader. When loading fails it is deleted and the global is null
    // again, so a later attempt is not turned away as already loaded.
    g_archive = loader;
    if (!g_archive->Load())
    {
        MvAnalysisDataArchiveDestroy();
        return MADAR_LoadFailed;
    }
    return MADAR_Ok;
}

}  // namespace

int32_t MvAnalysisDataArchiveLoadFromFile(const char16_t* path)
{
    // A second archive is refused, not swapped in; the first must be destroyed before another can
    // be loaded.
    if (g_archive)
        return MADAR_AlreadyLoaded;
    if (!path)
        return MADAR_LoadFailed;
    // Linux paths are bytes, by convention UTF-8.
    std::string bytes;
    icu::UnicodeString(path).toUTF8String(bytes);
    return LoadArchive(new MvAnalysisDataArchiveFileLoader(MvString(bytes.c_str())));
}

int32_t MvAnalysisDataArchiveLoadFromMemory(const void* data, uint32_t size)
{
    if (g_archive)
        return MADAR_AlreadyLoaded;
    if (!data || size == 0)
        return MADAR_LoadFailed;
    return LoadArchive(new MvAnalysisDataArchiveMemoryLoader(data, size));
}

bool MvAnalysisDataArchiveIsLoaded() { return g_archive != nullptr; }

void MvAnalysisDataArchiveDestroy()
{
    delete g_archive;
    g_archive = nullptr;
}

bool MvAnalysisDataArchiveFindFile(const char* name, uint32_t& index)
{
    if (!g_archive)
    {
        index = 0;
        return false;
    }
    return g_archive->FindFile(name, index);
}

bool MvAnalysisDataArchiveHasFile(const char* name) { return g_archive && g_archive->HasFile(name); }

// Needs a loaded archive and an index from a successful FindFile, since the table holds no bytes
// for a file before it has been found.
uint32_t MvAnalysisDataArchiveGetFileSize(uint32_t index) { return g_archive->GetFileSize(index); }

const uint8_t* MvAnalysisDataArchiveGetFileData(uint32_t index) { return g_archive->GetFileData(index); }

MvAnalysisLanguageId MvAnalysisDataArchiveGetDefaultLanguageId()
{
    // Without an archive the answer is US English, so callers get a language even before loading.
    return g_archive ? g_archive->GetDefaultLanguageId() : MALI_USEnglish;
}

int32_t MvAnalysisDataArchiveGetNumLanguages(uint32_t& count)
{
    count = 0;
    if (!g_archive)
        return MADAR_LoadFailed;
    count = g_archive->GetNumLanguages();
    return MADAR_Ok;
}

int32_t MvAnalysisDataArchiveGetLanguages(MvAnalysisDataArchiveLanguageInfo* records)
{
    // The null check comes first, so a null array is reported as such whether or not an archive is
    // loaded.
    if (!records)
        return MADAR_NullParameter;
    if (!g_archive)
        return MADAR_LoadFailed;
    g_archive->FillLanguageInfo(records);
    return MADAR_Ok;
}

MvAnalysisDataArchiveLoader* MvAnalysisDataArchiveGet() { return g_archive; }

MvString MvAnalysisDataArchiveDamageMessage()
{
    // Empty when the latest lookup recorded no damage. That includes a file that is not in the
    // directory and an archive that could not be opened again, although FindFile returned false
    // for both.
    if (!g_archive || g_archive->GetDamage().Length() == 0)
        return MvString();
    return "The analysis data archive " + Quoted(g_archive->GetSourceName().GetData()) + " is damaged: " +
           g_archive->GetDamage() + ". Reinstall Movara Studio to replace it.";
}

MV_NAMESPACE_END
