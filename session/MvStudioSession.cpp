/*
 * Owns the open actor with its preview instance and phoneme map, and carries it through new, load,
 * save and close. Replacing an actor takes fixed steps: PromptToSaveChanges may stop it,
 * DropActorEditing makes listeners and managers let go, and DeleteActorAndInstance frees the
 * objects before new ones are announced through the On... handlers. Whether there are unsaved
 * changes follows from a flag and from the undo history's mark at the last save. Loading also
 * repairs and reports doubtful content, and both loading and saving run hook scripts before and
 * after the file is handled.
 */
#include "session/MvStudioSession.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvAbsolutePath.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvCheckedFolder.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvLog.h"
#include "session/MvActorEditorOnlyData.h"
#include "session/MvActorTemplate.h"
#include "session/MvAnimUserData.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvCommandExecutor.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionText.h"
#include "session/MvTimeManager.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvStudioSession, MvObject, 1)

namespace {

// Instance sizes of the preview instance, passed as they stand.
constexpr uint32_t kPreviewExtraChannels = 1;
constexpr uint32_t kPreviewClientEventSlots = 1;
constexpr uint32_t kPreviewCurveBindings = 8192;
constexpr uint32_t kPreviewEventPoolLength = 4096;

MvActorInstance* NewPreviewInstance(MvActor* actor)
{
    return new MvActorInstance(actor, kPreviewExtraChannels, kPreviewClientEventSlots, kPreviewCurveBindings,
                               kPreviewEventPoolLength);
}

// Upper and lower case count as equal, so "Hero.MOVARA" has the extension "movara". A path without
// a dot has none.
bool HasExtension(const MvString& path, const char* extension)
{
    const uint32_t dot = path.FindLast('.');
    if (dot == MvString::kNpos)
        return false;
    return path.Substring(dot + 1).ToLower() == MvString(extension).ToLower();
}

// The text after the last '/' or '\', before the last '.'.
MvString BaseNameWithoutExtension(const MvString& path)
{
    MvString name = path;
    const uint32_t slash = path.FindLast('/');
    const uint32_t backslash = path.FindLast('\\');
    uint32_t cut = MvString::kNpos;
    if (slash != MvString::kNpos)
        cut = slash;
    // The later of the two separators wins, so mixed paths work: "C:\art/v1.2\Hero.final.movara"
    // is cut after the last backslash and gives "Hero.final".
    if (backslash != MvString::kNpos && (cut == MvString::kNpos || backslash > cut))
        cut = backslash;
    if (cut != MvString::kNpos)
        name = path.Substring(cut + 1);
    const uint32_t dot = name.FindLast('.');
    return dot == MvString::kNpos ? name : name.Substring(0, dot);
}

const char* TriggerName(MvScriptTrigger trigger)
{
    switch (trigger)
    {
        case ST_PreLoad: return "pre-load";
        case ST_PostLoad: return "post-load";
        case ST_PreSave: return "pre-save";
        case ST_PostSave: return "post-save";
    }
    return "unknown";
}

}  // namespace

void MvRegisterSessionClasses()
{
    MvStudioSession::StaticClass();
    MvActorEditorOnlyData::StaticClass();
    MvCamera::StaticClass();
    MvFaceGraphNodeGroup::StaticClass();
    MvAnimUserData::StaticClass();
    MvActorTemplate::StaticClass();
}

// A null host is replaced by the session's own headless one, so m_host can be used everywhere
// without a check. A given host is not owned and must outlive the session.
MvStudioSession::MvStudioSession(MvSessionHost* host) : m_host(host ? host : &m_headlessHost)
{
    MvSetAssetInconsistencyReport(&MvSessionReportAssetInconsistencies);
}

MvStudioSession::~MvStudioSession()
{
    // The report function is process-wide and reaches the session through the proxy, so it is
    // taken out before anything is torn down.
    MvSetAssetInconsistencyReport(nullptr);
    // No binding may outlive the session.
    if (MvSessionProxy::GetSession() == this)
        MvSessionProxy::SetSession(nullptr);
    EndInGameExport();
    DeleteActorAndInstance();
    // DeleteActorAndInstance leaves the phoneme map alone, so it is freed here.
    delete m_phonemeMap;
}

