/*
 * Connects the host application to the speech analysis library: it starts the library and prints
 * its messages, runs analyses for new animations, and refreshes curves, takes and phonemes when
 * something they depend on changes. To create an animation it gathers audio, text and options from
 * the animation, uses a matching result prepared earlier on a worker thread or else analyses now
 * into a scratch animation, and copies the results over once that has succeeded. Early results are
 * used only if their recorded inputs equal those gathered at the file's own turn, so both routes
 * fill their options through the same method. Messages produced on a worker are stored and
 * replayed on the calling thread. The cached analysis actor, the current animation and the two
 * audio thresholds are state shared between the handlers.
 */
#include "ui/widgets/analysis/MvAnalysisWidget.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/audio/MvAudioLibOutput.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvAnimController.h"
#include "session/MvBatchAnalysisSteps.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "ui/widgets/analysis/MvAnalysisProgressEstimate.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

// Where the library's warning that the transcript may not fit the speech
// is kept while a new animation is analysed.
constexpr const char* kTranscriptMismatch = "The transcript may not match the audio";
// Null unless a TranscriptWarningWatch is alive; LogCallback then prints the warning and keeps no
// copy.
MvString* g_transcriptWarning = nullptr;

// Points g_transcriptWarning at the caller's string for the length of a scope and puts the former
// target back afterwards, so watches can nest. The string must outlive the watch. Copying is
// disabled because a second destructor run would restore the old pointer twice.
struct TranscriptWarningWatch
{
    explicit TranscriptWarningWatch(MvString& warning) : previous(g_transcriptWarning)
    {
        g_transcriptWarning = &warning;
    }
    ~TranscriptWarningWatch() { g_transcriptWarning = previous; }
    TranscriptWarningWatch(const TranscriptWarningWatch&) = delete;
    TranscriptWarningWatch& operator=(const TranscriptWarningWatch&) = delete;
    MvString* previous;
};

// The two thresholds shared by the widget and the variables' callbacks.
float g_currentAudioMin = 0.0f;
float g_currentAudioMax = 0.0f;

const char* Plural(uint32_t count) { return count == 1 ? "" : "s"; }

MvConsoleVariable* Variable(const char* name) { return MvVM::FindConsoleVariable(MvString(name)); }

// True only for an existing regular file; an empty path, a failed stat or a folder gives false and
// leaves the time as it was.
bool FileTime(const MvString& path, int64_t& time)
{
    struct stat info;
    if (path.Length() == 0 || ::stat(path.GetData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Whole nanoseconds in one integer, so 2 s and 5 ns become 2000000005 and two writes within
    // the same second can still be told apart.
    time = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

// Every "*.dict" file directly in the folder: no sub-folders, no hidden files.
void CollectDictionaries(const MvString& folder, MvArray<MvString>& files)
{
    DIR* dir = ::opendir(folder.GetData());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        // The length test comes before the compare because size() - 5 would wrap around for a
        // shorter name. The match is case-sensitive: "words.dict" is taken, "words.DICT" is not.
        if (name.empty() || name[0] == '.' || name.size() < 5 || name.compare(name.size() - 5, 5, ".dict") != 0)
            continue;
        std::string path = folder.GetData();
        if (!path.empty() && path.back() != '/')
            path += '/';
        path += name;
        struct stat info;
        // stat follows symbolic links, so a link to a regular file counts as a dictionary, while a
        // folder named "x.dict" does not.
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(path);
    }
    ::closedir(dir);
    // readdir promises no order; sorting makes the load order the same on each run. Only this
    // folder's files are sorted, so the folders themselves stay in the order the caller visits
    // them.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        files.PushBack(MvString(name.c_str()));
}

// The library doubles every '%' of the texts it delivers (for hosts that
// format them); the console shows them as they were meant.
MvWString UndoubledPercents(const MvWString& text)
{
    MvWString plain;
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        plain += text[i];
        // Skips the second of a pair after the first was copied: "50%%" becomes "50%", "%%%"
        // becomes "%%", and a single '%' stays. The bound on i + 1 keeps a final '%' from reading
        // past the end.
        if (text[i] == u'%' && i + 1 < text.Length() && text[i + 1] == u'%')
            ++i;
    }
    return plain;
}

// The plain reason of a failed analysis, for the session's result line.
MvString FailureReason(MvAnalysisError code, const MvAnalysisAudio& audio, const MvAnalysisOptions& options)
{
    // The general error text would not say which language failed or why, so the library is asked
    // about this one. The missing-audio case below likewise names its cause instead of a null
    // parameter.
    if (code == MAE_UnsupportedLanguage)
        return MvString("the analysis language ") + options.language +
               " cannot run: " + MvAnalysisGetLanguageProblem(options.language);
    if (code == MAE_NullParameter && !audio.samples)
        return MvString("no audio was loaded for the animation");
    MvString text;
    MvAnalysisGetErrorString(text, code);
    return text;
}

// Says plainly what the library does with audio outside a_audiomin and
// a_audiomax, which it only hints at.
void ReportAudioLimits(const MvAnalysisAudio& audio, const MvWString& text)
{
    if (!audio.samples || audio.sampleRate == 0)
        return;
    // The count is turned into a double before dividing, which keeps fractions: 8000 samples at
    // 16000 per second are 0.5 seconds. The zero rate was ruled out above.
    const double duration = static_cast<double>(audio.sampleCount) / audio.sampleRate;
    float audioMin = 0.0f;
    float audioMax = 0.0f;
    MvAnalysisGetParameter(MvString("audioMin"), &audioMin);
    MvAnalysisGetParameter(MvString("audioMax"), &audioMax);
    // A length equal to audioMin draws no warning, while one equal to audioMax already counts as
    // too long. The second warning is about an unused transcript, so it is left out when there is
    // no text.
    if (duration < audioMin)
        MvConsoleWarn("The audio is %.2f seconds long, shorter than a_audiomin (%g seconds): the animation gets one "
                      "placeholder phoneme, not recognised speech.",
                      duration, static_cast<double>(audioMin));
    else if (duration >= audioMax && !text.IsEmpty())
        MvConsoleWarn("The audio is %.2f seconds long, longer than a_audiomax (%g seconds): its transcript is not "
                      "used for it; the audio is recognised in pieces without text.",
                      duration, static_cast<double>(audioMax));
}

// Stands in as the message box's host when the widget was built without one. It is constructed at
// the first call and shared by later ones.
MvSessionHost& HeadlessHost()
{
    static MvSessionHost host;
    return host;
}

}  // namespace

// The host pointer is not owned and may be null, which is why each use tests it. The library is
// started here, so a constructed widget has already printed its versions and languages.
MvAnalysisWidget::MvAnalysisWidget(MvWidgetMediator* mediator, const MvAnalysisWidgetPaths& paths,
                                   MvSessionHost* host)
    : MvWidget(mediator), m_paths(paths), m_host(host)
{
    Startup();
}

