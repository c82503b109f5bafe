#include "session/MvSessionProxy.h"

#include <limits>

#include "console/MvConsoleVariable.h"
#include "console/MvConsoleVariableGetterProxy.h"
#include "console/MvStudioConsoleVariableCallbacks.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvPublishDestination.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

MvStudioSession* g_session = nullptr;
bool g_noActorDataChangedMessages = false;
bool g_noRefreshMessages = false;
bool g_phonemeMappingHold = false;
MvPhonWordList* g_currentPhonemeList = nullptr;
// The time the face was last evaluated at, before the clamp to the animation.
bool g_evaluated = false;
float g_evaluatedTime = 0.0f;
bool g_refreshingEvaluated = false;

MvSessionHost& HeadlessHost()
{
    static MvSessionHost host;
    return host;
}

void Error(const MvString& text)
{
    GetHost().Print(CL_Error, text);
}

void Warn(const MvString& text)
{
    GetHost().Print(CL_Warning, text);
}

MvString Quoted(const char* before, const MvName& name, const char* after)
{
    MvString text(before);
    text += name.GetAsCstr();
    text += after;
    return text;
}

MvAnimGroup* FindGroup(const MvName& name)
{
    MvActor* actor = g_session ? g_session->GetActor() : nullptr;
    return actor ? actor->FindAnimGroupByName(name) : nullptr;
}

MvAnim* FindAnimInGroup(MvAnimGroup& group, const MvName& name)
{
    MvAnim* anim = group.FindAnimByPath(name.GetAsCstr());
    return anim ? anim : group.FindAnim(name);
}

}  // namespace

void SetSession(MvStudioSession* session)
{
    g_session = session;
    g_evaluated = false;
}

MvStudioSession* GetSession()
{
    return g_session;
}

MvStudioSession* GetSession(MvStudioSession*& session)
{
    session = g_session;
    return session;
}

MvSessionHost& GetHost()
{
    return g_session ? g_session->GetHost() : HeadlessHost();
}

bool NewActor()
{
    // A new actor is named "NewActor" already; a cancelled save prompt
    // keeps the loaded actor, name included.
    return g_session && g_session->NewActor() && g_session->GetActor();
}

bool LoadActor(const MvString& path)
{
    return g_session && g_session->LoadActor(path);
}

bool CloseActor()
{
    return g_session && g_session->CloseActor();
}

bool SaveActor(const MvString& path)
{
    return g_session && g_session->SaveActor(path);
}

void UpdateMainWindow()
{
    if (g_session)
        g_session->RefreshMainWindow();
}

void ToggleMessageLogging()
{
    if (g_session)
        g_session->SetMessageLogging(!g_session->IsMessageLogging());
}

bool GetActor(MvActor*& actor)
{
    actor = g_session ? g_session->GetActor() : nullptr;
    return actor != nullptr;
}

MvActor* GetCurrentActor()
{
    return g_session ? g_session->GetActor() : nullptr;
}

bool GetFaceGraph(MvFaceGraph*& graph)
{
    MvActor* actor = GetCurrentActor();
    graph = actor ? &actor->GetFaceGraph() : nullptr;
    return graph != nullptr;
}

bool GetCompiledFaceGraph(MvCompiledFaceGraph*& graph)
{
    MvActor* actor = GetCurrentActor();
    graph = actor ? &actor->GetCompiledFaceGraph() : nullptr;
    return graph != nullptr;
}

bool GetLastCompiledFaceGraph(const MvCompiledFaceGraph*& graph)
{
    MvActor* actor = GetCurrentActor();
    graph = actor ? &actor->GetLastCompiledFaceGraph() : nullptr;
    return graph != nullptr;
}

bool GetFaceGraphNode(const MvName& name, MvFaceGraphNode*& node)
{
    MvActor* actor = GetCurrentActor();
    node = actor ? actor->GetFaceGraph().FindNode(name) : nullptr;
    return node != nullptr;
}

bool FaceGraphNodeExists(const MvName& name)
{
    MvFaceGraphNode* node = nullptr;
    return GetFaceGraphNode(name, node);
}

