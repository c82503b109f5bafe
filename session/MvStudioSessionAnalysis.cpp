// The session's analysis of audio files into animations: each operation is
// a short sequence of named steps (session/MvAnalyzeFileSteps.h and
// session/MvBatchAnalysisSteps.h over plain values, the ones below over
// the session's actor and selection). The analysis itself answers the
// CreateAnim notification.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioFileFormats.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvLog.h"
#include "session/MvAnalysisChangeTracking.h"
#include "session/MvAnalysisConfigOverrides.h"
#include "session/MvAnalyzeFileSteps.h"
#include "session/MvBatchAnalysisSteps.h"
#include "session/MvCreateAnimOptions.h"
#include "session/MvFileTraverser.h"
#include "session/MvStudioAnalysisConfigCache.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// A variable that isn't registered reads as empty text, so callers can't tell it from one that is
// set to nothing.
MvString VariableText(const char* name)
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    return variable ? variable->GetString() : MvString();
}

// What an analysis changes in the actor before it knows whether it
// succeeds: the selection (by name: adding a group moves the animations of
// the others), a group it adds, and the existing animation it sets aside
// until its replacement is analysed. Restore puts them back; Keep accepts
// the new state.
class AnalysisPlacement
{
public:
    // The initialisers record the selected group and animation before the body clears the
    // selection. The order matters: adding a group moves animations, so the session must hold no
    // pointer to one by then, and afterwards the names are what finds it again. The group is added
    // only when the actor lacks it, and m_addedGroup notes that for Restore. The session must have
    // an actor, since it is dereferenced here.
    AnalysisPlacement(MvStudioSession& session, const MvAnalysisNames& names)
        : m_session(session),
          m_actor(*session.GetActor()),
          m_names(names),
          m_rememberedGroup(session.GetSelectedAnimGroupName()),
          m_hadSelectedAnim(session.GetSelectedAnim() != nullptr),
          m_rememberedAnim(m_hadSelectedAnim ? session.GetSelectedAnim()->GetName() : MvName())
    {
        session.OnAnimChanged(nullptr, MvName("Default"), nullptr);
        if (!m_actor.FindAnimGroupByName(names.group))
            m_addedGroup = m_actor.AddAnimGroup(names.group);
    }
    // The object owns m_setAside through a raw pointer, so a copy would delete the same animation
    // twice.
    AnalysisPlacement(const AnalysisPlacement&) = delete;
    AnalysisPlacement& operator=(const AnalysisPlacement&) = delete;
    // Destruction only frees the copy and puts nothing back. Each path that leaves
    // AnalyzeFileSteps after construction therefore calls Restore or Keep first; a new early
    // return must do the same, or the replaced animation and the old selection are lost.
    ~AnalysisPlacement() { delete m_setAside; }

    // Looks the animation up by name each time instead of holding a pointer, because adding,
    // deleting and analysing can all change what the group stores. Null means that the group or
    // the animation is absent, which is an expected answer here, so the log is silenced for the
    // lookup.
    MvAnim* Find() const
    {
        Logging::MvLogSuppressor quiet;
        MvAnimGroup* group = m_actor.FindAnimGroupByName(m_names.group);
        return group ? group->FindAnim(m_names.name) : nullptr;
    }

    void SetAside(const MvAnim& existing)
    {
        // The copy has to come first: the reference points into the group, and the deletion on the
        // session ends that animation. The caller must not use its own pointer afterwards.
        // Removing the old one also frees its name, so that Find returns the fresh animation from
        // then on.
        m_setAside = new MvAnim(existing);
        Logging::MvLogSuppressor quiet;
        m_session.OnDeleteAnim(nullptr, m_names.group, m_names.name);
    }

    // The new, empty animation in the group; null when it could not be added.
    MvAnim* AddFresh()
    {
        MvAnim fresh;
        fresh.SetName(m_names.name);
        fresh.CreateEditorOnlyData();
        m_actor.AddAnim(m_names.group, fresh);
        // The local object ends with this method, so the caller gets the animation stored in the
        // actor. The lookup is also how a failed addition shows, as null.
        return Find();
    }

