#pragma once
// The viewports' side of the workspace overlays: a viewport finds, owns,
// shows, hides and feeds the overlay of the workspace it shows through
// this, while the overlay manager keeps the overlays themselves. Engine
// exceptions stop here, as console lines: none leaves a toolkit handler.

#include "OgreSupport/Inc/MvOgreWorkspaceOverlayAccess.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceOverlayManager;

class MvOgreWorkspaceOverlayBridge : public MvOgreWorkspaceOverlayAccess
{
public:
    explicit MvOgreWorkspaceOverlayBridge(MvWorkspaceOverlayManager& manager) : m_manager(manager) {}
    virtual ~MvOgreWorkspaceOverlayBridge() = default;

    Overlay FindOverlay(const MvName& workspace) override;
    Owner GetOwner(Overlay overlay) override;
    void SetOwner(Overlay overlay, Owner owner) override;
    void SetMode(Overlay overlay, int32_t mode) override;
    MvWorkspace* GetWorkspace(Overlay overlay) override;
    void Show(Overlay overlay, int32_t width, int32_t height) override;
    void Hide(Overlay overlay) override;
    bool OnMouse(Overlay overlay, const MvWorkspaceMouseEvent& event, bool ctrl, MvWorkspaceRefreshFlags& flags) override;
    bool OnKey(Overlay overlay, const MvWorkspaceKeyEvent& event, bool ctrl, MvWorkspaceRefreshFlags& flags) override;
    void SetCtrl(Overlay overlay, bool down) override;
    bool GetCtrl(Overlay overlay) override;
    void RequestRefresh(Overlay overlay) override;

private:
    MvWorkspaceOverlayManager& m_manager;
};

MV_NAMESPACE_END