bool GetActorInstance(MvActorInstance*& instance)
{
    instance = g_session ? g_session->GetActorInstance() : nullptr;
    return instance != nullptr;
}

bool GetPhonemeMap(MvPhonemeMap& map)
{
    if (!g_session || !g_session->GetPhonemeMap())
        return false;
    map = *g_session->GetPhonemeMap();
    return true;
}

bool GetPhonemeMappingTargets(MvArray<MvName>& targets)
{
    targets.Clear();
    if (!g_session || !g_session->GetPhonemeMap())
        return false;
    const MvPhonemeMap& map = *g_session->GetPhonemeMap();
    for (uint32_t i = 0; i < map.GetNumTargets(); ++i)
        targets.PushBack(map.GetTarget(i).name);
    return true;
}

bool GetAnimGroup(const MvName& name, MvAnimGroup*& group)
{
    group = FindGroup(name);
    return group != nullptr;
}

bool GetAnim(const MvName& group, const MvName& name, MvAnim*& anim)
{
    MvAnimGroup* found = FindGroup(group);
    anim = found ? FindAnimInGroup(*found, name) : nullptr;
    return anim != nullptr;
}

MvAnim* GetCurrentAnim()
{
    if (!g_session)
        return nullptr;
    MvAnim* anim = nullptr;
    GetAnim(g_session->GetSelectedAnimGroupName(), g_session->GetSelectedAnimName(), anim);
    return anim;
}

bool GetActorPath(MvString& path)
{
    if (!g_session)
        return false;
    path = g_session->GetActorPath();
    return true;
}

bool GetActorName(MvString& name)
{
    MvActor* actor = GetCurrentActor();
    if (!actor)
        return false;
    name = actor->GetNameAsString();
    return true;
}

bool GetRenderAssetName(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetRenderAssetName();
    return true;
}

bool SetRenderAssetName(const MvString& name)
{
    if (!g_session)
        return false;
    g_session->SetRenderAssetName(name);
    return true;
}

bool GetDefaultAnalysisActor(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetAnalysisActor();
    if (name.IsEmpty())
        name = g_session->GetHost().GetDefaultAnalysisActor();
    return true;
}

bool SetDefaultAnalysisActor(const MvString& name)
{
    if (!g_session)
        return false;
    g_session->SetAnalysisActor(name);
    return true;
}

bool GetPrimaryViewportWorkspace(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetViewportWorkspace();
    return true;
}

bool SetPrimaryViewportWorkspace(const MvString& name)
{
    if (!g_session)
        return false;
    g_session->SetViewportWorkspace(name);
    return true;
}

bool GetPrimaryViewportCamera(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetViewportCamera();
    return true;
}

bool SetPrimaryViewportCamera(const MvString& name)
{
    if (!g_session)
        return false;
    g_session->SetViewportCamera(name);
    return true;
}

bool GetActorPythonDictionary(MvArray<uint8_t>& dictionary)
{
    if (!g_session)
        return false;
    g_session->GetPythonDictionary(dictionary);
    return true;
}

bool SetActorPythonDictionary(const MvArray<uint8_t>& dictionary)
{
    if (!g_session)
        return false;
    g_session->SetPythonDictionary(dictionary);
    return SetActorModified(true);
}

bool GetCopiedCurves(MvArray<MvAnimCurve>& curves)
{
    if (!g_session)
        return false;
    g_session->GetCopiedCurves(curves);
    return true;
}

bool SetCopiedCurves(const MvArray<MvAnimCurve>& curves)
{
    if (!g_session)
        return false;
    g_session->SetCopiedCurves(curves);
    return true;
}

bool HasCopiedCurves()
{
    return g_session && g_session->HasCopiedCurves();
}

void OnFbxExportInputFileChanged(MvConsoleVariable& variable)
{
    if (g_session)
        g_session->SetFbxExportInputFile(variable.GetString());
}

void GetFbxExportInputFile(MvConsoleVariableGetterProxy& proxy)
{
    proxy.SetValue(MvString());
    if (g_session)
        proxy.SetValue(g_session->GetFbxExportInputFile());
}

