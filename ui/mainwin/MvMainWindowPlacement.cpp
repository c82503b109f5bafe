/*
 * Turns stored values into a placement without touching a window. Safe mode leaves first with the
 * defaults; otherwise the rectangle is checked and moved, while the maximised flag is passed on
 * either way.
 */
#include "ui/mainwin/MvMainWindowPlacement.h"

MV_NAMESPACE_BEGIN

MvMainWindowPlacement MvRestoredPlacement(const wxRect& stored, bool storedMaximized,
                                          const std::vector<MvMonitorArea>& monitors, bool safeMode)
{
    MvMainWindowPlacement placement;
    if (safeMode)
        return placement;
    if (stored.width > 0 && stored.height > 0 && stored.x > 0 && stored.y > 0)
    {
        wxRect screens;
        for (const MvMonitorArea& monitor : monitors)
            screens.Union(monitor.geometry);
        wxRect rect = stored;
        // With one 1920 wide monitor at 0, GetRight is 1919: a left of 1920 becomes 0, 1919 stays.
        if (!monitors.empty() && rect.x > screens.GetRight())
            rect.x = screens.x;
        if (!monitors.empty() && rect.y > screens.GetBottom())
            rect.y = screens.y;
        placement.rect = MvFrameOnScreen(rect, monitors);
    }
    placement.maximize = storedMaximized;
    return placement;
}

MV_NAMESPACE_END
