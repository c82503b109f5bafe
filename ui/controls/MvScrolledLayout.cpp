/*
 * Computes scroll geometry purely from its arguments, with no window and no state kept between
 * calls. Lengths and positions are pixels, while units are rows or columns of lineSize pixels. The
 * results feed each other: the visible range goes into the keep-in-view step, and the blit plan
 * tells a window which pixels to copy and which to repaint.
 */
#include "ui/controls/MvScrolledLayout.h"

#include <algorithm>
#include <cmath>

MV_NAMESPACE_BEGIN

MvScrolledBarsLayout MvLayoutScrolledBars(const wxRect& client, const wxSize& virtualSize)
{
    const int t = kMvScrollBarThickness;
    const wxSize s = client.GetSize();
    const wxSize& v = virtualSize;
    MvScrolledBarsLayout layout;
    // A 200x100 client with 250x90 content needs the horizontal bar, which leaves 84 pixels of
    // height for 90, so the vertical bar is needed too.
    layout.vertical = s.y < v.y || (s.x < v.x && s.y - t < v.y);
    layout.horizontal = s.x < v.x || (s.y < v.y && s.x - t < v.x);
    // A window laid out before it has its size (a pane docked back) may be
    // smaller than a bar: the toolkit refuses a negative size.
    layout.verticalBar = wxRect(client.GetRight() - (t - 1), client.y, t,
                                std::max(0, layout.horizontal ? client.height - (t - 1) : client.height));
    layout.horizontalBar = wxRect(client.x, client.GetBottom() - (t - 1),
                                  std::max(0, layout.vertical ? client.width - (t - 1) : client.width + 1), t);
    layout.corner = layout.vertical && layout.horizontal;
    layout.cornerRect = wxRect(layout.verticalBar.x + 1, layout.verticalBar.GetBottom() + 1, t, t);
    return layout;
}

bool MvVisibleUnits(int32_t position, int32_t lineSize, int32_t visible, int32_t& first, int32_t& last)
{
    if (lineSize <= 0)
        return false;
    // The nearest unit counts as first, so position 25 with 10-pixel lines gives 3. If 95 pixels
    // are visible they hold 9 whole lines and last is 11; less than one visible line puts last one
    // below first.
    first = static_cast<int32_t>(std::round(float(position) / float(lineSize)));
    last = first + static_cast<int32_t>(static_cast<uint32_t>(visible < 0 ? 0 : visible) / static_cast<uint32_t>(lineSize)) - 1;
    return true;
}

int32_t MvPageStep(int32_t visible, int32_t lineSize)
{
    if (lineSize <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(visible < 0 ? 0 : visible) / static_cast<uint32_t>(lineSize)) * lineSize;
}

int32_t MvEnsureVisibleStep(int32_t first, int32_t last, int32_t unit, int32_t lineSize)
{
    if (unit < first)
        return -(first - unit) * lineSize;
    if (unit > last)
        return (unit - last) * lineSize;
    return 0;
}

MvBlitScroll MvPlanBlitScroll(const wxRect& area, int d, bool horizontal)
{
    MvBlitScroll plan;
    const int length = horizontal ? area.width : area.height;
    const int magnitude = d < 0 ? -d : d;
    // Positive d moves the content right or down. A 100x80 area scrolled vertically by -30 keeps
    // 50 rows, copied from y 30 to y 0, and exposes the 30 rows from y 50.
    const int kept = length - magnitude;
    if (d == 0)
        return plan;
    if (kept <= 0 || (horizontal ? area.height : area.width) <= 0)
    {
        plan.exposed = area;
        return plan;
    }
    plan.keeps = true;
    if (horizontal)
    {
        plan.source = wxRect(area.x + (d < 0 ? magnitude : 0), area.y, kept, area.height);
        plan.destination = wxPoint(area.x + (d > 0 ? d : 0), area.y);
        plan.exposed = d > 0 ? wxRect(area.x, area.y, magnitude, area.height)
                             : wxRect(area.x + kept, area.y, magnitude, area.height);
    }
    else
    {
        plan.source = wxRect(area.x, area.y + (d < 0 ? magnitude : 0), area.width, kept);
        plan.destination = wxPoint(area.x, area.y + (d > 0 ? d : 0));
        plan.exposed = d > 0 ? wxRect(area.x, area.y, area.width, magnitude)
                             : wxRect(area.x, area.y + kept, area.width, magnitude);
    }
    return plan;
}

MV_NAMESPACE_END