// Clears every borrowed pointer first, then deletes the instance before the actor it was built on.
// With no actor open it does no harm, as deleting null does nothing.
void MvStudioSession::DeleteActorAndInstance()
{
    MvSessionProxy::SetCurrentPhonemeList(nullptr);
    MvTimeManager::SetPhonWordList(nullptr);
    // The markers live on the actor's animations: gone before the actor.
    m_animController.ReleaseEditorMarkers();
    m_animController.SetAnim(nullptr);
    m_animController.SetFaceGraph(nullptr);
    delete m_instance;
    m_instance = nullptr;
    delete m_actor;
    m_actor = nullptr;
    m_selectedAnim = nullptr;
}

bool MvStudioSession::ExecuteCommand(const MvString& line)
{
    return m_commands && m_commands->ExecuteCommand(line);
}

void MvStudioSession::RaisePython(const char* name, const MvArray<MvString>& args)
{
    m_host->RaisePythonSignal(name, args);
}

void MvStudioSession::RunHooks(MvScriptTrigger trigger, const MvString& path)
{
    // Hooks beside an actor file run on their own: every one is logged
    // before it runs, so a user can see what ran and from where.
    const MvArray<MvString> scripts = m_host->FindHookScripts(trigger, path);
    for (const MvString& script : scripts)
    {
        MvString line("Running ");
        line += TriggerName(trigger);
        line += " hook script: ";
        line += script;
        Print(CL_Info, line);
        MV_LOG(Logging::Info) << line.GetData();
        m_host->RunHookScript(script);
    }
}

// Const, yet it may reset m_savedMark. Example: the save noted mark 7; while the history reports
// another mark the actor counts as changed, and when undoing brings 7 back it does not.
bool MvStudioSession::IsModified() const
{
    if (m_modified)
        return true;
    // Commands done or undone since the save change the actor; undoing
    // back to the save point does not. A history emptied (by a load) is
    // no change either.
    uint64_t mark = 0;
    // Without a usable mark the best answer left is whether anything can be undone. With no
    // command executor only the flag counts.
    if (!m_savedMarkKnown || !m_commands || !m_commands->GetUndoHistoryMark(mark))
        return m_commands && m_commands->CanUndo();
    // The mark of the save is gone once the history is empty, so the empty history becomes the new
    // point of comparison.
    if (mark == 0)
        m_savedMark = 0;
    // From an empty history, undoing everything done since comes back.
    if (m_savedMark == 0)
        return m_commands->CanUndo();
    return mark != m_savedMark;
}

// To be called before the undo history is flushed. Changes known only from the history would be
// forgotten with it, and the actor would pass as saved.
void MvStudioSession::KeepChangesAcrossHistoryFlush()
{
    // The flag alone: the title already shows the change.
    if (!m_modified && m_actor && IsModified())
        m_modified = true;
}

// Also notes where the undo history stands now, so that commands already done no longer count as
// changes. Call it once the actor's state is saved or given up.
void MvStudioSession::ClearModified()
{
    m_modified = false;
    m_savedMarkKnown = m_commands && m_commands->GetUndoHistoryMark(m_savedMark);
}

// Sets the flag and the title but not the saved mark. After SetModified(false) alone, IsModified
// can still answer true from the undo history; ClearModified settles that part.
void MvStudioSession::SetModified(bool modified)
{
    m_modified = modified;
    if (m_host->HasMainWindow())
        m_host->UpdateMainWindowTitle();
}

void MvStudioSession::RefreshMainWindow()
{
    if (m_host->HasMainWindow())
        m_host->UpdateMainWindow();
}

bool MvStudioSession::SetRenderAssetName(const MvString& name)
{
    if (name.IsEmpty())
        return false;
    m_state.renderAssetName = name;
    OnRenderAssetNameChanged(nullptr);
    SetModified(true);
    return true;
}

void MvStudioSession::SetAnalysisActor(const MvString& name)
{
    m_state.analysisActor = name;
    SetModified(true);
}

bool MvStudioSession::SetViewportWorkspace(const MvString& name)
{
    if (name == m_state.viewportWorkspace)
        return false;
    m_state.viewportWorkspace = name;
    SetModified(true);
    return true;
}

