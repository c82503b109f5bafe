#pragma once
// The 3D view of the main window: the render widget and the 3D client in
// one object. The primary viewport fills it; "ogre -addviewport" adds
// floating ones. It routes the session's notifications to the client and
// applies the client's view-side operations (default lens, framing and the
// default light after a load, redraws) to every viewport.

#include <wx/aui/aui.h>

#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainerInterface.h"
#include "OgreSupport/Inc/MvOgreToolbarModel.h"
#include "OgreSupport/Inc/MvOgreWorkspaceOverlayBridge.h"
#include "OgreSupport/Inc/MvRenderWidget.h"
#include "workspace/MvWorkspaceOverlayManager.h"
#include "workspace/MvWorkspaceOverlayOwner.h"

namespace Ogre { class ColourValue; }

MV_NAMESPACE_BEGIN

class MvAnimController;
class MvOgreRenderWindowContainer;

class MvOgreRenderWidget : public MvRenderWidget, public MvOgreClient, public MvWorkspaceOverlayOwner
{
public:
    // Registers with the mediator; the client adds its "Ogre" page to the
    // log notebook when one is given. With a running engine the primary
    // viewport fills the widget.
    MvOgreRenderWidget(wxWindow* parent, MvWidgetMediator* mediator, MvNotebook* logNotebook = nullptr);
    ~MvOgreRenderWidget() override;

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
    // A floating 640 by 480 "Viewport" pane centred on the main window.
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
    void OnToggleBoneLabelDisplay(MvNotificationSender sender, bool show) override;
    void OnToggleWireframe(MvNotificationSender sender, bool on) override;
    void OnToggleDefaultLighting(MvNotificationSender sender, bool on) override;

    // Owner operations of the client.
    void SetDefaultFov(float degrees) override;
    void SetDefaultNearClip(float distance) override;
    void SetDefaultFarClip(float distance) override;
    void RefreshViewportWorkspaceChoices() override;
    void ResetViewports() override;
    void _postLoadRenderAsset() override;
    bool AreViewportsIdle() override;
    void RedrawViewports() override;
    MvActor* GetActor() override { return GetCurrentActor(); }
    MvWidgetMediator* GetMediator() const override { return MvWidget::GetMediator(); }

    void SetAnimController(MvAnimController* controller)
    {
        m_animController = controller;
        m_overlays.SetAnimController(controller);
    }
    bool IsWireframeOn() const { return m_wireframe; }
    bool IsDefaultLightingOn() const { return m_defaultLighting; }
    bool AreBoneLabelsShown() const { return m_boneLabels; }
    bool AreCameraTransitionsOn() const { return m_rendererSettings.animateCameraTransitions; }
    bool IsSolidWireframeOn() const { return m_rendererSettings.useSolidWireframe; }
    bool IsWorkspaceShownInViewport(const MvName& workspace);
    bool HasViewportWithWorkspace();
    // The files go to the studio, which opens, imports or runs them.
    void OnViewportFilesDropped(const MvArray<MvString>& files);
    // What the 3D tool bars show.
    MvOgreToolbarViewState GetToolbarViewState() const;
    // The scene file's background colour, when it gave one.
    bool GetSceneBackground(Ogre::ColourValue& colour) const;

    // MvWorkspaceOverlayOwner
    MvActor* GetOverlayActor() override { return GetCurrentActor(); }
    MvAnim* GetOverlayAnim() override { return m_anim; }
    MvAnimController* GetOverlayAnimController() override { return m_animController; }
    float GetOverlayTime() override { return m_time; }
    void UpdateViewportWorkspacePointers() override {}
    bool IsWorkspaceShown(const MvName& name) override { return IsWorkspaceShownInViewport(name); }
    void UpdateFromFaceGraphAndRedraw() override { UpdateFromFaceGraph(); }

    MvWorkspaceOverlayManager& GetOverlayManager() { return m_overlays; }
    MvOgreRenderWidgetRWCInterface* GetViewports() const { return m_viewports; }
    MvOgreRenderWindowContainer* GetPrimaryViewport() const;
    wxAuiManager& GetDockManager() { return m_dock; }
    void Paint() {}

private:
    // The client part, so that its operations are called virtually.
    MvOgreClient& Client() { return *this; }
    MvOgreRenderWindowContainer* MakeViewport();
    void CloseFloatingViewports();

    MvOgreRenderWidgetRWCInterface* m_viewports = nullptr;  // owned by the client part
    MvAnim* m_anim = nullptr;
    float m_time = 0.0f;
    MvAnimController* m_animController = nullptr;
    bool m_boneLabels = false;
    bool m_wireframe = false;
    bool m_defaultLighting = false;
    MvWorkspaceOverlayManager m_overlays;
    MvOgreWorkspaceOverlayBridge m_overlayBridge{m_overlays};
    bool m_overlaysRegistered = false;
    wxAuiManager m_dock;
};

MV_NAMESPACE_END
