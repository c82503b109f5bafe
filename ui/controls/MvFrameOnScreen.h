#pragma once
// Where a top-level window may stand: wholly on the work area of one
// monitor. A stored rectangle from another screen (a larger one, a second
// monitor gone) and a window manager's own choice are brought onto it.

#include <vector>

#include <wx/gdicmn.h>

#include "ui/controls/MvPopupMenuGeometry.h"

MV_NAMESPACE_BEGIN

// The rectangle moved onto the work area of the monitor nearest its
// centre, made no wider or higher than that area; unchanged without
// monitors.
wxRect MvFrameOnScreen(const wxRect& frame, const std::vector<MvMonitorArea>& monitors);

// A frame of that size centred on the first monitor's work area (and no
// larger than it); at the origin without monitors.
wxRect MvFrameCentredOnScreen(const wxSize& size, const std::vector<MvMonitorArea>& monitors);

MV_NAMESPACE_END