void FillConsoleVariableCallbacks(MvStudioConsoleVariableCallbacks& callbacks)
{
    callbacks.onFbxExportInputFileChanged = MvConsoleVariableOnChange(&OnFbxExportInputFileChanged);
    callbacks.getFbxExportInputFile = MvConsoleVariableGetter(&GetFbxExportInputFile);
}

bool GetCurrentTime(float& time)
{
    if (!g_session)
        return false;
    time = g_session->GetCurrentTime();
    return true;
}

float GetCurrentTimeValue()
{
    return g_session ? g_session->GetCurrentTime() : 0.0f;
}

float GetFrameRate()
{
    const MvAnim* anim = g_session ? g_session->GetSelectedAnim() : nullptr;
    return anim ? anim->GetFrameRate() : 24.0f;
}

bool QueryLanguageInfo(MvArray<MvLanguageInfo>& languages)
{
    if (!g_session)
    {
        languages.Clear();
        return false;
    }
    g_session->OnQueryLanguageInfo(nullptr, languages);
    return true;
}

MvAnalyzeOutcome AnalyzeFile(const MvString& audioPath, const MvWString& text, const MvCreateAnimOptions& options)
{
    if (!g_session)
        return MvAnalyzeOutcome::Failure(MvString("no session"));
    MvAnalyzeOutcome result = g_session->AnalyzeFile(audioPath, text, options);
    ActorInternalDataChanged(ADCF_Animations);
    return result;
}

MvBatchAnalysisSummary AnalyzeDirectory(const MvString& folder, const MvAnalyzeDirectoryOptions& options)
{
    if (!g_session)
        return MvBatchAnalysisSummary();
    MvBatchAnalysisSummary result = g_session->AnalyzeDirectory(folder, options);
    ActorInternalDataChanged(ADCF_Animations);
    return result;
}

void SetCurrentPhonemeList(MvPhonWordList* list)
{
    g_currentPhonemeList = list;
}

MvPhonWordList* GetCurrentPhonemeList()
{
    return g_session ? g_currentPhonemeList : nullptr;
}

bool GetFaceGraphNodeValue(const MvName& name, float& value)
{
    MvActorInstance* instance = nullptr;
    if (!GetActorInstance(instance))
        return false;
    value = instance->GetNodeValue(name);
    return true;
}

bool GetFaceGraphNodeValueByIndex(int32_t index, float& value)
{
    MvActorInstance* instance = nullptr;
    MvActor* actor = GetCurrentActor();
    if (!GetActorInstance(instance) || !actor || index < 0 ||
        static_cast<uint32_t>(index) >= actor->GetCompiledFaceGraph().GetNumNodes())
        return false;
    value = instance->GetNodeValue(actor->GetCompiledFaceGraph().names[static_cast<uint32_t>(index)]);
    return true;
}

bool ClearFaceGraphNodeSliderValues()
{
    MvActorInstance* instance = nullptr;
    if (!GetActorInstance(instance))
        return false;
    instance->GetRegisters().ResetUserChannels();
    return true;
}

bool EvaluateFaceGraph(float time)
{
    if (!g_session)
        return false;
    MvActorInstance* instance = g_session->GetActorInstance();
    if (!instance)
        return false;
    const MvAnim* anim = g_session->GetSelectedAnim();
    const float low = anim ? anim->GetStartTime() : -std::numeric_limits<float>::max();
    const float high = anim ? anim->GetEndTime() : std::numeric_limits<float>::max();
    const float wanted = time == kMvUnsetValue ? g_session->GetCurrentTime() : time;
    const float clamped = wanted < low ? low : wanted > high ? high : wanted;
    instance->EvaluateAt(clamped);
    g_evaluated = true;
    g_evaluatedTime = wanted;
    return true;
}

bool ReevaluateFaceGraph()
{
    if (!g_evaluated || g_refreshingEvaluated)
        return false;
    return EvaluateFaceGraph(g_evaluatedTime);
}

bool GetSelectedAnimGroup(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetSelectedAnimGroupName().GetAsString();
    return true;
}

