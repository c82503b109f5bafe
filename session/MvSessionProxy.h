#pragma once
// The one door through which commands, widgets, dialogs and scripts reach
// the editing session: free functions over the process-wide session
// binding. Without a bound session every function answers false, null, 0
// or an empty result and touches nothing. Indices from commands and
// scripts are checked: a bad one gives false or the neutral value.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvAnalyzeOutcome.h"
#include "session/MvBatchAnalysisSummary.h"
#include "session/MvCreateAnimOptions.h"
#include "session/MvLanguageInfo.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvActorInstance;
class MvAnim;
class MvAnimCurve;
class MvAnimGroup;
class MvCompiledFaceGraph;
class MvConsoleVariable;
class MvConsoleVariableGetterProxy;
struct MvStudioConsoleVariableCallbacks;
class MvFaceGraph;
class MvFaceGraphNode;
class MvPhonWordList;
class MvPhonemeMap;
class MvSessionHost;
class MvStudioSession;

namespace MvSessionProxy {

// Binding and application.
void SetSession(MvStudioSession* session);
MvStudioSession* GetSession();
MvStudioSession* GetSession(MvStudioSession*& session);
// The bound session's host, or a headless one when none is bound.
MvSessionHost& GetHost();
bool NewActor();
bool LoadActor(const MvString& path);
bool CloseActor();
bool SaveActor(const MvString& path);
void UpdateMainWindow();
void ToggleMessageLogging();

// Queries.
bool GetActor(MvActor*& actor);
MvActor* GetCurrentActor();
bool GetFaceGraph(MvFaceGraph*& graph);
bool GetCompiledFaceGraph(MvCompiledFaceGraph*& graph);
// As last compiled, never compiling: what a paint reads (the face is
// evaluated on it too).
bool GetLastCompiledFaceGraph(const MvCompiledFaceGraph*& graph);
bool GetFaceGraphNode(const MvName& name, MvFaceGraphNode*& node);
bool FaceGraphNodeExists(const MvName& name);
bool GetActorInstance(MvActorInstance*& instance);
bool GetPhonemeMap(MvPhonemeMap& map);
// The phoneme mapping's target names in mapping order.
bool GetPhonemeMappingTargets(MvArray<MvName>& targets);
bool GetAnimGroup(const MvName& name, MvAnimGroup*& group);
bool GetAnim(const MvName& group, const MvName& name, MvAnim*& anim);
MvAnim* GetCurrentAnim();
bool GetActorPath(MvString& path);
bool GetActorName(MvString& name);
bool GetRenderAssetName(MvString& name);
bool SetRenderAssetName(const MvString& name);
bool GetDefaultAnalysisActor(MvString& name);
bool SetDefaultAnalysisActor(const MvString& name);
bool GetPrimaryViewportWorkspace(MvString& name);
bool SetPrimaryViewportWorkspace(const MvString& name);
bool GetPrimaryViewportCamera(MvString& name);
bool SetPrimaryViewportCamera(const MvString& name);
bool GetActorPythonDictionary(MvArray<uint8_t>& dictionary);
bool SetActorPythonDictionary(const MvArray<uint8_t>& dictionary);
bool GetCopiedCurves(MvArray<MvAnimCurve>& curves);
bool SetCopiedCurves(const MvArray<MvAnimCurve>& curves);
bool HasCopiedCurves();
// The change and read callbacks of "fbx_export_input_file": the session
// holds the value, so it is stored with the actor.
void OnFbxExportInputFileChanged(MvConsoleVariable& variable);
void GetFbxExportInputFile(MvConsoleVariableGetterProxy& proxy);
// Puts the session's console-variable callbacks into the studio's table.
void FillConsoleVariableCallbacks(MvStudioConsoleVariableCallbacks& callbacks);
bool GetCurrentTime(float& time);
float GetCurrentTimeValue();
float GetFrameRate();
bool QueryLanguageInfo(MvArray<MvLanguageInfo>& languages);
// The session's analysis of one audio file (outside any batch) or of a
// folder, then ActorInternalDataChanged with the Animations bit; false
// without a session.
MvAnalyzeOutcome AnalyzeFile(const MvString& audioPath, const MvWString& text, const MvCreateAnimOptions& options);
MvBatchAnalysisSummary AnalyzeDirectory(const MvString& folder, const MvAnalyzeDirectoryOptions& options);

// The selected animation's phoneme and word list (set by the session when
// the selection changes; never freed here).
void SetCurrentPhonemeList(MvPhonWordList* list);
MvPhonWordList* GetCurrentPhonemeList();

// Instance values; an absent node reads as 0, a bad index as false.
bool GetFaceGraphNodeValue(const MvName& name, float& value);
bool GetFaceGraphNodeValueByIndex(int32_t index, float& value);
bool EvaluateFaceGraph(float time);
// The face evaluated again at the time it was last evaluated at, so that it
// shows the curves as an edit since has left them (a time change that did
// not evaluate stays unevaluated). False before the first evaluation, without
// an instance, and during RefreshEvaluated.
bool ReevaluateFaceGraph();
// Every slider register (slot 1 up) of every node: unlocked values to 0,
// no change marks or blends, operation Ignore. False without an instance.
bool ClearFaceGraphNodeSliderValues();

// Selection.
bool GetSelectedAnimGroup(MvString& name);
bool GetSelectedAnim(MvString& name);
bool GetSelectedAnimCurves(MvArray<MvName>& names);
bool IsAnimCurveSelected(const MvName& name);
bool GetSelectedFaceGraphNodeGroup(MvString& name);
bool GetSelectedFaceGraphNodes(MvArray<MvName>& names);
bool IsFaceGraphNodeSelected(const MvName& name);
bool AreFaceGraphNodesSelected();
bool GetSelectedFaceGraphNodeLink(MvString& node1, MvString& node2);
bool SetSelectedAnimGroup(const MvName& name);
bool SetSelectedAnim(const MvName& name);
bool SetSelectedAnimCurves(const MvArray<MvName>& names);
bool AddToAnimCurveSelection(const MvName& name);
bool RemoveFromAnimCurveSelection(const MvName& name);
bool SetSelectedFaceGraphNodeGroup(const MvName& name);
bool SetSelectedFaceGraphNodes(const MvArray<MvName>& names, bool bringIntoView);
bool AddToFaceGraphNodeSelection(const MvName& name);
bool RemoveFromFaceGraphNodeSelection(const MvName& name);
bool SetSelectedFaceGraphNodeLink(const MvName& node1, const MvName& node2);
bool SuspendCurveSelectionTracking(bool flag);
bool ResumeCurveSelectionTracking(bool flag);
bool ClearAnimSelection();

// Time.
bool SetCurrentTime(float time, bool shouldEvaluate);
bool SetCurrentFrame(float frame, bool shouldEvaluate);

// Unsaved changes.
bool IsActorModified();
bool GetActorModifiedFlag(bool& flag);
bool SetActorModified(bool flag);

// Holds and broadcasts. Holds do not nest: one release clears them.
bool SetNoRefreshMessages(bool flag);
bool GetNoRefreshMessages();
bool Refresh();
// Refresh after the caller evaluated the face itself with its edit (a
// slider's live drag): the session does not evaluate it once more.
bool RefreshEvaluated();
bool SetNoActorDataChangedMessages(bool flag);
bool GetNoActorDataChangedMessages();
bool ActorInternalDataChanged(MvActorDataChangedFlag flags);
void HoldPhonemeMappingChanged();
bool IsPhonemeMappingChangedHeld();
bool ReleasePhonemeMappingChanged();
void CancelPhonemeMappingChangedHold();
bool CompileFaceGraph();
bool FaceGraphChanged();
// The node was added to the face graph, without links. The compile waits
// for the end of the command line (see CompilePutOffFaceGraph).
bool FaceGraphNodeAdded(const MvFaceGraphNode* node);
// At the end of the outermost command line: the compile that the adds of
// its commands put off, once, so no view reads an out-of-date compiled
// graph (a paint never compiles).
void CompilePutOffFaceGraph();
bool DecompileFaceGraph();

// Forwarders.
void AppStartup();
bool LayoutFaceGraph();
bool ZoomToFitFaceGraph();
void RecalculateGrid();
bool PlayAnimation(float start, float end, bool loop);
bool StopAnimation();
bool AudioMinMaxChanged(float audioMin, float audioMax);
bool RenderAssetLoaded();
bool RenderAssetLoadFailed();

// Animation groups: an own, empty group of a new name; removing an own,
// empty group. Both keep the selection where it can stay.
bool CreateAnimGroup(const MvName& name);
// Renames a face-graph node, selects it under the new name and recompiles.
bool RenameFaceGraphNode(const MvName& oldName, const MvName& newName);
bool RemoveAnimGroup(const MvName& name);
// Writes a copy of the loaded actor without the animations' editor-only
// data and the studio's data block; a read-only destination is refused.
bool SavePublishedActor(const MvString& path);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
