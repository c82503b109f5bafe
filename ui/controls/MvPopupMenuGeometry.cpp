/*
 * Does the arithmetic of popup menus apart from their windows: which monitor a point belongs to,
 * where a popup of a given size goes, how many rows it shows, and which row a point or an arrow
 * key leads to. Apart from MvCurrentMonitors, which asks the system, the results depend only on
 * the arguments. Placement runs from the nearest work area through MvPlacePopup to MvFitPopupRows,
 * which needs the final height.
 */
#include "ui/controls/MvPopupMenuGeometry.h"

#include <climits>

#include <wx/display.h>

#include "ui/controls/MvMenu.h"

MV_NAMESPACE_BEGIN

namespace
{

long long DistanceSquared(const wxRect& rect, const wxPoint& point)
{
    const long long dx = point.x < rect.GetLeft() ? rect.GetLeft() - point.x
                         : point.x > rect.GetRight() ? point.x - rect.GetRight() : 0;
    const long long dy = point.y < rect.GetTop() ? rect.GetTop() - point.y
                         : point.y > rect.GetBottom() ? point.y - rect.GetBottom() : 0;
    return dx * dx + dy * dy;
}

}  // namespace

std::optional<wxRect> MvNearestWorkArea(const std::vector<MvMonitorArea>& monitors, const wxPoint& point)
{
    const MvMonitorArea* nearest = nullptr;
    long long best = LLONG_MAX;
    for (const MvMonitorArea& monitor : monitors)
    {
        if (monitor.workArea.IsEmpty())
            continue;
        // Measured to the whole monitor, not its work area, so a point on a taskbar still belongs
        // to that monitor. On a tie the earlier monitor wins.
        const long long distance = DistanceSquared(monitor.geometry, point);
        if (distance < best)
        {
            best = distance;
            nearest = &monitor;
        }
    }
    if (!nearest)
        return std::nullopt;
    return nearest->workArea;
}

std::vector<MvMonitorArea> MvCurrentMonitors()
{
    std::vector<MvMonitorArea> monitors;
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i)
    {
        const wxDisplay display(i);
        monitors.push_back({display.GetGeometry(), display.GetClientArea()});
    }
    return monitors;
}

MvPopupPlace MvFitPopup(const MvPopupFitInput& input)
{
    const int left = input.workArea.GetLeft();
    const int top = input.workArea.GetTop();
    // GetRight and GetBottom are the last pixels inside; one more makes these limits exclusive.
    const int right = input.workArea.GetRight() + 1;
    const int bottom = input.workArea.GetBottom() + 1;
    wxPoint p = input.point;
    wxSize size = input.size;
    // A bar menu flips above its bar: at y 900 with height 300, bar height 24 and bottom 1080 it
    // moves to 576 and ends at 876, the bar's top.
    if (p.y + size.y > bottom)
        p.y = input.barMenu ? p.y - (input.barClientHeight + size.y) : bottom - size.y;
    if (input.rightToLeft)
        p.x -= size.x;
    if (p.x + size.x > right)
        p.x = right - size.x;
    // Tested after the bottom, so the top wins: a menu too tall for the area starts at its top and
    // is cut to its height.
    if (p.y < top)
    {
        p.y = top;
        if (p.y + size.y > bottom)
            size.y = bottom - top;
    }
    if (p.x < left)
    {
        p.x = left;
        if (p.x + size.x > right)
            size.x = right - left;
    }
    return {p, size};
}

MvPopupPlace MvPlacePopup(const MvPopupFitInput& input, const wxRect* parentScreenRect)
{
    MvPopupPlace place = MvFitPopup(input);
    if (!parentScreenRect || !parentScreenRect->Intersects(wxRect(place.position, place.size)))
        return place;
    MvPopupFitInput again = input;
    again.size = place.size;
    again.point = place.position;
    // Pushed back over its parent, a submenu changes sides. With a parent at 1600 to 1799, width
    // 200 and limit 1920, the first fit gives 1720, so it moves to 1400 and ends beside the
    // parent.
    if (place.position.x < input.point.x)
        again.point.x = parentScreenRect->GetLeft() - place.size.x;
    else if (place.position.x > input.point.x)
        again.point.x = parentScreenRect->GetRight() + place.size.x;
    return MvFitPopup(again);
}

MvPopupRows MvFitPopupRows(int height, int menuRows)
{
    MvPopupRows rows;
    rows.rows = height / MvMenu::kRowHeight;
    if (MvMenu::kRowHeight * menuRows > height)
    {
        rows.overflow = true;
        // The two bands cost one row: room for 10 rows and a menu of 12 shows 9.
        rows.rows -= 1;
    }
    return rows;
}

int MvPopupHitRow(const wxPoint& point, const wxSize& client, bool overflow, const MvArray<MvMenuItem*>& items,
                  int previousRow)
{
    const int top = overflow ? kMvPopupOverflowBand : 0;
    const int bottomBand = overflow ? kMvPopupOverflowBand : 0;
    const wxRect area(26, top, client.x - 27, client.y - top - bottomBand);
    if (area.Contains(point))
    {
        const unsigned row = static_cast<unsigned>(point.y - top) / MvMenu::kRowHeight;
        return row < items.Length() ? static_cast<int>(row) : -1;
    }
    // In the margin, a previous row with a submenu still counts as hit, which keeps that submenu
    // open.
    if (previousRow >= 0 && previousRow < static_cast<int>(items.Length()) && items[previousRow]->GetSubmenu())
        return previousRow;
    return -1;
}

int MvStepPopupHighlight(const MvArray<MvMenuItem*>& items, int highlighted, int step)
{
    const int count = static_cast<int>(items.Length());
    if (count == 0)
        return highlighted;
    const bool none = highlighted < 0 || highlighted >= count;
    int row;
    if (step < 0)
        row = (none || highlighted == 0) ? count - 1 : highlighted - 1;
    else
        row = (none || highlighted == count - 1) ? 0 : highlighted + 1;
    // A valid starting row is not tried again. If no other row can be selected, the highlight
    // stays as it was.
    const int tries = none ? count : count - 1;
    for (int i = 0; i < tries; ++i)
    {
        if (items[row]->IsSelectable())
            return row;
        // Adding the count keeps the index from going negative: from row 0 of 4, a step of -1
        // gives 3.
        row = (row + step + count) % count;
    }
    return highlighted;
}

int MvFirstSelectableRow(const MvArray<MvMenuItem*>& items)
{
    for (uint32_t i = 0; i < items.Length(); ++i)
        if (items[i]->IsSelectable())
            return static_cast<int>(i);
    return -1;
}

MV_NAMESPACE_END