bool GetSelectedAnim(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetSelectedAnimName().GetAsString();
    return true;
}

bool GetSelectedAnimCurves(MvArray<MvName>& names)
{
    if (!g_session)
        return false;
    names = g_session->GetEditorState().selectedCurves;
    return true;
}

bool IsAnimCurveSelected(const MvName& name)
{
    return g_session && g_session->GetEditorState().selectedCurves.Find(name) >= 0;
}

bool GetSelectedFaceGraphNodeGroup(MvString& name)
{
    if (!g_session)
        return false;
    name = g_session->GetEditorState().selectedNodeGroup.GetAsString();
    return true;
}

bool GetSelectedFaceGraphNodes(MvArray<MvName>& names)
{
    if (!g_session)
        return false;
    names = g_session->GetEditorState().selectedNodes;
    return true;
}

bool IsFaceGraphNodeSelected(const MvName& name)
{
    return g_session && g_session->GetEditorState().selectedNodes.Find(name) >= 0;
}

bool AreFaceGraphNodesSelected()
{
    return g_session && !g_session->GetEditorState().selectedNodes.IsEmpty();
}

bool GetSelectedFaceGraphNodeLink(MvString& node1, MvString& node2)
{
    if (!g_session)
        return false;
    node1 = g_session->GetEditorState().selectedLinkFirst.GetAsString();
    node2 = g_session->GetEditorState().selectedLinkSecond.GetAsString();
    return true;
}

bool SetSelectedAnimGroup(const MvName& name)
{
    if (!g_session)
    {
        Error("Session ptr is null in MvSessionProxy::SetSelectedAnimGroup()!");
        return false;
    }
    if (!g_session->GetActor())
    {
        Error("No actor loaded in MvSessionProxy::SetSelectedAnimGroup()!");
        return false;
    }
    if (!FindGroup(name))
    {
        Error(Quoted("Animation group \"", name, "\" does not exist in MvSessionProxy::SetSelectedAnimGroup()!"));
        return false;
    }
    g_session->OnAnimChanged(nullptr, name, nullptr);
    return true;
}

bool SetSelectedAnim(const MvName& name)
{
    if (!g_session)
    {
        Error("Session ptr is null in MvSessionProxy::SetSelectedAnim()!");
        return false;
    }
    if (!g_session->GetActor())
    {
        Error("No actor loaded in MvSessionProxy::SetSelectedAnim()!");
        return false;
    }
    const MvName group = g_session->GetSelectedAnimGroupName();
    MvAnimGroup* found = FindGroup(group);
    if (!found)
    {
        Error(Quoted("Selected animation group (\"", group, "\") no longer exists in MvSessionProxy::SetSelectedAnim()!"));
        return false;
    }
    MvAnim* anim = name.GetAsString().IsEmpty() ? nullptr : FindAnimInGroup(*found, name);
    if (name.GetAsString().IsEmpty() || anim)
    {
        g_session->OnAnimChanged(nullptr, group, anim);
        return true;
    }
    MvString text = Quoted("Animation \"", name, "\" does not exist in the selected animation group (\"");
    text += group.GetAsCstr();
    text += "\") in MvSessionProxy::SetSelectedAnim()!";
    Error(text);
    return false;
}

bool SetSelectedAnimCurves(const MvArray<MvName>& names)
{
    if (!g_session)
    {
        Error("Session ptr is null in MvSessionProxy::SetSelectedAnimCurves()!");
        return false;
    }
    if (!g_session->GetActor())
    {
        Error("No actor loaded in MvSessionProxy::SetSelectedAnimCurves()!");
        return false;
    }
    MvAnim* anim = g_session->GetSelectedAnim();
    if (!anim)
    {
        if (names.IsEmpty())
            return true;
        Error("No animation selected in MvSessionProxy::SetSelectedAnimCurves()!");
        return false;
    }
    MvArray<MvName> kept;
    for (const MvName& name : names)
    {
        if (anim->FindAnimCurve(name) >= 0)
        {
            kept.PushBack(name);
            continue;
        }
        MvString text = Quoted("Curve \"", name, "\" does not exist in the selected animation (\"");
        text += anim->GetNameAsCstr();
        text += "\") in MvSessionProxy::SetSelectedAnimCurves()!";
        Warn(text);
    }
    if (names.IsEmpty() || !kept.IsEmpty())
    {
        g_session->OnAnimCurveSelChanged(nullptr, kept);
        return true;
    }
    Error(Quoted("None of the curves passed to MvSessionProxy::SetSelectedAnimCurves() exist in the selected animation (\"",
                 anim->GetName(), "\")!"));
    return false;
}

