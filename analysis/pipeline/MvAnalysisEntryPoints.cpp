/*
 * Puts start-up, shut-down, parameters, dictionaries and text loading behind plain functions,
 * which mostly forward to the recognition core, the language manager or the text decoders. Both
 * start-up forms run through Begin and Finish, which create the language manager, log the attempt
 * and turn the core's result into a library error. The manager is the state shared here: it exists
 * from the first start-up call until shut-down, and the dictionary and hook functions need it.
 * Start-up therefore has to come before them.
 */
#include "analysis/pipeline/MvAnalysisEntryPoints.h"

#include <string>

#include <unicode/unistr.h>

#include "analysis/records/MvAnalysisMessages.h"
#include "analysis/records/MvAnalysisSpeechDetection.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvSpeechEngineFolder.h"
#include "analysis/text/MvEmoticonProcessor.h"
#include "analysis/text/MvTextEncodings.h"
#include "analysis/text/MvUnicodeStringConversion.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

namespace {

// Owned here: made by Begin, deleted by MvAnalysisShutdown, and null outside that span, which is
// why its users test it first.
MvLanguageManager* g_languageManager = nullptr;

void Begin()
{
    // A second start-up without a shut-down keeps the existing manager. The manager is also made
    // before the core has started, so it remains after a failed start-up until MvAnalysisShutdown
    // runs.
    if (!g_languageManager)
        g_languageManager = new MvLanguageManager;
    MvString message("Starting ");
    message += kMvAnalysisBackendName;
    message += " analysis core...";
    MvAnalysisDeliver(message, MALL_Information);
}

// Every failure of the core fails start-up; an archive that a failed
// start-up left behind is destroyed.
MvAnalysisError Finish(int32_t result)
{
    if (result == MV_ANALYSIS_CORE_NOERROR)
        return MAE_NoError;
    // The archive is destroyed just when the engine is not running. If the engine is already
    // started, a failed further start must not take away the archive it may be using.
    if (!MvAnalysisFonixIsStarted())
        MvAnalysisDataArchiveDestroy();
    if (result == MV_ANALYSIS_CORE_DATA_FILES_NOT_FOUND)
    {
        MvAnalysisDeliver("Startup failed: The analysis data could not be found.", MALL_Error);
        return MAE_AnalysisDataNotFound;
    }
    if (result == MV_ANALYSIS_CORE_NULL_PARAMETER)
    {
        MvAnalysisDeliver("Startup failed: An important parameter was NULL.", MALL_Error);
        return MAE_NullParameter;
    }
    // The engine's folder is the one cause outside the data that has a reason to name.
    const std::string& folderFailure = MvSpeechEngineFolderFailure();
    // Shares its error code with missing data and with the generic failure below, so the log
    // message is what tells these causes apart.
    if (!folderFailure.empty())
    {
        MvAnalysisDeliver(MvString(("Startup failed: " + folderFailure + ".").c_str()), MALL_Error);
        return MAE_AnalysisDataNotFound;
    }
    MvAnalysisDeliver("Startup failed: A generic startup error occurred.", MALL_Error);
    return MAE_AnalysisDataNotFound;
}

}  // namespace

MvAnalysisError MvAnalysisStartup(const MvWString& path)
{
    Begin();
    MvAnalysisDeliver(MvWString(u"Analysis data path: ") + path, MALL_Information);
    const int32_t result = MvAnalysisFonixStartup(path.GetData());
    // Finish narrows the core's result to a library error, and several causes become
    // MAE_AnalysisDataNotFound. The raw result is kept for the test below, which must apply to
    // unreadable data alone.
    const MvAnalysisError error = Finish(result);
    // An archive that is there but cannot be read is damaged, not missing.
    std::string narrow;
    // The file check takes a narrow string, so the UTF-16 path is converted to UTF-8. An existing
    // regular file adds a second, more exact message after the one from Finish; the returned error
    // stays the same.
    icu::UnicodeString(path.GetData(), static_cast<int32_t>(path.Length())).toUTF8String(narrow);
    if (result == MV_ANALYSIS_CORE_DATA_FILES_NOT_FOUND && MvFile::IsRegularFile(narrow.c_str()))
        MvAnalysisDeliver(MvWString(u"The analysis data archive \"") + path +
                              u"\" is damaged: it cannot be read as an archive. Reinstall Movara Studio to replace it.",
                          MALL_Error);
    return error;
}

MvAnalysisError MvAnalysisStartupFromMemory(const void* data, uint32_t size)
{
    Begin();
    MvString message("Analysis data memory: ");
    message.AppendInt(static_cast<int32_t>(reinterpret_cast<intptr_t>(data)));
    message += " -> ";
    message.AppendInt(static_cast<int32_t>(size));
    message += " bytes";
    MvAnalysisDeliver(message, MALL_Information);
    // The core gets the caller's pointer and size as they are; this function makes no copy of the
    // block.
    return Finish(MvAnalysisFonixStartupFromMemory(data, size));
}

MvAnalysisError MvAnalysisShutdown()
{
    // Deleting null is harmless, so a shut-down without a start-up passes here. The pointer is
    // cleared so that later calls find no manager and the next start-up makes a new one.
    delete g_languageManager;
    g_languageManager = nullptr;
    // The core is shut down whatever the state of the manager, and each of its failures is
    // reported as the one code MAE_InternalError.
    return MvAnalysisFonixShutdown() != MV_ANALYSIS_CORE_NOERROR ? MAE_InternalError : MAE_NoError;
}