bool MvStudioSession::SetViewportCamera(const MvString& name)
{
    // Takes effect only when the state already names a camera. An unchanged name is refused too,
    // so it does not mark the actor as modified.
    if (m_state.viewportCamera.IsEmpty() || name == m_state.viewportCamera)
        return false;
    m_state.viewportCamera = name;
    SetModified(true);
    return true;
}

void MvStudioSession::SetFbxExportInputFile(const MvString& text)
{
    m_state.fbxExportInputFile = text;
    SetModified(true);
}

bool MvStudioSession::SendAnalysisActorTake(MvAnim* anim, float timeMin, float timeMax)
{
    if (!m_actor || !anim)
        return false;
    OnAnalysisActorTake(nullptr, anim, timeMin, timeMax);
    return true;
}

// True means the caller may drop the actor, false that it must stay. Nothing is released here, so
// callers have to ask before they touch any state.
bool MvStudioSession::PromptToSaveChanges()
{
    if (!m_actor)
    {
        if (m_commands)
            m_commands->FlushUndoRedo();
        ClearModified();
        return true;
    }
    // Nobody can answer a question here, so the changes are given up with a status message and the
    // caller goes on.
    if (!m_promptToSave || m_host->IsUnattended())
    {
        if (IsModified())
        {
            MvString text("Changes to ");
            text += m_actor->GetNameAsCstr();
            text += " discarded.  Did you forget to save the actor?";
            m_host->PrintStatusError(text);
        }
        return true;
    }
    if (!IsModified())
        return true;
    MvString question("Do you want to save the changes to ");
    question += m_actor->GetNameAsCstr();
    question += "?";
    switch (MvMessageBox(*m_host, question, "Movara Studio", MBB_YesNoCancel, MBI_Question))
    {
        case MBA_Yes:
            // The save goes through the main window's menu command. Without a window nothing can
            // be saved, and the actor stays open.
            if (!m_host->HasMainWindow())
                return false;
            m_host->SendSaveActorMenuCommand();
            // A Save As cancelled issues no command: the one before it would
            // answer, so only a save that took place lets the close go on.
            return m_commands && m_commands->LastCommandSucceeded() && !IsModified();
        case MBA_No:
            // Discarding empties the history as well; the undo entries belong to the actor that is
            // about to go.
            if (m_commands)
                m_commands->FlushUndoRedo();
            ClearModified();
            return true;
        // Cancel, or any other answer, keeps the actor.
        default:
            return false;
    }
}

// Sends every listener an empty selection while the actor still exists, so that they can let go of
// its objects. Playback stops first, before the animation it plays is taken away.
void MvStudioSession::ClearSelectionState()
{
    const MvArray<MvName> none;
    OnStopAnimation(nullptr);
    OnFaceGraphNodeSelChanged(nullptr, none, true);
    OnLinkSelChanged(nullptr, MvName(), MvName());
    OnActorChanged(nullptr, nullptr);
    OnPhonemeMappingChanged(nullptr, nullptr);
    OnAnimCurveSelChanged(nullptr, none);
    OnAnimPhonemeListChanged(nullptr, nullptr, nullptr);
    OnAnimChanged(nullptr, "Default", nullptr);
    OnTimeChanged(nullptr, kMvUnsetValue, true);
}

// Frees the phoneme map and sets it to null, which LoadActor later takes as the sign to make one
// from the new actor. The actor itself stays, with an emptied face graph.
void MvStudioSession::ResetEditorState()
{
    m_animController.ReleaseEditorMarkers();
    m_animController.SetAnim(nullptr);
    m_animController.SetFaceGraph(nullptr);
    m_selectedAnim = nullptr;
    delete m_phonemeMap;
    m_phonemeMap = nullptr;
    if (m_actor)
        m_actor->GetFaceGraph().Clear();
    m_nodePositions.Clear();
    // Default editor data goes through the same call that applies loaded data, so a reset and a
    // load set the same fields.
    MvActorEditorOnlyData defaults;
    defaults.ApplyToSession(*this);
}

