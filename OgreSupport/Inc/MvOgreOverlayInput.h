#pragma once
// What a viewport does with the result flags its workspace overlay reports
// after mouse or key input, and where a key goes, without a window.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "workspace/MvWorkspaceRefreshFlags.h"

MV_NAMESPACE_BEGIN

// In the order the viewport carries them out.
struct MvOgreOverlayActions
{
    bool commit = false;        // store the workspace, mark the actor modified
    bool notifyValues = false;  // slider values changed
    bool redraw = false;
    bool refresh = false;       // the overlay rebuilds its elements
};

// fromMouse: mouse input, whose geometry changes commit only on a left
// button release; key input commits them at once.
MvOgreOverlayActions MvOgreActionsForOverlayFlags(MvWorkspaceRefreshFlags flags, bool fromMouse, bool leftButtonUp);

enum class MvOgreKeyRoute
{
    ShowHideOverlay,  // H: the overlay hides while it is held
    Ignore,           // Alt held, or no overlay
    EditKey,          // Control: the overlay's edit mode
    ToOverlay
};

MvOgreKeyRoute MvOgreRouteKeyDown(int32_t key, bool altDown, bool hasOverlay);
// A key the overlay did not take rings the bell, except Control and Shift.
bool MvOgreRingsBell(int32_t key, bool handled);

MV_NAMESPACE_END
