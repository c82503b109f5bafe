/*
 * Turns the notifications it receives from the mediator into signal emissions and, for some of
 * them, a Python raise. The handlers drop the sender, so a connected client cannot tell who sent.
 * Where a notification has both a plain and a typed signal, the plain one is emitted first; Python
 * comes after the signals, except at application startup and shutdown, where it comes before them.
 * The instance, the destroyed flag and the Python receiver are file-level variables behind the
 * static functions, and the receiver is set independently of Create and Destroy.
 */
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

#include "session/MvSessionProxy.h"
#include "session/MvSessionText.h"
#include "ui/widgets/framework/MvWidgetPythonSignals.h"

MV_NAMESPACE_BEGIN

namespace {

MvWidgetMessageTranslator* g_translator = nullptr;
// Set by Destroy and not cleared by a later Create: it tells that a Destroy has happened, not that
// no translator exists now.
bool g_destroyed = false;
// Not owned, and Destroy leaves it set, so null has to be passed to SetPythonSignals before the
// receiver dies.
MvWidgetPythonSignals* g_pythonSignals = nullptr;

}  // namespace

bool MvWidgetMessageTranslator::Create(MvWidgetMediator* mediator)
{
    // Tested before constructing, because the constructor itself registers with the mediator and a
    // second object would be added there.
    if (g_translator)
        return false;
    // The base constructor adds the object to the mediator, at the end of its list. To be heard
    // before the views it must therefore be created before them. A null mediator still gives an
    // instance, but one that receives nothing from a mediator.
    g_translator = new MvWidgetMessageTranslator(mediator);
    return true;
}

void MvWidgetMessageTranslator::Destroy()
{
    // The base destructor removes the object from its mediator, so the mediator must still be
    // alive. The signals die with the object, which disconnects their handlers. Without a
    // translator the delete does nothing, but the flag below is set all the same.
    delete g_translator;
    g_translator = nullptr;
    g_destroyed = true;
}

MvWidgetMessageTranslator* MvWidgetMessageTranslator::Get()
{
    // Null before Create and after Destroy, so a caller that may run at either time checks the
    // result.
    return g_translator;
}

bool MvWidgetMessageTranslator::IsDestroyed()
{
    return g_destroyed;
}

void MvWidgetMessageTranslator::SetPythonSignals(MvWidgetPythonSignals* signals)
{
    g_pythonSignals = signals;
}

void MvWidgetMessageTranslator::RaisePython(const char* signal, const MvArray<MvString>& args)
{
    // Without a receiver the signal is dropped, not queued: a receiver set later does not hear it.
    if (g_pythonSignals)
        g_pythonSignals->Raise(signal, args);
}

void MvWidgetMessageTranslator::OnAppStartup(MvNotificationSender)
{
    RaisePython("appstartup");
    AppStartupSignal();
}

void MvWidgetMessageTranslator::OnAppShutdown(MvNotificationSender)
{
    RaisePython("appshutdown");
    AppShutdownSignal();
}

void MvWidgetMessageTranslator::OnNewActor(MvNotificationSender)
{
    NewActorSignal();
}

void MvWidgetMessageTranslator::OnLoadActor(MvNotificationSender, const MvString& path)
{
    LoadActorSignal();
    LoadActorArgsSignal(path);
}

void MvWidgetMessageTranslator::OnImportedActorFromXml(MvNotificationSender, const MvString& xmlPath,
                                                       const MvString& renderAssetName)
{
    ImportedActorFromXmlSignal();
    ImportedActorFromXmlArgsSignal(xmlPath, renderAssetName);
}

void MvWidgetMessageTranslator::OnCloseActor(MvNotificationSender)
{
    CloseActorSignal();
}

void MvWidgetMessageTranslator::OnSaveActor(MvNotificationSender, const MvString& path)
{
    SaveActorSignal();
    SaveActorArgsSignal(path);
}

// The actor pointer is passed on unchecked, so handlers of the typed signal must be ready for
// null.
void MvWidgetMessageTranslator::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    ActorChangedSignal();
    ActorChangedArgsSignal(actor);
    RaisePython("actorchanged");
}

// The typed signal is emitted whatever the flags are; only the Python signals depend on them. For
// example, ADCF_NewTake | ADCF_AnimTree raises posteventtakecreation and then
// skeletalanimationtreechanged, while ADCF_Curves alone raises neither.
void MvWidgetMessageTranslator::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    ActorInternalDataChangedArgsSignal(flags);
    // One test for both bits, so a change carrying both still raises the signal once.
    if (flags & (ADCF_Take | ADCF_NewTake))
    {
        MvString group;
        MvString anim;
        // The notification carries only flags, so the names come from the session's current
        // selection. It is read after the signal handlers ran, so a selection they changed is the
        // one reported. Python gets the group first, then the animation.
        MvSessionProxy::GetSelectedAnimGroup(group);
        MvSessionProxy::GetSelectedAnim(anim);
        MvArray<MvString> args;
        args.PushBack(group);
        args.PushBack(anim);
        RaisePython("posteventtakecreation", args);
    }
    // A separate test, not an else: one change can raise both Python signals.
    if (flags & ADCF_AnimTree)
        RaisePython("skeletalanimationtreechanged");
}

