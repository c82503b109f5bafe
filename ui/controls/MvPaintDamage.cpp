/*
 * Turns the clip of the current paint into a region of whole pixels, then takes the shown children
 * out of it to tell whether a container has anything of its own to draw.
 */
#include "ui/controls/MvPaintDamage.h"

#include <cairo.h>

#include <cmath>

#include <wx/event.h>
#include <wx/window.h>

MV_NAMESPACE_BEGIN

wxRegion MvPaintDamage(wxWindow& window)
{
    cairo_t* context = window.GTKPaintContext();
    if (!context)
        return window.GetUpdateRegion();
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context);
    if (!list || list->status != CAIRO_STATUS_SUCCESS)
    {
        cairo_rectangle_list_destroy(list);
        return window.GetUpdateRegion();
    }
    wxRegion damage;
    for (int i = 0; i < list->num_rectangles; ++i)
    {
        const cairo_rectangle_t& r = list->rectangles[i];
        // Rounded outwards so that partly covered pixels count: x 10.5 with width 4 becomes 10 to
        // 15.
        const int left = static_cast<int>(std::floor(r.x));
        const int top = static_cast<int>(std::floor(r.y));
        const int right = static_cast<int>(std::ceil(r.x + r.width));
        const int bottom = static_cast<int>(std::ceil(r.y + r.height));
        if (right > left && bottom > top)
            damage.Union(left, top, right - left, bottom - top);
    }
    cairo_rectangle_list_destroy(list);
    return damage;
}

wxRegion MvDamageOutsideChildren(const wxWindow& window, const wxRegion& damage)
{
    wxRegion own(damage);
    // Dialogs and other top-level windows can be in the child list too, but they cover nothing of
    // this window's area.
    for (const wxWindow* child : window.GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            own.Subtract(child->GetRect());
    return own;
}

bool MvTakePaintOfChildDamage(wxWindow& window, wxPaintEvent& event)
{
    // Also true when the damage itself is empty.
    if (MvDamageOutsideChildren(window, MvPaintDamage(window)).IsEmpty())
        return true;
    event.Skip();
    return false;
}

MV_NAMESPACE_END