bool AddToAnimCurveSelection(const MvName& name)
{
    if (!g_session || IsAnimCurveSelected(name))
        return false;
    MvArray<MvName> names = g_session->GetEditorState().selectedCurves;
    names.PushBack(name);
    return SetSelectedAnimCurves(names);
}

bool RemoveFromAnimCurveSelection(const MvName& name)
{
    if (!IsAnimCurveSelected(name))
        return false;
    MvArray<MvName> names;
    for (const MvName& selected : g_session->GetEditorState().selectedCurves)
        if (!(selected == name))
            names.PushBack(selected);
    return SetSelectedAnimCurves(names);
}

bool SetSelectedFaceGraphNodeGroup(const MvName& name)
{
    if (!g_session)
    {
        Error("Session ptr is null in MvSessionProxy::SetSelectedFaceGraphNodeGroup()!");
        return false;
    }
    if (!g_session->GetActor())
    {
        Error("No actor loaded in MvSessionProxy::SetSelectedFaceGraphNodeGroup()!");
        return false;
    }
    if (!MvFaceGraphNodeGroupManager::FindGroup(name))
    {
        Error(Quoted("Node group \"", name, "\" does not exist in MvSessionProxy::SetSelectedFaceGraphNodeGroup()!"));
        return false;
    }
    g_session->OnFaceGraphNodeGroupSelChanged(nullptr, name);
    return true;
}

bool SetSelectedFaceGraphNodes(const MvArray<MvName>& names, bool bringIntoView)
{
    if (!g_session)
    {
        Error("Session ptr is null in MvSessionProxy::SetSelectedFaceGraphNodes()!");
        return false;
    }
    MvActor* actor = g_session->GetActor();
    if (!actor)
    {
        Error("No actor loaded in MvSessionProxy::SetSelectedFaceGraphNodes()!");
        return false;
    }
    MvArray<MvName> kept;
    for (const MvName& name : names)
    {
        if (actor->GetFaceGraph().FindNode(name))
            kept.PushBack(name);
        else
            Warn(Quoted("Node \"", name, "\" does not exist in the Face Graph in MvSessionProxy::SetSelectedFaceGraphNodes()!"));
    }
    if (names.IsEmpty() || !kept.IsEmpty())
    {
        g_session->OnFaceGraphNodeSelChanged(nullptr, kept, bringIntoView);
        if (names.IsEmpty())
            g_session->OnLinkSelChanged(nullptr, MvName(""), MvName(""));
        return true;
    }
    Error("None of the nodes passed to MvSessionProxy::SetSelectedFaceGraphNodes() exist in the Face Graph!");
    return false;
}

bool AddToFaceGraphNodeSelection(const MvName& name)
{
    if (!g_session || IsFaceGraphNodeSelected(name))
        return false;
    MvArray<MvName> names = g_session->GetEditorState().selectedNodes;
    names.PushBack(name);
    return SetSelectedFaceGraphNodes(names, false);
}

bool RemoveFromFaceGraphNodeSelection(const MvName& name)
{
    if (!IsFaceGraphNodeSelected(name))
        return false;
    MvArray<MvName> names;
    for (const MvName& selected : g_session->GetEditorState().selectedNodes)
        if (!(selected == name))
            names.PushBack(selected);
    return SetSelectedFaceGraphNodes(names, false);
}

