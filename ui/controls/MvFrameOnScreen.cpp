/*
 * Brings a frame rectangle onto one monitor's work area: one function picks the monitor by the
 * frame's centre, the other centres a new size, and both leave the final shrink and shift to Fit.
 */
#include "ui/controls/MvFrameOnScreen.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

namespace
{

wxRect Fit(const wxRect& frame, const wxRect& area)
{
    // The size shrinks first, so neither clamp below gets an upper bound under its lower one. With
    // an area 0 to 1920 wide, an 800 wide frame at x 1900 moves to 1120.
    wxRect fitted(frame.GetPosition(), wxSize(std::min(frame.width, area.width), std::min(frame.height, area.height)));
    fitted.x = std::clamp(fitted.x, area.x, area.x + area.width - fitted.width);
    fitted.y = std::clamp(fitted.y, area.y, area.y + area.height - fitted.height);
    return fitted;
}

}  // namespace

wxRect MvFrameOnScreen(const wxRect& frame, const std::vector<MvMonitorArea>& monitors)
{
    const wxPoint centre(frame.x + frame.width / 2, frame.y + frame.height / 2);
    const std::optional<wxRect> area = MvNearestWorkArea(monitors, centre);
    return area ? Fit(frame, *area) : frame;
}

wxRect MvFrameCentredOnScreen(const wxSize& size, const std::vector<MvMonitorArea>& monitors)
{
    for (const MvMonitorArea& monitor : monitors)
    {
        // A monitor with an empty work area is passed over for the next one.
        if (monitor.workArea.IsEmpty())
            continue;
        const wxRect& area = monitor.workArea;
        const wxPoint corner(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
        return Fit(wxRect(corner, size), area);
    }
    return wxRect(wxPoint(0, 0), size);
}

MV_NAMESPACE_END
