#pragma once
// The editing session: owns the loaded actor, its preview instance and the
// studio's phoneme map, remembers the selection, the current time and the
// face-graph view, and carries the actor's lifecycle (new, load, close,
// save). It receives every notification first: its handlers log, keep what
// the session must remember and act, then pass the notification on to the
// forwarder the UI gives it (the widget mediator), which reaches every view
// except the sender.

#include <cstdint>
#include <functional>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"
#include "session/MvAnalyzeOutcome.h"
#include "session/MvAnimController.h"
#include "session/MvAudioRepairEntry.h"
#include "session/MvBatchAnalysisSummary.h"
#include "session/MvCreateAnimOptions.h"
#include "session/MvFaceGraphNodePositionList.h"
#include "session/MvSessionEditorState.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionNotifications.h"
#include "session/MvVMCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvActorInstance;
class MvAnim;
class MvAnimEditorOnlyData;
class MvAnimSet;
class MvCommandExecutor;
class MvPhonemeMap;
class MvStudioAnalysisConfig;
class MvStudioAnalysisConfigCache;
struct MvAnalysisNames;
struct MvAnalysisTranscript;

class MvStudioSession : public MvObject, public MvSessionNotifications
{
    MV_DECLARE_CLASS(MvStudioSession)

public:
    // The host may be null (headless); it must outlive the session.
    explicit MvStudioSession(MvSessionHost* host = nullptr);
    MvStudioSession(const MvStudioSession&) = delete;
    MvStudioSession& operator=(const MvStudioSession&) = delete;
    ~MvStudioSession() override;

    // Where notifications go after the session's own handling (the widget
    // mediator); null reaches nobody.
    void SetForwarder(MvSessionNotifications* forwarder) { m_forward = forwarder; }
    // The command engine by default; null runs no command.
    void SetCommandExecutor(MvCommandExecutor* commands) { m_commands = commands; }
    MvCommandExecutor* GetCommandExecutor() const { return m_commands; }
    MvSessionHost& GetHost() const { return *m_host; }

    // Lifecycle. A cancelled save prompt makes NewActor, LoadActor and
    // CloseActor report true with nothing changed. A relative path is
    // taken from the working folder: the actor's path and the paths the
    // views are told of are absolute.
    bool NewActor();
    bool LoadActor(const MvString& path);
    bool CloseActor();
    bool SaveActor(const MvString& path);
    // A copy of the actor with its editor data at path, for recovery: the
    // actor's own file and path, its unsaved state and the views stay as
    // they are; no hook runs.
    bool SaveRecoveryCopy(const MvString& path);
    bool PromptToSaveChanges();
    bool ReleaseActor();
    void ClearSelectionState();
    void ResetEditorState();
    bool RestoreSelectionState();
    bool RepairFaceGraphNodeRanges();
    void ReportFaceGraphInconsistencies(bool alreadyWarned);

    MvActor* GetActor() const { return m_actor; }
    MvActorInstance* GetActorInstance() const { return m_instance; }
    MvAnim* GetSelectedAnim() const { return m_selectedAnim; }
    MvPhonemeMap* GetPhonemeMap() const { return m_phonemeMap; }
    // The edit controller over the selected animation and the actor's graph.
    MvAnimController& GetAnimController() { return m_animController; }
    const MvString& GetActorPath() const { return m_actorPath; }
    const MvString& GetRenderAssetName() const { return m_state.renderAssetName; }
    bool SetRenderAssetName(const MvString& name);
    const MvString& GetAnalysisActor() const { return m_state.analysisActor; }
    void SetAnalysisActor(const MvString& name);
    const MvString& GetViewportWorkspace() const { return m_state.viewportWorkspace; }
    bool SetViewportWorkspace(const MvString& name);
    const MvString& GetViewportCamera() const { return m_state.viewportCamera; }
    bool SetViewportCamera(const MvString& name);
    const MvString& GetFbxExportInputFile() const { return m_state.fbxExportInputFile; }
    void SetFbxExportInputFile(const MvString& text);
    void GetPythonDictionary(MvArray<uint8_t>& out) const { out = m_state.pythonDictionary; }
    void SetPythonDictionary(const MvArray<uint8_t>& bytes) { m_state.pythonDictionary = bytes; }
    void GetCopiedCurves(MvArray<MvAnimCurve>& out) const { out = m_copiedCurves; }
    void SetCopiedCurves(const MvArray<MvAnimCurve>& curves) { m_copiedCurves = curves; }
    bool HasCopiedCurves() const { return !m_copiedCurves.IsEmpty(); }
    bool IsModified() const;
    bool GetModifiedFlag() const { return m_modified; }
    void SetModified(bool modified);
    // The undo history is about to be emptied: changes it holds since the
    // actor matched its file stay unsaved changes (an emptied history
    // alone reads as none).
    void KeepChangesAcrossHistoryFlush();
    void SetPromptToSave(bool prompt) { m_promptToSave = prompt; }
    bool SendAnalysisActorTake(MvAnim* anim, float timeMin, float timeMax);
    bool CloseMainWindow() { return m_host->CloseMainWindow(); }
    void RefreshMainWindow();
    bool IsMessageLogging() const { return m_messageLogging; }
    void SetMessageLogging(bool on) { m_messageLogging = on; }