// The node groups, cameras, mounted sets and colours live outside the session and would otherwise
// show up in the next actor. Must run before DeleteActorAndInstance, since the handlers and the
// face graph still need the actor.
void MvStudioSession::DropActorEditing()
{
    ClearSelectionState();
    ResetEditorState();
    MvFaceGraphNodeGroupManager::ClearUserGroups();
    MvCameraManager::Get().ClearCameras();
    MvUnmountAllAnimSets();
    m_host->ClearWorkspaces();
    MvColourMap::Clear();
}

// False means that the save prompt kept the actor and nothing was changed. On true no actor,
// instance or phoneme map is left.
bool MvStudioSession::ReleaseActor()
{
    if (!PromptToSaveChanges())
        return false;
    DropActorEditing();
    DeleteActorAndInstance();
    MvSessionProxy::SetActorModified(false);
    ClearModified();
    SetActorPathEmpty();
    return true;
}

// Returns true also when the prompt keeps the old actor: that is the user's choice and not a
// failure.
bool MvStudioSession::NewActor()
{
    if (!PromptToSaveChanges())
        return true;
    DropActorEditing();
    m_state.renderAssetName = MvString();
    m_state.analysisActor = MvString();
    OnClearScene(nullptr);
    DeleteActorAndInstance();

    MvSessionProxy::SetActorModified(false);
    ClearModified();
    // Actor, instance and phoneme map are all complete before the first handler runs, since a
    // handler may reach for any of them.
    m_actor = new MvActor;
    m_instance = NewPreviewInstance(m_actor);
    m_phonemeMap = new MvPhonemeMap;
    m_phonemeMap->SetDefaultMapping();
    SetActorPathEmpty();
    OnActorChanged(nullptr, m_actor);
    OnPhonemeMappingChanged(nullptr, m_phonemeMap);
    OnAnimChanged(nullptr, "Default", nullptr);
    OnFaceGraphNodeGroupSelChanged(nullptr, MvFaceGraphNodeGroupManager::GetAllNodesGroupName());
    OnNewActor(nullptr);
    RefreshMainWindow();
    return true;
}

// Leaves the session without an actor. As in NewActor, a cancelled prompt returns true and changes
// nothing.
bool MvStudioSession::CloseActor()
{
    if (!PromptToSaveChanges())
        return true;
    DropActorEditing();
    m_state.renderAssetName = MvString();
    m_state.analysisActor = MvString();
    OnClearScene(nullptr);
    DeleteActorAndInstance();
    SetActorPathEmpty();
    OnCloseActor(nullptr);
    // Both calls are needed: the first clears the flag and updates the title, the second notes the
    // undo history's mark.
    SetModified(false);
    ClearModified();
    RefreshMainWindow();
    return true;
}

namespace {

// The actor in the file, or null after the box and the console line that
// say why it cannot be loaded.
MvActor* ReadActorFile(MvSessionHost& host, const MvString& path)
{
    if (!MvFile::Exists(path) || !HasExtension(path, "movara"))
    {
        const char* text =
            "Loading failed: the selected file does not exist, or it does not have the .movara extension.";
        MvMessageBox(host, text, "Loading Failed", MBB_OK, MBI_None);
        host.Print(CL_Warning, MvString(text));
        return nullptr;
    }
    // The whole-object loader checks the archive after reading: a truncated
    // or damaged actor is refused, never reported as loaded.
    MvActor* actor = new MvActor;
    const MV_ERROR result = MvLoadActorFromFile(*actor, path.GetData(), true, nullptr, 0.01f);
    if (result == MV_ERROR_SUCCESS)
        return actor;
    // A failed read may have filled the actor in part, so it is deleted and not handed out.
    delete actor;
    const char* text = nullptr;
    if (result == MV_ERROR_ARCHIVE_TOO_NEW)
        text = "That actor file was saved with a newer version of Movara and cannot be loaded in this version.";
    else if (result == MV_ERROR_WRONG_OBJECT_TYPE)
        text = "That file does not contain a Movara actor.";
    // Two results have their own text and a message box. Any other failure is written to the
    // console with the path and the error's name.
    if (text)
    {
        MvMessageBox(host, text, "Error", MBB_OK, MBI_Error);
        host.Print(CL_Error, MvString(text));
        return nullptr;
    }
    MvString reason("Loading failed: ");
    reason += path;
    reason += ": ";
    reason += MvGetErrorString(result);
    host.Print(CL_Error, reason);
    return nullptr;
}

}  // namespace

