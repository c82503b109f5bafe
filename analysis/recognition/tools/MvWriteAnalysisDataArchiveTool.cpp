// Build tool: writes the analysis data archive from the installed US English
// PocketSphinx model.
//
//   MvWriteAnalysisDataArchiveTool <output> <acoustic model folder> <dictionary> <phone language model>

#include <cstdio>
#include <cstring>

#include "analysis/recognition/MvAnalysisDataArchiveWriter.h"
#include "analysis/recognition/MvAnalysisFonixLanguage.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

// Fills a local array and swaps it in at the end, so a failed read leaves data as it was.
bool ReadFile(const MvString& path, MvArray<uint8_t>& data)
{
    uint32_t length = 0;
    void* block = MvFile::ReadWholeFile(path, length);
    if (!block)
    {
        std::fprintf(stderr, "cannot read %s\n", path.GetData());
        return false;
    }
    MvArray<uint8_t> bytes(length);
    for (uint32_t i = 0; i < length; ++i)
        bytes.PushBack(static_cast<const uint8_t*>(block)[i]);
    // The block belongs to this function after the read and is freed with the length that the read
    // reported.
    MvFree(block, length);
    data.Swap(bytes);
    return true;
}

// name is the entry's name inside the archive and path the file on disk. The language gains an
// entry only once its bytes are read.
bool AddFile(MvAnalysisDataArchiveSourceLanguage& language, const MvString& name, const MvString& path)
{
    MvAnalysisDataArchiveSourceFile file;
    file.name = name;
    if (!ReadFile(path, file.data))
        return false;
    language.files.PushBack(file);
    return true;
}

// Returns the process exit code: 2 for wrong usage, 1 for a failed read, build or write, 0 for
// success.
int Run(int argc, char** argv)
{
    // Four arguments plus the program name.
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: %s <output> <acoustic model folder> <dictionary> <phone language model>\n",
                     argv[0]);
        return 2;
    }
    const MvString modelFolder(argv[2]);
    MvAnalysisDataArchiveSourceLanguage language;
    language.name = "USEnglish";
    language.annotation = "PocketSphinx en-us";
    // Each step below is guarded by ok, so the first unreadable file stops further reads and is
    // the only one reported.
    bool ok = true;
    for (const char* const* model = kMvAcousticModelFiles; *model; ++model)
        ok = ok && AddFile(language, MvAnalysisFonixModelFileName(MALI_USEnglish, *model), modelFolder + "/" + *model);
    ok = ok && AddFile(language, MvAnalysisFonixModelFileName(MALI_USEnglish, kMvPhoneLanguageModelFile), MvString(argv[4]));
    ok = ok && AddFile(language, MvString("USEnglish.pdc"), MvString(argv[3]));
    if (!ok)
        return 1;

    MvArray<MvAnalysisDataArchiveSourceLanguage> languages;
    languages.PushBack(language);
    MvArray<uint8_t> bytes;
    // The archive is built in memory before the output is opened, so a failed build does not
    // truncate an existing file.
    if (!MvWriteAnalysisDataArchive(languages, bytes))
    {
        std::fprintf(stderr, "cannot build the archive\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out)
    {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.GetData(), 1, bytes.Length(), out) == bytes.Length();
    // fclose flushes buffered bytes and can fail after a good fwrite. It stands first in the test
    // so that the file is closed after a short write too.
    if (std::fclose(out) != 0 || !written)
    {
        std::remove(argv[1]);
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MvMemoryManager::Startup(MvAllocationPolicy());
    MvClass::Startup();
    MvName::Startup();
    // Run's strings and arrays are destroyed when it returns, before the shutdowns below, which
    // undo the startups in reverse order.
    const int result = Run(argc, argv);
    MvName::Shutdown();
    MvClass::Shutdown();
    MvMemoryManager::Shutdown();
    return result;
}
