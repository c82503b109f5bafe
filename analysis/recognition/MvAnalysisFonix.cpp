/*
 * Runs speech recognition over 16-bit audio and hands out phonemes, words and a confidence score,
 * behind functions that return result codes. Start-up loads the data archive and checks its
 * default language; shut-down releases the state, the engine and the archive. A pass checks the
 * audio, then aligns given pronunciations, recognizes bare phones or aligns a transcript, and
 * finally builds the phoneme list. The analyze functions leave their results in the shared state
 * for the getters to read, while the recognizer object gives each pass its own state and returns
 * the results by value.
 */
#include "analysis/recognition/MvAnalysisFonix.h"

#include <cstdio>
#include <cstdlib>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "analysis/records/MvAnalysisError.h"
#include "analysis/recognition/MvAnalysisFonixState.h"
#include "analysis/recognition/MvEnginePhoneSet.h"
#include "analysis/recognition/MvEspeakPronouncer.h"
#include "analysis/recognition/MvRecognizer.h"
#include "analysis/text/MvTranscriptWords.h"
#include "runtime/animation/MvPhoneme.h"

MV_NAMESPACE_BEGIN

namespace {

// Limits on a pass's length in seconds. Both ends are allowed: exactly 0.5 and exactly 90 seconds
// pass.
constexpr float kDefaultAudioMin = 0.5f;
constexpr float kDefaultAudioMax = 90.0f;

// Set only once the archive's default language has been found, and cleared only by a successful
// shut-down.
bool g_started = false;
float g_audioMin = kDefaultAudioMin;
float g_audioMax = kDefaultAudioMax;

MvAnalysisFonixState& State() { return MvAnalysisFonixGetState(); }

// Copies at most length - 1 characters and then terminates, so length must be at least 1. With
// length 4, "hello" becomes "hel"; with length 1 the result is the empty string.
void CopyText(char16_t* destination, const char16_t* text, int32_t length)
{
    int32_t i = 0;
    for (; i < length - 1 && text[i]; ++i)
        destination[i] = text[i];
    destination[i] = u'\0';
}

// Null for a code without a fixed text. The internal error is not listed because its text is put
// together at run time by InternalErrorText.
const char16_t* ErrorText(int32_t code)
{
    switch (code)
    {
    case 0: return u"MV_ANALYSIS_CORE_NOERROR: Success (not an error)";
    case 1: return u"MV_ANALYSIS_CORE_STARTUP_FAILED: MvAnalysisFonixStartup() failed";
    case 3:
        return u"MV_ANALYSIS_CORE_DATA_FILES_NOT_FOUND: The MvAnalysisFonix data files could not be found due to an "
               u"invalid path or missing files";
    case 4: return u"MV_ANALYSIS_CORE_LANGUAGE_NOT_FOUND: The requested language was not found in the data file";
    case 5: return u"MV_ANALYSIS_CORE_STARTUP_NOT_CALLED: MvAnalysisFonixStartup() has not been called";
    case 6:
        return u"MV_ANALYSIS_CORE_SHUTDOWN_FAILED: MvAnalysisFonixShutdown() failed, either because "
               u"MvAnalysisFonixStartup() was never called or because MvAnalysisFonixShutdown() has already been "
               u"called";
    case 7: return u"MV_ANALYSIS_CORE_NULL_PARAMETER: One or more of the parameters are NULL";
    case 8: return u"MV_ANALYSIS_CORE_INVALID_PARAMETER: One or more of the parameters is invalid";
    case 9: return u"MV_ANALYSIS_CORE_INVALID_INDEX: One or more of the indices are invalid (out of range)";
    case 10: return u"MV_ANALYSIS_CORE_INVALID_AUDIO: The audio data is invalid (unsupported bits per sample etc)";
    case 11:
        return u"MV_ANALYSIS_CORE_TOO_MUCH_AUDIO: Too much audio data (MvAnalysisFonix can only safely handle 90 "
               u"seconds of audio data at a time)";
    case 12:
        return u"MV_ANALYSIS_CORE_NOT_ENOUGH_AUDIO: Not enough audio data (MvAnalysisFonix cannot safely handle less "
               u"than 0.5 seconds of audio data at a time)";
    case 13:
        return u"MV_ANALYSIS_CORE_ANALYSIS_FAILED: Analysis failed (the audio data cannot be analyzed or an internal "
               u"error occurred)";
    default: return nullptr;
    }
}

MvWString InternalErrorText()
{
    MvWString text(u"MV_ANALYSIS_CORE_INTERNAL_ERROR: A serious internal error occurred.  If this ever happens, send "
                   u"an email to Kelbru Entertainment at the following address: ");
    text += MvWString(kMvAnalysisSupportContact);
    return text;
}

// Results at 0x10000 and above are warnings.
bool IsWarning(int32_t result) { return result >= 0x10000; }

// An engine call's result: true to go on.
bool CheckEngine(const MvAnalysisFonixState& state, const char* call, int32_t result, bool transcriptForm)
{
    if (result == MSER_Ok)
        return true;
    // Without an engine context there is no message to quote, so an empty text is logged.
    const char* text = state.engineContext ? state.engineContext->error : "";
    // A warning is logged but counts as success. A caller that cannot live with a particular
    // warning has to test for it itself, as RunAlignment does for a missing hypothesis.
    if (IsWarning(result))
    {
        if (transcriptForm)
            MvAnalysisLogWarning(u"Fonix Warning: %s returned warning %d (%s)", call, result, text);
        else
        {
            MvAnalysisLogWarning(u"Fonix Warning: %s returned warning %d", call, result);
            MvAnalysisLogWarning(u"%s", text);
        }
        return true;
    }
    MvAnalysisLogError(u"Fonix Error: %s returned error code %d", call, result);
    MvAnalysisLogError(u"%s", text);
    return false;
}

// The checks common to both recognition entry points.
int32_t BeginPass(MvAnalysisFonixState& state, uint32_t bitsPerSample, uint32_t sampleRate, uint32_t sampleCount,
                  const int16_t* samples, int32_t languageId)
{
    MvAnalysisLogTrace(u"MvAnalysisFonixAnalyze():");
    if (!g_started)
        return MV_ANALYSIS_CORE_STARTUP_NOT_CALLED;
    // Loading comes before the audio checks, so a language that cannot be loaded is reported as a
    // failed analysis even when the audio is unsuitable too. The reason for the load failure is
    // not passed on.
    if (state.LoadLanguage(languageId, static_cast<int32_t>(sampleRate)) != MV_ANALYSIS_CORE_NOERROR)
        return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
    if (bitsPerSample != 16)
        return MV_ANALYSIS_CORE_INVALID_AUDIO;
    // Length in seconds: 8000 samples at 16000 Hz give 0.5 and pass the default minimum, 7999
    // samples fall just short.
    const float duration = static_cast<float>(sampleCount) / static_cast<float>(sampleRate);
    if (duration > g_audioMax)
        return MV_ANALYSIS_CORE_TOO_MUCH_AUDIO;
    if (duration < g_audioMin)
        return MV_ANALYSIS_CORE_NOT_ENOUGH_AUDIO;
    state.sampleRate = static_cast<int32_t>(sampleRate);
    state.sampleCount = static_cast<int32_t>(sampleCount);
    // With a minimum above 0, an empty recording has already been turned away as too short. With
    // the minimum set to 0 it gets this far and is stopped here, as is a null sample pointer.
    if (!samples || sampleCount < 1)
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    return MV_ANALYSIS_CORE_NOERROR;
}

// The common last step of alignment and phone recognition. The phoneme getters and the recognizer
// read the list built here, so a pass counts as successful only when this succeeds.
int32_t FinishPass(MvAnalysisFonixState& state)
{
    MvAnalysisLogTrace(u"Building phoneme list...");
    if (!state.BuildPhonemeList())
    {
        MvAnalysisLogTrace(u"Failed!");
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    }
    return MV_ANALYSIS_CORE_NOERROR;
}

MvString ToUtf8(const icu::UnicodeString& text)
{
    std::string bytes;
    text.toUTF8String(bytes);
    return MvString(bytes.c_str());
}

// The dictionary's pronunciations, else espeak-ng's, as engine phones.
bool PronounceWord(const MvAnalysisFonixState& state, const icu::UnicodeString& word, MvSpeechEngineAlignWord& out)
{
    // The dictionary key is a lower-case copy; the word itself keeps its spelling for the results
    // and the log. The fixed US locale keeps the key independent of the machine's settings: under
    // Turkish rules, for instance, "I" would not become "i".
    icu::UnicodeString lower(word);
    lower.toLower(icu::Locale::getUS());
    const MvString key = ToUtf8(lower);
    // The length is passed along because an ICU string's buffer need not end in a null character.
    out.text = MvWString(reinterpret_cast<const char16_t*>(word.getBuffer()), static_cast<uint32_t>(word.length()));
    if (MvSpeechEngineLookUpWord(state.engineContext, key.GetData(), out.pronunciations))
        return true;
    MvArray<MvString> phones;
    if (MvEspeakPronounce(key.GetData(), phones))
    {
        MvAnalysisLogWarning(u"The word \"%S\" is not in the dictionary; its pronunciation was made by rule.",
                             out.text.GetData());
        // Rule-based pronunciation yields a single alternative, whereas the dictionary fills the
        // whole list of pronunciations itself.
        out.pronunciations.PushBack(phones);
        return true;
    }
    MvAnalysisLogWarning(u"The word \"%S\" could not be pronounced and is left out of the alignment.",
                         out.text.GetData());
    return false;
}

int32_t RunAlignment(MvAnalysisFonixState& state, const int16_t* samples, uint32_t sampleCount,
                     const MvArray<MvSpeechEngineAlignWord>& words, bool transcriptForm)
{
    state.grammarNodeId = 1;
    MvAnalysisLogTrace(u"Created GFonixAnalysisObj.grammarNodeId = %d", state.grammarNodeId);
    // transcriptForm plays no part in the alignment; it only chooses how CheckEngine lays out a
    // warning in the log.
    const int32_t result = MvSpeechEngineAlign(state.engineContext, samples, sampleCount, words);
    if (!CheckEngine(state, "FnxCoreRunNode()", result, transcriptForm))
        return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
    // A transcript that cannot be aligned is a failed pass, not one
    // silence over the audio: the pass then retries without the text.
    if (result == MSER_NoHypothesis)
        return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
    // Set only by alignment. Word details are handed out only with this flag, so a pass that
    // recognized bare phones offers none.
    state.hasWordResults = true;
    return FinishPass(state);
}

// Proves the archive's default language; a failed start-up leaves nothing
// loaded. The proof reads the archive's directory only: the speech model and
// its dictionary are loaded at the first pass, not at every start.
int32_t StartWithLoadedArchive()
{
    const int32_t result = State().FindLanguage(MvAnalysisDataArchiveGetDefaultLanguageId(), 16000);
    // Runs whether or not the language was found, so nothing from the check stays in the shared
    // state.
    State().Reset();
    if (result != MV_ANALYSIS_CORE_NOERROR)
    {
        // The calling start-up function loaded the archive, and it is undone here. Otherwise the
        // next start-up attempt would find an archive already loaded and fail for that reason.
        MvSpeechEngineShutdown();
        MvAnalysisDataArchiveDestroy();
        return result;
    }
    MvAnalysisLogTrace(u"MvAnalysisFonix started.");
    g_started = true;
    return MV_ANALYSIS_CORE_NOERROR;
}

}  // namespace

