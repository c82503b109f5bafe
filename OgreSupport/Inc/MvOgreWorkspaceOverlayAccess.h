#pragma once
// What a viewport needs of the workspace overlays: the overlay of a
// workspace, which viewport shows it, its mode and the workspace copy it
// draws. Overlays are opaque handles here; null is no overlay.

#include <cstdint>

#include "runtime/core/MvName.h"
#include "workspace/MvWorkspaceKeyEvent.h"
#include "workspace/MvWorkspaceMouseEvent.h"
#include "workspace/MvWorkspaceRefreshFlags.h"

MV_NAMESPACE_BEGIN

class MvWorkspace;

class MvOgreWorkspaceOverlayAccess
{
public:
    using Overlay = void*;
    using Owner = const void*;

    virtual Overlay FindOverlay(const MvName& workspace) = 0;
    virtual Owner GetOwner(Overlay overlay) = 0;
    virtual void SetOwner(Overlay overlay, Owner owner) = 0;
    virtual void SetMode(Overlay overlay, int32_t mode) = 0;
    // The workspace the overlay draws; null without one.
    virtual MvWorkspace* GetWorkspace(Overlay overlay) = 0;

    // The viewport's frame: the overlay over the given pixel rectangle, or
    // hidden (each viewport shows its own overlay only during its frame).
    virtual void Show(Overlay /*overlay*/, int32_t /*width*/, int32_t /*height*/) {}
    virtual void Hide(Overlay /*overlay*/) {}
    // Input; the answer tells whether the overlay took it, flags what changed.
    virtual bool OnMouse(Overlay /*overlay*/, const MvWorkspaceMouseEvent& /*event*/, bool /*ctrl*/,
                         MvWorkspaceRefreshFlags& /*flags*/)
    {
        return false;
    }
    virtual bool OnKey(Overlay /*overlay*/, const MvWorkspaceKeyEvent& /*event*/, bool /*ctrl*/,
                       MvWorkspaceRefreshFlags& /*flags*/)
    {
        return false;
    }
    // The edit key (Control) held over the overlay.
    virtual void SetCtrl(Overlay /*overlay*/, bool /*down*/) {}
    virtual bool GetCtrl(Overlay /*overlay*/) { return false; }
    virtual void RequestRefresh(Overlay /*overlay*/) {}

protected:
    ~MvOgreWorkspaceOverlayAccess() = default;
};

MV_NAMESPACE_END