    // Puts the set-aside animation back, then removes an added group if it is empty, then selects
    // what was selected before. Any new animation under the same name must be deleted before this
    // call; otherwise it would stand in the way of the old one and keep an added group from being
    // empty.
    void Restore()
    {
        if (m_setAside)
        {
            m_actor.AddAnim(m_names.group, *m_setAside);
            delete m_setAside;
            m_setAside = nullptr;
        }
        if (m_addedGroup)
            if (MvAnimGroup* group = m_actor.FindAnimGroupByName(m_names.group); group && group->GetNumAnims() == 0)
                m_actor.RemoveAnimGroup(m_names.group);
        // Looked up only after the old animation is back, because the remembered selection may be
        // the very one that was set aside. If it can't be found, the group is selected with no
        // animation.
        MvAnim* remembered = nullptr;
        if (m_hadSelectedAnim)
            if (MvAnimGroup* group = m_actor.FindAnimGroupByName(m_rememberedGroup))
            {
                Logging::MvLogSuppressor quiet;
                remembered = group->FindAnim(m_rememberedAnim);
            }
        m_session.OnAnimChanged(nullptr, m_rememberedGroup, remembered);
    }

    void Keep()
    {
        delete m_setAside;
        m_setAside = nullptr;
    }

private:
    MvStudioSession& m_session;
    MvActor& m_actor;
    // Held by reference, so the names must outlive the placement. AnalyzeFileSteps declares them
    // just before it.
    const MvAnalysisNames& m_names;
    const MvName m_rememberedGroup;
    // Must stay declared before m_rememberedAnim: members are initialised in declaration order,
    // and that one's initialiser reads this flag.
    const bool m_hadSelectedAnim;
    const MvName m_rememberedAnim;
    bool m_addedGroup = false;
    MvAnim* m_setAside = nullptr;
};

// Closes the batch's progress dialog on every exit; a batch stopped by a
// failure is not shown as complete after its summary.
struct BatchProgress
{
    MvSessionHost& host;
    // Set on the path where a failure ends the batch. A cancelled batch leaves it false and closes
    // the dialog the ordinary way.
    bool stopped = false;
    ~BatchProgress()
    {
        if (stopped)
            host.CloseUnfinishedProgress();
        else
            host.CloseProgress();
    }
};

// Drops the batch's unused early analyses on every exit.
struct BatchPrefetchEnd
{
    MvStudioSession& session;
    // An empty request carries the signal to drop what is left. In AnalyzeDirectorySteps this
    // object is declared after BatchProgress, so it is destroyed first and the early analyses end
    // before the dialog closes.
    ~BatchPrefetchEnd() { session.OnPrefetchAnalysis(nullptr, MvAnalysisPrefetch()); }
};

// The settings of a configuration that reach the analysis through
// process-wide values while its file runs.
bool HasAnalysisOverrides(const MvStudioAnalysisConfig& config)
{
    return config.detectSpeech.Length() > 0 || config.newCoarticulation.Length() > 0 ||
           config.audioMin.Length() > 0 || config.audioMax.Length() > 0 || config.maxAudioDuration.Length() > 0;
}

// The analysis actor a file is analysed with: its configuration's, else
// the one asked for, else the actor's own default, else the studio's.
MvString ResolveAnalysisActor(const MvStudioAnalysisConfig& config, const MvString& asked, const MvString& actorDefault,
                              const MvSessionHost& host)
{
    if (config.analysisActor.Length() > 0)
        return config.analysisActor;
    if (asked.Length() > 0)
        return asked;
    if (actorDefault.Length() > 0)
        return actorDefault;
    return host.GetDefaultAnalysisActor();
}

// Why the analysis will not use the transcript it is given: audio as long
// as the analysis's maximum is recognised in pieces without text.
MvString DroppedTranscriptReason(double seconds, const MvWString& text)
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("a_audiomax"));
    const double audioMax = variable ? variable->GetFloat() : 0.0;
    if (text.IsEmpty() || !variable || seconds < audioMax)
        return MvString();
    char reason[160];
    std::snprintf(reason, sizeof reason,
                  "its transcript was not used: the audio is %.2f seconds long, longer than a_audiomax (%g seconds)",
                  seconds, audioMax);
    return MvString(reason);
}

}  // namespace

