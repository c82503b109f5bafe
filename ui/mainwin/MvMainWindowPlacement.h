#pragma once
// Where the main window opens: the stored rectangle and maximised state
// (/MainWnd in the settings file), wholly on today's screen, and nothing
// stored in safe mode.

#include <optional>
#include <vector>

#include <wx/gdicmn.h>

#include "ui/controls/MvFrameOnScreen.h"

MV_NAMESPACE_BEGIN

struct MvMainWindowPlacement
{
    std::optional<wxRect> rect;  // none: the frame keeps its size and place
    bool maximize = false;
};

// A stored rectangle with a size and a left and top above 0 is applied,
// its left (top) pulled back to the screen's left (top) when at or beyond
// the screens' right (bottom) edge; a maximised frame's stored rectangle
// (left and top negative) is not, but the frame is maximised. An applied
// rectangle is brought wholly onto the nearest monitor's work area: one
// from a larger screen left the lower rows below the screen's edge. Safe
// mode restores nothing.
MvMainWindowPlacement MvRestoredPlacement(const wxRect& stored, bool storedMaximized,
                                          const std::vector<MvMonitorArea>& monitors, bool safeMode);

MV_NAMESPACE_END
