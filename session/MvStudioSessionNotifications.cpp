// The session's handlers of its notifications: log when message logging is
// on, keep what the session remembers, act, then pass the notification on.

#include "analysis/audio/MvAudioFileFormats.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvEventManager.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvFile.h"
#include "session/MvCameraManager.h"
#include "session/MvClientSpecRootPath.h"
#include "session/MvCommandLineValue.h"
#include "session/MvCreateAnimOptions.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionText.h"
#include "session/MvStudioAnalysisConfig.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvTimeManager.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

const char* TrueFalse(bool value)
{
    return value ? "true" : "false";
}

const char* SetText(bool set)
{
    return set ? "set" : "not-set";
}

// Bit i of the flags picks word i of the table, so the order of the words must follow the order of
// the flag bits. Each word brings its own trailing space: flags of 5, bits 0 and 2, give
// "FaceGraph Animations ". Bits past the end of the table print nothing.
MvString DataChangedWords(MvActorDataChangedFlag flags)
{
    // The full mask is compared as a whole before the loop, so it prints one word and not the
    // entire table.
    if (flags == ADCF_All)
        return MvString("All");
    static const char* const kWords[] = {"FaceGraph ",  "Curves ",   "Animations ",          "AnimGroups ",
                                         "Cameras ",    "Workspaces ", "NodeGroups ",        "Template ",
                                         "Take ",       "FaceGraphDecompiled ", "AnimationBounds ", "Name ",
                                         "NewTake ",    "AnimTree ", "MasterBoneList "};
    MvString words;
    for (uint32_t bit = 0; bit < sizeof kWords / sizeof kWords[0]; ++bit)
        if (flags & (1u << bit))
            words += kWords[bit];
    return words;
}

// Prints each value with a mark telling whether it was set. The value is printed in both cases, so
// a field marked not-set still shows what the object holds.
MvString PreviewSettingsFields(const MvPreviewAnimationSettings& s)
{
    MvString f(" animationName[");
    f += SetText(s.IsAnimNameSet());
    f += "]=";
    f += s.GetAnimName();
    f += " startTime[";
    f += SetText(s.IsStartSet());
    f += "]=";
    f += MvFloatText(s.GetStart());
    f += " blendInTime[";
    f += SetText(s.IsBlendInSet());
    f += "]=";
    f += MvFloatText(s.GetBlendIn());
    f += " blendOutTime[";
    f += SetText(s.IsBlendOutSet());
    f += "]=";
    f += MvFloatText(s.GetBlendOut());
    f += " loop[";
    f += SetText(s.IsLoopSet());
    f += "]=";
    f += TrueFalse(s.GetLoop());
    return f;
}

// The text starts with a space, as all field texts do, because LogLine puts it directly after the
// period that follows the notification's name.
MvString TreeEntryFields(const MvAnimationTreeEntry& e)
{
    MvString f(" animationName=");
    f += e.animationName;
    f += " startTime=";
    f += MvFloatText(e.startTime);
    f += " blendInTime=";
    f += MvFloatText(e.blendInTime);
    f += " blendOutTime=";
    f += MvFloatText(e.blendOutTime);
    f += " durationScale=";
    f += MvFloatText(e.durationScale);
    f += " magnitudeScale=";
    f += MvFloatText(e.magnitudeScale);
    return f;
}

// Gives an empty text for null, so log lines can be built for a notification that carries no
// animation. The pointer returned otherwise comes from the animation and must not be kept beyond
// it.
const char* NameOf(const MvAnim* anim)
{
    return anim ? anim->GetNameAsCstr() : "";
}

}  // namespace

// Builds "Message received from <sender>: <name>.<fields>". The logging switch is tested here, but
// the callers have already built their fields by then, so that building must cope with null
// pointers even while logging is off.
void MvStudioSession::LogLine(MvNotificationSender sender, const char* name, const MvString& fields)
{
    if (!m_messageLogging)
        return;
    MvString line("Message received from ");
    line += MvAddressText(sender);
    line += ": ";
    line += name;
    line += ".";
    line += fields;
    Print(CL_Info, line);
}

// Passes a notification on to the forwarder.
#define MV_FORWARD(Name, ...) \
    do \
    { \
        if (m_forward) \
            m_forward->On##Name(__VA_ARGS__); \
    } while (false)