MvAnalyzeOutcome MvStudioSession::AnalyzeFile(const MvString& audioPath, const MvWString& text,
                                              const MvCreateAnimOptions& options,
                                              MvStudioAnalysisConfigCache* configCache, int32_t batchNumber)
{
    Print(CL_Info, MvString("AnalyzeFile: [BEGIN]"));
    // Stored before the steps run, so that anything reading the last outcome meanwhile sees a
    // failure and not the result of the file before. The real outcome replaces it at the end.
    m_lastAnalyzeOutcome = MvAnalyzeOutcome::Failure(MvString());
    m_lastAnalyzeOutcome.text = MvString("NOT IMPLEMENTED");
    const MvAnalyzeOutcome outcome = AnalyzeFileSteps(audioPath, text, options, configCache, batchNumber);
    // A negative batch number means a single file, whose notice is shown in a message box. In a
    // batch the box would hold up the files behind it, so the notice stays in the outcome.
    if (batchNumber < 0 && outcome.notice.Length() > 0)
        MvMessageBox(*m_host, outcome.notice, MvString("Info"), MBB_OK, MBI_Information);
    m_lastAnalyzeOutcome = outcome;
    Print(CL_Info, MvString("AnalyzeFile: [END] -> ") + outcome.text);
    return outcome;
}

// Prepares a fresh animation, runs the recogniser on it and either keeps it or puts the actor back
// as it was. Everything up to the names leaves the actor alone, so those exits need no undoing.
// From the placement on, each exit restores first, until Keep accepts the result.
MvAnalyzeOutcome MvStudioSession::AnalyzeFileSteps(const MvString& audioPath, const MvWString& text,
                                                   const MvCreateAnimOptions& options,
                                                   MvStudioAnalysisConfigCache* configCache, int32_t batchNumber)
{
    if (!m_actor)
        return MvAnalyzeOutcome::Failure(MvString("no actor loaded"));
    Print(CL_Info, MvString("Animation path: ") + options.group + "/" + options.name);
    Print(CL_Info, MvString("Audio path: ") + audioPath);

    const MvStudioAnalysisConfig config = DeriveAnalysisConfig(audioPath, configCache);
    if (config.ignore == MvString("true"))
        return MvAnalyzeOutcome::Skip(
            MvString("ignore was set to true in derived analysis config"),
            MvString("Animation creation was skipped because ignore was set to true in the derived anlaysis config."));
    // Lives until the function returns, because loading the audio and running the recogniser both
    // have to happen while the configuration's values are in force.
    const MvAnalysisConfigOverrides overrides(config);
    const MvAnalysisNames names =
        MvDeriveAnalysisNames(audioPath, VariableText("g_clientspecroot"), config.group, options);
    AnalysisPlacement placement(*this, names);

    const MvAnalysisTranscript transcript = ReadAnalysisTranscript(audioPath, text, options);
    if (options.skipIfMissingText && transcript.analysisText.Length() == 0)
    {
        placement.Restore();
        return MvAnalyzeOutcome::Skip(MvString("no text and -skipifmissingtext was specified"),
                                      MvString("Animation creation was skipped because no analysis text was provided "
                                               "and -skipifmissingtext was specified."));
    }
    MvArray<MvAnimCurve> userCurves;
    if (MvAnim* existing = placement.Find())
    {
        // Decided while the old animation is still in the group, since the decision reads it. The
        // curves to carry over are taken now and go onto the new animation only after a successful
        // analysis.
        MvExistingAnimationDecision decision =
            MvDecideOnExistingAnimation(*existing, names, options, batchNumber, transcript.analysisText, *m_host);
        if (decision.skip)
        {
            placement.Restore();
            return *decision.skip;
        }
        userCurves = decision.userCurves;
        placement.SetAside(*existing);
    }

    MvAnim* anim = placement.AddFresh();
    if (!anim)
    {
        placement.Restore();
        return MvAnalyzeOutcome::Failure(MvString("the animation could not be added"));
    }
    if (batchNumber >= 0)
        anim->GetEditorOnlyData()->SetBatchId(batchNumber);
    MvString audioProblem;
    const int32_t audioId = LoadAnalysisAudio(*anim, names, audioProblem);
    if (audioId < 0)
    {
        // The fresh animation has to go before Restore, which may add the old one under the same
        // name and removes an added group only when it is empty.
        OnDeleteAnim(nullptr, names.group, names.name);
        placement.Restore();
        return MvAnalyzeOutcome::Failure(audioProblem);
    }
    // Must precede RunAnalysis, which passes on just the group and the animation: the text,
    // language and analysis actor reach the recogniser through the animation's editor-only data.
    StoreAnalysisRequest(*anim, transcript, config, options);
    const MvAudio* audio = MvStudioAudioCache::Get()->GetAudio(audioId);
    const MvString dropped = DroppedTranscriptReason(audio ? audio->GetDuration() : 0.0, transcript.analysisText);

    const MvCreateAnimResult analysed = RunAnalysis(names.group, *anim);  // the recogniser runs here

    // Looked up again by name, because the analysis works through a notification and the earlier
    // pointer may no longer be the stored animation. A missing animation or missing editor-only
    // data counts as failure, since the steps below write to both.
    anim = placement.Find();
    if (!analysed.succeeded || !anim || !anim->GetEditorOnlyData())
    {
        // The failed animation goes, and with it its use of the audio.
        MvStudioAudioCache::Get()->Release(audioId);
        if (anim)
            OnDeleteAnim(nullptr, names.group, names.name);
        placement.Restore();
        return MvAnalyzeOutcome::Failure(analysed.message);
    }
    MvStoreAnalysisDigests(*anim, audioPath, transcript.analysisText, transcript.loaded, *m_host);
    MvRestoreUserCurves(*anim, userCurves);
    // From here the old animation is gone for good, so this comes after the last step that can
    // still fail and restore.
    placement.Keep();
    // A batch holds its audio only while the file is analysed; the views
    // load what they show themselves.
    if (batchNumber >= 0)
        MvStudioAudioCache::Get()->Release(audioId);
    CommitAnalysedAnimation(audioPath);
    MvAnalyzeOutcome done = MvAnalyzeOutcome::Success();
    done.transcriptWarning = analysed.transcriptWarning;
    done.transcriptDropped = dropped;
    return done;
}

