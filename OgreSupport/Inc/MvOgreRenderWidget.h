#pragma once
// The 3D view of the main window: the render widget and the 3D client in
// one object. The primary viewport fills it; "ogre -addviewport" adds
// floating ones. It routes the session's notifications to the client and
// applies the client's view-side operations (default lens, framing and the
// default light after a load, redraws) to every viewport.

#include <wx/aui/aui.h>

#include "OgreSupport/Inc/MvOgreClientWidget.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainerInterface.h"
#include "OgreSupport/Inc/MvOgreToolbarModel.h"
#include "OgreSupport/Inc/MvOgreWorkspaceOverlays.h"
#include "OgreSupport/Inc/MvRenderWidget.h"

namespace Ogre { class ColourValue; }

MV_NAMESPACE_BEGIN

class MvAnimController;
class MvCameraDialogLauncher;
class MvOgreRenderWindowContainer;

class MvOgreRenderWidget : public MvOgreClientWidget<MvRenderWidget>
{
public:
    // Registers with the mediator; the client adds its "Ogre" page to the
    // log notebook when one is given. With a running engine the primary
    // viewport fills the widget.
    MvOgreRenderWidget(wxWindow* parent, MvWidgetMediator* mediator, MvNotebook* logNotebook = nullptr);
    ~MvOgreRenderWidget() override;

    // The keyboard given to the 3D view goes to its primary viewport's
    // picture, whose keys (Space plays, Ctrl+R resets the camera) are the
    // view's: given to the widget itself, they reached none of them.
    void SetFocus() override;

    // The client's operations of the same names stay visible beside the
    // notifications this widget treats its own way.
    using MvOgreClient::OnActorChanged;
    using MvOgreClient::OnActorInternalDataChanged;
    using MvOgreClient::OnAnimChanged;
    using MvOgreClient::OnAppShutdown;
    using MvOgreClient::OnClearScene;
    using MvOgreClient::OnLoadActor;
    using MvOgreClient::OnRefresh;
    using MvOgreClient::OnSetPrimaryViewportCameraSelection;
    using MvOgreClient::OnSetPrimaryViewportWorkspaceSelection;
    using MvOgreClient::OnTimeChanged;

    void OnAppShutdown(MvNotificationSender sender) override;
    void OnLoadActor(MvNotificationSender sender, const MvString& path) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnRefresh(MvNotificationSender sender) override;
    // The evaluate flag is not passed on: the client always updates.
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    // A floating 640 by 480 "Viewport" pane centred on the main window.
    void OnAddViewport(MvNotificationSender sender, bool& added) override;
    void OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender sender, const MvString& workspaceName,
                                                bool& succeeded) override;
    void OnSetPrimaryViewportCameraSelection(MvNotificationSender sender, const MvString& cameraName,
                                             bool& succeeded) override;
    void OnClearScene(MvNotificationSender sender) override;
    void OnToggleBoneLabelDisplay(MvNotificationSender sender, bool show) override;
    void OnToggleWireframe(MvNotificationSender sender, bool on) override;
    void OnToggleDefaultLighting(MvNotificationSender sender, bool on) override;
    // Per named bone: its label with its live transform, or (off) the
    // transform, and the label too unless all labels are shown.
    void OnToggleBoneTelemetryDataDisplay(MvNotificationSender sender, bool show,
                                          const MvArray<MvString>& boneNames) override;

    // Owner operations of the client.
    void SetDefaultFov(float degrees) override;
    void SetDefaultNearClip(float distance) override;
    void SetDefaultFarClip(float distance) override;
    void RefreshViewportWorkspaceChoices() override;
    void ResetViewports() override;
    void _postLoadRenderAsset() override;
    bool AreViewportsIdle() override;
    void RedrawViewports() override;

    void SetAnimController(MvAnimController* controller)
    {
        m_animController = controller;
        m_overlays.GetManager().SetAnimController(controller);
    }
    // The camera dialog every viewport's camera tool bar opens (not owned;
    // null: create and edit do nothing).
    void SetCameraDialog(MvCameraDialogLauncher* dialogs);
    MvCameraDialogLauncher* GetCameraDialog() const { return m_cameraDialog; }
    bool IsWireframeOn() const { return m_wireframe; }
    bool IsDefaultLightingOn() const { return m_defaultLighting; }
    // Asks the bone labels of the loaded skeleton.
    bool AreBoneLabelsShown() const;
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

    // Every viewport's workspace tool bar takes its overlay's copy.
    void RefreshViewportToolbarWorkspaces();

    MvWorkspaceOverlayManager& GetOverlayManager() { return m_overlays.GetManager(); }
    MvOgreRenderWidgetRWCInterface* GetViewports() const { return m_viewports; }
    MvOgreRenderWindowContainer* GetPrimaryViewport() const;
    wxAuiManager& GetDockManager() { return m_dock; }
    void Paint() {}

private:
    MvOgreWorkspaceOverlayView OverlayView();
    MvOgreRenderWindowContainer* MakeViewport();
    void CloseFloatingViewports();

    MvOgreRenderWidgetRWCInterface* m_viewports = nullptr;  // owned by the client part
    MvAnim* m_anim = nullptr;
    float m_time = 0.0f;
    MvAnimController* m_animController = nullptr;
    MvCameraDialogLauncher* m_cameraDialog = nullptr;
    bool m_boneLabels = false;
    bool m_wireframe = false;
    bool m_defaultLighting = false;
    // After what it reads; it goes after the viewports and before the engine.
    MvOgreWorkspaceOverlays m_overlays{OverlayView()};
    wxAuiManager m_dock;
};

MV_NAMESPACE_END