// The result is handed on by reference, so what a handler writes is seen by the handlers after it,
// by the widgets after this one and by the sender.
void MvWidgetMessageTranslator::OnCreateAnim(MvNotificationSender, const MvName& group, MvAnim* anim,
                                             MvCreateAnimResult& result)
{
    CreateAnimSignal();
    CreateAnimArgsSignal(group, anim, result);
}

void MvWidgetMessageTranslator::OnDeleteAnim(MvNotificationSender, const MvName& group, const MvName& anim)
{
    DeleteAnimSignal();
    DeleteAnimArgsSignal(group, anim);
}

void MvWidgetMessageTranslator::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    AnimChangedSignal();
    AnimChangedArgsSignal(group, anim);
}

void MvWidgetMessageTranslator::OnPhonemeMappingChanged(MvNotificationSender, MvPhonemeMap* map)
{
    PhonemeMappingChangedSignal();
    PhonemeMappingChangedArgsSignal(map);
}

void MvWidgetMessageTranslator::OnSuspendCurveSelectionTracking(MvNotificationSender, bool flag)
{
    SuspendCurveSelectionTrackingArgsSignal(flag);
}

void MvWidgetMessageTranslator::OnAnimCurveSelChanged(MvNotificationSender, const MvArray<MvName>& curves)
{
    AnimCurveSelChangedSignal();
    AnimCurveSelChangedArgsSignal(curves);
}

void MvWidgetMessageTranslator::OnResumeCurveSelectionTracking(MvNotificationSender, bool flag)
{
    ResumeCurveSelectionTrackingArgsSignal(flag);
}

// Handlers get the node itself here, while OnPostRemoveFaceGraphNode passes only a name, so
// whatever is needed from the node has to be read now.
void MvWidgetMessageTranslator::OnPreRemoveFaceGraphNode(MvNotificationSender, MvFaceGraphNode* node)
{
    PreRemoveFaceGraphNodeSignal();
    PreRemoveFaceGraphNodeArgsSignal(node);
}

void MvWidgetMessageTranslator::OnPostRemoveFaceGraphNode(MvNotificationSender, const MvName& node)
{
    PostRemoveFaceGraphNodeSignal();
    PostRemoveFaceGraphNodeArgsSignal(node);
}

// The unnamed bool is dropped: clients learn which nodes are selected, but not the flag sent with
// them.
void MvWidgetMessageTranslator::OnFaceGraphNodeSelChanged(MvNotificationSender, const MvArray<MvName>& nodes, bool)
{
    FaceGraphNodeSelChangedSignal();
    FaceGraphNodeSelChangedArgsSignal(nodes);
}

void MvWidgetMessageTranslator::OnFaceGraphNodeGroupSelChanged(MvNotificationSender, const MvName& group)
{
    FaceGraphNodeGroupSelChangedSignal();
    FaceGraphNodeGroupSelChangedArgsSignal(group);
}

void MvWidgetMessageTranslator::OnRefresh(MvNotificationSender)
{
    RefreshSignal();
    RaisePython("refresh");
}

void MvWidgetMessageTranslator::OnTimeChanged(MvNotificationSender, float time, bool shouldEval)
{
    TimeChangedSignal();
    TimeChangedArgsSignal(time, shouldEval);
    MvArray<MvString> args;
    // Python gets the time alone, as one text; shouldEval reaches only the typed signal.
    args.PushBack(MvFloatText(time));
    RaisePython("currenttimechanged", args);
}

void MvWidgetMessageTranslator::OnPlayAnimation(MvNotificationSender, float startTime, float endTime, bool loop)
{
    PlayAnimationArgsSignal(startTime, endTime, loop);
}

void MvWidgetMessageTranslator::OnPlaybackStarted(MvNotificationSender)
{
    PlaybackStartedSignal();
}

void MvWidgetMessageTranslator::OnStopAnimation(MvNotificationSender)
{
    StopAnimationSignal();
}

void MvWidgetMessageTranslator::OnAnimationStopped(MvNotificationSender)
{
    AnimationStoppedSignal();
}

void MvWidgetMessageTranslator::OnRecalculateGrid(MvNotificationSender)
{
    RecalculateGridSignal();
}

void MvWidgetMessageTranslator::OnRenderAssetLoaded(MvNotificationSender)
{
    RenderAssetLoadedSignal();
    RaisePython("renderassetloaded");
}

void MvWidgetMessageTranslator::OnRenderAssetLoadFailed(MvNotificationSender)
{
    RenderAssetLoadFailedSignal();
    RaisePython("renderassetloadfailed");
}

void MvWidgetMessageTranslator::OnRenderAssetNameChanged(MvNotificationSender)
{
    RenderAssetNameChangedSignal();
    RaisePython("renderassetnamechanged");
}

void MvWidgetMessageTranslator::OnPreviewAnimationSettingsChanged(MvNotificationSender,
                                                                  const MvPreviewAnimationSettings& settings)
{
    PreviewAnimationSettingsChangedSignal();
    PreviewAnimationSettingsChangedArgsSignal(settings);
    // Raised without arguments: Python learns that the settings changed, not their values.
    RaisePython("previewanimationsettingschanged");
}

MV_NAMESPACE_END