    // The mirrored state the editor-only data copies out and in.
    const MvSessionEditorState& GetEditorState() const { return m_state; }
    void SetEditorState(const MvSessionEditorState& state) { m_state = state; }
    const MvName& GetSelectedAnimGroupName() const { return m_state.selectedAnimGroup; }
    const MvName& GetSelectedAnimName() const { return m_state.selectedAnim; }
    float GetCurrentTime() const { return m_state.currentTime; }
    const MvArray<MvFaceGraphNodePosition>& GetNodePositions() const { return m_nodePositions.GetAll(); }
    // The stored place of the named node; null when it has none.
    const MvFaceGraphNodePosition* FindNodePosition(const MvString& name) const { return m_nodePositions.Find(name); }
    // Replaces the stored place of the named node or appends one.
    void SetNodePosition(const MvFaceGraphNodePosition& position) { m_nodePositions.Set(position); }

    // Analyses one audio file into an animation: done, skipped or failed,
    // each with its reason. A batch passes its configuration cache and
    // number (-1: a single request, which reports skips in a box).
    MvAnalyzeOutcome AnalyzeFile(const MvString& audioPath, const MvWString& text, const MvCreateAnimOptions& options,
                                 MvStudioAnalysisConfigCache* configCache = nullptr, int32_t batchNumber = -1);
    // AnalyzeFile over every supported audio file of the folder, one batch,
    // with its progress and summary on the console.
    MvBatchAnalysisSummary AnalyzeDirectory(const MvString& folder, const MvAnalyzeDirectoryOptions& options);
    const MvAnalyzeOutcome& GetLastAnalyzeOutcome() const { return m_lastAnalyzeOutcome; }
    // The last AnalyzeFile's result text ("success", "up-to-date", ...).
    const MvString& GetLastAnalyzeResult() const { return m_lastAnalyzeOutcome.text; }
    int32_t GetBatchNumber() const { return m_batchNumber; }

    // The in-game export behind the publish command: a working copy of the
    // actor with the groups of the mounted sets as own groups, and an output
    // copy of it that the publishing steps change and that is written per
    // platform, with one in-game set file per recorded set beside it.
    bool BeginInGameExport();
    bool IsInGameExportBegun() const { return m_inGameWorking != nullptr; }
    MvActor* GetInGameWorkingActor() const { return m_inGameWorking; }
    MvActor* GetInGameOutputActor() const { return m_inGameOutput; }
    // Writes the sets and the actor for one platform in the byte order
    // (MvArchiveByteOrder): true when all were written, true without an
    // export under way. A platform's files are written together or not at
    // all, and the sets' groups are back in the output copy afterwards.
    bool ExportInGameAnimSet(const MvString& path, int32_t byteOrder);
    bool EndInGameExport();

    // Points the animation at new audio and, when the audio of other
    // animations has moved into the same folder, offers to repoint theirs
    // too (each repaired animation is appended to repaired when given).
    // False when the animation is null or has no editor-only data.
    bool RepairAudioPaths(MvAnim* anim, const MvString& newPath, MvArray<MvAudioRepairEntry>* repaired = nullptr);

