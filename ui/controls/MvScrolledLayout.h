#pragma once
// The arithmetic of the scrolled windows without a window: which bars a
// client and virtual size need and where they and the corner go, and the
// visible units, page steps and keep-in-view steps of one axis.

#include <cstdint>

#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvScrolledBarsLayout
{
    bool vertical = false;
    bool horizontal = false;
    wxRect verticalBar;
    wxRect horizontalBar;
    bool corner = false;
    wxRect cornerRect;
};

constexpr int kMvScrollBarThickness = 16;

// Each bar takes 16 pixels from the other axis, so a content that only
// just fits in one axis may need both.
MvScrolledBarsLayout MvLayoutScrolledBars(const wxRect& client, const wxSize& virtualSize);

// First and last visible unit of an axis; false when the line size is not
// positive (nothing to divide by).
bool MvVisibleUnits(int32_t position, int32_t lineSize, int32_t visible, int32_t& first, int32_t& last);
// The pixels one page moves: whole lines of the visible length.
int32_t MvPageStep(int32_t visible, int32_t lineSize);
// The position change that brings the unit into view, 0 when it is visible.
int32_t MvEnsureVisibleStep(int32_t first, int32_t last, int32_t unit, int32_t lineSize);

// Blit scrolling of an area by d pixels along one axis (dx for a
// horizontal scroll, dy for a vertical one): the part kept, where it came
// from and goes to, and the strip exposed on the side the content moved
// away from. A step of the area's size or more keeps nothing and exposes
// the whole area.
struct MvBlitScroll
{
    bool keeps = false;
    wxRect source;
    wxPoint destination;
    wxRect exposed;
};
MvBlitScroll MvPlanBlitScroll(const wxRect& area, int d, bool horizontal);

MV_NAMESPACE_END