MvAnalysisWidget::~MvAnalysisWidget() { m_prefetcher.Stop(); }

void MvAnalysisWidget::Startup()
{
    MvConsoleMsg("Starting up MvAnalysis...");
    // Registered before MvAnalysisStartup so that messages from the startup itself reach the
    // console.
    MvAnalysisSetLogCallback(&MvAnalysisWidget::LogCallback);
    // A missing archive shows later as error 7 of every analysis.
    const bool started = MvAnalysisStartup(m_paths.analysisDataPath) == MAE_NoError;
    MvArray<MvString> dictionaries;
    for (const MvString& folder : m_paths.languageDirectories)
        CollectDictionaries(folder, dictionaries);
    // The dictionaries go in before the languages are listed below, so the list is read with the
    // custom ones already handed over.
    MvAnalysisLoadCustomDictionaries(dictionaries);

    MvString version;
    MvAnalysisGetVersionString(version);
    MvConsoleMsg("%s", version.GetData());
    MvArray<MvAnalysisLanguageInfo> languages;
    MvAnalysisGetLanguageInfo(languages);
    MvConsoleMsg("%d supported language%s:", static_cast<int>(languages.Length()), Plural(languages.Length()));
    for (const MvAnalysisLanguageInfo& language : languages)
    {
        const char* kind = language.isNative && language.isCustom ? "{Native with Custom Overload}"
                           : language.isCustom                    ? "{Custom}"
                                                                  : "{Native}";
        MvConsoleMsg("%s%s %s [Text Filter Pattern: %s]", language.name.GetData(),
                     language.isDefault ? " (Default)" : "", kind, language.textFilterPattern.GetData());
    }
    g_currentAudioMin = 0.0f;
    g_currentAudioMax = 0.0f;
    MvAnalysisGetParameter(MvString("audioMin"), &g_currentAudioMin);
    MvAnalysisGetParameter(MvString("audioMax"), &g_currentAudioMax);
    MvConsoleVariable* audioMin = Variable("a_audiomin");
    MvConsoleVariable* audioMax = Variable("a_audiomax");
    // Both variables take the library's own limits, or neither does if one is missing.
    if (audioMin && audioMax)
    {
        audioMin->AssignFloat(g_currentAudioMin);
        audioMax->AssignFloat(g_currentAudioMax);
    }
    MvArray<MvString> encodings;
    MvAnalysisGetSupportedTextEncodings(encodings);
    MvConsoleMsg("%d supported text encoding%s:", static_cast<int>(encodings.Length()), Plural(encodings.Length()));
    for (const MvString& encoding : encodings)
        MvConsoleMsg("%s", encoding.GetData());
    // The library has given its reason: no claim of success after it.
    if (started)
        MvConsoleMsg("MvAnalysis started up successfully.");
}

// Receives each library message, and also each stored one when CreateAnim or
// AnalyzeShowingProgress replays it. Errors and warnings set the status line as well as printing;
// the developer levels and information only print. A null text is treated as empty.
void MvAnalysisWidget::LogCallback(const char16_t* text, int32_t level)
{
    // An early analysis keeps its messages until its file's turn.
    if (std::vector<MvAnalysisLogMessage>* captured = MvAnalysisPrefetcher::Capture::Current())
    {
        // Stored exactly as delivered, with percents still doubled, because the replay passes
        // through this method again and undoubles them there. Undoubling here too would shrink
        // "%%%%" to "%%" and then to "%".
        captured->push_back({MvWString(text ? text : u""), level});
        return;
    }
    const MvWString body = UndoubledPercents(MvWString(text ? text : u""));
    auto line = [&body](const char* word) {
        MvWString line = MvUtf8ToWide(MvString("MvAnalysis [") + word + "]: ");
        line += body;
        return line;
    };
    switch (level)
    {
    case MALL_Error:
        MvConsolePrintText(MvConsoleLevel::Error, line("ERROR"));
        MvVM::SetStatusError(body);
        break;
    case MALL_Warning:
        MvConsolePrintText(MvConsoleLevel::Warning, line("WARNING"));
        MvVM::SetStatusWarning(body);
        // rfind with position 0 tests only the start of the text, so it acts as a "begins with".
        // If several such warnings arrive during one watch, the last one is kept.
        if (const MvString text = MvWideToUtf8(body);
            g_transcriptWarning && std::string(text.GetData()).rfind(kTranscriptMismatch, 0) == 0)
            *g_transcriptWarning = text;
        break;
    case MALL_Information: MvConsolePrintText(MvConsoleLevel::Info, line("info")); break;
    case MALL_DeveloperError: MvConsolePrintText(MvConsoleLevel::Error, line("DEVERROR")); break;
    case MALL_DeveloperWarning: MvConsolePrintText(MvConsoleLevel::Warning, line("DEVWARNING")); break;
    case MALL_DeveloperTrace:
        // The variable is looked up for each trace message, so changing a_devtrace takes effect in
        // the middle of a session. A missing variable counts as off.
        if (MvConsoleVariable* trace = Variable("a_devtrace"); trace && trace->GetFloat() != 0.0f)
            MvConsolePrintText(MvConsoleLevel::Info, line("devtrace"));
        break;
    default: break;
    }
}

// Copies a_detectspeech to the library before an analysis. The comparison ignores case: "On" gives
// 1, "FALSE" gives 0, and a value in neither list, an empty one included, gives -1.
void MvAnalysisWidget::ApplySpeechDetectionSetting()
{
    MvConsoleVariable* variable = Variable("a_detectspeech");
    if (!variable)
        return;
    const MvString value = variable->GetString().ToLower();
    float parameter = -1.0f;
    if (value == "yes" || value == "true" || value == "on" || value == "1")
        parameter = 1.0f;
    else if (value == "no" || value == "false" || value == "off" || value == "0")
        parameter = 0.0f;
    // Unchanged values are not written: early analyses read it meanwhile.
    float current = 0.0f;
    // A failed read also leads to a write, since nothing is then known about the library's present
    // value.
    if (MvAnalysisGetParameter(MvString("speechDetection"), &current) != MAE_NoError || current != parameter)
        MvAnalysisSetParameter(MvString("speechDetection"), parameter);
}

// Searches the folders in their configured order and returns the first match. An empty name
// returns an empty path without a warning. With quiet unset, the warning names only the last
// candidate tried.
MvString MvAnalysisWidget::_GetAnalysisActorPath(const MvString& name, bool quiet) const
{
    if (name.Length() == 0)
        return MvString();
    MvString candidate;
    for (const MvString& folder : m_paths.analysisActorDirectories)
    {
        // No separator is added, so each folder must end in one: "actors/" and "Default" give
        // "actors/Default.movara".
        candidate = folder + name + ".movara";
        int64_t time;
        if (FileTime(candidate, time))
            return candidate;
    }
    if (!quiet)
        MvConsoleWarn("MvAnalysisWidget::_GetAnalysisActorPath - analysis actor path does not not exist: %s.",
                      candidate.GetData());
    return MvString();
}