// False means that the file could not be read. If the first read fails the open actor is
// untouched; if the second one fails the old actor is already released and none is open. A
// cancelled save prompt returns true and keeps the old actor.
bool MvStudioSession::LoadActor(const MvString& givenPath)
{
    // A path relative to the working folder would name another file, or
    // none, once the folder changes.
    const MvString path = MvAbsolutePath(givenPath);
    // A file that cannot be loaded leaves the open actor as it was: it is
    // read once before the actor is released or its save offered. It is
    // read again below, since the save or the hooks may change it.
    if (MvActor* trial = ReadActorFile(*m_host, path))
        delete trial;
    else
    {
        RefreshMainWindow();
        return false;
    }
    if (!ReleaseActor())
        return true;
    m_state.renderAssetName = MvString();
    m_state.analysisActor = MvString();
    OnClearScene(nullptr);

    // Comes before the pre-load hooks, as unmounting after them would also remove an archive that
    // a hook had mounted.
    MvArchive::UnmountAllArchives(false);
    RunHooks(ST_PreLoad, path);

    MvActor* actor = ReadActorFile(*m_host, path);
    if (!actor)
    {
        RefreshMainWindow();
        return false;
    }
    m_actor = actor;
    m_actorPath = path;

    if (m_actor->IsPublished())
    {
        const char* text = "This actor has been published and is not suitable for editing in Movara Studio. Some Studio "
                           "features may not work or may be broken and / or crash. Please edit the source actor asset "
                           "instead.";
        Print(CL_Warning, text);
        MvMessageBox(*m_host, text, "Warning", MBB_OK, MBI_Error);
    }

    const bool warned = RepairFaceGraphNodeRanges();
    MvSessionProxy::DecompileFaceGraph();
    if (warned)
        MvSessionProxy::CompileFaceGraph();
    m_instance = NewPreviewInstance(m_actor);

    if (m_actor->GetName() == MvName(""))
    {
        m_actor->SetName("NewActor");
        // The new name is not in the file yet, so the actor counts as changed and the user will be
        // asked to save it.
        SetModified(true);
        Print(CL_Warning, "Actor had an invalid name. Movara Studio has automatically reset the name to NewActor.");
    }
    MvString loaded("Loaded actor named ");
    loaded += m_actor->GetNameAsCstr();
    Print(CL_Info, loaded);
    const uint32_t slash = path.FindLast('/');
    m_host->SetLastActorFolder(slash == MvString::kNpos ? MvString() : path.Substring(0, slash));

    OnActorChanged(nullptr, m_actor);

    // An actor without an editor block keeps the defaults made here, and they are applied like
    // loaded data.
    MvActorEditorOnlyData editorData;
    const MvArray<unsigned char>& block = m_actor->GetEditorDataBlock();
    if (!block.IsEmpty())
    {
        const MV_ERROR editorResult = editorData.LoadFromBytes(block);
        if (editorResult != MV_ERROR_SUCCESS)
        {
            // A damaged block is not half applied: defaults, empty managers.
            MvString text("The actor's editor-only data could not be read (");
            text += MvGetErrorString(editorResult);
            text += "); the node groups, cameras, colours, selection and face-graph view were reset to their defaults.";
            Print(CL_Warning, text);
            editorData = MvActorEditorOnlyData();
            MvFaceGraphNodeGroupManager::ClearUserGroups();
            MvCameraManager::Get().ClearCameras();
            MvColourMap::Clear();
            // The next save writes the defaults in place of the damaged block, so this counts as a
            // change.
            SetModified(true);
        }
    }
    editorData.ApplyToSession(*this);
    // Only fills a gap: "/art/Hero.movara" gives "Hero", while a name from the editor data stays.
    // The field is set directly, so this does not mark the actor as modified.
    if (m_state.renderAssetName.IsEmpty())
        m_state.renderAssetName = BaseNameWithoutExtension(path);

    // The session edits its own copy of the map. An actor without entries leaves the new map
    // empty, and the check below then fills in the default.
    if (!m_phonemeMap)
    {
        m_phonemeMap = new MvPhonemeMap;
        if (m_actor->GetPhonemeMap().GetNumMappingEntries() > 0)
            *m_phonemeMap = m_actor->GetPhonemeMap();
    }
    if (m_phonemeMap->GetNumTargets() == 0)
    {
        m_phonemeMap->SetDefaultMapping();
        Print(CL_Warning, "The actor did not have a valid phoneme mapping. The default mapping was created for you.");
    }
    OnLoadActor(nullptr, path);
    // The selection is restored before the post-load hooks, so they find a complete session. The
    // report comes last and thus covers what the hooks changed.
    RestoreSelectionState();
    RunHooks(ST_PostLoad, m_actorPath);
    ReportFaceGraphInconsistencies(warned);
    return true;
}