int32_t MvAnalysisGetBackend() { return 0; }

MvAnalysisError MvAnalysisGetVersionString(MvString& version)
{
    // Zero is what the text shows if the core writes no version.
    int32_t backendVersion = 0;
    MvAnalysisFonixGetBackendVersion(backendVersion);
    version = MvString("MvAnalysis version ") + MvSDKGetVersionString() + " with backend running " +
              kMvAnalysisBackendName + " version ";
    version.AppendInt(backendVersion);
    return MAE_NoError;
}

MvAnalysisError MvAnalysisGetParameter(const MvString& name, float* value)
{
    // Names are matched without regard to case: "AudioMax" and "audiomax" are the same parameter.
    const MvString key = name.ToLower();
    // The pointer is tested before the name, so a null pointer with an unknown name gives
    // MAE_NullParameter. An unknown name with a valid pointer leaves the value as it was.
    if (!value)
        return MAE_NullParameter;
    if (key == "audiomin")
        MvAnalysisFonixGetAudioMin(*value);
    else if (key == "audiomax")
        MvAnalysisFonixGetAudioMax(*value);
    else if (key == "minphonemeduration")
        MvAnalysisFonixGetMinPhonemeDuration(*value);
    else if (key == "speechdetection")
        *value = MvAnalysisGetSpeechDetection() ? 1.0f : 0.0f;
    else
        return MAE_ParameterNotFound;
    return MAE_NoError;
}

MvAnalysisError MvAnalysisSetParameter(const MvString& name, float value)
{
    const MvString key = name.ToLower();
    // These names must match those in MvAnalysisGetParameter. Speech detection is a switch carried
    // in a float: 0.0 turns it off and other values turn it on, so a value set as 0.5 reads back
    // as 1.0 while the switch stays on.
    if (key == "audiomin")
        MvAnalysisFonixSetAudioMin(value);
    else if (key == "audiomax")
        MvAnalysisFonixSetAudioMax(value);
    else if (key == "speechdetection")
        MvAnalysisSetSpeechDetection(value != 0.0f);
    else
        return MAE_ParameterNotFound;  // "minphonemeduration" is read only
    return MAE_NoError;
}

MvAnalysisError MvAnalysisLoadCustomDictionaries(const MvArray<MvString>& paths)
{
    // Before start-up there is no manager, and the call returns MAE_NoError without loading
    // anything.
    if (g_languageManager)
        g_languageManager->LoadDictionaries(paths);
    return MAE_NoError;
}

MvAnalysisError MvAnalysisRegisterDictionary(const MvString& language, const MvString& path)
{
    // The test for the manager comes first and stops the call when there is none. A call before
    // start-up and a refusal by the manager give the same error.
    return g_languageManager && g_languageManager->RegisterDictionary(language, path) ? MAE_NoError
                                                                                       : MAE_DictionaryNotLoaded;
}

MvAnalysisError MvAnalysisUnregisterLanguage(const MvString& language)
{
    return g_languageManager && g_languageManager->UnregisterLanguage(language) ? MAE_NoError
                                                                                 : MAE_UnsupportedLanguage;
}

MvAnalysisError MvAnalysisSetTokenizerHooks(MvHasTokenizerHook hasTokenizer, MvTokenizerHook tokenizer)
{
    // Hooks go straight to the manager, so they have to be set after start-up; an earlier call has
    // no effect and still returns MAE_NoError. The pronouncer hooks follow the same rule.
    if (g_languageManager)
        g_languageManager->SetTokenizerHooks(hasTokenizer, tokenizer);
    return MAE_NoError;
}

MvAnalysisError MvAnalysisSetPronouncerHooks(MvHasPronouncerHook hasPronouncer, MvPronouncerHook pronouncer)
{
    if (g_languageManager)
        g_languageManager->SetPronouncerHooks(hasPronouncer, pronouncer);
    return MAE_NoError;
}

bool MvAnalysisGetSupportedTextEncodings(MvArray<MvString>& encodings)
{
    return MvGetSupportedTextEncodings(encodings);
}

bool MvAnalysisIsSupportedTextEncoding(const char* name) { return MvIsSupportedTextEncoding(name); }

bool MvAnalysisLoadTextBuffer(const void* bytes, int32_t count, const char* encodingHint, MvWString& text,
                              MvTextEncodingResult* result)
{
    icu::UnicodeString decoded;
    // Decoding goes into a local string first, so a failure leaves the caller's text unchanged.
    // The caller may leave out the result record, which defaults to null.
    if (!MvLoadTextBuffer(bytes, count, encodingHint, decoded, result))
        return false;
    MvUnicodeStringToWString(decoded, text);
    return true;
}

bool MvAnalysisLoadTextFile(const MvString& path, const char* encodingHint, MvWString& text,
                            MvTextEncodingResult* result)
{
    icu::UnicodeString decoded;
    // Works like MvAnalysisLoadTextBuffer: the caller's text is replaced after the file has been
    // read and decoded, not before.
    if (!MvLoadTextFile(path.GetData(), encodingHint, decoded, result))
        return false;
    MvUnicodeStringToWString(decoded, text);
    return true;
}

MvAnalysisError MvAnalysisProcessEmoticons(MvWString& output, const MvWString& text)
{
    output = MvEmoticonProcessText(text);
    return MAE_NoError;
}

MV_NAMESPACE_END
