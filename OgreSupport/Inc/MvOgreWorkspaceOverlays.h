#pragma once
// The GUI 3D view's workspace overlays as one member: the overlay manager
// registered with the workspace manager while the engine has a root, the
// bridge its viewports use, and the owner side answered from the view.
// Workspaces that exist when it starts get their overlays at once; its
// engine objects go with it, so a later view can take the names again.

#include <functional>

#include "OgreSupport/Inc/MvOgreWorkspaceOverlayBridge.h"
#include "workspace/MvWorkspaceOverlayManager.h"

MV_NAMESPACE_BEGIN

// What the view tells its overlays; unset entries answer null, 0 or false.
struct MvOgreWorkspaceOverlayView
{
    std::function<MvActor*()> actor;
    std::function<MvAnim*()> anim;
    std::function<MvAnimController*()> animController;
    std::function<float()> time;
    std::function<void()> repointViewports;
    std::function<bool(const MvName&)> isShown;
    std::function<void()> updateAndRedraw;
};

class MvOgreWorkspaceOverlays : private MvWorkspaceOverlayOwner
{
public:
    explicit MvOgreWorkspaceOverlays(MvOgreWorkspaceOverlayView view);
    ~MvOgreWorkspaceOverlays();
    MvOgreWorkspaceOverlays(const MvOgreWorkspaceOverlays&) = delete;
    MvOgreWorkspaceOverlays& operator=(const MvOgreWorkspaceOverlays&) = delete;

    bool IsActive() const { return m_active; }
    // Null without a root: the viewports then show no workspace.
    MvOgreWorkspaceOverlayAccess* GetAccess() { return m_active ? &m_bridge : nullptr; }
    MvWorkspaceOverlayManager& GetManager() { return m_manager; }

private:
    MvActor* GetOverlayActor() override;
    MvAnim* GetOverlayAnim() override;
    MvAnimController* GetOverlayAnimController() override;
    float GetOverlayTime() override;
    void UpdateViewportWorkspacePointers() override;
    bool IsWorkspaceShown(const MvName& name) override;
    void UpdateFromFaceGraphAndRedraw() override;

    MvOgreWorkspaceOverlayView m_view;
    MvWorkspaceOverlayManager m_manager;
    MvOgreWorkspaceOverlayBridge m_bridge{m_manager};
    bool m_active = false;
};

MV_NAMESPACE_END
