#pragma once
// One viewport of the 3D view: a plain window framing a render window with
// the viewport's strips (the tool strip on top, the 3D tool bar down the
// right edge when it is switched on), titling its pane after the shown
// workspace and camera, remembering the primary viewport's choices in the
// session, and taking drops: node names become sliders, files go to the
// studio.

#include <wx/window.h>

#include "OgreSupport/Inc/MvOgreDropTargetModel.h"
#include "OgreSupport/Inc/MvOgreRenderWindow.h"
#include "OgreSupport/Inc/MvOgreViewportLayout.h"
#include "OgreSupport/Inc/MvRenderWindowContainerBase.h"

MV_NAMESPACE_BEGIN

class MvOgreRenderWidget;
class MvOgreToolbar;
class MvRenderToolbarCommon;
class MvWorkspaceToolbar;

class MvOgreRenderWindowContainer : public wxWindow, public MvRenderWindowContainerBase, public MvOgreRenderWindowHost
{
public:
    static constexpr const char* kOverlayRefusedText =
        "That workspace overlay is already selected in another viewport.  Workspace overlays can only be seleced in "
        "one viewport at a time.";

    MvOgreRenderWindowContainer(Ogre::SceneManager* scene, MvOgreWorkspaceOverlayAccess* overlays,
                                MvOgreCameraManager* cameraManager, MvOgreRenderWidget* widget);
    ~MvOgreRenderWindowContainer() override;

    MvOgreRenderWindow* GetRenderWindow() const { return m_renderWindow; }
    MvOgreToolbar* GetToolbar() const { return m_toolbar; }
    MvRenderToolbarCommon* GetCameraToolbar() const { return m_cameraToolbar; }
    MvWorkspaceToolbar* GetWorkspaceToolbar() const { return m_workspaceToolbar; }
    const MvOgreViewportLayout& GetLayout() const { return m_layout; }
    const MvOgreDropTargetModel& GetDropModel() const { return *m_drop; }

    // Forwarded to the render window.
    void FrameCamera(const Ogre::Vector3& centre, float radius);
    void ResetCamera();
    void SetupCameraNodes();
    void Update() override;
    void Redraw();

    // The tool bars' choices as if the user had made them; true when the
    // viewport now shows that name.
    bool SelectWorkspaceChoice(const MvName& name);
    // The workspace tool bar acts on the copy the shown overlay draws.
    void RefreshToolbarWorkspace();
    bool SelectCameraChoice(const MvName& name, MvName& applied);
    // The tool bars' callbacks.
    bool OnWorkspaceChosen(const MvName& requested, MvName& applied);
    bool OnCameraChosen(const MvName& requested, MvName& applied);
    void OnRendererControlsToggled(bool show);
    bool IsToolbarShown() const { return m_toolbarShown; }

    void UpdateCaption();
    std::string GetCaption() const;
    void LayoutToolbars();
    void PaintTo(wxDC& dc);

    // MvOgreRenderWindowHost
    bool IsWireframeOn() override;
    bool IsSolidWireframeOn() override;
    bool AreCameraTransitionsOn() override;
    void RedrawContainer() override { Redraw(); }
    void RenderFrame() override;
    void SelectCameraChoice(const MvName& camera) override;
    bool GetSceneBackgroundColour(Ogre::ColourValue& colour) override;

private:
    class DropTarget;

    MvOgreRenderWidget* m_widget;
    MvOgreRenderWindow* m_renderWindow = nullptr;
    MvOgreToolbar* m_toolbar = nullptr;
    MvRenderToolbarCommon* m_cameraToolbar = nullptr;
    MvWorkspaceToolbar* m_workspaceToolbar = nullptr;
    MvOgreViewportLayout m_layout;
    std::unique_ptr<MvOgreDropTargetModel> m_drop;
    bool m_toolbarShown = false;
};

MV_NAMESPACE_END