    // Notification handlers.
#define MV_DECLARE_HANDLER(Name, Params, Args) void On##Name Params override;
    MV_SESSION_NOTIFICATIONS(MV_DECLARE_HANDLER)
#undef MV_DECLARE_HANDLER

private:
    // Writes the actor with its editor data to path; says why when it cannot.
    bool WriteActorFile(const MvString& path);
    void LogLine(MvNotificationSender sender, const char* name, const MvString& fields = MvString());
    void Print(MvSessionLevel level, const MvString& text) { m_host->Print(level, text); }
    void RunHooks(MvScriptTrigger trigger, const MvString& path);
    void DeleteActorAndInstance();
    // The selection, editor state, user groups, cameras, mounted sets and
    // colours every way of letting go of the actor drops first.
    void DropActorEditing();
    void SetActorPathEmpty() { m_actorPath = MvString(); }
    bool ExecuteCommand(const MvString& line);
    // SetPreviewAnimationSettings and PreviewAnimationSettingsChanged with a
    // copy marked as set.
    void SendPreviewSettings(const MvPreviewAnimationSettings& settings);
    // Analyses one dropped audio file into the selected group; false when
    // the drop ends here (declined overwrite, unsupported language or actor).
    bool AnalyzeDroppedAudio(const MvString& path);
    // The steps of AnalyzeFile and AnalyzeDirectory that use the session's
    // host, actor or notifications.
    MvAnalyzeOutcome AnalyzeFileSteps(const MvString& audioPath, const MvWString& text,
                                      const MvCreateAnimOptions& options, MvStudioAnalysisConfigCache* configCache,
                                      int32_t batchNumber);
    MvStudioAnalysisConfig DeriveAnalysisConfig(const MvString& audioPath, MvStudioAnalysisConfigCache* batchCache);
    MvAnalysisTranscript ReadAnalysisTranscript(const MvString& audioPath, const MvWString& text,
                                                const MvCreateAnimOptions& options);
    // The audio id, or -1 with the reason in problem.
    int32_t LoadAnalysisAudio(MvAnim& anim, const MvAnalysisNames& names, MvString& problem);
    void StoreAnalysisRequest(MvAnim& anim, const MvAnalysisTranscript& transcript,
                              const MvStudioAnalysisConfig& config, const MvCreateAnimOptions& options);
    MvString ResolveAnalysisLanguage(const MvStudioAnalysisConfig& config, const MvCreateAnimOptions& options);
    // A coming file of a batch offered for early analysis (PrefetchAnalysis):
    // sent, not worth it (skipped or likely up to date), or to be analysed
    // alone (its configuration changes process-wide settings).
    enum class BatchPrefetchOffer
    {
        Sent,
        NotNeeded,
        Alone
    };
    BatchPrefetchOffer OfferBatchPrefetch(const MvString& file, const MvWString& text,
                                          const MvCreateAnimOptions& fileOptions, MvStudioAnalysisConfigCache& cache);
    // The analysis proper: whoever answers CreateAnim.
    MvCreateAnimResult RunAnalysis(const MvName& group, MvAnim& anim);
    void CommitAnalysedAnimation(const MvString& audioPath);
    MvBatchAnalysisSummary AnalyzeDirectorySteps(const MvString& folder, const MvAnalyzeDirectoryOptions& options,
                                                 const std::function<double()>& elapsed);
    // The files to analyse; those skipped for their names go to ignored.
    static MvArray<MvString> ListBatchFiles(const MvString& folder, bool recurse, MvArray<MvString>& ignored);
    void ReportBatchFile(const MvCreateAnimOptions& fileOptions, int32_t index, int32_t count);
    void PrintFailureReason(const MvAnalyzeOutcome& outcome);
    void ReleaseAudioOf(const MvName& group, const MvName& name, const MvAnim* selected);
    void LoadAudioOf(MvAnim& anim, MvAnimEditorOnlyData& editorData);
    // The controller shows exactly the selected curves.
    void ReapplyShownCurves();
    void RaisePython(const char* name, const MvArray<MvString>& args = MvArray<MvString>());

    MvSessionHost m_headlessHost;
    MvSessionHost* m_host;
    MvSessionNotifications* m_forward = nullptr;
    MvVMCommandExecutor m_engine;
    MvCommandExecutor* m_commands = &m_engine;
    bool m_messageLogging = false;
    bool m_promptToSave = true;
    MvActor* m_actor = nullptr;
    MvActorInstance* m_instance = nullptr;
    MvAnim* m_selectedAnim = nullptr;
    MvString m_actorPath;
    MvPhonemeMap* m_phonemeMap = nullptr;
    MvSessionEditorState m_state;
    // The canvas positions of the face-graph nodes by name.
    MvFaceGraphNodePositionList m_nodePositions;
    // The actor matches its file (saved, loaded, new, closed): no flag, and
    // the undo history's present state is the saved one.
    void ClearModified();
    bool m_modified = false;
    // The undo history as it was when the actor last matched its file.
    // An emptied history (the engine flushes after a load) moves it to 0.
    bool m_savedMarkKnown = false;
    mutable uint64_t m_savedMark = 0;
    MvArray<MvAnimCurve> m_copiedCurves;
    MvAnimController m_animController;
    int32_t m_batchNumber = 0;
    MvAnalyzeOutcome m_lastAnalyzeOutcome;
    // One animation set mounted when the in-game export began.
    struct InGameSetRecord
    {
        MvName group;
        MvString path;
    };
    MvActor* m_inGameWorking = nullptr;  // owned
    MvActor* m_inGameOutput = nullptr;   // owned
    MvArray<InGameSetRecord> m_inGameSets;
};

// The studio's report after content checks (installed into the runtime's
// MvReportAssetInconsistencies while a session exists); returns corrected.
bool MvSessionReportAssetInconsistencies(bool corrected, const char* assetKind, const char* assetName);

// Registers the session's archived classes (at start-up, in every mode).
void MvRegisterSessionClasses();

MV_NAMESPACE_END