bool SetSelectedFaceGraphNodeLink(const MvName& node1, const MvName& node2)
{
    if (!g_session)
    {
        Error("Session ptr is null in MvSessionProxy::SetSelectedFaceGraphNodeLink()!");
        return false;
    }
    MvActor* actor = g_session->GetActor();
    if (!actor)
    {
        Error("No actor loaded in MvSessionProxy::SetSelectedFaceGraphNodeLink()!");
        return false;
    }
    MvFaceGraph& graph = actor->GetFaceGraph();
    MvFaceGraphNode* first = graph.FindNode(node1);
    MvFaceGraphNode* second = graph.FindNode(node2);
    if (!first)
        Error(Quoted("Node \"", node1, "\" passed to MvSessionProxy::SetSelectedFaceGraphNodeLink() does not exist in the Face Graph!"));
    if (!second)
        Error(Quoted("Node \"", node2, "\" passed to MvSessionProxy::SetSelectedFaceGraphNodeLink() does not exist in the Face Graph!"));
    if (!first || !second)
        return false;
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    graph.FindLinkEnds(node1, node2, destination, source);
    if (destination && source)
    {
        g_session->OnLinkSelChanged(nullptr, node1, node2);
        return true;
    }
    MvString text = Quoted("A link does not exist in the Face Graph between the nodes \"", node1, "\" and \"");
    text += node2.GetAsCstr();
    text += "\" in MvSessionProxy::SetSelectedFaceGraphNodeLink()!";
    Error(text);
    return false;
}

bool SuspendCurveSelectionTracking(bool flag)
{
    if (!g_session)
        return false;
    g_session->OnSuspendCurveSelectionTracking(nullptr, flag);
    return true;
}

bool ResumeCurveSelectionTracking(bool flag)
{
    if (!g_session)
        return false;
    g_session->OnResumeCurveSelectionTracking(nullptr, flag);
    return true;
}

bool ClearAnimSelection()
{
    if (!g_session)
        return false;
    g_session->OnAnimChanged(nullptr, MvName(""), nullptr);
    return true;
}

bool SetCurrentTime(float time, bool shouldEvaluate)
{
    if (!g_session)
        return false;
    g_session->OnTimeChanged(nullptr, time, shouldEvaluate);
    return true;
}

bool SetCurrentFrame(float frame, bool shouldEvaluate)
{
    return SetCurrentTime(frame / GetFrameRate(), shouldEvaluate);
}

bool IsActorModified()
{
    return g_session && g_session->IsModified();
}

bool GetActorModifiedFlag(bool& flag)
{
    if (!g_session)
        return false;
    flag = g_session->GetModifiedFlag();
    return true;
}

bool SetActorModified(bool flag)
{
    if (!g_session)
        return false;
    g_session->SetModified(flag);
    return true;
}

bool SetNoRefreshMessages(bool flag)
{
    g_noRefreshMessages = flag;
    return true;
}

bool GetNoRefreshMessages()
{
    return g_noRefreshMessages;
}

bool Refresh()
{
    if (!g_session)
        return false;
    if (!g_noRefreshMessages)
        g_session->OnRefresh(nullptr);
    return true;
}

bool RefreshEvaluated()
{
    g_refreshingEvaluated = true;
    const bool sent = Refresh();
    g_refreshingEvaluated = false;
    return sent;
}

bool SetNoActorDataChangedMessages(bool flag)
{
    g_noActorDataChangedMessages = flag;
    return true;
}

bool GetNoActorDataChangedMessages()
{
    return g_noActorDataChangedMessages;
}

bool ActorInternalDataChanged(MvActorDataChangedFlag flags)
{
    if (!g_session)
        return false;
    if (g_noActorDataChangedMessages)
        return true;
    g_session->OnActorRenamed(nullptr);
    if (flags & ADCF_FaceGraph)
        CompileFaceGraph();
    g_session->OnActorInternalDataChanged(nullptr, flags);
    return true;
}

void HoldPhonemeMappingChanged()
{
    g_phonemeMappingHold = true;
}

bool IsPhonemeMappingChangedHeld()
{
    return g_phonemeMappingHold;
}

bool ReleasePhonemeMappingChanged()
{
    g_phonemeMappingHold = false;
    if (!g_session)
        return false;
    g_session->OnPhonemeMappingChanged(nullptr, g_session->GetPhonemeMap());
    return true;
}