// Fills the settings with the named actor and its output names, reading the file only when the
// name or the file's time differs from the cached one. The actor pointer is borrowed from
// m_cachedActor and holds only until a later call replaces it. "<Events Only>" and a name without
// a file both get an empty actor with no names.
void MvAnalysisWidget::PrepareAnalysisActor(const MvAnimEditorOnlyData& editor, MvAnalysisActorSettings& settings)
{
    settings.useAllOutputs = false;
    const MvString& name = editor.GetAnalysisActor();
    const bool eventsOnly = name == "<Events Only>";
    bool stale = false;
    MvString path;
    if (!eventsOnly)
    {
        path = _GetAnalysisActorPath(name, m_quietActorLookup);
        int64_t time = 0;
        // Only a found file with another time makes the cache stale. If the file has gone, path is
        // empty, stale remains false and an actor cached under the same name stays in use.
        if (path.Length() > 0 && FileTime(path, time) && time != m_cachedActorFileTime)
        {
            stale = true;
            m_cachedActorFileTime = time;
        }
    }
    if (m_cachedActor && !stale && name.ToLower() == m_cachedActorName.ToLower())
    {
        settings.actor = m_cachedActor.get();
        settings.curveNames = m_cachedCurveNames;
        settings.eventGroupNames = m_cachedEventNames;
        return;
    }
    // The name is recorded before the read, so after a failed read the same name is served from
    // the cache, with empty name lists, until the file's time changes or another actor is asked
    // for.
    m_cachedActorName = name;
    m_cachedCurveNames.Clear();
    m_cachedEventNames.Clear();
    // The new actor is allocated before the assignment lets go of the old one, so its address
    // differs from the one it replaces. OnPrefetchAnalysis and SameOptions compare these addresses
    // to notice that the actor was read again.
    m_cachedActor = std::make_shared<MvActor>();
    settings.actor = m_cachedActor.get();
    settings.curveNames.Clear();
    settings.eventGroupNames.Clear();
    if (eventsOnly || path.Length() == 0)
        return;
    ++m_actorLoads;
    if (!MvReadAnalysisActor(*m_cachedActor, path))
        return;
    if (MvAnalysisGetOutputNames(settings) != MAE_NoError)
    {
        MvConsoleError("MvAnalysisWidget: failed to generate standard output names.");
        return;
    }
    // The names enter the cache only after the library has produced them, so later calls can skip
    // MvAnalysisGetOutputNames.
    m_cachedCurveNames = settings.curveNames;
    m_cachedEventNames = settings.eventGroupNames;
}

// Used both at a file's own turn and when preparing it early; a setting filled in elsewhere for
// just one of them would make SameOptions reject the early result.
void MvAnalysisWidget::FillAnalysisOptions(MvAnim& anim, MvAnalysisOptions& options)
{
    options.phonemeMap = m_phonemeMap;
    MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    if (editor)
    {
        options.language = editor->GetLanguage();
        // "<None>" switches gestures off, and the test further down then skips the actor lookup
        // altogether, so no file is searched for and no warning appears.
        if (editor->GetAnalysisActor() == "<None>")
            options.doSpeechGestures = false;
    }
    if (MvConsoleVariable* coarticulation = Variable("g_usenewcoarticulation"); coarticulation && !coarticulation->GetSwitch())
        options.useNewCoarticulation = false;
    if (options.doSpeechGestures && editor)
        PrepareAnalysisActor(*editor, options.analysisActor);
}

// Gathers what an analysis needs from the animation. The caller owns buffer and frees it with
// delete[]. If no audio loads, audio and buffer keep the values the caller gave them, so they must
// come in as null samples and a null pointer.
void MvAnalysisWidget::PrepareAnalysisInput(MvAnim& anim, MvAnalysisAudio& audio, int16_t*& buffer, MvWString& text,
                                            MvAnalysisOptions& options)
{
    anim.CreateEditorOnlyData();
    MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    if (!editor)
        return;
    text = editor->GetAnalysisText();
    MvStudioAudioCache* cache = MvStudioAudioCache::Get();
    const int32_t id = cache->LoadAudio(anim.GetAudioPath(), editor->GetAudioPathFull(), nullptr);
    if (const MvAudio* source = cache->GetAudio(id))
    {
        const MvInt16SampleBuffer samples = source->GetSamplesAs16Bit();
        const uint32_t count = samples.GetNumSamples();
        buffer = new int16_t[count > 0 ? count : 1];
        // The samples are copied because the cache entry is released before the analysis runs; the
        // analysis reads this copy alone.
        std::copy(samples.GetSamples(), samples.GetSamples() + count, buffer);
        audio = MvAnalysisAudio(buffer, count, MvAudio::kSampleRate, 16, 1);
    }
    // The entry was loaded here only to be read: the animation's own hold
    // is the session's.
    if (id >= 0)
        cache->Release(id);
    FillAnalysisOptions(anim, options);
}

// Lets the host's Python hook rewrite the text in place. A failed hook may have left it half
// changed, so the original is put back and the analysis goes on with that. Without a host or a
// connected hook the text stays as it was.
void MvAnalysisWidget::PreprocessAnalysisText(const MvAnim& anim, MvWString& text, bool reportSuccess)
{
    if (!m_host)
        return;
    const MvWString original = text;
    const MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    const MvString language = editor ? editor->GetLanguage() : MvString();
    switch (m_host->PreprocessAnalysisText(text, language))
    {
    case MvSessionHost::PTA_Answered:
        if (reportSuccess)
        {
            auto quoted = [](const char* label, const MvWString& body) {
                MvWString line = MvUtf8ToWide(MvString(label));
                line += u'"';
                line += body;
                line += u'"';
                return line;
            };
            MvConsoleMsg("The Python analysis text preprocessor has successfully processed the analysis text:");
            MvConsolePrintText(MvConsoleLevel::Info, quoted("Original analysis text: ", original));
            MvConsolePrintText(MvConsoleLevel::Info, quoted("Processed analysis text: ", text));
        }
        break;
    case MvSessionHost::PTA_Failed:
        text = original;
        MvConsoleError("You have a connection to the Python analysis text preprocessor signal but it failed to "
                       "properly execute. Please check your code for errors and make sure that the function returns "
                       "a Unicode string.");
        break;
    case MvSessionHost::PTA_NotConnected: break;
    }
}

