#pragma once
// The render widget of command-line mode: no window and no viewports; it
// forwards the session's notifications to its 3D client so that the
// commands that query the render asset, its skeleton or morph targets, or
// render a frame to a file work without a main window.

#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvRenderWidgetBase.h"

MV_NAMESPACE_BEGIN

class MvOgreCommandLineWidget : public MvRenderWidgetBase, public MvOgreClient
{
public:
    // Registers with the mediator (the studio session's); the client part
    // has no log notebook. The client part goes first at destruction.
    explicit MvOgreCommandLineWidget(MvWidgetMediator* mediator);
    ~MvOgreCommandLineWidget() override = default;

    // The client's operations of the same names stay visible beside the
    // notifications.
    using MvOgreClient::OnActorChanged;
    using MvOgreClient::OnActorInternalDataChanged;
    using MvOgreClient::OnAddAnimToSkeletalAnimationTree;
    using MvOgreClient::OnAnimChanged;
    using MvOgreClient::OnAppShutdown;
    using MvOgreClient::OnAppStartup;
    using MvOgreClient::OnClearScene;
    using MvOgreClient::OnClearSkeletalAnimationTree;
    using MvOgreClient::OnCloseActor;
    using MvOgreClient::OnGetMorphTargetStates;
    using MvOgreClient::OnGetPreviewAnimationSettings;
    using MvOgreClient::OnGetRenderAssetAnimationInfo;
    using MvOgreClient::OnGetRendererSettings;
    using MvOgreClient::OnGetSkeletalAnimationTreeAnims;
    using MvOgreClient::OnGetSkeletalAnimationTreeAnimsContainingTime;
    using MvOgreClient::OnGetSkeletalAnimationTreeAnimsInTimeRange;
    using MvOgreClient::OnGetSkeleton;
    using MvOgreClient::OnImportedActorFromXml;
    using MvOgreClient::OnIsRenderAssetValid;
    using MvOgreClient::OnLoadActor;
    using MvOgreClient::OnNewActor;
    using MvOgreClient::OnRecalculateGrid;
    using MvOgreClient::OnRefresh;
    using MvOgreClient::OnRemoveAnimFromSkeletalAnimationTree;
    using MvOgreClient::OnRenderAssetHasSkeletalAnimationTree;
    using MvOgreClient::OnRenderAssetNameChanged;
    using MvOgreClient::OnRenderFrameToFile;
    using MvOgreClient::OnRendererSettingsChanged;
    using MvOgreClient::OnSaveActor;
    using MvOgreClient::OnSerializeConfig;
    using MvOgreClient::OnSetPreviewAnimationSettings;
    using MvOgreClient::OnSetPrimaryViewportCameraSelection;
    using MvOgreClient::OnSetPrimaryViewportWorkspaceSelection;
    using MvOgreClient::OnTimeChanged;
    using MvOgreClient::OnToggleBoneWeights;
    using MvOgreClient::OnToggleBoundingBox;
    using MvOgreClient::OnToggleNormals;
    using MvOgreClient::OnToggleSkeleton;

    void OnAppStartup(MvNotificationSender sender) override;
    void OnAppShutdown(MvNotificationSender sender) override;
    void OnNewActor(MvNotificationSender sender) override;
    void OnLoadActor(MvNotificationSender sender, const MvString& path) override;
    void OnImportedActorFromXml(MvNotificationSender sender, const MvString& xmlPath,
                                const MvString& renderAssetName) override;
    void OnCloseActor(MvNotificationSender sender) override;
    void OnSaveActor(MvNotificationSender sender, const MvString& path) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnRefresh(MvNotificationSender sender) override;
    // The evaluate flag is not passed on: the client always updates.
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnSerializeConfig(MvNotificationSender sender, MvConfig* config, bool loading) override;
    void OnRecalculateGrid(MvNotificationSender sender) override;
    void OnRenderAssetNameChanged(MvNotificationSender sender) override;
    void OnIsRenderAssetValid(MvNotificationSender sender, bool& valid) override;
    void OnRenderAssetHasSkeletalAnimationTree(MvNotificationSender sender, bool& has) override;
    void OnGetSkeleton(MvNotificationSender sender, MvSkeleton& skeleton, bool forceBindPose) override;
    void OnGetMorphTargetStates(MvNotificationSender sender, MvArray<MvMorphTargetState>& states) override;
    void OnGetRenderAssetAnimationInfo(MvNotificationSender sender, MvArray<MvRenderAssetAnimationInfo>& info) override;
    void OnGetPreviewAnimationSettings(MvNotificationSender sender, MvPreviewAnimationSettings& settings) override;
    void OnSetPreviewAnimationSettings(MvNotificationSender sender, const MvPreviewAnimationSettings& settings,
                                       bool& succeeded) override;
    void OnGetSkeletalAnimationTreeAnims(MvNotificationSender sender, MvArray<MvAnimationTreeEntry>& entries) override;
    void OnGetSkeletalAnimationTreeAnimsContainingTime(MvNotificationSender sender, float time,
                                                       MvArray<MvAnimationTreeEntry>& entries) override;
    void OnGetSkeletalAnimationTreeAnimsInTimeRange(MvNotificationSender sender, MvRange range,
                                                    MvArray<MvAnimationTreeEntry>& entries) override;
    void OnClearSkeletalAnimationTree(MvNotificationSender sender, bool& succeeded) override;
    void OnAddAnimToSkeletalAnimationTree(MvNotificationSender sender, const MvAnimationTreeEntry& entry,
                                          bool& succeeded) override;
    void OnRemoveAnimFromSkeletalAnimationTree(MvNotificationSender sender, const MvAnimationTreeEntry& entry,
                                               bool& succeeded) override;
    void OnRenderFrameToFile(MvNotificationSender sender, const MvRenderFrameRequest& request,
                             bool& succeeded) override;
    void OnRendererSettingsChanged(MvNotificationSender sender, const MvRendererSettings& settings) override;
    void OnGetRendererSettings(MvNotificationSender sender, MvRendererSettings& settings) override;
    // There are no viewports.
    void OnAddViewport(MvNotificationSender sender, bool& added) override;
    void OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender sender, const MvString& workspaceName,
                                                bool& succeeded) override;
    void OnSetPrimaryViewportCameraSelection(MvNotificationSender sender, const MvString& cameraName,
                                             bool& succeeded) override;
    void OnToggleSkeleton(MvNotificationSender sender, bool show) override;
    void OnToggleBoneWeights(MvNotificationSender sender, bool show) override;
    void OnToggleNormals(MvNotificationSender sender, bool show) override;
    void OnToggleBoundingBox(MvNotificationSender sender, bool show) override;
    void OnClearScene(MvNotificationSender sender) override;

    // Owner operations of the client.
    void _postLoadRenderAsset() override;
    // The engine's skeleton and vertex poses follow the last update.
    void RedrawViewports() override;
    MvActor* GetActor() override { return GetCurrentActor(); }
    MvWidgetMediator* GetMediator() const override { return MvWidget::GetMediator(); }

private:
    // The client part, so that its operations are called virtually.
    MvOgreClient& Client() { return *this; }
};

MV_NAMESPACE_END