void CancelPhonemeMappingChangedHold()
{
    g_phonemeMappingHold = false;
}

namespace {

// The views hear of the new compiled graph and the face is evaluated again.
bool AnnounceCompiledFaceGraph(MvActor* actor)
{
    if (!actor)
    {
        MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
        return false;
    }
    g_session->OnActorInternalDataChanged(nullptr, ADCF_FaceGraph | ADCF_MasterBoneList);
    g_session->OnTimeChanged(nullptr, g_session->GetCurrentTime(), true);
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    return true;
}

}  // namespace

bool CompileFaceGraph()
{
    MvActor* actor = GetCurrentActor();
    if (actor)
        actor->CompileFaceGraph();
    return AnnounceCompiledFaceGraph(actor);
}

bool FaceGraphChanged()
{
    if (!g_session)
        return false;
    // Held for a batch: compiled at its end, or before when the compiled
    // graph is read.
    if (g_noActorDataChangedMessages)
    {
        if (MvActor* actor = GetCurrentActor())
            actor->MarkFaceGraphChanged();
        return true;
    }
    g_session->OnActorInternalDataChanged(nullptr, ADCF_FaceGraph);
    CompileFaceGraph();
    g_session->OnTimeChanged(nullptr, g_session->GetCurrentTime(), true);
    return true;
}

bool FaceGraphNodeAdded(const MvFaceGraphNode* node)
{
    if (!g_session)
        return false;
    // Nothing the face shows changes: the face is evaluated on the graph as
    // last compiled, and the compile waits until the command line ends (or
    // the compiled graph is read first), so a script's or batch's run of
    // adds does not compile at each one.
    MvActor* actor = GetCurrentActor();
    if (actor)
        actor->MarkFaceGraphChanged();
    if (g_noActorDataChangedMessages)
        return true;
    g_session->OnActorInternalDataChanged(nullptr, ADCF_FaceGraph);
    if (!actor)
        return AnnounceCompiledFaceGraph(actor);
    g_session->OnActorInternalDataChanged(nullptr, ADCF_FaceGraph | ADCF_MasterBoneList);
    if (MvFaceGraphNode* added = node ? actor->GetFaceGraph().FindNode(node->GetName()) : nullptr)
        MvFaceGraphNodeGroupManager::AddToBuiltInGroups(*added);
    else
        MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    g_session->OnTimeChanged(nullptr, g_session->GetCurrentTime(), true);
    return true;
}

void CompilePutOffFaceGraph()
{
    // Quiet: the views heard of each add. The face keeps its values: the
    // instances, attached to the new graph at its rest, are evaluated again
    // where they were.
    if (MvActor* actor = GetCurrentActor())
        actor->EnsureFaceGraphCompiled();
}

bool DecompileFaceGraph()
{
    MvActor* actor = GetCurrentActor();
    if (!actor)
        return false;
    actor->DecompileFaceGraph();
    return ActorInternalDataChanged(ADCF_FaceGraphDecompiled);
}

void AppStartup()
{
    if (g_session)
        g_session->OnAppStartup(nullptr);
}

bool LayoutFaceGraph()
{
    if (!g_session)
        return false;
    g_session->OnLayoutFaceGraph(nullptr);
    return true;
}

bool ZoomToFitFaceGraph()
{
    if (!g_session)
        return false;
    g_session->OnZoomToFitFaceGraph(nullptr);
    return true;
}

void RecalculateGrid()
{
    if (g_session)
        g_session->OnRecalculateGrid(nullptr);
}

bool PlayAnimation(float start, float end, bool loop)
{
    if (!g_session)
        return false;
    g_session->OnPlayAnimation(nullptr, start, end, loop);
    return true;
}

bool StopAnimation()
{
    if (!g_session)
        return false;
    g_session->OnStopAnimation(nullptr);
    return true;
}

bool AudioMinMaxChanged(float audioMin, float audioMax)
{
    if (!g_session)
        return false;
    g_session->OnAudioMinMaxChanged(nullptr, audioMin, audioMax);
    return true;
}