void MvAnalysisWidget::OnCreateAnim(MvNotificationSender, const MvName&, MvAnim* anim, MvCreateAnimResult& result)
{
    // The watch is confined to the inner block, so the global pointer has let go of this string
    // before the method returns. Early results replay their messages inside CreateAnim, so their
    // transcript warning is caught here as well.
    MvString transcriptWarning;
    {
        const TranscriptWarningWatch watch(transcriptWarning);
        result = CreateAnim(anim);
    }
    if (result.succeeded)
        result.transcriptWarning = transcriptWarning;
}

// Runs the whole creation and returns either success or a reason for the session. The analysis
// writes to a scratch animation, so a failure leaves the curves, events and phonemes of the real
// one as they were.
MvCreateAnimResult MvAnalysisWidget::CreateAnim(MvAnim* anim)
{
    Logging::MvLogSuppressor quiet;
    // Set before the checks, so a null animation also clears the current one, and a later
    // OnReanalyzeRange is refused until another is set.
    m_currentAnim = anim;
    if (!m_actor || !anim)
    {
        MvConsoleWarn("MvAnalysisWidget::OnCreateAnim - animation or actor pointer is NULL!");
        return {false, MvString("Invalid animation or actor pointer during animation creation")};
    }
    ApplySpeechDetectionSetting();
    if (!anim->GetEditorOnlyData())
        return {false, MvString("The animation did not contain a valid editor only data object")};
    MvAnalysisAudio audio(nullptr, 0, 16000, 16, 1);
    int16_t* samples = nullptr;
    MvWString text;
    MvAnalysisOptions options;
    MvAnim scratch;
    scratch.SetName(anim->GetName());
    scratch.CreateEditorOnlyData();
    PrepareAnalysisInput(*anim, audio, samples, text, options);
    // Takes over the buffer from PrepareAnalysisInput, so each return below frees it. It must live
    // until the analysis is over, since audio only points into it.
    const std::unique_ptr<int16_t[]> buffer(samples);
    PreprocessAnalysisText(*anim, text, true);
    // Placed after the preprocessing because the warning depends on whether any text is left for
    // the analysis to use.
    ReportAudioLimits(audio, text);

    MvAnalysisError code;
    // Needs the preprocessed text, which is compared with the one the early job was given. Null
    // means there is no usable early result and the analysis runs now.
    std::unique_ptr<MvAnalysisPrefetchJob> early = TakePrefetched(*anim, audio, text, options);
    if (early)
    {
        ++m_prefetchedUses;
        // Replayed in the order they were stored, as if the analysis had run at this moment, and
        // before the code is judged, so the library's reason comes ahead of the failure report.
        for (const MvAnalysisLogMessage& message : early->messages)
            LogCallback(message.text.GetData(), message.level);
        code = early->code;
    }
    else
        code = AnalyzeShowingProgress(audio, text, options, scratch);
    if (code != MAE_NoError)
        return ReportAnalysisFailure(code, audio, options);
    TakeAnalysedResults(*anim, early ? early->scratch : scratch);
    MvVM::SetStatusInfo(MvString("Animation created successfully."));
    return {true, MvString()};
}

MvCreateAnimResult MvAnalysisWidget::ReportAnalysisFailure(MvAnalysisError code, const MvAnalysisAudio& audio,
                                                           const MvAnalysisOptions& options)
{
    const char* box = nullptr;
    const char* shortText = nullptr;
    switch (code)
    {
    case MAE_UnsupportedBitsPerSample:
        box = "Invalid Audio: audio must be 16 bits per sample.";
        shortText = "audio was not 16-bit";
        break;
    case MAE_UnsupportedSampleRate:
        box = "Invalid Audio: audio sample rate must be 16000.";
        shortText = "audio sample rate was not 16kHz";
        break;
    case MAE_InvalidChannelCount:
        box = "Invalid Audio: audio must be mono.";
        shortText = "audio was not mono";
        break;
    case MAE_AnalysisDataNotFound:
        box = "The analysis data could not be found. Please reinstall Movara Studio.";
        shortText = "could not locate analysis data files -- reinstall Movara Studio";
        break;
    default: break;
    }
    // Starts with the library's reason. The four codes that have a box text replace it with their
    // short one below; other errors show no box and keep it.
    MvCreateAnimResult result{false, FailureReason(code, audio, options)};
    if (box)
    {
        MvMessageBox(m_host ? *m_host : HeadlessHost(), MvString(box), MvString("Analysis Error"), MBB_OK, MBI_Error);
        result.message = shortText;
    }
    MvConsoleError("MvAnalysisWidget: failed to create animation!");
    MvVM::SetStatusError(MvString("Animation creation failed!"));
    return result;
}

// Moves a finished analysis into the real animation. The animation must already have its editor
// data, which CreateAnim checks, as it is used here without a test.
void MvAnalysisWidget::TakeAnalysedResults(MvAnim& anim, const MvAnim& scratch)
{
    MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    for (uint32_t i = 0; i < scratch.GetNumAnimCurves(); ++i)
    {
        const MvAnimCurve& curve = scratch.GetAnimCurve(i);
        anim.AddAnimCurve(curve);
        // Marks the curve as one the analysis may rewrite. OnAnimPhonemeListChanged leaves curves
        // without this mark alone.
        editor->SetCurveOwnedByAnalysis(curve.GetName(), true);
    }
    anim.SetEventTemplate(scratch.GetEventTemplate());
    // The take below is created between the animation's start and end times, so the bounds have to
    // cover the new curves first. They are computed again at the end, with the take and the
    // phonemes in place.
    anim.FindBounds();
    MvEventList take;
    int32_t nextEventId = 0;
    anim.GetEventTemplate().CreateTake(m_actor, take, nextEventId, -1, 0.0f, 1.0f, 1.0f, anim.GetStartTime(),
                                       anim.GetEndTime(), -1);
    take.Link(m_actor);
    anim.SetEventTake(take);
    anim.GetPhonWordList() = scratch.GetPhonWordList();
    if (const MvAnimEditorOnlyData* analysed = scratch.GetEditorOnlyData())
    {
        editor->SetAnalysisEventTake(analysed->GetAnalysisEventTake());
        editor->SetAnalysisEventTemplate(analysed->GetAnalysisEventTemplate());
        editor->SetUtteranceConfidence(analysed->GetUtteranceConfidence());
    }
    anim.FindBounds();
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves | ADCF_Template | ADCF_Take | ADCF_AnimationBounds);
}