MvStudioAnalysisConfig MvStudioSession::DeriveAnalysisConfig(const MvString& audioPath,
                                                             MvStudioAnalysisConfigCache* batchCache)
{
    // Serves a call without a batch cache and ends with this function; the configuration is
    // returned by value, so nothing refers to it later. A batch passes its own cache, which lasts
    // from file to file.
    MvStudioAnalysisConfigCache privateCache(m_host->GetAnalysisConfigNames());
    MvStudioAnalysisConfigCache& cache = batchCache ? *batchCache : privateCache;
    MvStudioAnalysisConfig config;
    cache.Derive(audioPath, config);
    config.Print();
    return config;
}

MvAnalysisTranscript MvStudioSession::ReadAnalysisTranscript(const MvString& audioPath, const MvWString& text,
                                                             const MvCreateAnimOptions& options)
{
    // The text file's path is derived from the audio path, and the host may replace it before
    // anything is read. Only an answered signal changes it: after a failed one the error is
    // printed and the derived path is still used.
    MvString path = MvTranscriptPathForAudio(audioPath);
    MvString replaced;
    switch (m_host->PreloadText(path, options.language, replaced))
    {
    case MvSessionHost::PTA_Answered:
        Print(CL_Info, MvString("The Python pre-load text signal has executed successfully. Original: \"") + path +
                           "\"  ->  Processed: \"" + replaced + "\"");
        path = replaced;
        break;
    case MvSessionHost::PTA_Failed:
        Print(CL_Error, MvString("You have a connection to the Python pre-load text signal but it failed to "
                                 "properly execute. Please check your code for errors and make sure that the "
                                 "function returns a string."));
        break;
    case MvSessionHost::PTA_NotConnected: break;
    }
    Print(CL_Info, MvString("Text Encoding Hint: ") + options.textEncodingHint);
    MvAnalysisTranscript transcript = MvReadAnalysisTranscript(path, text, options.textEncodingHint);
    Print(CL_Info, MvString("Detected Text Encoding: ") + transcript.detectedEncoding);
    return transcript;
}