// Sends the stored selection through the normal handlers, under a sender that marks the calls as a
// restore. A stored animation group that no longer exists falls back to "Default" with no
// animation.
bool MvStudioSession::RestoreSelectionState()
{
    const MvNotificationSender sender = MvFixedSender(kMvSenderRestoreAfterLoad);
    // Rebuilt before the node group is selected below, since an unset selection falls back to the
    // built-in group of all nodes.
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    if (m_actor)
        MvCheckActorContent(m_actor);
    // The handlers below replace the stored selection while they run.
    const MvArray<MvName> curves = m_state.selectedCurves;
    const MvArray<MvName> nodes = m_state.selectedNodes;
    const float time = m_state.currentTime;
    const MvName group = m_state.selectedAnimGroup;
    const MvName anim = m_state.selectedAnim;
    const MvName nodeGroup = m_state.selectedNodeGroup;
    const MvName linkFirst = m_state.selectedLinkFirst;
    const MvName linkSecond = m_state.selectedLinkSecond;
    const float rangeStart = m_state.visibleRangeStart;
    const float rangeEnd = m_state.visibleRangeEnd;

    OnPhonemeMappingChanged(sender, m_phonemeMap);
    MvAnimGroup* animGroup = m_actor ? m_actor->FindAnimGroupByName(group) : nullptr;
    if (animGroup)
        OnAnimChanged(sender, group, animGroup->FindAnim(anim));
    else
        OnAnimChanged(sender, "Default", nullptr);
    OnAnimCurveSelChanged(sender, curves);
    OnFaceGraphNodeGroupSelChanged(sender, nodeGroup == MvName() ? MvName(MvFaceGraphNodeGroupManager::GetAllNodesGroupName())
                                                                 : nodeGroup);
    OnFaceGraphNodeSelChanged(sender, nodes, false);
    OnLinkSelChanged(sender, linkFirst, linkSecond);
    OnTimeChanged(sender, time, true);
    OnActorInternalDataChanged(sender, ADCF_NodeGroups);
    // The time manager refuses a range it cannot show (the stored one is
    // unset unless the editor data carried one).
    MvTimeManager::SetTimeRange(rangeStart, rangeEnd, 0);
    RefreshMainWindow();
    return true;
}

bool MvStudioSession::RepairFaceGraphNodeRanges()
{
    if (!m_actor)
        return false;
    // The compiled graph holds the ranges as stored; rebuilding the face
    // graph from it resets them through the node setters.
    bool printed = false;
    const MvCompiledFaceGraph& graph = m_actor->GetCompiledFaceGraph();
    // Names and nodes are separate arrays, so the index is checked against both lengths.
    for (uint32_t i = 0; i < graph.GetNumNodes() && i < graph.names.Length(); ++i)
    {
        const MvCompiledFaceGraphNode& node = graph.nodes[i];
        if (node.min > 0.0f)
        {
            MvString text("Node \"");
            text += graph.names[i].GetAsCstr();
            text += "\" had a min of ";
            text += MvFloatText(node.min);
            text += ", and it was automatically reset to zero. Node minimums must be less than or equal to zero.";
            Print(CL_Warning, text);
            printed = true;
        }
        if (node.max < 0.0f)
        {
            MvString text("Node \"");
            text += graph.names[i].GetAsCstr();
            text += "\" had a max of ";
            text += MvFloatText(node.max);
            text += ", and it was automatically reset to zero. Node maximums must be greater than or equal to zero.";
            Print(CL_Warning, text);
            printed = true;
        }
    }
    return printed;
}

