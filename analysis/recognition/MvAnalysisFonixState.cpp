/*
 * Holds what one recognition pass needs and leaves behind: the engine context, the table of model
 * files and the phoneme list. LoadLanguage resets the state, finds the files in the archive and
 * loads them into a new context; after the engine has run, BuildPhonemeList turns the context's
 * phones into the internal list. FindLanguage and MvAnalysisFonixCheckLanguageData check the files
 * without creating a context. Loading and checking share one mutex.
 */
#include "analysis/recognition/MvAnalysisFonixState.h"

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/recognition/MvAnalysisDataArchive.h"
#include "analysis/recognition/MvAnalysisFonixLanguage.h"
#include "analysis/recognition/MvAnalysisFonixPhonemeList.h"
#include "analysis/recognition/MvSpeechEngineFolder.h"
#include "runtime/animation/MvPhoneme.h"

#include <mutex>

MV_NAMESPACE_BEGIN

namespace {

// Room for 62 characters and the NUL; the copy cuts longer names.
constexpr int32_t kLanguageTextLength = 63;

// The archive reads a file's bytes when it is first found, and the model's
// files are written into the private folder: one pass at a time does both.
std::mutex g_modelFilesMutex;

bool FindInArchive(const MvString& name, uint32_t& index) { return MvAnalysisDataArchiveFindFile(name.GetData(), index); }

// The names of the model's files in the archive, stored as "<net>.psi/<file>".
uint32_t ModelFileNames(int32_t languageId, MvString (&files)[16])
{
    // Fills eight names, the seven acoustic files and the phone language model, so callers' arrays
    // of 16 have room for the dictionary as well.
    uint32_t count = 0;
    for (const char* const* file = kMvAcousticModelFiles; *file; ++file)
        files[count++] = MvAnalysisFonixModelFileName(languageId, *file);
    files[count++] = MvAnalysisFonixModelFileName(languageId, kMvPhoneLanguageModelFile);
    return count;
}

}  // namespace

MvAnalysisFonixState& MvAnalysisFonixGetState()
{
    // Never destroyed: it may hold runtime strings, and the runtime's
    // allocator can be gone by the time static objects are destroyed.
    static MvAnalysisFonixState* state = new MvAnalysisFonixState;
    return *state;
}

bool MvAnalysisFonixState::Reset()
{
    bool ok = true;
    if (engineContext)
    {
        // The context goes first, since it was handed dataFiles, whose entries point into
        // dataFileNames. Clearing goes on even if the destroy fails; only the return value tells.
        ok = MvSpeechEngineDestroyContext(engineContext) == MSER_Ok;
        engineContext = nullptr;
    }
    dictionaryFileName = MvString();
    neuralNetFileName = MvString();
    neuralNetId = 0;
    grammarNodeId = 0;
    sampleRate = 0;
    sampleCount = 0;
    utteranceConfidence = -1;
    hasWordResults = false;
    internalPhonemes.Clear();
    hasPhonemeList = false;
    for (MvString& name : dataFileNames)
        name = MvString();
    for (MvAnalysisFonixDataFile& file : dataFiles)
        file = {0, 0, nullptr, nullptr};
    return ok;
}