// Returns the audio's id in the cache, or a negative value with the reason in problem. On failure
// the animation is left untouched; on success it receives the id, the paths and the frame rate
// that the analysis works from.
int32_t MvStudioSession::LoadAnalysisAudio(MvAnim& anim, const MvAnalysisNames& names, MvString& problem)
{
    MvStudioAudioCache* audioCache = MvStudioAudioCache::Get();
    const int32_t audioId = audioCache->LoadAudio(names.relativePath, names.fullPath, nullptr);
    if (audioId < 0)
    {
        MvConsoleVariable* maxDuration = MvVM::FindConsoleVariable(MvString("g_maxaudioduration"));
        // Without a g_maxaudioduration variable the limit passed is so large that no real file
        // reaches it, so the description won't blame the length.
        problem = MvDescribeUnloadableAudio(names.fullPath, maxDuration ? maxDuration->GetFloat() : 1e30);
        return audioId;
    }
    MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    data->SetAudioId(audioId);
    anim.SetFrameRate(static_cast<float>(m_host->GetDefaultFrameRate()));
    anim.SetAudioPath(names.relativePath);
    data->SetAudioPathFull(names.fullPath);
    if (MvAudio* audio = audioCache->GetAudio(audioId))
    {
        audio->SetName(names.name);
        char line[128];
        Print(CL_Info, MvString("Loaded audio file: ") + names.fullPath);
        std::snprintf(line, sizeof line, "Bits per sample: %d", audio->GetBitsPerSample());
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Sample rate: %d", audio->GetSampleRate());
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Channel count: %d", audio->GetNumChannels());
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Sample count: %d", static_cast<int>(audio->GetNumSamples()));
        Print(CL_Info, MvString(line));
        std::snprintf(line, sizeof line, "Duration: %f seconds", audio->GetDuration());
        Print(CL_Info, MvString(line));
    }
    return audioId;
}

void MvStudioSession::StoreAnalysisRequest(MvAnim& anim, const MvAnalysisTranscript& transcript,
                                           const MvStudioAnalysisConfig& config, const MvCreateAnimOptions& options)
{
    MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    data->SetAnalysisText(transcript.analysisText);
    data->SetTextFileOriginalEncoding(transcript.textEncoding);
    data->SetLanguage(ResolveAnalysisLanguage(config, options));
    data->SetAnalysisActor(ResolveAnalysisActor(config, options.analysisActor, GetAnalysisActor(), *m_host));
    Print(CL_Info, MvString("Language: ") + data->GetLanguage());
    Print(CL_Info, MvString("Analysis Actor: ") + data->GetAnalysisActor());
}

MvString MvStudioSession::ResolveAnalysisLanguage(const MvStudioAnalysisConfig& config,
                                                  const MvCreateAnimOptions& options)
{
    MvString language = config.analysisLanguage.Length() > 0 ? config.analysisLanguage : options.language;
    // No language asked for: the analysis's default one, stored so that a
    // later re-analysis uses the same.
    if (language.Length() == 0)
    {
        MvArray<MvLanguageInfo> languages;
        OnQueryLanguageInfo(nullptr, languages);
        // If several languages are marked as default, the last one wins; if none is, the language
        // stays empty.
        for (const MvLanguageInfo& known : languages)
            if (known.isDefault)
                language = known.name;
    }
    return language;
}

MvCreateAnimResult MvStudioSession::RunAnalysis(const MvName& group, MvAnim& anim)
{
    MvCreateAnimResult result;
    OnCreateAnim(nullptr, group, &anim, result);
    return result;
}

// Runs only after a successful analysis. Undo steps recorded earlier belong to the actor as it was
// before an animation was added or replaced, so they are dropped. The folder remembered is the
// path up to its last slash, without it: "/audio/en/line.wav" gives "/audio/en", and a path with
// no slash gives an empty folder.
void MvStudioSession::CommitAnalysedAnimation(const MvString& audioPath)
{
    if (m_commands)
        m_commands->FlushUndoRedo();
    SetModified(true);
    const std::string path(audioPath.GetData(), audioPath.Length());
    const size_t slash = path.rfind('/');
    m_host->SetLastAudioFolder(MvString(slash == std::string::npos ? "" : path.substr(0, slash).c_str()));
}

MvBatchAnalysisSummary MvStudioSession::AnalyzeDirectory(const MvString& folder,
                                                         const MvAnalyzeDirectoryOptions& options)
{
    Print(CL_Info, MvString("AnalyzeDirectory: [BEGIN]"));
    // A steady clock never runs backwards, so a change of the system time can't distort the
    // batch's duration. The steps get it as a function because they fill in the seconds just
    // before printing the summary line.
    const auto started = std::chrono::steady_clock::now();
    MvBatchAnalysisSummary summary = AnalyzeDirectorySteps(folder, options, [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    });
    // Raised after the run, whatever its result, so the files of one batch share a number and the
    // next batch gets another.
    ++m_batchNumber;
    Print(CL_Info, MvString("AnalyzeDirectory: [END] -> ") + (summary ? "success" : "failure"));
    return summary;
}

