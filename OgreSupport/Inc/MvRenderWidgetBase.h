#pragma once
// What every render widget shares: the notifications it must handle, and
// the current actor and actor-file path, which the derived widget keeps
// current by calling the base bodies of the six actor notifications.

#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvRenderWidgetBase : public MvWidget
{
public:
    explicit MvRenderWidgetBase(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    ~MvRenderWidgetBase() override = default;

    void OnAppStartup(MvNotificationSender sender) override = 0;
    void OnAppShutdown(MvNotificationSender sender) override = 0;
    // The actor path: emptied.
    void OnNewActor(MvNotificationSender sender) override = 0;
    // The actor path: the path.
    void OnLoadActor(MvNotificationSender sender, const MvString& path) override = 0;
    // The actor path: emptied.
    void OnImportedActorFromXml(MvNotificationSender sender, const MvString& xmlPath,
                                const MvString& renderAssetName) override = 0;
    // The actor path: emptied.
    void OnCloseActor(MvNotificationSender sender) override = 0;
    // The actor path: the path.
    void OnSaveActor(MvNotificationSender sender, const MvString& path) override = 0;
    // The actor: the actor (the path stays).
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override = 0;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override = 0;
    void OnRefresh(MvNotificationSender sender) override = 0;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override = 0;
    void OnSerializeConfig(MvNotificationSender sender, MvConfig* config, bool loading) override = 0;
    void OnRenderAssetNameChanged(MvNotificationSender sender) override = 0;
    void OnGetSkeleton(MvNotificationSender sender, MvSkeleton& skeleton, bool forceBindPose) override = 0;
    void OnGetMorphTargetStates(MvNotificationSender sender, MvArray<MvMorphTargetState>& states) override = 0;
    void OnRenderFrameToFile(MvNotificationSender sender, const MvRenderFrameRequest& request,
                             bool& succeeded) override = 0;
    void OnRendererSettingsChanged(MvNotificationSender sender, const MvRendererSettings& settings) override = 0;
    void OnGetRendererSettings(MvNotificationSender sender, MvRendererSettings& settings) override = 0;
    void OnAddViewport(MvNotificationSender sender, bool& added) override = 0;
    void OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender sender, const MvString& workspaceName,
                                                bool& succeeded) override = 0;
    void OnSetPrimaryViewportCameraSelection(MvNotificationSender sender, const MvString& cameraName,
                                             bool& succeeded) override = 0;
    void OnClearScene(MvNotificationSender sender) override = 0;

    MvActor* GetCurrentActor() const { return m_actor; }
    const MvString& GetActorPath() const { return m_actorPath; }

private:
    MvActor* m_actor = nullptr;  // not owned
    MvString m_actorPath;
};

MV_NAMESPACE_END