namespace {

// Rotations blend badly outside 0..1, so such poses are worth a warning.
bool RotatesARestBone(const MvActor& actor, const MvBonePoseNode& pose)
{
    for (uint32_t b = 0; b < pose.GetNumBones(); ++b)
    {
        const MvBone& bone = pose.GetBone(b);
        for (uint32_t r = 0; r < actor.GetNumRefBones(); ++r)
        {
            const MvBone& rest = actor.GetRefBone(r);
            // Bones are matched by name and rotations compared exactly, so the smallest difference
            // counts. A posed bone that is absent from the rest pose is ignored.
            if (rest.GetName() == bone.GetName() && rest.GetTransform().rotation != bone.GetTransform().rotation)
                return true;
        }
    }
    return false;
}

}  // namespace

// Only reads and prints, so the actor stays as it is. Every finding gets its own console line, and
// at most one message box follows at the end; alreadyWarned makes it appear for earlier range
// warnings too.
void MvStudioSession::ReportFaceGraphInconsistencies(bool alreadyWarned)
{
    bool warned = alreadyWarned;
    if (m_actor)
    {
        MvFaceGraph& graph = m_actor->GetFaceGraph();
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            const MvFaceGraphNode* node = graph.GetNode(i);
            for (uint32_t b = 0; b < m_actor->GetNumRefBones(); ++b)
            {
                // The class must match exactly, so a node of a class derived from the bone weight
                // node is reported as well.
                if (m_actor->GetRefBone(b).GetName() == node->GetName() &&
                    !node->GetClassDesc()->IsExactly(MvBoneWeightNode::StaticClass()))
                {
                    MvString text("Found a non-bone weight face graph node \"");
                    text += node->GetNameAsCstr();
                    text += "\" with the same name as a bone in the rest pose (note that this will not control the "
                            "bone or its weight)";
                    Print(CL_Warning, text);
                    warned = true;
                }
            }
            for (uint32_t l = 0; l < node->GetNumInputLinks(); ++l)
            {
                const MvFaceGraphNodeLink& link = node->GetInputLink(l);
                // Type 0 marks a deprecated function; links of any other type are passed over.
                if (link.GetLinkFnType() != 0)
                    continue;
                MvString text("Found deprecated link function \"");
                text += link.GetLinkFnName().GetAsCstr();
                text += "\" going from face graph node \"";
                text += link.GetSourceName().GetAsCstr();
                text += "\" to \"";
                text += node->GetNameAsCstr();
                text += "\"";
                Print(CL_Warning, text);
                warned = true;
            }
            // Equal ends count too. A node stored as 0..-1 has its max reset to zero on loading,
            // so it is reported there and again here as 0..0.
            if (node->GetMax() <= node->GetMin())
            {
                MvString text("Found face graph node \"");
                text += node->GetNameAsCstr();
                text += "\" with suspicious min(";
                text += MvFloatText(node->GetMin());
                text += ") and max(";
                text += MvFloatText(node->GetMax());
                text += ") values (min >= max)";
                Print(CL_Warning, text);
                warned = true;
            }
        }
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            const auto* pose = dynamic_cast<const MvBonePoseNode*>(graph.GetNode(i));
            // A pose that turns no rest bone may have any range. One that does is reported at
            // -1..1 but not at 0..1.
            if (!pose || !RotatesARestBone(*m_actor, *pose) || (pose->GetMin() >= 0.0f && pose->GetMax() <= 1.0f))
                continue;
            MvString text("Found face graph bone pose node \"");
            text += pose->GetNameAsCstr();
            text += "\" containing bones with rotations but with min(";
            text += MvFloatText(pose->GetMin());
            text += ") or max(";
            text += MvFloatText(pose->GetMax());
            text += ") out of range (min < 0.0 or max > 1.0)";
            Print(CL_Warning, text);
            warned = true;
        }
        // Looks at the map stored in the actor, not at the session's copy, which may have been
        // given the default mapping. Phoneme 0 is silence, and an entry with amount zero passes.
        const MvPhonemeMap& map = m_actor->GetPhonemeMap();
        for (uint32_t i = 0; i < map.GetNumMappingEntries(); ++i)
        {
            const auto& entry = map.GetMappingEntry(i);
            if (entry.phoneme == 0 && entry.amount != 0.0f)
            {
                MvString text("Found a non-zero mapping to the silence phoneme: target ");
                text += entry.target.GetAsCstr();
                text += " amount ";
                text += MvFloatText(entry.amount);
                text += ". Please ensure your content does not map any targets to the silence phoneme.";
                Print(CL_Warning, text);
                warned = true;
            }
        }
    }
    if (warned)
        MvMessageBox(*m_host, "Warnings were generated during loading. Please check the Logs tab for details.",
                     "Generated warnings", MBB_OK, MBI_None);
}

