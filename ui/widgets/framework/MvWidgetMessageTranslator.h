/*
 * Lets code that is not a widget follow notifications by connecting to public signal members.
 * Create registers the single instance with a mediator, clients fetch it with Get and connect, and
 * each override then emits its signals before the mediator goes on to the next widget. Many
 * notifications have a pair of signals, one without arguments and an Args one carrying the data.
 * Create has to run before clients connect, and Destroy while the mediator is still alive.
 */
#pragma once
// One process-wide widget that re-emits 28 of the notifications as typed
// signals (Boost.Signals2) for objects that are not views, and raises 11
// Python signals. It is registered first with the mediator, so its clients
// hear each notification before the views do. A signal calls its handlers
// in the order they were connected.

#include <boost/signals2/signal.hpp>

#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvWidgetMediator;
class MvWidgetPythonSignals;

class MvWidgetMessageTranslator : public MvWidget
{
public:
    // Handlers return nothing; one that has to answer can do so only through a non-const reference
    // argument, as in CreateAnimArgsSignal.
    template <typename... Args>
    using Signal = boost::signals2::signal<void(Args...)>;

    // False, changing nothing, when a translator exists already.
    static bool Create(MvWidgetMediator* mediator);
    // Ends every connection made to the signals; after it Get returns null until another Create.
    static void Destroy();
    static MvWidgetMessageTranslator* Get();
    // Stays true once Destroy has run, even after a new Create. To learn whether an instance
    // exists now, test Get.
    static bool IsDestroyed();
    // Null raises no Python signal.
    static void SetPythonSignals(MvWidgetPythonSignals* signals);

    // Connect to the plain signal when the event alone is enough and to the Args one when its data
    // is needed. A client connected to both of a pair is called twice for one notification, the
    // plain one first.
    Signal<> AppStartupSignal;
    Signal<> AppShutdownSignal;
    Signal<> NewActorSignal;
    Signal<> LoadActorSignal;
    // Reference arguments, here and below, refer to the objects the notification was sent with,
    // not to copies. A handler that needs the value after it returns has to keep its own copy.
    Signal<const MvString&> LoadActorArgsSignal;
    Signal<> ImportedActorFromXmlSignal;
    Signal<const MvString&, const MvString&> ImportedActorFromXmlArgsSignal;
    Signal<> CloseActorSignal;
    Signal<> SaveActorSignal;
    Signal<const MvString&> SaveActorArgsSignal;
    Signal<> ActorChangedSignal;
    Signal<MvActor*> ActorChangedArgsSignal;
    // There is no plain counterpart: a client hears every such change and tests the flag bits
    // itself to pick out the ones it cares about.
    Signal<MvActorDataChangedFlag> ActorInternalDataChangedArgsSignal;
    Signal<> CreateAnimSignal;
    // The result is one object shared by all handlers and open to writing: each sees what the
    // earlier ones left in it, and the last write stands.
    Signal<const MvName&, MvAnim*, MvCreateAnimResult&> CreateAnimArgsSignal;
    Signal<> DeleteAnimSignal;
    Signal<const MvName&, const MvName&> DeleteAnimArgsSignal;
    Signal<> AnimChangedSignal;
    Signal<const MvName&, MvAnim*> AnimChangedArgsSignal;
    Signal<> PhonemeMappingChangedSignal;
    Signal<MvPhonemeMap*> PhonemeMappingChangedArgsSignal;
    // This signal and the resume one have no plain form; the bool of the notification reaches the
    // handlers unchanged.
    Signal<bool> SuspendCurveSelectionTrackingArgsSignal;
    Signal<> AnimCurveSelChangedSignal;
    Signal<const MvArray<MvName>&> AnimCurveSelChangedArgsSignal;
    Signal<bool> ResumeCurveSelectionTrackingArgsSignal;
    Signal<> PreRemoveFaceGraphNodeSignal;
    // A raw pointer meant for use during the call; the matching post-removal signal carries a name
    // instead.
    Signal<MvFaceGraphNode*> PreRemoveFaceGraphNodeArgsSignal;
    Signal<> PostRemoveFaceGraphNodeSignal;
    Signal<const MvName&> PostRemoveFaceGraphNodeArgsSignal;
    Signal<> FaceGraphNodeSelChangedSignal;
    // Carries the names only; the bringIntoView flag of the notification is not passed on.
    Signal<const MvArray<MvName>&> FaceGraphNodeSelChangedArgsSignal;
    Signal<> FaceGraphNodeGroupSelChangedSignal;
    Signal<const MvName&> FaceGraphNodeGroupSelChangedArgsSignal;
    Signal<> TimeChangedSignal;
    // The arguments are time and then shouldEval, as in OnTimeChanged.
    Signal<float, bool> TimeChangedArgsSignal;
    // Start time, end time and loop, in that order; the two floats have the same type, so the
    // compiler does not catch a swap.
    Signal<float, float, bool> PlayAnimationArgsSignal;
    Signal<> PlaybackStartedSignal;
    Signal<> StopAnimationSignal;
    Signal<> AnimationStoppedSignal;
    Signal<> RefreshSignal;
    Signal<> RecalculateGridSignal;
    Signal<> RenderAssetLoadedSignal;
    Signal<> RenderAssetLoadFailedSignal;
    Signal<> RenderAssetNameChangedSignal;
    Signal<> PreviewAnimationSettingsChangedSignal;
    Signal<const MvPreviewAnimationSettings&> PreviewAnimationSettingsChangedArgsSignal;