// Batch mode keeps the console quiet, so it is switched off around each message meant for the
// console and on again after it. Every return leaves it off; a new exit has to do so too, or the
// console stays silent after the batch.
MvBatchAnalysisSummary MvStudioSession::AnalyzeDirectorySteps(const MvString& folder,
                                                              const MvAnalyzeDirectoryOptions& options,
                                                              const std::function<double()>& elapsed)
{
    MvBatchAnalysisSummary summary;
    m_host->SetBatchMode(true);
    Print(CL_Info, MvString("Building file list for directory: ") + folder + "...");
    if (const MvString problem = MvCheckAnalysisFolder(folder); problem.Length() > 0)
    {
        m_host->SetBatchMode(false);
        Print(CL_Error, MvString("Could not analyze directory ") + folder + ": " + problem + ".");
        return summary;
    }
    // The walk's warnings reach the console too.
    m_host->SetBatchMode(false);
    MvArray<MvString> ignored;
    const MvArray<MvString> files = ListBatchFiles(folder, options.recurse, ignored);
    m_host->SetBatchMode(true);
    if (options.noText && options.skipIfMissingText)
        Print(CL_Warning, MvString("Analysis: both -notext and -skipifmissingtext were specified... no animations "
                                   "will be created with this combination."));
    MvStudioAnalysisConfigCache cache(m_host->GetAnalysisConfigNames());
    // Each configuration is thrown away at once: the pass is there for what it leaves in the
    // cache, which the offers and AnalyzeFile use later.
    for (const MvString& file : files)
    {
        MvStudioAnalysisConfig config;
        cache.Derive(file, config);
    }
    Print(CL_Info, MvString("Working..."));
    const MvString base = MvBatchBaseFolder(folder);

    BatchProgress progress{*m_host};
    const bool gui = m_host->HasMainWindow();
    m_host->OpenProgress(MvString("Batch processing..."));
    if (!gui)
        m_host->SetProgressMessage(MvString("Working..."));

    const MvWString text = options.noText ? MvWString() : MvWString(kMvUseTxtFile);
    const int32_t count = static_cast<int32_t>(files.Length());
    // Skipped for their names before the batch began: counted and named.
    summary.files = files.Length() + ignored.Length();
    for (const MvString& file : ignored)
    {
        ++summary.skipped;
        summary.ignoredFiles.PushBack(MvBatchFileName(file, folder));
    }
    // The current file and those after it are offered for early analysis,
    // eight per worker: the files are committed in order, so while one long
    // file is still analysed the other workers go on with the files behind
    // it instead of waiting for its turn (with two per worker they stood idle
    // up to a twentieth of the batch). A waiting file holds no samples until
    // a worker reads it, so the number offered costs little memory. A file
    // whose configuration changes process-wide settings is analysed alone:
    // nothing past it is offered before its turn ends.
    constexpr int32_t kFilesAheadPerWorker = 8;
    const int32_t workers = static_cast<int32_t>(
        MvBatchAnalysisWorkerCount(VariableText("a_analysisthreads"), std::thread::hardware_concurrency()));
    const BatchPrefetchEnd prefetchEnd{*this};
    // Index of the last file already dealt with by the offers, whether it was sent or not needed;
    // -1 before the first.
    int32_t offered = -1;
    auto offerAhead = [&](int32_t current) {
        // With a single worker nothing would run beside the current file, so there is nothing to
        // gain from offering.
        if (workers < 2)
            return;
        // With 4 workers the window is 32 files: at file 0 the files 0 to 31 are considered, at
        // file 1 only file 32 is new. The end of the list cuts the window short.
        while (offered + 1 < count && offered + 1 < current + kFilesAheadPerWorker * workers)
        {
            const int32_t next = offered + 1;
            const BatchPrefetchOffer offer =
                OfferBatchPrefetch(files[next], text, MvBatchFileOptions(options, files[next], base), cache);
            // Leaves offered unchanged, so the same file is met again on the next call. If file 5
            // has to run alone, the calls for files 0 to 5 all stop at it; at file 6 it lies
            // behind the current one, is passed over, and offering goes on with file 6.
            if (offer == BatchPrefetchOffer::Alone && next >= current)
                return;
            offered = next;
        }
    };
    for (int32_t i = 0; i < count; ++i)
    {
        offerAhead(i);
        const MvCreateAnimOptions fileOptions = MvBatchFileOptions(options, files[i], base);
        if (const MvString notice = MvBatchNameNotice(files[i], base, fileOptions); notice.Length() > 0)
        {
            m_host->SetBatchMode(false);
            Print(CL_Warning, MvBatchFileName(files[i], folder) + ": " + notice);
            m_host->SetBatchMode(true);
        }
        ReportBatchFile(fileOptions, i, count);
        const MvAnalyzeOutcome outcome = AnalyzeFile(files[i], text, fileOptions, &cache, m_batchNumber);
        summary.Count(outcome, MvBatchFileName(files[i], folder));
        for (const MvString& warning : {outcome.transcriptWarning, outcome.transcriptDropped})
            if (warning.Length() > 0)
            {
                // On the console as well, which the batch otherwise keeps quiet.
                m_host->SetBatchMode(false);
                Print(CL_Warning, MvBatchFileName(files[i], folder) + ": " + warning);
                m_host->SetBatchMode(true);
            }
        if (outcome.IsFailed())
        {
            m_host->SetBatchMode(false);
            if (!options.ignoreErrors)
            {
                Print(CL_Error, MvString("Could not analyze file ") + MvBatchPrintableName(files[i]) +
                                    "! Check the Studio log file on disk for detailed error information.");
                PrintFailureReason(outcome);
                // The failed file is already in the summary, so the list starts behind it. With 10
                // files and a failure at index 3, the six files 4 to 9 are named as not reached.
                for (int32_t left = i + 1; left < count; ++left)
                    summary.notReachedFiles.PushBack(MvBatchFileName(files[left], folder));
                progress.stopped = true;
                summary.seconds = elapsed();
                Print(CL_Info, summary.GetLine());
                return summary;
            }
            Print(CL_Error, MvString("Ignoring: Could not analyze file ") + MvBatchPrintableName(files[i]) +
                                "! Check the Studio log file on disk for detailed error information.");
            PrintFailureReason(outcome);
            m_host->SetBatchMode(true);
        }
        bool cancelled = m_host->ProcessEvents();
        m_host->SetProgress(static_cast<float>(i + 1) / static_cast<float>(count));
        // The call stands on the left so that it runs even when a cancel was already seen; the
        // other way round it would be skipped. A cancel takes effect only here, after the current
        // file has been finished and counted.
        cancelled = m_host->ProcessEvents() || cancelled;
        if (cancelled)
        {
            for (int32_t left = i + 1; left < count; ++left)
                summary.notReachedFiles.PushBack(MvBatchFileName(files[left], folder));
            break;
        }
    }
    m_host->SetProgress(1.0f);
    m_host->SetBatchMode(false);
    if (!summary.notReachedFiles.IsEmpty())
        MvVM::PrintWarning(MvString("Batch analysis stopped before its end."), true);
    else if (summary.failed > 0)
        MvVM::PrintWarning(MvString("Some files failed but -ignoreerrors was used; check the Studio log file on disk "
                                    "for detailed error information."),
                           true);
    else
        MvVM::PrintInfo(MvString("Completed batch analysis."), true);
    summary.seconds = elapsed();
    Print(CL_Info, summary.GetLine());
    m_host->SetLastAudioFolder(folder);
    // Also reached after a cancel and after failures passed over with ignoreErrors. Only a refused
    // folder or a failure that stops the batch returns without setting it.
    summary.succeeded = true;
    return summary;
}