bool RenderAssetLoaded()
{
    if (!g_session)
        return false;
    g_session->OnRenderAssetLoaded(nullptr);
    return true;
}

bool RenderAssetLoadFailed()
{
    if (!g_session)
        return false;
    g_session->OnRenderAssetLoadFailed(nullptr);
    return true;
}

// ---- animation groups and the published copy ----

bool RenameFaceGraphNode(const MvName& oldName, const MvName& newName)
{
    MvActor* actor = GetCurrentActor();
    if (!actor || !actor->GetFaceGraph().FindNode(oldName) || !actor->GetFaceGraph().RenameNode(oldName, newName))
        return false;
    MvArray<MvName> selection;
    selection.PushBack(newName);
    SetSelectedFaceGraphNodes(selection, false);
    FaceGraphChanged();
    return true;
}

bool CreateAnimGroup(const MvName& name)
{
    MvActor* actor = GetCurrentActor();
    if (!actor || actor->FindAnimGroupByName(name))
        return false;
    const MvName oldGroup = g_session->GetSelectedAnimGroupName();
    const MvName oldAnim = g_session->GetSelectedAnimName();
    MvArray<MvName> oldCurves;
    GetSelectedAnimCurves(oldCurves);
    g_session->OnAnimChanged(nullptr, "Default", nullptr);
    const bool added = actor->AddAnimGroup(name);
    if (added)
        ActorInternalDataChanged(ADCF_AnimGroups);
    if (MvAnimGroup* group = actor->FindAnimGroupByName(oldGroup))
    {
        g_session->OnAnimChanged(nullptr, oldGroup, group->FindAnim(oldAnim));
        g_session->OnAnimCurveSelChanged(nullptr, oldCurves);
    }
    return added;
}

bool RemoveAnimGroup(const MvName& name)
{
    MvActor* actor = GetCurrentActor();
    if (!actor)
        return false;
    MvAnimGroup* group = actor->FindAnimGroupByName(name);
    // The default group and a mounted set's group are never removed here.
    if (!group || group->GetNumAnims() != 0 || actor->FindAnimGroup(name) == 0 || MvFindMountedAnimSet(name) >= 0)
        return false;
    g_session->OnDeleteAnimGroup(nullptr, name);
    if (actor->FindAnimGroupByName(name))
        return false;
    ActorInternalDataChanged(ADCF_AnimGroups);
    return true;
}

bool SavePublishedActor(const MvString& path)
{
    if (!g_session)
        return false;
    MvSessionHost& host = GetHost();
    if (MvRefuseReadOnlyDestination(host, path))
        return false;
    MvActor* actor = GetCurrentActor();
    if (!actor)
        return false;
    // The actor's own groups are swapped for stripped copies during the
    // write and swapped back after it, so every animation object the
    // session and its views point at stays where it is.
    MvArray<MvAnimGroup> originals;
    // Growing would copy the held originals and free them.
    originals.Reserve(actor->GetNumAnimGroups());
    for (uint32_t i = 0; i < actor->GetNumAnimGroups(); ++i)
    {
        MvAnimGroup& group = actor->GetAnimGroup(i);
        MvAnimGroup& copy = originals.EmplaceBack(group);
        for (auto it = copy.BeginAnims(); it != copy.EndAnims(); ++it)
            it->value->DestroyEditorOnlyData();
        group.Swap(copy);
    }
    MvArray<unsigned char> studioBlock;
    actor->GetEditorDataBlock().Swap(studioBlock);
    int systemError = 0;
    const MV_ERROR result = MvSaveToFile(*actor, path.GetData(), 0, nullptr, 0.01f, &systemError);
    actor->GetEditorDataBlock().Swap(studioBlock);
    for (uint32_t i = 0; i < originals.Length(); ++i)
        actor->GetAnimGroup(i).Swap(originals[i]);
    if (result != MV_ERROR_SUCCESS)
    {
        MvReportSaveFailure(host, path, MvSaveFailureText::WithLogsAdvice, systemError);
        return false;
    }
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
