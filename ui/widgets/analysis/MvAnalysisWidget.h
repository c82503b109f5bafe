#pragma once
// The windowless widget between the studio and the analysis library: it
// owns the library's lifetime, routes its log to the console, and turns a
// new animation's audio and text into phonemes, words, curves and
// speech-gesture events when the session asks (CreateAnim).

#include <cstdint>
#include <memory>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "analysis/records/MvAnalysisError.h"
#include "ui/widgets/analysis/MvAnalysisPrefetcher.h"
#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvAnimController;
class MvAnimEditorOnlyData;
class MvConsoleVariable;
class MvPhonemeMap;
class MvPhonWordList;
class MvSessionHost;
struct MvAnalysisActorSettings;
struct MvAnalysisAudio;
struct MvAnalysisOptions;

// Where the library's files are; the application fills it from its folders.
struct MvAnalysisWidgetPaths
{
    MvWString analysisDataPath;
    // Folders of custom "*.dict" files, in order.
    MvArray<MvString> languageDirectories;
    // Folders of analysis actors, each ending with '/'.
    MvArray<MvString> analysisActorDirectories;
};

class MvAnalysisWidget : public MvWidget
{
public:
    // Starts the library. The host shows the analysis error boxes and
    // preprocesses analysis texts (null: the headless host, which prints
    // the boxes and leaves texts alone).
    MvAnalysisWidget(MvWidgetMediator* mediator, const MvAnalysisWidgetPaths& paths, MvSessionHost* host = nullptr);
    ~MvAnalysisWidget() override;

    void OnAppShutdown(MvNotificationSender sender) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnQueryLanguageInfo(MvNotificationSender sender, MvArray<MvLanguageInfo>& languages) override;
    void OnCreateAnim(MvNotificationSender sender, const MvName& group, MvAnim* anim,
                      MvCreateAnimResult& result) override;
    // Starts the analysis of a batch's coming file on a worker thread
    // (a_analysisthreads of them); its CreateAnim uses the result when it
    // gives the analysis exactly the same audio, text, options and library
    // settings, and analyses as ever otherwise. Not for custom languages,
    // whose script hooks belong to the main thread. An empty path drops
    // every result not used.
    void OnPrefetchAnalysis(MvNotificationSender sender, const MvAnalysisPrefetch& request) override;
    void OnAudioMinMaxChanged(MvNotificationSender sender, float audioMin, float audioMax) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    // Recognises [start, end] of the current animation again with the text.
    void OnReanalyzeRange(MvNotificationSender sender, MvAnim* anim, float start, float end,
                          const MvWString& text) override;
    void OnPhonemeMappingChanged(MvNotificationSender sender, MvPhonemeMap* map) override;
    // Rebuilds the speech-gesture events: a partial take over [timeMin,
    // timeMax] from the stored analysis take, else a full take.
    void OnAnalysisActorTake(MvNotificationSender sender, MvAnim* anim, float timeMin, float timeMax) override;
    // Regenerates the current animation's analysis-owned curves from its
    // own list (the list argument is not used); user curves are untouched.
    void OnAnimPhonemeListChanged(MvNotificationSender sender, MvAnim* anim, MvPhonWordList* list) override;

    // The session's edit controller; curve regeneration keeps its key
    // markers in step. Not owned.
    void SetAnimController(MvAnimController* controller) { m_controller = controller; }

    static void LogCallback(const char16_t* text, int32_t level);

    // The on-change callbacks of a_audiomin and a_audiomax: the new value
    // goes to the library through the session's AudioMinMaxChanged, and
    // the library's answer comes back into the variables.
    static void OnAudioMinVariableChanged(MvConsoleVariable& variable);
    static void OnAudioMaxVariableChanged(MvConsoleVariable& variable);
    // Attaches the two callbacks to the registered variables (the program
    // does, once the widget exists); Detach takes them off again.
    static void AttachConsoleVariableCallbacks();
    static void DetachConsoleVariableCallbacks();