// Works out the request that the file's own turn will make, without changing the actor. Sent means
// it was handed to the workers, NotNeeded that the turn can manage without it, and Alone that the
// file must not share its time with others.
MvStudioSession::BatchPrefetchOffer MvStudioSession::OfferBatchPrefetch(const MvString& file, const MvWString& text,
                                                                        const MvCreateAnimOptions& fileOptions,
                                                                        MvStudioAnalysisConfigCache& cache)
{
    MvStudioAnalysisConfig config;
    cache.Derive(file, config);
    if (config.ignore == MvString("true"))
        return BatchPrefetchOffer::NotNeeded;
    // Comes before the duration check: a file with its own maximum duration leaves here, so the
    // process-wide limit below is the one that applies to the files that remain.
    if (HasAnalysisOverrides(config))
        return BatchPrefetchOffer::Alone;
    if (!m_actor)
        return BatchPrefetchOffer::NotNeeded;
    const MvAnalysisNames names =
        MvDeriveAnalysisNames(file, VariableText("g_clientspecroot"), config.group, fileOptions);
    // The file's turn refuses audio longer than g_maxaudioduration before
    // analysing it: a worker would spend minutes on a file never used.
    if (MvConsoleVariable* maxDuration = MvVM::FindConsoleVariable(MvString("g_maxaudioduration")))
        if (maxDuration->GetFloat() < MvAudioFileGetDuration(names.fullPath))
            return BatchPrefetchOffer::NotNeeded;
    const MvAnalysisTranscript transcript =
        MvReadAnalysisTranscript(MvTranscriptPathForAudio(file), text, fileOptions.textEncodingHint);
    if (fileOptions.skipIfMissingText && transcript.analysisText.Length() == 0)
        return BatchPrefetchOffer::NotNeeded;
    // Likely up to date: not worth analysing ahead.
    if (fileOptions.modifiedSourceFilesOnly)
    {
        // Only existence is checked. If the animation turns out to be outdated after all, it is
        // analysed on its turn like a file that was never offered.
        Logging::MvLogSuppressor quiet;
        if (const MvAnimGroup* group = m_actor->FindAnimGroupByName(names.group); group && group->FindAnim(names.name))
            return BatchPrefetchOffer::NotNeeded;
    }
    MvAnalysisPrefetch request;
    request.audioPath = names.fullPath;
    request.animName = names.name;
    request.text = transcript.analysisText;
    request.language = ResolveAnalysisLanguage(config, fileOptions);
    request.analysisActor = ResolveAnalysisActor(config, fileOptions.analysisActor, GetAnalysisActor(), *m_host);
    OnPrefetchAnalysis(nullptr, request);
    return BatchPrefetchOffer::Sent;
}

