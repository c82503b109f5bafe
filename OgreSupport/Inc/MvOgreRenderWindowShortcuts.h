#pragma once
// The keyboard shortcuts of a 3D viewport: the keys the viewport's window
// takes while it has the focus, and the main-window commands it forwards
// them to, so that open, save, undo and the quick-launch keys work over the
// 3D view as everywhere else.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvOgreRenderWindowCommandId : int32_t
{
    kMvOgreResetCameraId = 6221,
    kMvOgreFirstForwardedId = 6222,
    kMvOgreLastForwardedId = 6236
};

struct MvOgreShortcut
{
    int32_t flags;    // the toolkit's accelerator flags (Ctrl, Shift)
    int32_t keyCode;  // the toolkit's key code
    int32_t id;       // the command the key sends to the viewport
};

inline constexpr int kMvOgreShortcutCount = 18;

// In table order: Ctrl+R, Space, Ctrl+O, N, S, Z, Y, Ctrl+Shift+Z, Ctrl+1..9, Ctrl+0.
const MvOgreShortcut* MvOgreRenderWindowShortcuts();
// The main window's command for a forwarded viewport command, -1 for others.
int32_t MvOgreForwardedCommand(int32_t viewportCommand);

MV_NAMESPACE_END