    // How often an analysis actor file was read (the cache's effect).
    uint32_t GetAnalysisActorLoadCount() const { return m_actorLoads; }
    // How many analyses used an early result (the worker threads' effect).
    uint32_t GetPrefetchedAnalysisCount() const { return m_prefetchedUses; }
    // How many copies of analysis actors the early analyses were given.
    uint32_t GetAnalysisActorCopyCount() const { return m_actorCopiesRead; }

    // The analysis of a new animation from its audio and text, as the
    // create-animation notification answers it.
    MvCreateAnimResult CreateAnim(MvAnim* anim);

    static void ApplySpeechDetectionSetting();
    // Drops phonemes wholly outside [0, length], then makes the rest span it.
    static void ClampPhonemesToRange(MvPhonWordList& list, float length);

private:
    void PrepareAnalysisInput(MvAnim& anim, MvAnalysisAudio& audio, int16_t*& buffer, MvWString& text,
                              MvAnalysisOptions& options);
    void FillAnalysisOptions(MvAnim& anim, MvAnalysisOptions& options);
    // The failure's box, console and status lines; its reason for the session.
    MvCreateAnimResult ReportAnalysisFailure(MvAnalysisError code, const MvAnalysisAudio& audio,
                                             const MvAnalysisOptions& options);
    // The scratch animation's curves, events, phonemes and analysis data
    // into the new animation.
    void TakeAnalysedResults(MvAnim& anim, const MvAnim& scratch);
    // The host's analysis text preprocessor (the Python signal); its
    // success is reported only when asked.
    void PreprocessAnalysisText(const MvAnim& anim, MvWString& text, bool reportSuccess);
    void PrepareAnalysisActor(const MvAnimEditorOnlyData& editor, MvAnalysisActorSettings& settings);
    MvString _GetAnalysisActorPath(const MvString& name, bool quiet = false) const;
    // Once per batch, on the console.
    void ReportPrefetchProblem(const MvString& why);
    // The early analysis of the animation when it was given what this one is.
    std::unique_ptr<MvAnalysisPrefetchJob> TakePrefetched(const MvAnim& anim, const MvAnalysisAudio& audio,
                                                          const MvWString& text, const MvAnalysisOptions& options);
    // The analysis of a new animation (analyse null: MvAnalysisAnalyze), or
    // (MvAnalysisAnalyzeAudio) of a stretch analysed again. Over the main
    // window the library runs on a thread of its own while this one, still
    // taking no input, moves the audio layer's progress display (in a batch,
    // whose own display is up, only repaints the windows) every tick.
    using Analysis = MvAnalysisError (*)(const MvAnalysisAudio&, const MvWString&, const MvAnalysisOptions&, MvAnim&);
    MvAnalysisError AnalyzeShowingProgress(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisOptions& options, MvAnim& scratch,
                                           Analysis analyse = nullptr);
    void Startup();

    MvAnalysisWidgetPaths m_paths;
    MvSessionHost* m_host;
    MvAnimController* m_controller = nullptr;
    MvActor* m_actor = nullptr;
    MvAnim* m_currentAnim = nullptr;
    MvPhonemeMap* m_phonemeMap = nullptr;
    // Shared with the early analyses that use it.
    std::shared_ptr<MvActor> m_cachedActor;
    MvString m_cachedActorName;
    int64_t m_cachedActorFileTime = 0;
    MvArray<MvName> m_cachedCurveNames;
    MvArray<MvName> m_cachedEventNames;
    uint32_t m_actorLoads = 0;
    uint32_t m_prefetchedUses = 0;
    // The batch's copies of the analysis actor for its early analyses.
    std::shared_ptr<MvAnalysisActorCopies> m_actorCopies;
    uint32_t m_actorCopiesRead = 0;
    // While an early analysis is prepared: a missing analysis actor is
    // reported in its file's own turn, not twice.
    bool m_quietActorLookup = false;
    // A batch whose early analyses cannot be prepared says so once.
    bool m_prefetchProblemReported = false;
    MvAnalysisPrefetcher m_prefetcher;
};

MV_NAMESPACE_END
