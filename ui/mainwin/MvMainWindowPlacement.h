#pragma once
// Where the main window opens: the stored rectangle and maximised state
// (/MainWnd in the settings file), kept on the screen, and nothing stored
// in safe mode.

#include <optional>

#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvMainWindowPlacement
{
    std::optional<wxRect> rect;  // none: the frame keeps its size and place
    bool maximize = false;
};

// A rectangle with a size and a left and top above 0 is applied, its left
// (top) pulled back to 0 when at or beyond the screen's width (height); a
// maximised frame's stored rectangle (left and top negative) is not, but
// the frame is maximised. Safe mode restores nothing.
MvMainWindowPlacement MvRestoredPlacement(const wxRect& stored, bool storedMaximized, const wxSize& screen,
                                          bool safeMode);

MV_NAMESPACE_END