// Fits a recognised list exactly to 0..length. With length 1.0, phonemes at -0.2..-0.1, -0.1..0.3,
// 0.3..0.9, 0.9..1.2 and 1.2..1.4 lose the first and last; the rest become 0..0.3, 0.3..0.9 and
// 0.9..1.0. A phoneme that merely touches either limit stays.
void MvAnalysisWidget::ClampPhonemesToRange(MvPhonWordList& list, float length)
{
    // Runs from the back because removing an entry shifts the indices after it. The signed index
    // lets the loop end below 0, also for an empty list.
    for (int32_t i = static_cast<int32_t>(list.GetNumPhonemes()) - 1; i >= 0; --i)
        if (list.GetPhonemeEndTime(i) < 0.0f || list.GetPhonemeStartTime(i) > length)
            list.RemovePhoneme(i);
    if (list.GetNumPhonemes() == 0)
        return;
    // A negative result is taken as a refusal to move the start. The end is then set to the
    // shortest duration, which makes room for the start at 0 on the second attempt.
    if (list.SetPhonemeStart(0, 0.0f) < 0.0f)
    {
        list.SetPhonemeEnd(0, list.GetMinPhonemeDuration());
        list.SetPhonemeStart(0, 0.0f);
    }
    list.SetPhonemeEnd(static_cast<int32_t>(list.GetNumPhonemes()) - 1, length);
}

// Analyses only the samples between start and end, then splices the recognised phonemes into the
// current animation's list. The stored transcript goes unused: the text for the stretch comes from
// the caller, and the full transcript is rebuilt from the words afterwards.
void MvAnalysisWidget::OnReanalyzeRange(MvNotificationSender, MvAnim* anim, float start, float end,
                                        const MvWString& text)
{
    Logging::MvLogSuppressor quiet;
    if (!m_actor || !anim || anim != m_currentAnim)
    {
        MvConsoleWarn("MvAnalysisWidget::OnReanalyzeRange - animation or actor pointer is NULL or animation pointer "
                      "mismatch!");
        return;
    }
    ApplySpeechDetectionSetting();
    MvAnimEditorOnlyData* editor = anim->GetEditorOnlyData();
    if (!editor)
    {
        MvConsoleError("MvAnalysisWidget: failed to reanalyze range!");
        return;
    }
    MvAnalysisAudio audio(nullptr, 0, 16000, 16, 1);
    int16_t* buffer = nullptr;
    MvWString ignored;
    MvAnalysisOptions options;
    MvAnim scratch;
    PrepareAnalysisInput(*anim, audio, buffer, ignored, options);

    const auto rate = static_cast<int64_t>(audio.sampleRate);
    const int64_t first = static_cast<int64_t>(static_cast<double>(rate) * start);
    // The last sample is inclusive. At 16000 per second, 0.5 to 1.0 seconds gives first 8000 and
    // last 15999, which is 8000 samples.
    const int64_t last = static_cast<int64_t>(static_cast<double>(rate) * end) - 1;
    const auto count = static_cast<int64_t>(audio.sampleCount);
    // The signed 64-bit values let a negative time show up here instead of wrapping. Audio that
    // did not load has a count of 0, so it is refused here too, as is a stretch of fewer than two
    // samples.
    if (first < 0 || last < 0 || first >= count || last >= count || last <= first)
    {
        MvConsoleError("MvAnalysisWidget: failed to reanalyze range. Selected range is outside the bounds of the "
                       "audio.");
        delete[] buffer;
        return;
    }
    // From here audio.samples points into the middle of the allocation, so buffer, and not this
    // pointer, must be given to delete[].
    audio.samples = buffer + first;
    audio.sampleCount = static_cast<uint32_t>(last - first + 1);
    MvPhonWordList& list = anim->GetPhonWordList();
    const int32_t firstIndex = list.FindPhonemeAtTime(start);
    // A start in no phoneme leaves nothing to replace from: refused, and the
    // stored analysis is kept as it is.
    const Analysis stretch = &MvAnalysisAnalyzeAudio;
    // The index is tested first, so a start outside the phonemes costs no analysis.
    if (firstIndex < 0 || AnalyzeShowingProgress(audio, text, options, scratch, stretch) != MAE_NoError)
    {
        MvConsoleError("MvAnalysisWidget: failed to reanalyze range!");
        delete[] buffer;
        return;
    }
    delete[] buffer;
    // After a re-analysis no partial take is possible; cleared only now, so
    // a refused or failed one keeps them.
    editor->SetAnalysisEventTemplate(MvEventTemplate());
    editor->SetAnalysisEventTake(MvEventList());

    MvPhonWordList& recognised = scratch.GetPhonWordList();
    // The stretch was analysed as audio of its own, so its times begin at 0 and the list is fitted
    // to the length of the range, not to start and end.
    ClampPhonemesToRange(recognised, end - start);
    list.Splice(recognised, firstIndex, list.FindPhonemeAtTime(end));
    MvVM::FlushUndoRedo();
    MvSessionProxy::SetActorModified(true);
    MvWString words;
    for (uint32_t w = 0; w < list.GetNumWords(); ++w)
    {
        words += list.GetWordText(static_cast<int32_t>(w));
        words += u' ';
    }
    // Cuts the space left after the last word: "hello world " has 12 characters and keeps 11. The
    // test keeps Length() - 1 from wrapping when there are no words.
    if (words.Length() > 0)
        words = MvWString(words.GetData(), words.Length() - 1);
    editor->SetAnalysisText(words);
    // The curves still belong to the old phonemes at this point. Rebuilding them from the list is
    // the work of the OnAnimPhonemeListChanged handler, so the bounds are computed only after the
    // announcement.
    if (MvWidgetMediator* mediator = GetMediator())
        mediator->OnAnimPhonemeListChanged(nullptr, anim, &list);
    anim->FindBounds();
    MvSessionProxy::ActorInternalDataChanged(ADCF_AnimationBounds);
}

// Makes new events for the animation. With a stored analysis template, only timeMin to timeMax is
// regenerated; without one, or if that fails, the whole animation is done again.
void MvAnalysisWidget::OnAnalysisActorTake(MvNotificationSender, MvAnim* anim, float timeMin, float timeMax)
{
    Logging::MvLogSuppressor quiet;
    if (!anim)
        return;
    anim->CreateEditorOnlyData();
    const MvAnimEditorOnlyData* editor = anim->GetEditorOnlyData();
    if (!editor)
        return;
    // Kept from before the take, because both ways of making it change the animation in place and
    // the comparison at the end needs the old bounds.
    const float start = anim->GetStartTime();
    const float end = anim->GetEndTime();
    bool partial = false;
    // OnReanalyzeRange empties this template, so a take that follows it comes this way with no
    // groups and is made in full.
    if (editor->GetAnalysisEventTemplate().GetNumGroups() > 0)
    {
        MvAnalysisOptions options;
        FillAnalysisOptions(*anim, options);
        options.regenerateStart = timeMin;
        options.regenerateEnd = timeMax;
        partial = MvAnalysisRegenerateFromPhonemes(options, *anim) == MAE_NoError;
    }
    else
    {
        MvConsoleMsg("A partial take could not be generated because the phoneme word list has changed.  Doing full "
                     "take instead.");
    }
    if (!partial)
    {
        MvAnalysisAudio audio(nullptr, 0, 16000, 16, 1);
        int16_t* buffer = nullptr;
        MvWString text;
        MvAnalysisOptions options;
        PrepareAnalysisInput(*anim, audio, buffer, text, options);
        PreprocessAnalysisText(*anim, text, false);
        // Works on the phonemes already in the animation and writes straight into it, without a
        // scratch copy. The preprocessor ran with its success report off, so only its errors are
        // shown.
        if (MvAnalysisAnalyzePhonetics(audio, text, options, *anim) != MAE_NoError)
            MvConsoleError("MvAnalysisWidget: failed to analyze new phoneme list");
        delete[] buffer;
    }
    if (!MvRealEquals(start, anim->GetStartTime()) || !MvRealEquals(end, anim->GetEndTime()))
        MvSessionProxy::ActorInternalDataChanged(ADCF_AnimationBounds);
}

