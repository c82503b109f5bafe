#pragma once
// The control inside one viewport whose native window hosts an engine
// render window: its default and transition cameras with their nodes,
// mouse and key navigation, camera switching with transitions, the shown
// workspace overlay and node-name drops. It prepares its camera and overlay
// right before each of its own frames, as the engine's listener of its
// render window. The render window is made once the control's native
// window is realised (GTK makes it on demand), never before.

#include <memory>
#include <string>

#include <OgreRenderTargetListener.h>
#include <OgreVector.h>
#include <wx/control.h>
#include <wx/timer.h>

#include "OgreSupport/Inc/MvOgreCameraNavigation.h"
#include "OgreSupport/Inc/MvOgreCameraSwitcher.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "OgreSupport/Inc/MvOgreViewportWorkspace.h"

namespace Ogre {
class ColourValue;
class RenderWindow;
class Root;
class SceneManager;
class Viewport;
}

MV_NAMESPACE_BEGIN

class MvOgreCameraManager;

// What the render window asks of the viewport that holds it.
class MvOgreRenderWindowHost
{
public:
    virtual bool IsWireframeOn() = 0;
    virtual bool IsSolidWireframeOn() = 0;
    virtual bool AreCameraTransitionsOn() = 0;
    // The container's update and the client's render step.
    virtual void RedrawContainer() = 0;
    // The client's render step alone, for the render window's paint: a
    // toolkit update there would be a draw inside the draw.
    virtual void RenderFrame() = 0;
    // The camera choice of the viewport's tool bar (a workspace's camera).
    virtual void SelectCameraChoice(const MvName& camera) = 0;
    // The scene file's background colour, when it gave one.
    virtual bool GetSceneBackgroundColour(Ogre::ColourValue& colour) = 0;

protected:
    ~MvOgreRenderWindowHost() = default;
};

class MvOgreRenderWindow : public wxControl, public Ogre::RenderTargetListener
{
public:
    static constexpr const char* kNamePrefix = "OgreRenderWindow";

    MvOgreRenderWindow(Ogre::SceneManager* scene, MvOgreWorkspaceOverlayAccess* overlays,
                       MvOgreCameraManager* cameraManager, MvOgreRenderWindowHost* host, wxWindow* parent,
                       wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize,
                       long style = wxCLIP_CHILDREN | wxNO_BORDER | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    ~MvOgreRenderWindow() override;

    // The engine root render windows are made on (the client registers it).
    static void SetRoot(Ogre::Root* root);
    // The drag-and-drop hint: shown from a scene clear until the next load.
    static void SetDragAndDropHint(bool shown);
    static bool IsDragAndDropHintShown();
    static float GetNavigationScale();
    // Makes the next creation fail with an engine exception (tests).
    static void FailNextCreations(int count);

    // Makes the engine window, the cameras and the viewport when the native
    // window exists; false while it does not or the engine refused.
    bool EnsureRenderWindow();
    // GTK gives the widget a new native window when it is reparented (as
    // into a floating pane): the engine's window on the old one shows
    // nothing, so it is made again on the new one, keeping the camera.
    void FollowNativeWindow();
    virtual void CreateRenderWindow(const std::string& name);
    // The native window's X id, flushed to the server first.
    virtual std::string GetWindowHandleString();
    // The same id without the flush.
    std::string NativeWindowId();

    void SetupCameraNodes();
    void FrameCamera(const Ogre::Vector3& centre, float radius);
    void ResetCamera();
    void SetDefaultCameraFov(float degrees);
    void SetDefaultCameraNearClip(float distance);
    void SetDefaultCameraFarClip(float distance);
    void ApplyBackgroundColour();
    void Redraw();
    // Frames come from the client's render step, not from here.
    void Update() override {}

    bool SelectCamera(const MvName& requested, MvName& selected, bool remember);
    void OnTransitionTimer();
    bool SelectWorkspace(const MvName& name) { return m_workspace.SelectWorkspace(name); }
    void BeginDropPreview(float x, float y, const MvString& text) { m_workspace.BeginDropPreview(x, y, text); }
    void MoveDropPreview(float x, float y) { m_workspace.MoveDropPreview(x, y); }
    void CommitDrop(float x, float y, const MvString& text) { m_workspace.CommitDrop(x, y, text); }
    void CancelDropPreview() { m_workspace.CancelDropPreview(); }

    bool IsDefaultCamera() const { return m_switcher->IsDefaultCamera(); }
    bool IsRendering() const { return m_rendering; }
    bool IsNavigating() const { return m_navigation.IsNavigating(); }
    bool IsOverlayHidden() const { return m_hideOverlay; }
    Ogre::RenderWindow* GetRenderWindow() const { return m_renderWindow; }
    Ogre::Viewport* GetViewport() const;
    Ogre::SceneManager* GetSceneManager() const { return m_scene; }
    MvOgreRenderCamera* GetDefaultRig() { return &m_defaultRig; }
    MvOgreRenderCamera* GetTransitionRig() { return &m_transitionRig; }
    MvOgreRenderCamera* GetCurrentRig() const { return m_switcher->GetCurrentRig(); }
    const MvName& GetWorkspaceName() const { return m_workspace.GetWorkspaceName(); }
    const MvName& GetCameraName() const { return m_switcher->GetCameraName(); }
    MvWorkspace* GetOverlayWorkspace() const { return m_workspace.GetOverlayWorkspace(); }
    const MvOgreCameraSwitcher& GetSwitcher() const { return *m_switcher; }
    wxTimer& GetTransitionTimer() { return m_timer; }
    const std::string& GetEngineName() const { return m_name; }

    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnResetCamera(wxCommandEvent& event);
    void OnForwardedShortcut(wxCommandEvent& event);
    void BeginNavigation();
    void EndNavigation();
    void ActOnOverlayFlags(MvWorkspaceRefreshFlags flags, bool fromMouse, bool leftUp);
    void CommitOverlayWorkspace();
    void ViewportSize(int32_t& width, int32_t& height) const;
    void DestroyEngineObjects();

    bool m_rendering = false;
    MvOgreCameraNavigation m_navigation;
    Ogre::Vector3 m_framingCentre = Ogre::Vector3::ZERO;
    MvOgreRenderCamera m_defaultRig;
    MvOgreRenderCamera m_transitionRig;
    std::unique_ptr<MvOgreCameraSwitcher> m_switcher;
    Ogre::RenderWindow* m_renderWindow = nullptr;
    Ogre::SceneManager* m_scene;
    MvOgreWorkspaceOverlayAccess* m_overlays;
    MvOgreCameraManager* m_cameraManager;
    MvOgreRenderWindowHost* m_host;
    MvOgreViewportWorkspace m_workspace;
    bool m_hideOverlay = false;
    wxTimer m_timer;
    std::string m_name;
    // The native window the engine's window was made on.
    std::string m_windowHandle;
    bool m_creationTried = false;
};

MV_NAMESPACE_END
