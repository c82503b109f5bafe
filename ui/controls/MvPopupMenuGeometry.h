#pragma once
// Where a popup menu goes and what its rows are, without a window: the
// monitor nearest to a point, fitting onto its work area (bar menus open
// upwards above their bar; a submenu that would cover its parent moves to
// its other side), the rows that fit with the red overflow bands, the row
// under a point and the arrow keys' walk over selectable rows.

#include <optional>
#include <vector>

#include <wx/gdicmn.h>

#include "runtime/core/MvArray.h"
#include "ui/controls/MvMenuItem.h"

MV_NAMESPACE_BEGIN

struct MvMonitorArea
{
    wxRect geometry;
    wxRect workArea;
};

// The work area of the monitor containing the point, else of the nearest
// one; none without monitors.
std::optional<wxRect> MvNearestWorkArea(const std::vector<MvMonitorArea>& monitors, const wxPoint& point);
// The displays the toolkit knows.
std::vector<MvMonitorArea> MvCurrentMonitors();

struct MvPopupFitInput
{
    wxPoint point;         // the wanted top-left corner, screen coordinates
    wxSize size;
    wxRect workArea;
    bool barMenu = false;  // the menu (or its top menu) belongs to a menu bar
    int barClientHeight = 0;
    bool rightToLeft = false;
};

struct MvPopupPlace
{
    wxPoint position;
    wxSize size;
};

MvPopupPlace MvFitPopup(const MvPopupFitInput& input);

// The whole placement: fit, then move a submenu off its parent's screen
// rectangle (parent null for a top menu), fit again.
MvPopupPlace MvPlacePopup(const MvPopupFitInput& input, const wxRect* parentScreenRect);

struct MvPopupRows
{
    int rows = 0;
    bool overflow = false;
};

constexpr int kMvPopupOverflowBand = 9;

// Rows that fit the height: height / 18, one less with the bands.
MvPopupRows MvFitPopupRows(int height, int menuRows);

// The row under a client point, -1 none; outside the row area the previous
// row stays when it opens a submenu.
int MvPopupHitRow(const wxPoint& point, const wxSize& client, bool overflow, const MvArray<MvMenuItem*>& items,
                  int previousRow);

// The highlight after Up (step -1) or Down (+1): the nearest selectable
// row, wrapping; the highlight stays when no other row qualifies.
int MvStepPopupHighlight(const MvArray<MvMenuItem*>& items, int highlighted, int step);
int MvFirstSelectableRow(const MvArray<MvMenuItem*>& items);

MV_NAMESPACE_END