// Handlers that log the plain line and pass the notification on.
#define MV_PLAIN_HANDLER(Name, Params, Args) \
    void MvStudioSession::On##Name Params \
    { \
        LogLine(sender, #Name); \
        if (m_forward) \
            m_forward->On##Name Args; \
    }
// The notifications the session does not handle: passed on without a line.
#define MV_FORWARDING_HANDLER(Name, Params, Args) \
    void MvStudioSession::On##Name Params \
    { \
        if (m_forward) \
            m_forward->On##Name Args; \
    }

// These handlers do nothing of their own between the log line and the forwarder. Arguments taken
// by reference, such as the arrays and the bool results, are filled by the forwarder if at all;
// with none set they keep the caller's values, so a caller should initialise them. The macro uses
// the name sender itself, so each parameter list has to spell it that way.
MV_PLAIN_HANDLER(AppStartup, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(ActorRenamed, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(QueryLanguageInfo, (MvNotificationSender sender, MvArray<MvLanguageInfo>& languages), (sender, languages))
MV_PLAIN_HANDLER(LayoutFaceGraph, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(ZoomToFitFaceGraph, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(PlaybackStarted, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(AnimationStopped, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(RecalculateGrid, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(RenderAssetLoadFailed, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(RenderAssetNameChanged, (MvNotificationSender sender), (sender))
MV_PLAIN_HANDLER(IsRenderAssetValid, (MvNotificationSender sender, bool& valid), (sender, valid))
MV_PLAIN_HANDLER(RenderAssetHasSkeletalAnimationTree, (MvNotificationSender sender, bool& has), (sender, has))
MV_PLAIN_HANDLER(GetMorphTargetStates, (MvNotificationSender sender, MvArray<MvMorphTargetState>& states), (sender, states))
MV_PLAIN_HANDLER(GetRenderAssetAnimationInfo, (MvNotificationSender sender, MvArray<MvRenderAssetAnimationInfo>& info), (sender, info))
MV_PLAIN_HANDLER(GetPreviewAnimationSettings, (MvNotificationSender sender, MvPreviewAnimationSettings& settings), (sender, settings))
MV_PLAIN_HANDLER(GetSkeletalAnimationTreeAnims, (MvNotificationSender sender, MvArray<MvAnimationTreeEntry>& entries), (sender, entries))
MV_PLAIN_HANDLER(ClearSkeletalAnimationTree, (MvNotificationSender sender, bool& succeeded), (sender, succeeded))
MV_PLAIN_HANDLER(InteractEditWidget, (MvNotificationSender sender, bool flag, uint32_t value), (sender, flag, value))
MV_PLAIN_HANDLER(RendererSettingsChanged, (MvNotificationSender sender, const MvRendererSettings& settings), (sender, settings))
MV_PLAIN_HANDLER(GetRendererSettings, (MvNotificationSender sender, MvRendererSettings& settings), (sender, settings))
MV_PLAIN_HANDLER(AddViewport, (MvNotificationSender sender, bool& added), (sender, added))
MV_PLAIN_HANDLER(ClearScene, (MvNotificationSender sender), (sender))

MV_FORWARDING_HANDLER(NewActor, (MvNotificationSender sender), (sender))
MV_FORWARDING_HANDLER(LoadActor, (MvNotificationSender sender, const MvString& path), (sender, path))
MV_FORWARDING_HANDLER(CloseActor, (MvNotificationSender sender), (sender))
MV_FORWARDING_HANDLER(SaveActor, (MvNotificationSender sender, const MvString& path), (sender, path))
MV_FORWARDING_HANDLER(PreAnimChanged, (MvNotificationSender sender, const MvName& group, MvAnim* anim), (sender, group, anim))
MV_FORWARDING_HANDLER(SuspendCurveSelectionTracking, (MvNotificationSender sender, bool flag), (sender, flag))
MV_FORWARDING_HANDLER(ResumeCurveSelectionTracking, (MvNotificationSender sender, bool flag), (sender, flag))
// A batch's hint only: no line, so a batch prints what it printed without.
MV_FORWARDING_HANDLER(PrefetchAnalysis, (MvNotificationSender sender, const MvAnalysisPrefetch& request), (sender, request))
MV_FORWARDING_HANDLER(SerializeConfig, (MvNotificationSender sender, MvConfig* config, bool loading), (sender, config, loading))

#undef MV_PLAIN_HANDLER
#undef MV_FORWARDING_HANDLER

void MvStudioSession::OnAudioMinMaxChanged(MvNotificationSender sender, float audioMin, float audioMax)
{
    MvString f(" AudioMin=");
    f += MvFloatText(audioMin);
    f += "; AudioMax=";
    f += MvFloatText(audioMax);
    LogLine(sender, "AudioMinMaxChanged", f);
    MV_FORWARD(AudioMinMaxChanged, sender, audioMin, audioMax);
}

void MvStudioSession::OnReanalyzeRange(MvNotificationSender sender, MvAnim* anim, float rangeStart, float rangeEnd,
                                       const MvWString& analysisText)
{
    MvString f(" Anim=");
    f += NameOf(anim);
    f += " (";
    f += MvAddressText(anim);
    f += "); RangeStart=";
    f += MvFloatText(rangeStart);
    f += "; RangeEnd=";
    f += MvFloatText(rangeEnd);
    f += "; AnalysisText=";
    // Only the log gets the narrow text; the forwarder below receives the wide original.
    f += MvString(analysisText.GetData());
    LogLine(sender, "ReanalyzeRange", f);
    MV_FORWARD(ReanalyzeRange, sender, anim, rangeStart, rangeEnd, analysisText);
}

void MvStudioSession::OnAnalysisActorTake(MvNotificationSender sender, MvAnim* anim, float timeMin, float timeMax)
{
    MvString f(" ");
    f += NameOf(anim);
    f += " (";
    f += MvAddressText(anim);
    f += ") ";
    f += MvFloatText(timeMin);
    f += " ";
    f += MvFloatText(timeMax);
    LogLine(sender, "AnalysisActorTake", f);
    MV_FORWARD(AnalysisActorTake, sender, anim, timeMin, timeMax);
}

void MvStudioSession::OnAddFaceGraphNode(MvNotificationSender sender, MvFaceGraphNode* node)
{
    MvString f(" node (");
    f += MvAddressText(node);
    f += ")";
    LogLine(sender, "AddFaceGraphNode", f);
    MV_FORWARD(AddFaceGraphNode, sender, node);
}

void MvStudioSession::OnPreRemoveFaceGraphNode(MvNotificationSender sender, MvFaceGraphNode* node)
{
    MvString f(" node (");
    f += MvAddressText(node);
    f += ")";
    LogLine(sender, "PreRemoveFaceGraphNode", f);
    MV_FORWARD(PreRemoveFaceGraphNode, sender, node);
}

// Takes the node by name and not by pointer, unlike the handler for the step before the removal,
// so nothing here reads a node object.
void MvStudioSession::OnPostRemoveFaceGraphNode(MvNotificationSender sender, const MvName& node)
{
    MvString f(" node (");
    f += node.GetAsCstr();
    f += ")";
    LogLine(sender, "PostRemoveFaceGraphNode", f);
    MV_FORWARD(PostRemoveFaceGraphNode, sender, node);
}

void MvStudioSession::OnGetSkeleton(MvNotificationSender sender, MvSkeleton& skeleton, bool forceBindPose)
{
    MvString f(" forceBindPose=");
    f += TrueFalse(forceBindPose);
    LogLine(sender, "GetSkeleton", f);
    MV_FORWARD(GetSkeleton, sender, skeleton, forceBindPose);
}

// The session itself does not write succeeded. It stays as the caller set it unless the forwarder
// changes it.
void MvStudioSession::OnSetPreviewAnimationSettings(MvNotificationSender sender,
                                                    const MvPreviewAnimationSettings& settings, bool& succeeded)
{
    LogLine(sender, "SetPreviewAnimationSettings", PreviewSettingsFields(settings));
    MV_FORWARD(SetPreviewAnimationSettings, sender, settings, succeeded);
}

void MvStudioSession::OnPreviewAnimationSettingsChanged(MvNotificationSender sender,
                                                        const MvPreviewAnimationSettings& settings)
{
    LogLine(sender, "PreviewAnimationSettingsChanged", PreviewSettingsFields(settings));
    MV_FORWARD(PreviewAnimationSettingsChanged, sender, settings);
    // The settings are remembered with the selected animation, so that selecting it again can send
    // them once more. With nothing selected, or an animation without editor data, they are passed
    // on but not kept.
    if (m_selectedAnim)
        if (MvAnimEditorOnlyData* editorData = m_selectedAnim->GetEditorOnlyData())
            editorData->SetPreviewAnimationSettings(settings);
}

void MvStudioSession::OnGetSkeletalAnimationTreeAnimsContainingTime(MvNotificationSender sender, float time,
                                                                    MvArray<MvAnimationTreeEntry>& entries)
{
    MvString f(" t=");
    f += MvFloatText(time);
    LogLine(sender, "GetSkeletalAnimationTreeAnimsContainingTime", f);
    MV_FORWARD(GetSkeletalAnimationTreeAnimsContainingTime, sender, time, entries);
}

void MvStudioSession::OnGetSkeletalAnimationTreeAnimsInTimeRange(MvNotificationSender sender, MvRange range,
                                                                 MvArray<MvAnimationTreeEntry>& entries)
{
    MvString f(" range=[");
    f += MvFloatText(range.min);
    f += ", ";
    f += MvFloatText(range.max);
    f += "]";
    LogLine(sender, "GetSkeletalAnimationTreeAnimsInTimeRange", f);
    MV_FORWARD(GetSkeletalAnimationTreeAnimsInTimeRange, sender, range, entries);
}

void MvStudioSession::OnAddAnimToSkeletalAnimationTree(MvNotificationSender sender, const MvAnimationTreeEntry& entry,
                                                       bool& succeeded)
{
    LogLine(sender, "AddAnimToSkeletalAnimationTree", TreeEntryFields(entry));
    MV_FORWARD(AddAnimToSkeletalAnimationTree, sender, entry, succeeded);
}

void MvStudioSession::OnRemoveAnimFromSkeletalAnimationTree(MvNotificationSender sender,
                                                            const MvAnimationTreeEntry& entry, bool& succeeded)
{
    LogLine(sender, "RemoveAnimFromSkeletalAnimationTree", TreeEntryFields(entry));
    MV_FORWARD(RemoveAnimFromSkeletalAnimationTree, sender, entry, succeeded);
}

void MvStudioSession::OnRenderFrameToFile(MvNotificationSender sender, const MvRenderFrameRequest& request,
                                          bool& succeeded)
{
    MvString f(" cameraName=");
    f += request.cameraName.GetAsCstr();
    f += " width=";
    f += MvIntText(request.width);
    f += " height=";
    f += MvIntText(request.height);
    f += " filename=";
    f += request.fileName;
    LogLine(sender, "RenderFrameToFile", f);
    MV_FORWARD(RenderFrameToFile, sender, request, succeeded);
}

void MvStudioSession::OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender sender,
                                                             const MvString& workspaceName, bool& succeeded)
{
    MvString f(" workspaceName=");
    f += workspaceName;
    LogLine(sender, "SetPrimaryViewportWorkspaceSelection", f);
    MV_FORWARD(SetPrimaryViewportWorkspaceSelection, sender, workspaceName, succeeded);
}

void MvStudioSession::OnSetPrimaryViewportCameraSelection(MvNotificationSender sender, const MvString& cameraName,
                                                          bool& succeeded)
{
    MvString f(" cameraName=");
    f += cameraName;
    LogLine(sender, "SetPrimaryViewportCameraSelection", f);
    MV_FORWARD(SetPrimaryViewportCameraSelection, sender, cameraName, succeeded);
}

// "Message received from %#x (enabled): ToggleSkeleton." and the like.
#define MV_TOGGLE_HANDLER(Name, OnWord, OffWord) \
    void MvStudioSession::On##Name(MvNotificationSender sender, bool flag) \
    { \
        if (m_messageLogging) \
        { \
            MvString line("Message received from "); \
            line += MvAddressText(sender); \
            line += flag ? " (" OnWord "): " : " (" OffWord "): "; \
            line += #Name "."; \
            Print(CL_Info, line); \
        } \
        MV_FORWARD(Name, sender, flag); \
    }
// The state word stands before the colon, which LogLine cannot do, so the macro builds its own
// line. A true flag for ToggleSkeleton gives "Message received from <sender> (enabled):
// ToggleSkeleton."
MV_TOGGLE_HANDLER(ToggleSkeleton, "enabled", "disabled")
MV_TOGGLE_HANDLER(ToggleBoneLabelDisplay, "showing", "hiding")
MV_TOGGLE_HANDLER(ToggleBoneWeights, "enabled", "disabled")
MV_TOGGLE_HANDLER(ToggleNormals, "enabled", "disabled")
MV_TOGGLE_HANDLER(ToggleWireframe, "enabled", "disabled")
MV_TOGGLE_HANDLER(ToggleBoundingBox, "enabled", "disabled")
MV_TOGGLE_HANDLER(ToggleDefaultLighting, "enabled", "disabled")
#undef MV_TOGGLE_HANDLER

void MvStudioSession::OnToggleBoneTelemetryDataDisplay(MvNotificationSender sender, bool show,
                                                       const MvArray<MvString>& boneNames)
{
    // The line tells only whether the data is shown or hidden. The bone names go to the forwarder
    // and are not logged.
    if (m_messageLogging)
    {
        MvString line("Message received from ");
        line += MvAddressText(sender);
        line += show ? " (showing): " : " (hiding): ";
        line += "ToggleBoneTelemetryDataDisplay.";
        Print(CL_Info, line);
    }
    MV_FORWARD(ToggleBoneTelemetryDataDisplay, sender, show, boneNames);
}

void MvStudioSession::OnAppShutdown(MvNotificationSender sender)
{
    LogLine(sender, "AppShutdown");
    // Order matters here: the selection and the editor state are dropped while the actor still
    // exists, the forwarder hears of the shutdown next, and the actor and its instance are deleted
    // last, so listeners never see a deleted actor.
    ClearSelectionState();
    ResetEditorState();
    MvUnmountAllAnimSets();
    MV_FORWARD(AppShutdown, sender);
    DeleteActorAndInstance();
}

void MvStudioSession::OnImportedActorFromXml(MvNotificationSender sender, const MvString& xmlPath,
                                             const MvString& renderAssetName)
{
    MvString f(" XmlPath=");
    f += xmlPath;
    f += " RenderAssetName=";
    f += renderAssetName;
    LogLine(sender, "ImportedActorFromXml", f);
    // The path and the asset name are updated before the forwarder is called, so a listener that
    // asks the session sees the state after the import.
    SetActorPathEmpty();
    m_state.renderAssetName = renderAssetName;
    MV_FORWARD(ImportedActorFromXml, sender, xmlPath, renderAssetName);
}

void MvStudioSession::OnActorChanged(MvNotificationSender sender, MvActor* actor)
{
    MvString f(" Actor=");
    f += actor ? actor->GetNameAsCstr() : "";
    f += " (";
    f += MvAddressText(actor);
    f += ")";
    LogLine(sender, "ActorChanged", f);
    // The controller is pointed at the new face graph, or at none, before the listeners run, so
    // they cannot make it evaluate the graph of the previous actor.
    m_animController.SetFaceGraph(actor ? &actor->GetFaceGraph() : nullptr);
    MV_FORWARD(ActorChanged, sender, actor);
}

void MvStudioSession::OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags)
{
    MvString f(" Actor=");
    // The notification carries no actor, so the line names the session's current one, or nothing
    // when none is loaded.
    f += m_actor ? m_actor->GetNameAsCstr() : "";
    f += " Flags=";
    f += DataChangedWords(flags);
    LogLine(sender, "ActorInternalDataChanged", f);
    MV_FORWARD(ActorInternalDataChanged, sender, flags);
}

// The forwarder runs first, and the phoneme list it leaves behind decides the outcome: an
// animation with phonemes becomes the selection, one without is deleted again. A null animation is
// passed on and goes no further.
void MvStudioSession::OnCreateAnim(MvNotificationSender sender, const MvName& group, MvAnim* anim,
                                   MvCreateAnimResult& result)
{
    MvString f(" AnimGroup=");
    f += group.GetAsCstr();
    f += "; Anim=";
    f += NameOf(anim);
    f += " (";
    f += MvAddressText(anim);
    f += ")";
    LogLine(sender, "CreateAnim", f);
    MV_FORWARD(CreateAnim, sender, group, anim, result);
    if (!anim)
        return;
    // The phoneme count is the test for success: 0 phonemes leads to the removal below, and a
    // single one is enough to keep the animation.
    if (anim->GetPhonWordList().GetNumPhonemes() > 0)
    {
        const MvName name = anim->GetName();
        // Calls the handler directly, so this selection change gets its own log line and its own
        // forwarding. It comes before the Python event, whose scripts therefore run with the new
        // animation selected.
        OnAnimChanged(nullptr, group, anim);
        MvArray<MvString> args;
        args.PushBack(group.GetAsString());
        args.PushBack(name.GetAsString());
        RaisePython("postanalysis", args);
        return;
    }
    m_host->PrintStatusError("Analysis failed - removing animation.");
    // A copy of the name is needed because OnDeleteAnim goes on using it after the animation has
    // been removed from the actor.
    const MvName name = anim->GetName();
    OnDeleteAnim(nullptr, group, name);
}

void MvStudioSession::OnDeleteAnim(MvNotificationSender sender, const MvName& group, const MvName& anim)
{
    MvString f(" AnimGroup=");
    f += group.GetAsCstr();
    f += "; Anim=";
    f += anim.GetAsCstr();
    LogLine(sender, "DeleteAnim", f);
    // Saved as copies, because the nested OnAnimChanged below overwrites the group and animation
    // names and empties the curve selection.
    const MvName oldGroup = m_state.selectedAnimGroup;
    const MvName oldAnim = m_state.selectedAnim;
    const MvArray<MvName> oldCurves = m_state.selectedCurves;
    // Any deletion in the selected group first selects nothing. The session, the controller and
    // the phoneme views then let go of the animation before it is removed, and its audio can still
    // be found by name and released. After the removal that lookup would fail.
    if (group == oldGroup)
        OnAnimChanged(sender, group, nullptr);
    if (m_actor)
        m_actor->RemoveAnim(group, anim);
    MV_FORWARD(DeleteAnim, sender, group, anim);
    // Puts the selection back when a neighbour was deleted. With "a" selected, deleting "b" from
    // the same group clears the selection and then selects "a" again with its curves; deleting "a"
    // itself leaves nothing selected.
    if (m_actor && group == oldGroup && !(anim == oldAnim))
    {
        if (MvAnimGroup* stillThere = m_actor->FindAnimGroupByName(oldGroup))
        {
            // The animation is looked up again by name, so no pointer from before the removal is
            // used. The curves have to follow in a second call, since selecting an animation
            // clears them.
            OnAnimChanged(sender, oldGroup, stillThere->FindAnim(oldAnim));
            OnAnimCurveSelChanged(sender, oldCurves);
        }
    }
}

void MvStudioSession::OnDeleteAnimGroup(MvNotificationSender sender, const MvName& group)
{
    MvString f(" AnimGroup=");
    f += group.GetAsCstr();
    LogLine(sender, "DeleteAnimGroup", f);
    const MvName oldGroup = m_state.selectedAnimGroup;
    const MvName oldAnim = m_state.selectedAnim;
    const MvArray<MvName> oldCurves = m_state.selectedCurves;
    bool removed = false;
    if (m_actor)
    {
        MvAnimGroup* existing = m_actor->FindAnimGroupByName(group);
        // Only an empty group is removed. For a group that still holds animations, or one that
        // does not exist, the actor and the selection stay as they are and the notification is
        // merely passed on.
        if (existing && existing->GetNumAnims() == 0)
        {
            // The selection moves to the default group first, so that it does not name the group
            // while it is being removed.
            OnAnimChanged(nullptr, "Default", nullptr);
            removed = m_actor->RemoveAnimGroup(group);
        }
    }
    MV_FORWARD(DeleteAnimGroup, sender, group);
    // Returns from the default group to the earlier selection, unless the removed group was the
    // selected one; then the default group stays selected.
    if (removed && !(group == oldGroup))
    {
        if (MvAnimGroup* stillThere = m_actor->FindAnimGroupByName(oldGroup))
        {
            OnAnimChanged(sender, oldGroup, stillThere->FindAnim(oldAnim));
            OnAnimCurveSelChanged(sender, oldCurves);
        }
    }
}

// Selects an animation, or nothing when it is null, and brings everything that follows the
// selection into line: playback, events, workspace mode, controller, curves, audio, preview
// settings, phoneme views and time. Other handlers call it directly, so it must also hold for a
// null sender and for a group the actor does not have.
void MvStudioSession::OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim)
{
    MvString f(" AnimGroup=");
    f += group.GetAsCstr();
    f += "; Anim=";
    f += NameOf(anim);
    f += " (";
    f += MvAddressText(anim);
    f += ")";
    LogLine(sender, "AnimChanged", f);
    // Copies: the handlers below may replace the caller's names.
    const MvName newGroup = group;
    MV_FORWARD(PreAnimChanged, sender, newGroup, anim);
    // Playback stops while the old animation is still the selected one, before any pointer
    // changes.
    OnStopAnimation(sender);

    // The new names are stored at once and taken back if the group proves missing. The old ones
    // are also needed further down, to find the animation whose audio has to be released.
    const MvName oldGroup = m_state.selectedAnimGroup;
    const MvName oldAnim = m_state.selectedAnim;
    m_state.selectedAnimGroup = newGroup;
    m_state.selectedAnim = anim ? anim->GetName() : MvName();
    if (m_actor)
    {
        // An unknown group does not change the selection, but the rest of the handler still runs.
        // With "hello" in "Default" selected, a call for a missing group keeps "hello", clears its
        // curve selection, reloads its audio and announces "hello" again.
        if (!m_actor->FindAnimGroupByName(newGroup))
        {
            m_state.selectedAnimGroup = oldGroup;
            m_state.selectedAnim = oldAnim;
        }
        else
        {
            m_selectedAnim = anim;
            // Events started for the previous animation are stopped before the new one plays its
            // own, so the two do not overlap on the instance.
            if (m_instance)
                m_instance->StopAllClientEvents();
            if (anim)
            {
                if (m_instance)
                    m_instance->PlayClientEvent(MvClientEventDesc(newGroup, anim->GetName()));
                anim->LinkEvents(m_actor);
                m_host->SetWorkspaceMode(WSM_Animate);
            }
            else
            {
                // With no animation left to drive the face, the slider values are cleared first
                // and the graph is then evaluated without a time. In the other order the
                // evaluation would still use the old values.
                MvSessionProxy::ClearFaceGraphNodeSliderValues();
                MvSessionProxy::EvaluateFaceGraph(kMvUnsetValue);
                // Nothing to animate: the sliders build combiners instead.
                if (m_host->GetWorkspaceMode() == WSM_Animate)
                    m_host->SetWorkspaceMode(WSM_CreateCombiner);
            }
        }
    }

    // Also for a group the actor does not have: the controller is put back
    // on the selection that stays.
    m_animController.ReleaseEditorMarkers();
    m_animController.SetAnim(m_selectedAnim);

    bool cleared = false;
    // The result is not needed; the variable is there only because the handler takes a reference.
    OnClearSkeletalAnimationTree(nullptr, cleared);
    const MvArray<MvName> none;
    // The selected curves belong to the animation that was left, so the selection is emptied.
    // Callers that want it back have to save it and send it again, as the deletion handlers do.
    OnAnimCurveSelChanged(nullptr, none);
    // The stored old names are passed, not m_selectedAnim, which already points to the new
    // selection.
    ReleaseAudioOf(oldGroup, oldAnim, m_selectedAnim);
    if (m_actor && m_selectedAnim)
    {
        if (MvAnimEditorOnlyData* editorData = m_selectedAnim->GetEditorOnlyData())
        {
            LoadAudioOf(*m_selectedAnim, *editorData);
            // Runs after m_selectedAnim was set, because the settings are also written to the
            // selected animation's editor data. Sent any earlier, they would land in the animation
            // that was left.
            SendPreviewSettings(editorData->GetPreviewAnimationSettings());
        }
        else
            m_selectedAnim->CreateEditorOnlyData();
        // Both receivers get the address of the list inside the selected animation. This is why
        // the branch below hands them null, and why an animation has to be deselected before it is
        // removed.
        MvSessionProxy::SetCurrentPhonemeList(&m_selectedAnim->GetPhonWordList());
        MvTimeManager::SetPhonWordList(&m_selectedAnim->GetPhonWordList());
        RaisePython("phonemewordlistchanged");
        MV_FORWARD(AnimChanged, sender, m_state.selectedAnimGroup, m_selectedAnim);
        // The time comes after AnimChanged, so listeners already know the animation to which it
        // belongs. An animation that starts at -0.25 moves the time to -0.25, not to 0.
        OnTimeChanged(nullptr, m_selectedAnim->GetStartTime(), true);
    }
    else
    {
        // Default settings replace those of the previous animation, so its preview does not stay
        // in place with nothing selected.
        SendPreviewSettings(MvPreviewAnimationSettings());
        MvSessionProxy::SetCurrentPhonemeList(nullptr);
        MvTimeManager::SetPhonWordList(nullptr);
        // Null for the list tells the phoneme views that there is nothing to show. It follows the
        // two resets above, so the listeners no longer find the old list there.
        OnAnimPhonemeListChanged(nullptr, m_selectedAnim, nullptr);
        MV_FORWARD(AnimChanged, sender, m_state.selectedAnimGroup, m_selectedAnim);
        OnTimeChanged(nullptr, kMvUnsetValue, true);
    }
    // The names are read from the state and not from the arguments, so after an unknown group the
    // scripts are told the selection that stayed.
    MvArray<MvString> args;
    args.PushBack(m_state.selectedAnimGroup.GetAsString());
    args.PushBack(m_state.selectedAnim.GetAsString());
    RaisePython("animationselectionchanged", args);
}

// The audio of the animation the selection leaves goes back to the cache.
void MvStudioSession::ReleaseAudioOf(const MvName& group, const MvName& name, const MvAnim* selected)
{
    // The animation is found by name and not by a remembered pointer. One that was removed or
    // renamed in the meantime gives null, and nothing is released.
    MvAnimGroup* animGroup = m_actor ? m_actor->FindAnimGroupByName(group) : nullptr;
    MvAnim* previous = animGroup ? animGroup->FindAnim(name) : nullptr;
    // Selecting the same animation again does not count as leaving it, so its use is kept here and
    // LoadAudioOf renews it.
    MvAnimEditorOnlyData* editorData = previous && previous != selected ? previous->GetEditorOnlyData() : nullptr;
    if (!editorData || editorData->GetAudioId() < 0)
        return;
    MvStudioAudioCache::Get()->Release(editorData->GetAudioId());
    // Released once: a second release would take another holder's use.
    editorData->SetAudioId(-1);
}

// The selected animation holds one use of its audio; a path found only in
// its other form is stored in both forms again.
void MvStudioSession::LoadAudioOf(MvAnim& anim, MvAnimEditorOnlyData& editorData)
{
    MvStudioAudioCache* cache = MvStudioAudioCache::Get();
    // An id from an earlier load is given back first. Selecting an animation twice in a row
    // therefore still leaves it holding one use and not two.
    if (editorData.GetAudioId() >= 0)
        cache->Release(editorData.GetAudioId());
    MvAudioFoundBy foundBy = AFB_NotFound;
    const int32_t id = cache->LoadAudio(anim.GetAudioPath(), editorData.GetAudioPathFull(), &foundBy);
    // The path that did not lead to the file is derived anew from the one that did. When neither
    // did, both are left untouched.
    if (foundBy == AFB_AbsolutePath)
        anim.SetAudioPath(MvRelativeToClientSpecRoot(editorData.GetAudioPathFull()));
    else if (foundBy == AFB_RelativePath)
        editorData.SetAudioPathFull(MvAbsoluteFromClientSpecRoot(anim.GetAudioPath()));
    // Stores whatever the load returned. A negative id means that no use is held, and both release
    // checks skip it.
    editorData.SetAudioId(id);
}

// Sends settings as though all their fields had been chosen. The parameter is const, so a local
// copy is marked. First the forwarder is asked to apply the settings, then they are announced as
// changed; the second call also stores the marked copy with the selected animation. Whether they
// were applied is not looked at.
void MvStudioSession::SendPreviewSettings(const MvPreviewAnimationSettings& settings)
{
    MvPreviewAnimationSettings marked(settings);
    marked.MarkSet();
    bool applied = false;
    OnSetPreviewAnimationSettings(nullptr, marked, applied);
    OnPreviewAnimationSettingsChanged(nullptr, marked);
}

void MvStudioSession::ReapplyShownCurves()
{
    // All curves are hidden by index first and the selected ones shown by name afterwards, so no
    // curve of an earlier selection stays visible. It must run again whenever the curves were
    // rebuilt, since the shown marks are set on the controller's current curves.
    for (uint32_t c = 0; c < m_animController.GetNumCurves(); ++c)
        m_animController.SetCurveShown(static_cast<int32_t>(c), false);
    for (const MvName& name : m_state.selectedCurves)
        m_animController.SetCurveShown(name, true);
}

void MvStudioSession::OnAnimPhonemeListChanged(MvNotificationSender sender, MvAnim* anim, MvPhonWordList* list)
{
    MvString f(" Anim=");
    f += NameOf(anim);
    f += " (";
    f += MvAddressText(anim);
    f += ") PhonemeList (";
    f += MvAddressText(list);
    f += ")";
    LogLine(sender, "AnimPhonemeListChanged", f);
    // The bounds are read before the forwarder runs, because the listeners may change the curves
    // and with them the start and end.
    const float oldStart = anim ? anim->GetStartTime() : 0.0f;
    const float oldEnd = anim ? anim->GetStoredEndTime() : 0.0f;
    MV_FORWARD(AnimPhonemeListChanged, sender, anim, list);
    RaisePython("phonemewordlistchanged");
    // The rebuilt curves need their shown marks again, and the curve selection is then repeated to
    // the listeners. It goes straight to the forwarder, as the stored selection itself has not
    // changed.
    ReapplyShownCurves();
    MV_FORWARD(AnimCurveSelChanged, sender, m_state.selectedCurves);
    if (anim)
    {
        // The bounds are worked out again from the new contents before the comparison, so the
        // check below sees the times as they are now.
        anim->FindBounds();
        // The tolerance is 1/8388608, about 0.00000012. Neighbouring floats between 1 and 2 are
        // exactly that far apart, and the test is a strict less-than, so from 1 upwards only equal
        // times count as the same. A change of either end is enough to announce new bounds.
        const bool same = std::fabs(anim->GetStartTime() - oldStart) < 1.0f / 8388608.0f &&
                          std::fabs(anim->GetStoredEndTime() - oldEnd) < 1.0f / 8388608.0f;
        if (!same)
            MV_FORWARD(ActorInternalDataChanged, sender, ADCF_AnimationBounds);
    }
    // The views above made the curves again from the list.
    MvSessionProxy::ReevaluateFaceGraph();
    // Sent straight to the forwarder and not through OnRefresh, which would evaluate the face
    // graph a second time and would hold the message back while refreshes are switched off.
    MV_FORWARD(Refresh, nullptr);
}

void MvStudioSession::OnPhonemeMappingChanged(MvNotificationSender sender, MvPhonemeMap* map)
{
    MvString f(" PhonemeMap (");
    f += MvAddressText(map);
    f += ")";
    LogLine(sender, "PhonemeMappingChanged", f);
    MV_FORWARD(PhonemeMappingChanged, sender, map);
    // A null map, or a session without an actor, changes no mapping, but the groups, curves and
    // views below are brought up to date all the same.
    if (m_actor && map)
        m_actor->SetPhonemeMap(*map);
    // The built-in groups are rebuilt after the actor has taken the new map, and the curves are
    // shown again after that. The evaluation and the refresh come last, so that the views draw the
    // finished state.
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    ReapplyShownCurves();
    MV_FORWARD(AnimCurveSelChanged, sender, m_state.selectedCurves);
    MvSessionProxy::ReevaluateFaceGraph();
    MV_FORWARD(Refresh, nullptr);
    RaisePython("phonememappingchanged");
}

void MvStudioSession::OnAnimCurveSelChanged(MvNotificationSender sender, const MvArray<MvName>& curves)
{
    LogLine(sender, "AnimCurveSelChanged", MvString(" Selected curves=") + MvString(" ") + MvJoinNames(curves, ", "));
    // Stored before ReapplyShownCurves, which reads the selection from the state and not from an
    // argument.
    m_state.selectedCurves = curves;
    ReapplyShownCurves();
    MV_FORWARD(AnimCurveSelChanged, sender, m_state.selectedCurves);
}

void MvStudioSession::OnFaceGraphNodeSelChanged(MvNotificationSender sender, const MvArray<MvName>& nodes,
                                                bool bringIntoView)
{
    MvString f(" Selected nodes=");
    f += nodes.IsEmpty() ? MvString("Null selection") : MvJoinNames(nodes, ", ");
    LogLine(sender, "FaceGraphNodeSelChanged", f);
    // The state is updated first and the forwarder is given the stored copy, so what listeners
    // receive and what they can read from the session agree.
    m_state.selectedNodes = nodes;
    MV_FORWARD(FaceGraphNodeSelChanged, sender, m_state.selectedNodes, bringIntoView);
}

void MvStudioSession::OnFaceGraphNodeGroupSelChanged(MvNotificationSender sender, const MvName& group)
{
    MvString f(" Group: ");
    f += group.GetAsCstr();
    LogLine(sender, "FaceGraphNodeGroupSelChanged", f);
    m_state.selectedNodeGroup = group;
    MV_FORWARD(FaceGraphNodeGroupSelChanged, sender, m_state.selectedNodeGroup);
}

void MvStudioSession::OnLinkSelChanged(MvNotificationSender sender, const MvName& node1, const MvName& node2)
{
    MvString f(" Link: ");
    // The line prints the second node before the first: nodes "A" and "B" are logged as "B->A",
    // while the state keeps "A" as first and "B" as second.
    f += node2.GetAsCstr();
    f += "->";
    f += node1.GetAsCstr();
    LogLine(sender, "LinkSelChanged", f);
    m_state.selectedLinkFirst = node1;
    m_state.selectedLinkSecond = node2;
    MV_FORWARD(LinkSelChanged, sender, m_state.selectedLinkFirst, m_state.selectedLinkSecond);
}

void MvStudioSession::OnRefresh(MvNotificationSender sender)
{
    // The line is written even when the refresh is then held back, and it shows the flag, so a log
    // explains why nothing was redrawn.
    LogLine(sender, "Refresh", MvString(" NoRefreshMessages=") + TrueFalse(MvSessionProxy::GetNoRefreshMessages()));
    // While refreshes are switched off, neither the evaluation nor the forwarding takes place.
    // Code that switches them off has to send a refresh of its own afterwards if the views are to
    // catch up.
    if (MvSessionProxy::GetNoRefreshMessages())
        return;
    // An edit of the curves (a key, its undo) sends only this: the face is
    // evaluated again so that the views show what the curves now give.
    MvSessionProxy::ReevaluateFaceGraph();
    MV_FORWARD(Refresh, sender);
}

void MvStudioSession::OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval)
{
    MvString f(" Time=");
    f += MvFloatText(time);
    f += ", ShouldEval=";
    f += TrueFalse(shouldEval);
    LogLine(sender, "TimeChanged", f);
    // The state and the controller take the new time before the listeners hear of it, so a view
    // that redraws at once reads current values. The time can also be kMvUnsetValue, which
    // OnAnimChanged sends when nothing is selected.
    m_state.currentTime = time;
    m_animController.SetCurrentTime(time, true, shouldEval);
    MV_FORWARD(TimeChanged, sender, m_state.currentTime, shouldEval);
}

void MvStudioSession::OnPlayAnimation(MvNotificationSender sender, float startTime, float endTime, bool loop)
{
    MvString f(" startTime=");
    f += MvFloatText(startTime);
    f += " endTime=";
    f += MvFloatText(endTime);
    f += " loop=";
    f += MvIntText(loop ? 1 : 0);
    LogLine(sender, "PlayAnimation", f);
    // The player is only looked up. With none present nothing is played here, yet the notification
    // still reaches the forwarder.
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
    {
        // One unset bound is enough to play the whole animation: a start of 1.0 with an unset end
        // calls Play, while 1.0 and 2.5 call PlayRange.
        if (startTime == kMvUnsetValue || endTime == kMvUnsetValue)
            player->Play(loop, false);
        else
            player->PlayRange(startTime, endTime);
    }
    MV_FORWARD(PlayAnimation, sender, startTime, endTime, loop);
}

void MvStudioSession::OnStopAnimation(MvNotificationSender sender)
{
    LogLine(sender, "StopAnimation");
    // May be called when nothing is playing, and OnAnimChanged does so with each selection.
    // Without a player only the log line and the forwarding remain.
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
        player->Stop(false);
    MV_FORWARD(StopAnimation, sender);
}

void MvStudioSession::OnSerializeFaceGraphSettings(MvNotificationSender sender, bool getting,
                                                   MvArray<MvFaceGraphNodePosition>& positions, int32_t& left,
                                                   int32_t& top, int32_t& right, int32_t& bottom, float& zoom)
{
    // The direction stands before the colon, so this line too is built here and not by LogLine.
    if (m_messageLogging)
    {
        MvString line("Message received from ");
        line += MvAddressText(sender);
        line += getting ? " (getting)" : " (setting)";
        line += ": SerializeFaceGraphSettings.";
        Print(CL_Info, line);
    }
    if (m_actor)
    {
        MvFaceGraph& graph = m_actor->GetFaceGraph();
        // The array is filled only if it arrives empty. One that already has entries is passed on
        // unchanged, and so are the view bounds and the zoom.
        if (getting && positions.IsEmpty())
        {
            positions.Reserve(graph.GetNumNodes());
            for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
            {
                MvFaceGraphNodePosition position;
                position.name = graph.GetNode(i)->GetNameAsString();
                // Each node of the graph gets an entry, in graph order. A node with no stored
                // position keeps the coordinates of a newly made entry, so callers can rely on one
                // entry for each node.
                if (const MvFaceGraphNodePosition* stored = m_nodePositions.Find(position.name))
                {
                    position.x = stored->x;
                    position.y = stored->y;
                }
                positions.PushBack(position);
            }
            left = m_state.viewLeft;
            top = m_state.viewTop;
            right = m_state.viewRight;
            bottom = m_state.viewBottom;
            zoom = m_state.viewZoom;
        }
        else if (!getting)
        {
            for (const MvFaceGraphNodePosition& entry : positions)
            {
                // Positions of nodes that the graph does not have are dropped, so the store takes
                // in no names unknown to the current actor. Those already stored for other nodes
                // are left as they were.
                if (graph.FindNode(MvName(entry.name)))
                    m_nodePositions.Set(entry);
            }
            m_state.viewLeft = left;
            m_state.viewTop = top;
            m_state.viewRight = right;
            m_state.viewBottom = bottom;
            m_state.viewZoom = zoom;
        }
    }
    MV_FORWARD(SerializeFaceGraphSettings, sender, getting, positions, left, top, right, bottom, zoom);
}

void MvStudioSession::OnRenderAssetLoaded(MvNotificationSender sender)
{
    LogLine(sender, "RenderAssetLoaded");
    // The listeners hear of the new asset first, and the preview settings are sent to them again
    // afterwards. With no selected animation or no editor data, default settings are sent instead.
    MV_FORWARD(RenderAssetLoaded, sender);
    const MvAnimEditorOnlyData* editorData =
        m_actor && m_selectedAnim ? m_selectedAnim->GetEditorOnlyData() : nullptr;
    SendPreviewSettings(editorData ? editorData->GetPreviewAnimationSettings() : MvPreviewAnimationSettings());
}

// A single file is handled according to its type: audio is analysed, the known types become a
// console command, and the rest goes to Python. Several files are not handled here at all; those
// that exist are given to Python together.
void MvStudioSession::OnFilesDroppedOnViewport(MvNotificationSender sender, const MvArray<MvString>& files)
{
    if (m_messageLogging)
    {
        LogLine(sender, "FilesDroppedOnViewport", MvString(" numFiles=") + MvIntText(static_cast<int32_t>(files.Length())));
        for (uint32_t i = 0; i < files.Length(); ++i)
        {
            MvString line("File ");
            line += MvIntText(static_cast<int32_t>(i));
            line += ": ";
            line += files[i];
            Print(CL_Info, line);
        }
    }
    MvArray<MvString> others;
    for (const MvString& path : files)
    {
        if (!MvFile::Exists(path))
            continue;
        const uint32_t dot = path.FindLast('.');
        // The extension is compared in lower case, so "Hero.MOVARA" counts as "movara". A path
        // without a dot has an empty extension and matches none of the commands.
        const MvString extension = dot == MvString::kNpos ? MvString() : path.Substring(dot + 1).ToLower();
        // This counts the files dropped, not those that exist. Dropping an actor file together
        // with a missing file still hands the actor file to Python and does not load it.
        if (files.Length() != 1)
        {
            others.PushBack(path);
            continue;
        }
        // A path that could end its quotes or the command is refused, not
        // pasted into the line.
        const bool known = extension == "movara" || extension == "animset" || extension == "xml" ||
                           extension == "mvt" || extension == "py" || extension == "mvl";
        // Only types that become a command line are checked. Audio is passed on as an argument,
        // and other files go to Python as a list entry.
        if (known && !MvIsSafeCommandLineValue(path))
        {
            MvString text("The dropped file \"");
            text += MvPrintableCommandLineValue(path);
            text += "\" cannot be passed to a command: its path holds a double quote, a semicolon or a control "
                    "character. Rename the file and drop it again.";
            Print(CL_Error, text);
            continue;
        }
        if (MvAudioFileIsSupportedExtension(path))
        {
            // Audio needs an actor and a selected group that exists, otherwise the file is
            // skipped. When the analysis is called off, the handler ends at once and the
            // notification is not forwarded.
            if (m_actor && m_actor->FindAnimGroupByName(m_state.selectedAnimGroup) && !AnalyzeDroppedAudio(path))
                return;
            continue;
        }
        MvString line;
        if (extension == "movara")
        {
            // The question comes before the load replaces the actor. Declining skips the file, but
            // the notification is still passed on after the loop, as it is for the other declined
            // questions below.
            if (!PromptToSaveChanges())
                continue;
            line = "loadActor -file";
        }
        else if (extension == "animset")
        {
            // The shift key is read once, before the message box opens, so the question and the
            // command agree even if the key is released in the meantime.
            const bool import = m_host->IsShiftKeyDown();
            if (MvMessageBox(*m_host,
                             import ? "Importing an animation set is not undoable. Continue?"
                                    : "Mounting an animation set is not undoable. Continue?",
                             import ? "Import?" : "Mount?", MBB_YesNo, MBI_Question) != MBA_Yes)
                continue;
            line = import ? "animSet -import" : "animSet -mount";
        }
        else if (extension == "xml")
        {
            if (MvMessageBox(*m_host, "Importing a Movara Actor from XML is not undoable. Continue?",
                             "Import from XML?", MBB_YesNo, MBI_Question) != MBA_Yes)
                continue;
            line = "actorxml -import -file";
        }
        else if (extension == "mvt")
        {
            if (MvMessageBox(*m_host, "Syncing to a Movara Template is not undoable. Continue?", "Sync?", MBB_YesNo,
                             MBI_Question) != MBA_Yes)
                continue;
            line = "template -sync -file";
        }
        else if (extension == "py" || extension == "mvl")
        {
            line = "exec -file";
        }
        else
        {
            others.PushBack(path);
            continue;
        }
        // The path is added last and in quotes, so spaces in it do not split the command. A
        // template also needs its option after the path: "template -sync -file", the quoted path,
        // then " -all".
        MvAppendQuotedValue(line, path);
        if (extension == "mvt")
            line += " -all";
        ExecuteCommand(line);
    }
    // The event is raised only if there is something to hand over, so a single file that was
    // handled above does not reach the scripts.
    if (!others.IsEmpty())
        RaisePython("filesdroppedonviewport", others);
    MV_FORWARD(FilesDroppedOnViewport, sender, files);
}

// Returns false if the user declines to overwrite, or if the default language or actor is not
// among the supported ones. It returns true once the analysis has been tried, even if it failed,
// as the user has then been told. The caller must have checked that an actor is loaded.
bool MvStudioSession::AnalyzeDroppedAudio(const MvString& path)
{
    // The name AnalyzeFile will derive: the file's base name.
    MvString name = MvRelativeToClientSpecRoot(path);
    // Both separators are cut in turn, as a path may mix them: "a/b\hello.v2.wav" becomes
    // "b\hello.v2.wav" and then "hello.v2.wav". The extension is taken off only afterwards, at the
    // last dot, which leaves "hello.v2" and keeps a dot in a folder name out of the search.
    for (const char separator : {'/', '\\'})
    {
        const uint32_t at = name.FindLast(separator);
        if (at != MvString::kNpos)
            name = name.Substring(at + 1);
    }
    const uint32_t dot = name.FindLast('.');
    if (dot != MvString::kNpos)
        name = name.Substring(0, dot);
    const MvName group = m_state.selectedAnimGroup;
    MvAnimGroup* animGroup = m_actor->FindAnimGroupByName(group);
    // Asked before anything is analysed, since the options below allow overwriting. A file whose
    // base name is new in the group goes ahead without a question.
    if (animGroup && animGroup->FindAnim(MvName(name)))
    {
        MvString text("An animation named \"");
        text += name;
        text += "\" already exists in the group \"";
        text += group.GetAsCstr();
        text += "\". Overwriting an animation is not an undoable operation. Continue, and overwrite existing "
                "animation?";
        if (MvMessageBox(*m_host, text, "Confirm Animation Overwrite", MBB_YesNo, MBI_Question) != MBA_Yes)
            return false;
    }
    const MvString language = m_host->GetDefaultAnalysisLanguage();
    const MvStudioAnalysisConfigNames names = m_host->GetAnalysisConfigNames();
    // The defaults come from the settings and may name something that the present configuration
    // does not offer. A negative index means not found, and the analysis is then not started.
    if (names.analysisLanguages.Find(language) < 0)
    {
        Print(CL_Error, language + " is not a supported analysis language. Change the default analysis language in "
                                   "Tools -> Applications Options.");
        MvMessageBox(*m_host,
                     "An unsupported analysis language was supplied. Change the default analysis language in Tools "
                     "-> Application Options.",
                     "Drag And Drop Analysis Error", MBB_OK, MBI_Error);
        return false;
    }
    MvString actor;
    MvSessionProxy::GetDefaultAnalysisActor(actor);
    if (names.analysisActors.Find(actor) < 0)
    {
        Print(CL_Error, actor + " is not a supported analysis actor. Change the default analysis actor in Actor -> "
                                "Change Default Analysis Actor.");
        MvMessageBox(*m_host,
                     "An unsupported analysis actor was supplied. Change the drag and drop analysis actor in Actor -> "
                     "Change Default Analysis Actor.",
                     "Drag And Drop Analysis Error", MBB_OK, MBI_Error);
        return false;
    }
    const uint32_t extensionDot = path.FindLast('.');
    // The text file is expected beside the audio under the same name: "C:/audio/hello.wav" looks
    // for "C:/audio/hello.txt".
    const MvString textPath =
        (extensionDot == MvString::kNpos ? path : path.Substring(0, extensionDot)) + MvString(".txt");
    // A missing text file only leads to a warning, and only while these warnings are switched on.
    // The analysis goes ahead without it.
    if (!MvFile::Exists(textPath) && m_host->GetShowDragDropAnalysisWarnings())
    {
        Print(CL_Warning, MvString("Could not find text file for drag and drop analysis: ") + textPath);
        MvMessageBox(*m_host,
                     "Movara could not locate a corresponding text file for this audio (check the warnings log for "
                     "details). Animations created with corresponding text are of higher quality and you should "
                     "always use text if possible. You can disable these warnings in Tools -> Application Options.",
                     "Drag And Drop Analysis Warning", MBB_OK, MBI_Exclamation);
    }
    MvCreateAnimOptions options;
    options.group = group.GetAsString();
    options.language = language;
    options.analysisActor = actor;
    options.textEncodingHint = m_host->GetDefaultTextEncodingHint();
    // Can be set without a further question, because an existing animation of this name was
    // confirmed for overwriting above.
    options.overwriteEdits = true;
    if (!AnalyzeFile(path, MvWString(kMvUseTxtFile), options))
        MvMessageBox(*m_host, "The audio analysis failed.", "Cannot Create Animation", MBB_OK, MBI_None);
    // Sent after a failed analysis too, so the views reread the animations whatever state the
    // attempt has left.
    MvSessionProxy::ActorInternalDataChanged(ADCF_Animations);
    return true;
}

#undef MV_FORWARD

MV_NAMESPACE_END
