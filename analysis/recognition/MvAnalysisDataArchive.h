#pragma once
// The analysis data archive: the languages of the analysis with the speech
// engine's data files, read from a file beside the program or from a memory
// block. One process-wide archive, created by the recognition wrapper's
// start-up and destroyed by its shut-down.
//
// The body (header strings, languages, directories) is stored with every
// string scrambled; each file's data record lies at its directory offset and
// is read on first use.

#include <cstdint>

#include "analysis/recognition/MvAnalysisLanguageId.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvArchiveStore;

struct MvAnalysisDataArchiveDirectoryEntry
{
    MvString name;
    uint32_t offset = 0;  // absolute position of the file's data record
};

struct MvAnalysisDataArchiveLanguage
{
    MvString name;
    MvString annotation;
    MvArray<MvAnalysisDataArchiveDirectoryEntry> directory;
};

struct MvAnalysisDataArchiveFile
{
    MvString name;
    MvArray<uint8_t> data;  // empty until the file is first found
};

// One record of the language list.
struct MvAnalysisDataArchiveLanguageInfo
{
    int32_t languageId;
    char languageName[128];
    char16_t wideName[128];  // left empty
    char annotation[128];
    char filterPattern[2048];
    int32_t isDefault;
};

// XORs byte i of the text with key byte (i mod key length), in place; the
// same call undoes it.
void MvAnalysisDataArchiveScramble(MvString& text);

// A data record's stored name: the file's name followed by the check the
// build records for its bytes (their count and a 64-bit FNV-1a checksum).
// The record still contains the name it is found by.
MvString MvAnalysisDataArchiveRecordName(const MvString& name, const MvArray<uint8_t>& data);

class MvAnalysisDataArchive : public MvUseAllocator
{
public:
    static constexpr uint32_t kNumHeaderStrings = 6;

    MvAnalysisDataArchive() = default;
    virtual ~MvAnalysisDataArchive() = default;

    // Reads or writes the body in stored order, scrambling strings on the
    // way out (and restoring the caller's copy) and unscrambling on the way
    // in. Counts read are bounded by the bytes left.
    void SerializeBody(MvArchive& archive);
    // One file-table entry per directory entry, languages in order.
    void BuildFileTable();

    uint32_t GetNumLanguages() const { return m_languages.Length(); }
    const MvAnalysisDataArchiveLanguage& GetLanguage(uint32_t index) const { return m_languages[index]; }
    uint32_t GetNumFiles() const { return m_files.Length(); }
    const MvAnalysisDataArchiveFile& GetFile(uint32_t index) const { return m_files[index]; }
    void FillLanguageInfo(MvAnalysisDataArchiveLanguageInfo* records) const;
    MvAnalysisLanguageId GetDefaultLanguageId() const;

    // For writers.
    MvString& HeaderString(uint32_t index) { return m_header[index]; }
    MvArray<MvAnalysisDataArchiveLanguage>& Languages() { return m_languages; }

protected:
    MvString m_header[kNumHeaderStrings];
    MvArray<MvAnalysisDataArchiveLanguage> m_languages;
    MvArray<MvAnalysisDataArchiveFile> m_files;
};

class MvAnalysisDataArchiveLoader : public MvAnalysisDataArchive
{
public:
    ~MvAnalysisDataArchiveLoader() override = default;
    // A new store that reads the archive from the start.
    virtual MvArchiveStore* CreateStore() = 0;

    // True when the archive opened and its body was read whole.
    bool Load();
    // The first file whose name contains `name` (case-sensitive); its data is
    // read on first use. index receives the file's index, or the number of
    // files when none matches.
    bool FindFile(const char* name, uint32_t& index);
    // Whether FindFile would match a file, from the directory alone: no data
    // is read.
    bool HasFile(const char* name) const;

    uint32_t GetFileSize(uint32_t index) const { return m_files[index].data.Length(); }
    const uint8_t* GetFileData(uint32_t index) const { return m_files[index].data.GetData(); }

    // Counts the records read from the store; tests use it.
    uint32_t GetNumRecordReads() const { return m_recordReads; }

    // What the last find found damaged (a record not as the build wrote it),
    // e.g. 'its file "USEnglish.pdc" ...'; empty when nothing was.
    const MvString& GetDamage() const { return m_damage; }
    // The archive as a user can find it: its path, or a text for a block.
    const MvString& GetSourceName() const { return m_sourceName; }

protected:
    MvString m_sourceName;

private:
    bool ReadRecord(const char* name, uint32_t offset, MvArray<uint8_t>& data);

    uint32_t m_recordReads = 0;
    MvString m_damage;
};

class MvAnalysisDataArchiveFileLoader : public MvAnalysisDataArchiveLoader
{
public:
    explicit MvAnalysisDataArchiveFileLoader(const MvString& path) : m_path(path) { m_sourceName = path; }
    MvArchiveStore* CreateStore() override;

private:
    MvString m_path;
};

// Reads the caller's block in place; the block stays the caller's and must
// outlive the archive.
class MvAnalysisDataArchiveMemoryLoader : public MvAnalysisDataArchiveLoader
{
public:
    MvAnalysisDataArchiveMemoryLoader(const void* data, uint32_t size) : m_data(data), m_size(size)
    {
        m_sourceName = "(in memory)";
    }
    MvArchiveStore* CreateStore() override;

private:
    const void* m_data;
    uint32_t m_size;
};

// Result codes of the process-wide functions.
enum MvAnalysisDataArchiveResult : int32_t
{
    MADAR_Ok = 0,
    MADAR_AlreadyLoaded = 1,
    MADAR_LoadFailed = 3,
    MADAR_NullParameter = 7
};

int32_t MvAnalysisDataArchiveLoadFromFile(const char16_t* path);
// The block stays the caller's in every case and must outlive the archive.
int32_t MvAnalysisDataArchiveLoadFromMemory(const void* data, uint32_t size);
bool MvAnalysisDataArchiveIsLoaded();
void MvAnalysisDataArchiveDestroy();
// The archive must be loaded.
bool MvAnalysisDataArchiveFindFile(const char* name, uint32_t& index);
// The archive must be loaded; reads no data.
bool MvAnalysisDataArchiveHasFile(const char* name);
// Only for indices of successful finds.
uint32_t MvAnalysisDataArchiveGetFileSize(uint32_t index);
const uint8_t* MvAnalysisDataArchiveGetFileData(uint32_t index);
MvAnalysisLanguageId MvAnalysisDataArchiveGetDefaultLanguageId();
int32_t MvAnalysisDataArchiveGetNumLanguages(uint32_t& count);
int32_t MvAnalysisDataArchiveGetLanguages(MvAnalysisDataArchiveLanguageInfo* records);
// The loaded archive, or null.
MvAnalysisDataArchiveLoader* MvAnalysisDataArchiveGet();
// After a failed find: the message that names the loaded archive, what is
// damaged in it and what to do; empty when the find found no damage.
MvString MvAnalysisDataArchiveDamageMessage();

MV_NAMESPACE_END
