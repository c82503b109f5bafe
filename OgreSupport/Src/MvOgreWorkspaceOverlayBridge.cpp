/*
 * Forwards calls made on an opaque overlay handle to the MvWorkspaceOverlay behind it, so callers
 * can work without knowing that type. FindOverlay hands out the handle by workspace name, and the
 * other methods cast it back. A null handle is accepted throughout: queries answer null or false
 * and commands do nothing. Show and Hide also catch Ogre exceptions and report them.
 */
#include "OgreSupport/Inc/MvOgreWorkspaceOverlayBridge.h"

#include <OgreException.h>

#include "OgreSupport/Inc/MvOgreErrorReport.h"
#include "workspace/MvWorkspaceOverlayManager.h"

MV_NAMESPACE_BEGIN

namespace {

// The handle has to come from FindOverlay, as static_cast checks nothing at run time.
MvWorkspaceOverlay* Cast(MvOgreWorkspaceOverlayAccess::Overlay overlay)
{
    return static_cast<MvWorkspaceOverlay*>(overlay);
}

}  // namespace

MvOgreWorkspaceOverlayAccess::Overlay MvOgreWorkspaceOverlayBridge::FindOverlay(const MvName& workspace)
{
    return m_manager.FindOverlay(workspace);
}

MvOgreWorkspaceOverlayAccess::Owner MvOgreWorkspaceOverlayBridge::GetOwner(Overlay overlay)
{
    return overlay ? Cast(overlay)->GetOwnerWindow() : nullptr;
}

void MvOgreWorkspaceOverlayBridge::SetOwner(Overlay overlay, Owner owner)
{
    // The owner is only compared, never used as a window.
    if (overlay)
        Cast(overlay)->SetOwnerWindow(static_cast<wxWindow*>(const_cast<void*>(owner)));
}

void MvOgreWorkspaceOverlayBridge::SetMode(Overlay overlay, int32_t mode)
{
    if (overlay)
        Cast(overlay)->SetMode(mode);
}

MvWorkspace* MvOgreWorkspaceOverlayBridge::GetWorkspace(Overlay overlay)
{
    return overlay ? Cast(overlay)->GetWorkspace() : nullptr;
}

void MvOgreWorkspaceOverlayBridge::Show(Overlay overlay, int32_t width, int32_t height)
{
    if (!overlay)
        return;
    try
    {
        // The rectangle is set first so that Show runs with the size just passed; if setting it
        // throws, Show is skipped.
        Cast(overlay)->SetWorkspaceRect({0, 0, width, height});
        Cast(overlay)->Show();
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvWorkspaceOverlay::Show", error);
    }
}

void MvOgreWorkspaceOverlayBridge::Hide(Overlay overlay)
{
    if (!overlay)
        return;
    try
    {
        Cast(overlay)->Hide();
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvWorkspaceOverlay::Hide", error);
    }
}

bool MvOgreWorkspaceOverlayBridge::OnMouse(Overlay overlay, const MvWorkspaceMouseEvent& event, bool ctrl,
                                           MvWorkspaceRefreshFlags& flags)
{
    // Without an overlay the test stops early and flags keeps the caller's value. Mind the order:
    // flags and ctrl change places in the forwarded call.
    return overlay && Cast(overlay)->OnMouse(event, flags, ctrl);
}

bool MvOgreWorkspaceOverlayBridge::OnKey(Overlay overlay, const MvWorkspaceKeyEvent& event, bool ctrl,
                                         MvWorkspaceRefreshFlags& flags)
{
    return overlay && Cast(overlay)->OnKey(event, flags, ctrl);
}

void MvOgreWorkspaceOverlayBridge::SetCtrl(Overlay overlay, bool down)
{
    // The Ctrl state is stored as the overlay's edit mode, which GetCtrl reads back.
    if (overlay)
        Cast(overlay)->SetEditMode(down);
}

bool MvOgreWorkspaceOverlayBridge::GetCtrl(Overlay overlay)
{
    return overlay && Cast(overlay)->IsEditMode();
}

void MvOgreWorkspaceOverlayBridge::RequestRefresh(Overlay overlay)
{
    if (overlay)
        Cast(overlay)->RefreshAfterEdit();
}

MV_NAMESPACE_END