// Being started already is tested first, so a second call reports a failed start-up even with a
// null path and leaves the running archive alone. Whatever stops the archive from loading comes
// back as data files not found.
int32_t MvAnalysisFonixStartup(const char16_t* path)
{
    MvAnalysisLogTrace(u"Starting MvAnalysisFonix...");
    if (g_started)
        return MV_ANALYSIS_CORE_STARTUP_FAILED;
    if (!path)
        return MV_ANALYSIS_CORE_NULL_PARAMETER;
    if (MvAnalysisDataArchiveLoadFromFile(path) != MADAR_Ok)
        return MV_ANALYSIS_CORE_DATA_FILES_NOT_FOUND;
    return StartWithLoadedArchive();
}

// Same steps as the start-up from a file, but the archive reads the caller's block in place, so
// the block must stay valid until shut-down.
int32_t MvAnalysisFonixStartupFromMemory(const void* data, uint32_t size)
{
    MvAnalysisLogTrace(u"Starting MvAnalysisFonix...");
    if (g_started)
        return MV_ANALYSIS_CORE_STARTUP_FAILED;
    if (!data || size == 0)
        return MV_ANALYSIS_CORE_NULL_PARAMETER;
    if (MvAnalysisDataArchiveLoadFromMemory(data, size) != MADAR_Ok)
        return MV_ANALYSIS_CORE_DATA_FILES_NOT_FOUND;
    return StartWithLoadedArchive();
}