    // A notification without an override here falls to the base's empty handler and reaches no
    // signal. Passing on a further one therefore takes both a signal member and an override that
    // emits it.
    void OnAppStartup(MvNotificationSender sender) override;
    void OnAppShutdown(MvNotificationSender sender) override;
    void OnNewActor(MvNotificationSender sender) override;
    void OnLoadActor(MvNotificationSender sender, const MvString& path) override;
    void OnImportedActorFromXml(MvNotificationSender sender, const MvString& xmlPath,
                                const MvString& renderAssetName) override;
    void OnCloseActor(MvNotificationSender sender) override;
    void OnSaveActor(MvNotificationSender sender, const MvString& path) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    // Besides its signal, this raises up to two Python signals, chosen by the flags.
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnCreateAnim(MvNotificationSender sender, const MvName& group, MvAnim* anim,
                      MvCreateAnimResult& result) override;
    void OnDeleteAnim(MvNotificationSender sender, const MvName& group, const MvName& anim) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnPhonemeMappingChanged(MvNotificationSender sender, MvPhonemeMap* map) override;
    void OnSuspendCurveSelectionTracking(MvNotificationSender sender, bool flag) override;
    void OnAnimCurveSelChanged(MvNotificationSender sender, const MvArray<MvName>& curves) override;
    void OnResumeCurveSelectionTracking(MvNotificationSender sender, bool flag) override;
    void OnPreRemoveFaceGraphNode(MvNotificationSender sender, MvFaceGraphNode* node) override;
    void OnPostRemoveFaceGraphNode(MvNotificationSender sender, const MvName& node) override;
    void OnFaceGraphNodeSelChanged(MvNotificationSender sender, const MvArray<MvName>& nodes,
                                   bool bringIntoView) override;
    void OnFaceGraphNodeGroupSelChanged(MvNotificationSender sender, const MvName& group) override;
    void OnRefresh(MvNotificationSender sender) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnPlayAnimation(MvNotificationSender sender, float startTime, float endTime, bool loop) override;
    void OnPlaybackStarted(MvNotificationSender sender) override;
    void OnStopAnimation(MvNotificationSender sender) override;
    void OnAnimationStopped(MvNotificationSender sender) override;
    void OnRecalculateGrid(MvNotificationSender sender) override;
    void OnRenderAssetLoaded(MvNotificationSender sender) override;
    void OnRenderAssetLoadFailed(MvNotificationSender sender) override;
    void OnRenderAssetNameChanged(MvNotificationSender sender) override;
    void OnPreviewAnimationSettingsChanged(MvNotificationSender sender,
                                           const MvPreviewAnimationSettings& settings) override;

private:
    // Constructor and destructor are private, which leaves construction to Create and deletion to
    // Destroy and so keeps the instance single.
    explicit MvWidgetMessageTranslator(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    ~MvWidgetMessageTranslator() override = default;
    // The default is an empty array, for signals that carry no data.
    void RaisePython(const char* signal, const MvArray<MvString>& args = MvArray<MvString>());
};

MV_NAMESPACE_END