// A failed write returns early, so the actor keeps its old path and still counts as modified.
bool MvStudioSession::SaveActor(const MvString& givenPath)
{
    if (!m_actor)
        return false;
    const MvString path = MvAbsolutePath(givenPath);
    // Run before the editor data is collected and written, so what a hook changes in the actor
    // ends up in the file.
    RunHooks(ST_PreSave, path);
    if (!WriteActorFile(path))
        return false;
    m_actorPath = path;
    // The state is cleared before the handlers and post-save hooks run, so a change made by one of
    // them counts as new and unsaved.
    SetModified(false);
    ClearModified();
    OnSaveActor(nullptr, path);
    RunHooks(ST_PostSave, path);
    RefreshMainWindow();
    return true;
}

// Runs no hooks and leaves the actor's path and modified state alone, so the user is still asked
// to save the real file.
bool MvStudioSession::SaveRecoveryCopy(const MvString& path)
{
    return m_actor && WriteActorFile(path);
}

// Needs an open actor; both callers check for one. The editor state is taken from the session at
// this moment.
bool MvStudioSession::WriteActorFile(const MvString& path)
{
    MvActorEditorOnlyData editorData(*this);
    MvArray<unsigned char> block;
    int systemError = 0;
    // If this fails the file is not touched and systemError stays 0, so the message below uses the
    // archive's own text.
    MV_ERROR result = editorData.SaveToBytes(block);
    if (result == MV_ERROR_SUCCESS)
    {
        // The actor takes the new block and the old one is freed with the local array. It keeps
        // the new block even if writing the file then fails.
        m_actor->GetEditorDataBlock().Swap(block);
        // Written through a temporary beside the file and renamed on
        // success: a failed save keeps the previous file.
        result = MvSaveToFile(*m_actor, path.GetData(), 0, nullptr, 0.01f, &systemError);
    }
    if (result == MV_ERROR_SUCCESS)
        return true;
    // The system's reason (a full disk, a read-only file) says more than
    // the archive's code.
    MvString text("Failed to save ");
    text += path;
    text += "! (";
    // The system's reason is used whenever there is one; a zero systemError means that the failure
    // came from the archive.
    text += systemError != 0 ? MvSaveFailureReason(systemError, path.GetData()).c_str()
                             : MvGetSaveErrorString(result, systemError);
    text += ")";
    Print(CL_Error, text);
    return false;
}

// The session's constructor installs this as the report function. It is no member, so it reaches
// the session and host through the proxy. Returns true only when a correction was made and
// reported.
bool MvSessionReportAssetInconsistencies(bool corrected, const char* assetKind, const char* assetName)
{
    if (!corrected)
        return false;
    MvString text("Inconsistencies were detected and corrected in an ");
    text += assetKind;
    text += " asset named ";
    text += assetName;
    text += ". Please re-save the asset.";
    MV_LOG(Logging::Warning) << text.GetData();
    // The correction exists in memory only, so the actor is marked as modified.
    MvSessionProxy::SetActorModified(true);
    // The log gets the plain text; the hint that points to the log is added only for the console
    // and the box.
    MvString console(text);
    console += " You can find detailed information inside the SDK Log located in the Console tab.";
    MvSessionHost& host = MvSessionProxy::GetHost();
    host.Print(CL_Warning, console);
    MvMessageBox(host, console, "Inconsistencies Detected", MBB_OK, MBI_Exclamation);
    return true;
}

MV_NAMESPACE_END