int32_t MvAnalysisFonixShutdown()
{
    MvAnalysisLogTrace(u"Shutting down MvAnalysisFonix...");
    // Reset is called only when started. If it reports failure, the engine and archive stay loaded
    // and the started flag stays set, so shut-down can be tried again.
    if (!g_started || !State().Reset())
        return MV_ANALYSIS_CORE_SHUTDOWN_FAILED;
    // The state goes first, then the engine, and the archive that supplied the engine's data files
    // last.
    MvSpeechEngineShutdown();
    MvAnalysisDataArchiveDestroy();
    MvAnalysisLogTrace(u"MvAnalysisFonix shutdown.");
    g_started = false;
    return MV_ANALYSIS_CORE_NOERROR;
}

bool MvAnalysisFonixIsStarted() { return g_started; }

// Does not depend on start-up, so a callback can be installed beforehand to receive the start-up's
// own messages.
int32_t MvAnalysisFonixSetLogCallback(MvAnalysisLogCallback callback)
{
    MvAnalysisSetLogFunction(callback);
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixGetBackendVersion(int32_t& version)
{
    version = 5;
    return MV_ANALYSIS_CORE_NOERROR;
}

const char* MvAnalysisFonixGetBackendName() { return MvSpeechEngineVersion(); }

int32_t MvAnalysisFonixGetMinPhonemeDuration(float& value)
{
    value = 0.01f;
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixGetAudioMin(float& value)
{
    value = g_audioMin;
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixGetAudioMax(float& value)
{
    value = g_audioMax;
    return MV_ANALYSIS_CORE_NOERROR;
}

// A value outside the range between 0 and the current maximum turns the lower limit off instead of
// being refused. With a maximum of 90, setting 120 leaves the minimum at 0. The result code is
// success either way; read the value back to see what was taken.
int32_t MvAnalysisFonixSetAudioMin(float value)
{
    g_audioMin = value > 0.0f && value < g_audioMax ? value : 0.0f;
    if (g_audioMin >= g_audioMax)
    {
        g_audioMin = 0.0f;
        g_audioMax = kDefaultAudioMax;
    }
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixSetAudioMax(float value)
{
    // An unusable value selects the default maximum, not the previous one.
    g_audioMax = value > 0.0f && value > g_audioMin ? value : kDefaultAudioMax;
    // The default can itself lie below the current minimum. With limits 150 and 200, asking for
    // 100 first gives 90, which is under 150, so both limits go back to 0 and 90.
    if (g_audioMax <= g_audioMin)
    {
        g_audioMin = 0.0f;
        g_audioMax = kDefaultAudioMax;
    }
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixGetNumLanguages(uint32_t& count) { return MvAnalysisDataArchiveGetNumLanguages(count); }

int32_t MvAnalysisFonixGetLanguages(MvAnalysisDataArchiveLanguageInfo* records)
{
    return MvAnalysisDataArchiveGetLanguages(records);
}

// Wraps the two-step count and fill calls. An empty array stands for both no languages and a
// failed call.
MvArray<MvAnalysisDataArchiveLanguageInfo> MvAnalysisFonixReadLanguages()
{
    MvArray<MvAnalysisDataArchiveLanguageInfo> records;
    uint32_t count = 0;
    if (MvAnalysisFonixGetNumLanguages(count) != MV_ANALYSIS_CORE_NOERROR || count == 0)
        return records;
    records.Reserve(count);
    // The fill call writes straight into the array's memory, so one record per language must exist
    // beforehand; reserving space alone would leave the length at 0. The records start out zeroed.
    for (uint32_t i = 0; i < count; ++i)
        records.PushBack(MvAnalysisDataArchiveLanguageInfo());
    // Drops the blank records so that a caller does not take them for languages.
    if (MvAnalysisFonixGetLanguages(records.GetData()) != MV_ANALYSIS_CORE_NOERROR)
        records.Clear();
    return records;
}

namespace {

// One pass in the form the request asks; its results stay in the state.
int32_t RunPass(MvAnalysisFonixState& state, const MvRecognitionRequest& request)
{
    const MvAnalysisAudio& audio = request.audio;
    // The cast only sets the type; BeginPass turns away other sample sizes before the engine sees
    // the samples.
    const int16_t* samples = static_cast<const int16_t*>(audio.samples);
    // Speech detection is our energy gate for the phonetic form, not the
    // engine's own voice detection (that shifts every time it finds).
    const int32_t check = BeginPass(state, audio.bitsPerSample, audio.sampleRate, audio.sampleCount, samples,
                                    request.languageId);
    if (check != MV_ANALYSIS_CORE_NOERROR)
        return check;
    // Given pronunciations take precedence over the text. Without them, an empty text means bare
    // phone recognition and a non-empty one means alignment to the transcript.
    if (request.pronunciations)
    {
        // An empty list is a failure and does not fall through to the other forms: the caller
        // asked for alignment and gave nothing to align.
        if (request.pronunciations->IsEmpty())
            return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
        MvArray<MvSpeechEngineAlignWord> words;
        for (const MvPronunciationInterchangeEntry& entry : *request.pronunciations)
        {
            MvSpeechEngineAlignWord word;
            word.text = entry.label;
            for (const MvArray<MvWString>& alternative : entry.pronunciations)
            {
                // Whole symbols: the engine's phones need a diphthong's second letter.
                MvArray<MvString> phones;
                // The phones of an alternative's symbols are gathered into one list, in order. An
                // alternative that yields no engine phones is skipped, so the engine is not
                // offered an empty pronunciation.
                for (const MvWString& symbol : alternative)
                    MvIpaToEnginePhones(symbol.GetData(), phones);
                if (!phones.IsEmpty())
                    word.pronunciations.PushBack(phones);
            }
            // A word the custom language cannot pronounce keeps its place:
            // the dictionary's pronunciation of its label, else espeak-ng's,
            // rather than its neighbours stretched over it.
            if (word.pronunciations.IsEmpty())
            {
                MvSpeechEngineAlignWord fallback;
                const icu::UnicodeString label(entry.label.GetData(), static_cast<int32_t>(entry.label.Length()));
                // Only the pronunciations are taken from the fallback; the word keeps the label as
                // its text.
                if (PronounceWord(state, label, fallback))
                    word.pronunciations.Swap(fallback.pronunciations);
            }
            // A word that still has no pronunciation is left out, and the remaining words are
            // aligned without it.
            if (!word.pronunciations.IsEmpty())
                words.PushBack(word);
        }
        if (words.IsEmpty())
            return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
        return RunAlignment(state, samples, audio.sampleCount, words, false);
    }
    if (request.text.IsEmpty())
    {
        // The one form that uses detectSpeech; both alignment forms ignore it.
        const int32_t result =
            MvSpeechEngineRecognizePhones(state.engineContext, samples, audio.sampleCount, request.detectSpeech);
        if (!CheckEngine(state, "FnxCoreGeneratePhonemes()", result, false))
            return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
        return FinishPass(state);
    }
    MvAnalysisLogTrace(u"Fonix text: %S", request.text.GetData());
    MvArray<icu::UnicodeString> tokens;
    MvSplitTranscriptWords(request.text.GetData(), request.text.Length(), tokens);
    MvArray<MvSpeechEngineAlignWord> words;
    for (const icu::UnicodeString& token : tokens)
    {
        MvSpeechEngineAlignWord word;
        // Words without a pronunciation drop out here, so the engine's words can be fewer than the
        // transcript's and their indices need not match the token positions.
        if (PronounceWord(state, token, word))
            words.PushBack(word);
    }
    // The engine is not called without words. The log entry follows the pattern of a failed engine
    // call, with the reason on its second line.
    if (words.IsEmpty())
    {
        MvAnalysisLogError(u"Fonix Error: %s returned error code %d", "FnxCoreRunNode()", MSER_Error);
        MvAnalysisLogError(u"The transcript has no word that can be pronounced.");
        return MV_ANALYSIS_CORE_ANALYSIS_FAILED;
    }
    return RunAlignment(state, samples, audio.sampleCount, words, true);
}

// The engine behind the value interface: a pass on a state of its own, its
// results handed out, the state freed. Passes on several threads at once
// share nothing but the read-only model; none sees what ran before it.
class MvAnalysisFonixRecognizer final : public MvRecognizer
{
public:
    MvRecognitionResult Recognize(const MvRecognitionRequest& request) override
    {
        // Local to the call, which is what keeps simultaneous passes apart and leaves the shared
        // state of the analyze functions untouched.
        MvAnalysisFonixState state;
        MvRecognitionResult result;
        result.status = RunPass(state, request);
        // After a failed pass only the status carries meaning; the phonemes and words stay empty.
        if (result.status == MV_ANALYSIS_CORE_NOERROR && state.engineContext && state.hasPhonemeList)
        {
            // The list is swapped out rather than copied, since the state is discarded right
            // after.
            result.phonemes.Swap(state.internalPhonemes);
            if (state.hasWordResults)
            {
                result.words.Reserve(state.engineContext->words.Length());
                for (const MvSpeechEngineWord& word : state.engineContext->words)
                {
                    MvRecognizedWord recognized;
                    recognized.text = word.text;
                    recognized.score = word.score;
                    // Frames are passed on as the engine gives them, with endFrame the word's last
                    // frame. MvAnalysisFonixGetWordInfo instead reports the end as the start of
                    // the following frame.
                    recognized.startFrame = word.startFrame;
                    recognized.endFrame = word.endFrame;
                    result.words.PushBack(recognized);
                }
            }
            result.utteranceConfidence = state.utteranceConfidence;
            MvAnalysisLogTrace(u"Utterance confidence score: %d", result.utteranceConfidence);
        }
        // Must come after the results have been taken out, as it frees what they were read from.
        state.Reset();
        return result;
    }
};

}  // namespace

// Each call returns the same object, created at the first call. It holds no data of its own, so
// sharing it between threads is no obstacle.
MvRecognizer& MvAnalysisFonixGetRecognizer()
{
    // Never destroyed, like the state it runs on.
    static MvAnalysisFonixRecognizer* recognizer = new MvAnalysisFonixRecognizer;
    return *recognizer;
}

// Leaves its results in the shared state for the getters. A null text or a length of 0 or less
// gives an empty transcript and so selects bare phone recognition.
int32_t MvAnalysisFonixAnalyze(uint32_t bitsPerSample, uint32_t sampleRate, int32_t channelCount,
                               uint32_t sampleCount, const int16_t* samples, int32_t textLength,
                               const char16_t* text, int32_t languageId, bool detectSpeech)
{
    const MvWString transcript =
        text && textLength > 0 ? MvWString(text, static_cast<uint32_t>(textLength)) : MvWString();
    return RunPass(State(), MvRecognitionRequest(MvAnalysisAudio(samples, sampleCount, sampleRate, bitsPerSample,
                                                                 channelCount),
                                                 transcript, languageId, detectSpeech));
}

int32_t MvAnalysisFonixAnalyzePronunciations(uint32_t bitsPerSample, uint32_t sampleRate, int32_t channelCount,
                                             uint32_t sampleCount, const int16_t* samples,
                                             const MvArray<MvPronunciationInterchangeEntry>& pronunciations,
                                             int32_t languageId, bool detectSpeech)
{
    MvRecognitionRequest request(MvAnalysisAudio(samples, sampleCount, sampleRate, bitsPerSample, channelCount),
                                 MvWString(), languageId, detectSpeech);
    // The request only points at the caller's list. That is enough because the pass finishes
    // before this function returns.
    request.pronunciations = &pronunciations;
    return RunPass(State(), request);
}

namespace {

// The gate before the getters: the core must be started and a pass must have built its phoneme
// list. Reading without results is reported as an internal error.
int32_t CheckResults()
{
    if (!g_started)
        return MV_ANALYSIS_CORE_STARTUP_NOT_CALLED;
    if (!State().engineContext || !State().hasPhonemeList)
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    return MV_ANALYSIS_CORE_NOERROR;
}

}  // namespace

// The count is 0 on failure, so a loop over it does nothing even if the result code is ignored.
int32_t MvAnalysisFonixGetNumPhonemes(int32_t& count)
{
    count = 0;
    const int32_t check = CheckResults();
    if (check != MV_ANALYSIS_CORE_NOERROR)
        return check;
    count = static_cast<int32_t>(State().internalPhonemes.Length());
    return MV_ANALYSIS_CORE_NOERROR;
}

// On failure the output parameters keep their old values. A valid index runs from 0 to the phoneme
// count minus 1.
int32_t MvAnalysisFonixGetPhonemeInfo(int32_t index, int32_t& phoneme, double& start, double& end,
                                      int32_t& confidence)
{
    const int32_t check = CheckResults();
    if (check != MV_ANALYSIS_CORE_NOERROR)
        return check;
    if (index < 0 || static_cast<uint32_t>(index) >= State().internalPhonemes.Length())
        return MV_ANALYSIS_CORE_INVALID_INDEX;
    const MvAnalysisFonixPhoneme& record = State().internalPhonemes[static_cast<uint32_t>(index)];
    phoneme = record.phonemeEnum;
    // Frames become seconds. A phoneme's endFrame already marks where it stops, so nothing is
    // added to it, unlike a word's.
    start = record.startFrame * kMvAnalysisFonixFrameSeconds;
    end = record.endFrame * kMvAnalysisFonixFrameSeconds;
    confidence = record.confidence;
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixGetNumWords(int32_t& count)
{
    count = 0;
    const int32_t check = CheckResults();
    if (check != MV_ANALYSIS_CORE_NOERROR)
        return check;
    count = static_cast<int32_t>(State().engineContext->words.Length());
    MvAnalysisLogTrace(u"MvAnalysisFonixGetNumWords returned: %d", count);
    return MV_ANALYSIS_CORE_NOERROR;
}

int32_t MvAnalysisFonixGetWordInfo(int32_t index, int32_t length, char16_t* oWord, double& start, double& end)
{
    MvAnalysisLogTrace(u"MvAnalysisFonixGetWordInfo(%d)", index);
    if (!g_started)
    {
        MvAnalysisLogTrace(u"    Error: Analysis core not started.");
        return MV_ANALYSIS_CORE_STARTUP_NOT_CALLED;
    }
    // Stricter than CheckResults: word details also need a pass that aligned words.
    if (!State().engineContext || !State().hasPhonemeList || !State().hasWordResults)
    {
        MvAnalysisLogTrace(u"    Error: Analysis data was null.");
        return MV_ANALYSIS_CORE_INTERNAL_ERROR;
    }
    if (!oWord)
    {
        MvAnalysisLogTrace(u"    Error: Null oWord buffer.");
        return MV_ANALYSIS_CORE_NULL_PARAMETER;
    }
    if (length < 1)
    {
        MvAnalysisLogTrace(u"    Error: Not enough space in oWord buffer.");
        return MV_ANALYSIS_CORE_INVALID_PARAMETER;
    }
    const MvArray<MvSpeechEngineWord>& words = State().engineContext->words;
    if (index < 0 || static_cast<uint32_t>(index) >= words.Length())
    {
        MvAnalysisLogTrace(u"   Error: Word index out of bounds. Got %d, expected [%d, %d).", index, 0,
                           static_cast<int>(words.Length()));
        return MV_ANALYSIS_CORE_INVALID_INDEX;
    }
    const MvSpeechEngineWord& word = words[static_cast<uint32_t>(index)];
    // A word too long for the buffer is cut to fit and still reported as success.
    CopyText(oWord, word.text.GetData(), length);
    start = word.startFrame * kMvAnalysisFonixFrameSeconds;
    // The word's last frame belongs to it, so its end is the start of the next frame. A word on
    // frames 10 to 19 ends at frame 20.
    end = (word.endFrame + 1) * kMvAnalysisFonixFrameSeconds;
    MvAnalysisLogTrace(u"    Word:  %S", word.text.GetData());
    MvAnalysisLogTrace(u"    Start: %d", word.startFrame);
    MvAnalysisLogTrace(u"    End:   %d", word.endFrame + 1);
    MvAnalysisLogTrace(u"    Score: %d", word.score);
    MvString phones;
    // Gathers phoneme names for the trace only; the caller's results are already filled in. The +
    // 1 matches the two ways of counting ends: for a word on frames 10 to 19, a phoneme from 15 to
    // 20 is inside, one from 15 to 21 is not.
    for (const MvAnalysisFonixPhoneme& p : State().internalPhonemes)
        if (p.startFrame >= word.startFrame && p.endFrame <= word.endFrame + 1)
        {
            phones += MvGetPhonemeName(static_cast<uint32_t>(p.phonemeEnum));
            phones += ' ';
        }
    MvAnalysisLogTrace(u"    Phones: %s", phones.GetData());
    return MV_ANALYSIS_CORE_NOERROR;
}

// Read the phonemes and words before calling this: a successful call resets the shared state once
// the score has been copied out.
int32_t MvAnalysisFonixGetUtteranceConfidence(int32_t& confidence)
{
    // Marks the score as not available if the check below fails.
    confidence = -1;
    const int32_t check = CheckResults();
    if (check != MV_ANALYSIS_CORE_NOERROR)
        return check;
    confidence = State().utteranceConfidence;
    MvAnalysisLogTrace(u"Utterance confidence score: %d", confidence);
    State().Reset();
    return MV_ANALYSIS_CORE_NOERROR;
}

// Ends the use of a pass's results without reading the confidence score, which otherwise does the
// same reset.
int32_t MvAnalysisFonixFreeResults()
{
    if (!g_started)
        return MV_ANALYSIS_CORE_STARTUP_NOT_CALLED;
    State().Reset();
    return MV_ANALYSIS_CORE_NOERROR;
}

// Works without start-up, so a failed start-up can be explained too. The text is cut to fit the
// buffer.
int32_t MvAnalysisFonixGetErrorString(int32_t code, int32_t length, char16_t* buffer)
{
    if (!buffer)
        return MV_ANALYSIS_CORE_NULL_PARAMETER;
    if (length < 1)
        return MV_ANALYSIS_CORE_INVALID_PARAMETER;
    if (code == MV_ANALYSIS_CORE_INTERNAL_ERROR)
    {
        // The text is a temporary that lives until CopyText returns, so its pointer stays valid
        // for the copy.
        CopyText(buffer, InternalErrorText().GetData(), length);
        return MV_ANALYSIS_CORE_NOERROR;
    }
    const char16_t* text = ErrorText(code);
    if (text)
    {
        CopyText(buffer, text, length);
        return MV_ANALYSIS_CORE_NOERROR;
    }
    char narrow[128];
    std::snprintf(narrow, sizeof(narrow), "unknown MvAnalysisFonix error code: %d", code);
    CopyText(buffer, MvWString(narrow).GetData(), length);
    // An unknown code still leaves a readable message in the buffer; the result only says that the
    // code was not recognized.
    return MV_ANALYSIS_CORE_INVALID_PARAMETER;
}

MV_NAMESPACE_END