int32_t MvAnalysisFonixState::LoadLanguage(int32_t languageId, int32_t rate)
{
    // This also zeroes sampleRate and sampleCount, and rate is not stored here, so the caller must
    // set both after loading and before BuildPhonemeList.
    Reset();
    char16_t languageString[kLanguageTextLength];
    char16_t netString[kLanguageTextLength];
    char16_t dictionaryString[kLanguageTextLength];
    if (!MvAnalysisFonixGetLanguageInfo(languageId, rate, kLanguageTextLength, languageString, netString,
                                        dictionaryString))
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    MvAnalysisLogTrace(u"languageString = %S  neuralNetString = %S  dictionaryString = %S", languageString,
                       netString, dictionaryString);
    engineContext = MvSpeechEngineCreateContext();
    if (!engineContext || !MvAnalysisDataArchiveIsLoaded())
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    // Held until the function returns, so that finding the files and loading the model form one
    // step. The mutex is not recursive: nothing called below may call
    // MvAnalysisFonixCheckLanguageData.
    const std::lock_guard<std::mutex> lock(g_modelFilesMutex);

    const MvString net(netString);
    MvString dictionary(dictionaryString);
    uint32_t dictionaryIndex = 0;
    bool found = FindInArchive(dictionary, dictionaryIndex);
    // Only the lookup uses the lower-case name. The entry and the model load keep "Korean.pdc", so
    // the name given to the engine still matches its table.
    if (!found && dictionary == "Korean.pdc")
    {
        MvAnalysisLogWarning(u"Redirecting Korean.pdc to korean.pdc.");
        found = FindInArchive(MvString("korean.pdc"), dictionaryIndex);
    }
    // Entry 0 is the dictionary, the model's files follow, and count is the number of entries
    // filled so far.
    uint32_t count = 0;
    dataFileNames[count] = dictionary;
    dataFiles[count] = {1, 0, nullptr, nullptr};
    if (found)
        dataFiles[count] = {1, static_cast<int32_t>(MvAnalysisDataArchiveGetFileSize(dictionaryIndex)),
                            nullptr, MvAnalysisDataArchiveGetFileData(dictionaryIndex)};
    ++count;
    MvString files[16];
    const uint32_t fileCount = ModelFileNames(languageId, files);
    // A missing dictionary skips the loop and the first missing file ends it, so found is true
    // afterwards only if every file was there.
    for (uint32_t i = 0; i < fileCount && found; ++i)
    {
        uint32_t index = 0;
        found = FindInArchive(files[i], index);
        if (!found)
            break;
        dataFileNames[count] = files[i];
        dataFiles[count] = {1, static_cast<int32_t>(MvAnalysisDataArchiveGetFileSize(index)), nullptr,
                            MvAnalysisDataArchiveGetFileData(index)};
        ++count;
    }
    if (!found)
    {
        // A damage message means the archive itself is at fault and is logged as it stands;
        // without one the language simply has no model.
        const MvString damage = MvAnalysisDataArchiveDamageMessage();
        if (damage.Length() > 0)
            MvAnalysisLogError(u"%s", damage.GetData());
        else
            MvAnalysisLogError(u"No speech model is installed for the language %S.", languageString);
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    }
    // The name pointers are set once all the strings are in place, as assigning to a string
    // afterwards could move its text. The strings are members, so the pointers hold until Reset.
    for (uint32_t i = 0; i < count; ++i)
        dataFiles[i].name = dataFileNames[i].GetData();
    // The all-zero entry ends the table. With the dictionary and eight model files it is the
    // tenth, so the array needs at least ten places.
    dataFiles[count] = {0, 0, nullptr, nullptr};

    dictionaryFileName = dictionary;
    neuralNetFileName = net + kMvModelSuffix;
    // On failure here the context stays in engineContext, and the next Reset or the destructor
    // destroys it.
    if (MvSpeechEngineSetDataFiles(engineContext, dataFiles) != MSER_Ok)
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    if (MvSpeechEngineLoadModel(engineContext, net.GetData(), dictionary.GetData()) != MSER_Ok)
    {
        // Logged before the destroy, because the text belongs to the context.
        MvAnalysisLogError(u"%s", engineContext->error);
        MvSpeechEngineDestroyContext(engineContext);
        engineContext = nullptr;
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    }
    // Set only after a successful load; Reset puts it back to 0.
    neuralNetId = 1;
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixState::FindLanguage(int32_t languageId, int32_t rate)
{
    Reset();
    char16_t languageString[kLanguageTextLength];
    char16_t netString[kLanguageTextLength];
    char16_t dictionaryString[kLanguageTextLength];
    if (!MvAnalysisFonixGetLanguageInfo(languageId, rate, kLanguageTextLength, languageString, netString,
                                        dictionaryString) ||
        !MvAnalysisDataArchiveIsLoaded())
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    const MvString dictionary(dictionaryString);
    // Asks only whether the archive lists the files, with the same Korean fallback as
    // LoadLanguage, so a language accepted here is not refused there over the spelling.
    bool found = MvAnalysisDataArchiveHasFile(dictionary.GetData()) ||
                 (dictionary == "Korean.pdc" && MvAnalysisDataArchiveHasFile("korean.pdc"));
    MvString files[16];
    const uint32_t fileCount = ModelFileNames(languageId, files);
    for (uint32_t i = 0; i < fileCount && found; ++i)
        found = MvAnalysisDataArchiveHasFile(files[i].GetData());
    if (!found)
    {
        MvAnalysisLogError(u"No speech model is installed for the language %S.", languageString);
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    }
    // The files are written into the private folder: one that cannot be
    // made fails here, with its reason, and not at the first pass.
    return MvSpeechEngineFolder().empty() ? MV_ANALYSIS_CORE_INTERNAL_ERROR : MV_ANALYSIS_CORE_NOERROR;
}

MvString MvAnalysisFonixCheckLanguageData(int32_t languageId)
{
    const MvAnalysisFonixLanguage* language = MvAnalysisFonixFindLanguage(languageId);
    // An empty string here means there is nothing to check, and the caller cannot tell it from
    // files that are whole.
    if (!language || !MvAnalysisDataArchiveIsLoaded())
        return MvString();
    // Finding a file may read its bytes, so this must not overlap a pass that is loading its
    // model.
    const std::lock_guard<std::mutex> lock(g_modelFilesMutex);
    MvString files[16];
    uint32_t count = ModelFileNames(languageId, files);
    files[count++] = MvString(language->dictionaryName);
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t index = 0;
        // A file the archive does not list is a language without a model,
        // which the pass reports itself.
        if (!FindInArchive(files[i], index))
        {
            // The search goes on after a file that is merely not listed, so damage met at a later
            // file is still reported.
            const MvString damage = MvAnalysisDataArchiveDamageMessage();
            if (damage.Length() > 0)
                return damage;
        }
    }
    return MvString();
}

