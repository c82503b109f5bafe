/*
 * Decides what overlay refresh flags and key presses should lead to, and leaves the acting to the
 * caller.
 */
#include "OgreSupport/Inc/MvOgreOverlayInput.h"

#include "OgreSupport/Inc/MvOgreCameraNavigation.h"

MV_NAMESPACE_BEGIN

MvOgreOverlayActions MvOgreActionsForOverlayFlags(MvWorkspaceRefreshFlags flags, bool fromMouse, bool leftButtonUp)
{
    MvOgreOverlayActions actions;
    // A removal commits at once. A geometry change made with the mouse waits for the button's
    // release, so a drag does not commit at every move.
    if (flags & WRF_ElementRemoved)
        actions.commit = true;
    else if ((flags & WRF_GeometryChanged) && (!fromMouse || leftButtonUp))
        actions.commit = true;
    if (flags & WRF_Redraw) {
        actions.notifyValues = true;
        actions.redraw = !(flags & WRF_SliderValuesChanged);
    }
    if (flags & WRF_SliderValuesChanged)
        actions.refresh = true;
    return actions;
}

MvOgreKeyRoute MvOgreRouteKeyDown(int32_t key, bool altDown, bool hasOverlay)
{
    // Tested first, so H works with Alt held and without an overlay.
    if (key == kMvOgreKeyH)
        return MvOgreKeyRoute::ShowHideOverlay;
    if (altDown || !hasOverlay)
        return MvOgreKeyRoute::Ignore;
    if (key == kMvOgreKeyControl)
        return MvOgreKeyRoute::EditKey;
    return MvOgreKeyRoute::ToOverlay;
}

bool MvOgreRingsBell(int32_t key, bool handled)
{
    return !handled && key != kMvOgreKeyControl && key != kMvOgreKeyShift;
}

MV_NAMESPACE_END