namespace {

float LibraryParameter(const char* name)
{
    float value = 0.0f;
    MvAnalysisGetParameter(MvString(name), &value);
    return value;
}

// The order counts: the same names in another order are not the same.
bool SameNames(const MvArray<MvName>& a, const MvArray<MvName>& b)
{
    if (a.Length() != b.Length())
        return false;
    for (uint32_t i = 0; i < a.Length(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

// Every field the analysis reads; the job's analysis actor is its own copy
// of the one named.
bool SameOptions(const MvAnalysisPrefetchJob& job, const MvAnalysisOptions& b)
{
    const MvAnalysisOptions& a = job.options;
    const MvAnalysisActorSettings& x = a.analysisActor;
    const MvAnalysisActorSettings& y = b.analysisActor;
    // The job's own actor pointer cannot be compared, as OnPrefetchAnalysis clears it until a copy
    // is lent; sourceActor remembers which cached actor the options were built from. An option
    // that affects the analysis must be added here, or an early result made with another value
    // would be accepted.
    return a.phonemeMap == b.phonemeMap && a.language == b.language && a.doCoarticulation == b.doCoarticulation &&
           a.useNewCoarticulation == b.useNewCoarticulation && a.doTextTags == b.doTextTags &&
           a.doSpeechGestures == b.doSpeechGestures && a.regenerateStart == b.regenerateStart &&
           a.regenerateEnd == b.regenerateEnd && job.sourceActor == y.actor && x.actorPath == y.actorPath &&
           x.useAllOutputs == y.useAllOutputs && SameNames(x.curveNames, y.curveNames) &&
           SameNames(x.eventGroupNames, y.eventGroupNames);
}

// Compares names without regard to case. Callers keep custom languages off the worker threads, so
// an unknown name is counted among them.
bool IsCustomLanguage(const MvString& name)
{
    MvArray<MvAnalysisLanguageInfo> languages;
    MvAnalysisGetLanguageInfo(languages);
    const MvString lower = name.ToLower();
    for (const MvAnalysisLanguageInfo& language : languages)
        if (language.name.ToLower() == lower)
            return language.isCustom;
    return true;  // unknown: left to the file's own turn
}

}  // namespace

// Queues an early analysis of a file whose turn will come. A request with an empty audio path
// instead drops the waiting jobs and the actor copies, and lets a problem be reported again. When
// a job cannot be prepared the method just returns, and the file is analysed at its own turn.
void MvAnalysisWidget::OnPrefetchAnalysis(MvNotificationSender, const MvAnalysisPrefetch& request)
{
    if (request.audioPath.Length() == 0)
    {
        m_prefetcher.DropAll();
        m_actorCopies.reset();
        m_prefetchProblemReported = false;
        return;
    }
    Logging::MvLogSuppressor quiet;
    if (IsCustomLanguage(request.language))
        return;
    const MvString& actorName = request.analysisActor;
    MvAnim expected;
    expected.CreateEditorOnlyData();
    if (MvAnimEditorOnlyData* editor = expected.GetEditorOnlyData())
    {
        editor->SetLanguage(request.language);
        editor->SetAnalysisActor(actorName);
    }
    MvConsoleVariable* threads = Variable("a_analysisthreads");
    const uint32_t workers = MvBatchAnalysisWorkerCount(threads ? threads->GetString() : MvString(),
                                                        std::thread::hardware_concurrency());
    auto job = std::make_unique<MvAnalysisPrefetchJob>();
    // A missing actor is reported at the file's own turn, so the lookup made ahead of it stays
    // silent.
    m_quietActorLookup = true;
    FillAnalysisOptions(expected, job->options);
    m_quietActorLookup = false;
    if (job->options.analysisActor.actor)
    {
        if (job->options.analysisActor.actor != m_cachedActor.get())
            return ReportPrefetchProblem(MvString("its analysis actor changed while it was prepared"));
        // One copy per worker, read as the cached one is, with the log
        // muted; read again when the cached one was. "<Events Only>" and a
        // name that is not found stand for an empty actor, as in the file's
        // own turn, and so do their copies.
        const MvString file = actorName == "<Events Only>" ? MvString() : _GetAnalysisActorPath(actorName, true);
        // Copies are reused while they come from the same file and the same cached actor and there
        // are enough of them: four serve a request for three workers, but one for eight reads a
        // new set.
        if (!m_actorCopies || !(m_actorCopies->GetFile() == file) || m_actorCopies->GetSource() != m_cachedActor.get() ||
            m_actorCopies->GetCount() < workers)
        {
            m_actorCopies = MvAnalysisActorCopies::Load(file, m_cachedActor.get(), workers);
            m_actorCopiesRead += m_actorCopies ? m_actorCopies->GetCount() : 0;
        }
        if (!m_actorCopies)
            return ReportPrefetchProblem(MvString("the analysis actor ") + file + " could not be read");
        job->sourceActor = m_cachedActor.get();
        // The job shares the set, so resetting m_actorCopies does not take the actors away from
        // it.
        job->actorCopies = m_actorCopies;
        job->options.analysisActor.actor = nullptr;  // lent when the job runs
    }
    job->audioPath = request.audioPath;
    job->animName = request.animName;
    job->text = request.text;
    // The limits and the speech setting are noted as they stand now; TakePrefetched refuses the
    // result if one has changed by the file's turn.
    job->audioMin = LibraryParameter("audioMin");
    job->audioMax = LibraryParameter("audioMax");
    job->speechDetection = LibraryParameter("speechDetection");
    m_prefetcher.Start(std::move(job), workers);
}

// Warns once, then stays silent until an empty request resets the flag, so a long batch does not
// repeat the same line for each file.
void MvAnalysisWidget::ReportPrefetchProblem(const MvString& why)
{
    if (m_prefetchProblemReported)
        return;
    m_prefetchProblemReported = true;
    // On the console even while a batch keeps it quiet: the user asked for
    // worker threads and gets one file at a time.
    MvConsole* console = MvConsole::Instance();
    // The former state is put back after the warning, so a console that was not muted does not end
    // up muted.
    const bool muted = console->IsMuted();
    console->SetMuted(false);
    MvConsoleWarn("The batch's files cannot be analysed on worker threads (%s): they are analysed one at a time.",
                  why.GetData());
    console->SetMuted(muted);
}

// Hands over the early result for this file if it was made from the same inputs, and otherwise
// null. A job that fails the comparison is discarded, and the caller then analyses the file
// itself.
std::unique_ptr<MvAnalysisPrefetchJob> MvAnalysisWidget::TakePrefetched(const MvAnim& anim,
                                                                       const MvAnalysisAudio& audio,
                                                                       const MvWString& text,
                                                                       const MvAnalysisOptions& options)
{
    const MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    if (!editor || !audio.samples)
        return nullptr;
    // An early analysis still running keeps this thread: the windows repaint meanwhile.
    const bool windowed = m_host && m_host->HasMainWindow();
    std::unique_ptr<MvAnalysisPrefetchJob> job =
        m_prefetcher.Take(editor->GetAudioPathFull(), [&] {
            if (windowed)
                m_host->RepaintWindows();
        });
    // The order matters: sampleCount is known to be equal before the samples are compared, so that
    // comparison stays within the caller's audio. It is also the longest test and runs only when
    // the others have passed.
    if (!job || !job->decoded || job->sampleCount != audio.sampleCount || !(job->animName == anim.GetName()) ||
        !(job->text == text) || !SameOptions(*job, options) ||
        job->audioMin != LibraryParameter("audioMin") || job->audioMax != LibraryParameter("audioMax") ||
        job->speechDetection != LibraryParameter("speechDetection") ||
        !std::equal(job->samples.begin(), job->samples.begin() + job->sampleCount,
                    static_cast<const int16_t*>(audio.samples)))
        return nullptr;
    return job;
}

void MvAnalysisWidget::OnAudioMinMaxChanged(MvNotificationSender, float audioMin, float audioMax)
{
    // A minimum at or above the library's maximum would be refused before
    // the new maximum arrives: the maximum goes first then.
    float libraryMax = 0.0f;
    MvAnalysisGetParameter(MvString("audioMax"), &libraryMax);
    // With a library maximum of 60, a new pair of 70 and 90 sends 90 first, then 70. A new pair of
    // 1 and 20 skips this step: 1 goes in while the maximum is still 60, then 20 follows.
    if (audioMin >= libraryMax)
        MvAnalysisSetParameter(MvString("audioMax"), audioMax);
    MvAnalysisSetParameter(MvString("audioMin"), audioMin);
    MvAnalysisSetParameter(MvString("audioMax"), audioMax);
    // Read back instead of taken from the arguments, so the globals and the variables show what
    // the library really holds, even if it refused a value.
    g_currentAudioMin = 0.0f;
    g_currentAudioMax = 0.0f;
    MvAnalysisGetParameter(MvString("audioMin"), &g_currentAudioMin);
    MvAnalysisGetParameter(MvString("audioMax"), &g_currentAudioMax);
    MvConsoleVariable* minimum = Variable("a_audiomin");
    MvConsoleVariable* maximum = Variable("a_audiomax");
    if (!minimum || !maximum)
        return;
    // The change callback of a variable answers with another AudioMinMaxChanged, so a value that
    // already matches is not written again.
    if (!MvRealEquals(minimum->GetFloat(), g_currentAudioMin))
        minimum->SetFloat(g_currentAudioMin);
    if (!MvRealEquals(maximum->GetFloat(), g_currentAudioMax))
        maximum->SetFloat(g_currentAudioMax);
}

void MvAnalysisWidget::OnAudioMinVariableChanged(MvConsoleVariable& variable)
{
    // Only one of the two thresholds has changed; the other is sent from its global, since the
    // session is told both at once.
    g_currentAudioMin = variable.GetFloat();
    MvSessionProxy::AudioMinMaxChanged(g_currentAudioMin, g_currentAudioMax);
}

void MvAnalysisWidget::OnAudioMaxVariableChanged(MvConsoleVariable& variable)
{
    g_currentAudioMax = variable.GetFloat();
    MvSessionProxy::AudioMinMaxChanged(g_currentAudioMin, g_currentAudioMax);
}

void MvAnalysisWidget::AttachConsoleVariableCallbacks()
{
    if (MvConsoleVariable* minimum = Variable("a_audiomin"))
        minimum->SetOnChange(MvConsoleVariableOnChange(&MvAnalysisWidget::OnAudioMinVariableChanged));
    if (MvConsoleVariable* maximum = Variable("a_audiomax"))
        maximum->SetOnChange(MvConsoleVariableOnChange(&MvAnalysisWidget::OnAudioMaxVariableChanged));
}

// Gives both variables an empty callback, so a later change no longer calls into this class. A
// missing variable is skipped.
void MvAnalysisWidget::DetachConsoleVariableCallbacks()
{
    for (const char* name : {"a_audiomin", "a_audiomax"})
        if (MvConsoleVariable* variable = Variable(name))
            variable->SetOnChange(MvConsoleVariableOnChange());
}

// Replaces the caller's list with the library's languages; entries it held before are cleared.
void MvAnalysisWidget::OnQueryLanguageInfo(MvNotificationSender, MvArray<MvLanguageInfo>& languages)
{
    MvArray<MvAnalysisLanguageInfo> library;
    MvAnalysisGetLanguageInfo(library);
    languages.Clear();
    for (const MvAnalysisLanguageInfo& language : library)
    {
        MvLanguageInfo info;
        info.id = language.id;
        info.name = language.name;
        info.displayName = language.displayName;
        info.isDefault = language.isDefault;
        languages.PushBack(info);
    }
}

void MvAnalysisWidget::OnAppShutdown(MvNotificationSender)
{
    // The workers run analyses in the library, so they have to end before it is shut down. The
    // destructor calls Stop again.
    m_prefetcher.Stop();
    MvConsoleMsg("Shutting down MvAnalysis...");
    MvAnalysisShutdown();
    MvConsoleMsg("MvAnalysis shutdown successfully.");
}

void MvAnalysisWidget::OnActorChanged(MvNotificationSender, MvActor* actor) { m_actor = actor; }

void MvAnalysisWidget::OnAnimChanged(MvNotificationSender, const MvName&, MvAnim* anim) { m_currentAnim = anim; }

// A new mapping changes which curves the phonemes drive, so the current animation is treated as if
// its phonemes had changed. Without a map or a controller only the pointer is stored.
void MvAnalysisWidget::OnPhonemeMappingChanged(MvNotificationSender, MvPhonemeMap* map)
{
    m_phonemeMap = map;
    if (map && m_controller)
        OnAnimPhonemeListChanged(nullptr, m_currentAnim, nullptr);
}

// Rebuilds the curves owned by the analysis from the animation's present phonemes. No audio or
// text is passed and gestures are off, so only the phonemes decide the result. Other animations
// than the current one are ignored.
void MvAnalysisWidget::OnAnimPhonemeListChanged(MvNotificationSender, MvAnim* anim, MvPhonWordList*)
{
    Logging::MvLogSuppressor quiet;
    if (!m_currentAnim || anim != m_currentAnim || !anim->GetEditorOnlyData())
        return;
    const MvAnimEditorOnlyData& editor = *anim->GetEditorOnlyData();
    const MvAnalysisAudio audio(nullptr, 0, 16000, 16, 1);
    MvAnalysisOptions options;
    options.doTextTags = false;
    options.doSpeechGestures = false;
    if (MvConsoleVariable* coarticulation = Variable("g_usenewcoarticulation"); coarticulation && !coarticulation->GetSwitch())
        options.useNewCoarticulation = false;
    options.phonemeMap = m_phonemeMap;
    options.language = editor.GetLanguage();
    MvAnim scratch;
    // The analysis gets a copy of the phonemes and puts its curves beside them, so the real curves
    // change only after it has succeeded.
    scratch.GetPhonWordList() = anim->GetPhonWordList();
    if (MvAnalysisAnalyzePhonetics(audio, MvWString(), options, scratch) != MAE_NoError)
    {
        MvConsoleError("MvAnalysisWidget: failed to analyze new phoneme list");
        return;
    }
    // The controller's markers follow the keys only while it shows this animation.
    MvAnimController* controller = m_controller && m_controller->GetAnim() == anim ? m_controller : nullptr;
    // The markers are released before the keys they follow are removed, and attached again once at
    // the end, when the last curve has been changed.
    auto emptied = [&](uint32_t index) {
        if (controller)
            controller->ReleaseKeyMarkers(static_cast<int32_t>(index));
        anim->GetAnimCurve(index).RemoveAllKeys();
    };
    for (uint32_t i = 0; i < scratch.GetNumAnimCurves(); ++i)
    {
        const MvAnimCurve& regenerated = scratch.GetAnimCurve(i);
        const int32_t index = anim->FindAnimCurve(regenerated.GetName());
        // A curve the animation no longer has is not created again, and one that is not marked as
        // owned by the analysis keeps its keys.
        if (index < 0 || !editor.IsCurveOwnedByAnalysis(regenerated.GetName()))
            continue;
        emptied(static_cast<uint32_t>(index));
        MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
        // Tests k before lowering it, which suits an unsigned counter: three keys give 2, 1, 0,
        // and an empty curve gives no pass at all.
        for (uint32_t k = regenerated.GetNumKeys(); k-- > 0;)
            curve.InsertKey(regenerated.GetKey(k), false);
    }
    // A target the phonemes no longer drive keeps no keys of analysis.
    for (uint32_t i = 0; i < anim->GetNumAnimCurves(); ++i)
    {
        const MvName& name = anim->GetAnimCurve(i).GetName();
        // Empties a curve only if the analysis owns it, the present map has it as a target and the
        // new result lacks it. Owned curves outside the map, such as those from gestures,
        // therefore keep their keys.
        if (editor.IsCurveOwnedByAnalysis(name) && m_phonemeMap && m_phonemeMap->FindTarget(name) != -1 &&
            scratch.FindAnimCurve(name) < 0)
            emptied(i);
    }
    if (controller)
        controller->AttachEditorMarkers();
}

// Runs the analysis and returns its code, blocking the caller until it has finished. With a main
// window the work moves to a second thread while this one updates the display or repaints;
// otherwise it runs directly here.
MvAnalysisError MvAnalysisWidget::AnalyzeShowingProgress(const MvAnalysisAudio& audio, const MvWString& text,
                                                          const MvAnalysisOptions& options, MvAnim& scratch,
                                                          Analysis analyse)
{
    if (!analyse)
        analyse = &MvAnalysisAnalyze;
    // Script languages call into Python, which belongs to this thread.
    const bool windowed = m_host && m_host->HasMainWindow() && !IsCustomLanguage(options.language);
    if (!windowed)
        return analyse(audio, text, options, scratch);
    // A batch's own display is up: its windows only repaint.
    const std::unique_ptr<MvAudioProgressDisplay> display(
        m_host->IsBatchAnalysisRunning() ? nullptr : MvAudioLibCreateProgressDisplay());
    // With neither a display of its own nor a batch display there is nothing to keep moving, so no
    // thread is started.
    if (!display && !m_host->IsBatchAnalysisRunning())
        return analyse(audio, text, options, scratch);
    // A tick of the display at most this far apart: the window never looks hung.
    constexpr std::chrono::milliseconds kTick(100);
    if (display)
        display->Begin(MvUtf8ToWide(MvString("Analyzing audio...")));
    // 160000 samples at 16000 per second are 10 seconds of audio, for which the estimate expects
    // 0.5 + 0.05 * 10 = 1 second. After that second the display stands at about 0.67. A zero rate
    // counts as no audio and avoids the division.
    const MvAnalysisProgressEstimate estimate(audio.sampleRate ? static_cast<double>(audio.sampleCount) / audio.sampleRate
                                                               : 0.0);
    // The worker uses these locals and the caller's arguments by reference, which holds only
    // because the thread is joined before this method returns.
    std::vector<MvAnalysisLogMessage> messages;
    MvAnalysisError code = MAE_NoError;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread worker([&] {
        {
            // As quiet as an early analysis: its messages are shown here, in order, once it is done.
            const MvAnalysisPrefetcher::Capture capture(messages);
            const MvAudioLibQuietThread quiet;
            const Logging::MvThreadLogSuppressor muted;
            code = analyse(audio, text, options, scratch);
        }
        // Set under the mutex, so the change cannot fall between the waiting thread's test of done
        // and its sleep, where the notification would be missed. The capture has already ended
        // with the block above.
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_all();
    });
    const auto start = std::chrono::steady_clock::now();
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Returns true as soon as done is set, so a short analysis does not wait out its tick; a
        // false result means that 100 ms have passed and the display is due.
        while (!finished.wait_for(lock, kTick, [&] { return done; }))
        {
            // Released while drawing, so a slow repaint does not hold up the worker when it wants
            // to report that it is done.
            lock.unlock();
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            if (display)
                display->Update(estimate.At(elapsed.count()));
            else
                m_host->RepaintWindows();
            lock.lock();
        }
    }
    // After the join the worker no longer touches messages or code, so both are read without the
    // lock. The replay runs on the calling thread, where a transcript warning still reaches the
    // caller's watch.
    worker.join();
    for (const MvAnalysisLogMessage& message : messages)
        LogCallback(message.text.GetData(), message.level);
    if (display)
        display->End();
    return code;
}

MV_NAMESPACE_END