bool MvAnalysisFonixState::BuildPhonemeList()
{
    // Without a context there are no results to read, and an earlier list is left as it was.
    if (!engineContext)
        return false;
    const int32_t framesPerSecond = 100;
    // At 16000 Hz a frame is 160 samples, so 40000 samples make 250 frames, and a partial last
    // frame is dropped. A rate below 100 would make the divisor 0, so it gives a total of 0 and an
    // empty list.
    const int32_t total = sampleRate >= framesPerSecond ? sampleCount / (sampleRate / framesPerSecond) : 0;

    MvArray<MvAnalysisFonixPhoneme> list =
        MvAnalysisFonixBuildPhonemes(engineContext->phones, engineContext->words, total);
    MvAnalysisLogTrace(u"BuildPhonemeList(): phonCount = %d", static_cast<int>(list.Length()));
    MvAnalysisLogTrace(u"pInternalPhonemeList[n]: {phonemeEnum, startFrame, endFrame, confidence}");
    for (uint32_t i = 0; i < list.Length(); ++i)
    {
        const MvAnalysisFonixPhoneme& p = list[i];
        MvAnalysisLogTrace(u"pInternalPhonemeList[%d]: {%s, %d, %d, %d}", static_cast<int>(i),
                           MvGetPhonemeName(p.phonemeEnum), p.startFrame, p.endFrame, p.confidence);
    }
    // The new list replaces the old one without a copy; the old one is freed with the local. The
    // entries are values, so they do not depend on the context's arrays.
    internalPhonemes.Swap(list);
    hasPhonemeList = true;
    utteranceConfidence = engineContext->utteranceConfidence;
    return true;
}

MV_NAMESPACE_END
