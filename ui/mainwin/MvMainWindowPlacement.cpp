#include "ui/mainwin/MvMainWindowPlacement.h"

MV_NAMESPACE_BEGIN

MvMainWindowPlacement MvRestoredPlacement(const wxRect& stored, bool storedMaximized, const wxSize& screen,
                                          bool safeMode)
{
    MvMainWindowPlacement placement;
    if (safeMode)
        return placement;
    if (stored.width > 0 && stored.height > 0 && stored.x > 0 && stored.y > 0)
    {
        wxRect rect = stored;
        if (rect.x >= screen.x)
            rect.x = 0;
        if (rect.y >= screen.y)
            rect.y = 0;
        placement.rect = rect;
    }
    placement.maximize = storedMaximized;
    return placement;
}

MV_NAMESPACE_END