MvArray<MvString> MvStudioSession::ListBatchFiles(const MvString& folder, bool recurse, MvArray<MvString>& ignored)
{
    MvArray<MvString> extensions;
    // An extension that is listed more than once is handed to the file search once.
    for (const MvString& extension : MvAudioFileGetSupportedExtensions())
        if (extensions.Find(extension) < 0)
            extensions.PushBack(extension);
    std::error_code error;
    // Makes the folder absolute and folds "." and ".." by text alone, so "/a/b/../c" becomes
    // "/a/c" without following links. The error_code form reports a failure without throwing.
    const std::filesystem::path root =
        std::filesystem::absolute(std::filesystem::path(folder.GetData()), error).lexically_normal();
    MvArray<MvString> files;
    MvCollectFiles(MvString(root.string().c_str()), extensions, &files, recurse, &ignored);
    return files;
}

void MvStudioSession::PrintFailureReason(const MvAnalyzeOutcome& outcome)
{
    // The file's own lines stay in the log; its reason comes to the console.
    if (outcome.reason.Length() > 0)
        Print(CL_Error, MvString("Reason: ") + outcome.reason);
}

// Call it only inside a batch, as it leaves batch mode switched on. The index counts from zero and
// is shown from one: index 4 of 20 appears as "[5/20]".
void MvStudioSession::ReportBatchFile(const MvCreateAnimOptions& fileOptions, int32_t index, int32_t count)
{
    char counter[48];
    std::snprintf(counter, sizeof counter, "\" [%d/%d]", index + 1, count);
    const MvString line =
        MvString("Processing animation \"") + fileOptions.name + "\" in group \"" + fileOptions.group + counter;
    if (m_host->HasMainWindow())
    {
        m_host->SetProgressMessage(line);
        m_host->ProcessEvents();
    }
    // On the console as well, which the batch otherwise keeps quiet.
    m_host->SetBatchMode(false);
    Print(CL_Info, line);
    m_host->SetBatchMode(true);
}

MV_NAMESPACE_END
