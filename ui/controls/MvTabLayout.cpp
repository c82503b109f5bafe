/*
 * Computes a tab's polygons, fill and text room from sizes measured by the caller, and shortens
 * captions with the caller's measuring function, so nothing here needs a device context.
 */
#include "ui/controls/MvTabLayout.h"

MV_NAMESPACE_BEGIN

wxString MvShortenCaption(const wxString& text, int width, const std::function<int(const wxString&)>& measure)
{
    if (measure(text) <= width)
        return text;
    wxString fitted;
    // Stops at the first prefix that is too wide, so widths are taken to grow with length. When
    // even "..." does not fit, it is still returned alone.
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxString candidate = text.Left(i) + "...";
        if (measure(candidate) > width)
            break;
        fitted = text.Left(i);
    }
    return fitted + "...";
}

MvTabLayout MvLayOutTab(const MvTabLayoutInput& input)
{
    MvTabLayout layout;
    const int h = input.tabCtrlHeight - 3;
    const int w = input.tabWidth;
    const int x = input.inRect.x;
    const int y = input.inRect.y + input.inRect.height - h;
    layout.tab = wxRect(x, y, w, h);
    // Only the clip polygon shrinks at the strip's edge; the outline keeps the full width. A tab
    // 100 wide at x 50 in a room ending at 130 gets clip 80.
    int clip = w;
    if (x + w > input.inRect.x + input.inRect.width)
        clip = input.inRect.x + input.inRect.width - x;
    layout.clipWidth = clip;
    if (input.bottom)
    {
        layout.clip = {wxPoint(x, y), wxPoint(x, y + h - 6), wxPoint(x + 2, y + h - 3),
                       wxPoint(x + clip - 2, y + h - 3), wxPoint(x + clip + 1, y + h - 6), wxPoint(x + clip + 1, y)};
        layout.outline = {wxPoint(x, y), wxPoint(x, y + h - 6), wxPoint(x + 2, y + h - 4),
                          wxPoint(x + w - 2, y + h - 4), wxPoint(x + w, y + h - 6), wxPoint(x + w, y)};
    }
    else
    {
        layout.clip = {wxPoint(x, y + h - 3), wxPoint(x, y + 2), wxPoint(x + 2, y),
                       wxPoint(x + clip - 1, y), wxPoint(x + clip + 1, y + 2), wxPoint(x + clip + 1, y + h - 3)};
        layout.outline = {wxPoint(x, y + h - 4), wxPoint(x, y + 2), wxPoint(x + 2, y),
                          wxPoint(x + w - 2, y), wxPoint(x + w, y + 2), wxPoint(x + w, y + h - 4)};
    }
    // For bottom tabs outline[0] is the upper point, so drawnTop is the lower edge and drawnHeight
    // is negative; drawnTop + drawnHeight / 2 is the middle either way. With y 3 and h 27, top
    // tabs give 5 and 21, bottom tabs 24 and -21.
    layout.drawnTop = layout.outline[1].y;
    layout.drawnHeight = layout.outline[0].y - layout.outline[1].y;
    layout.fill = wxRect(x, y + 1, w, h - 3);
    if (input.bitmapSize.x > 0 && input.bitmapSize.y > 0)
    {
        layout.bitmap = wxPoint(x + 8, layout.drawnTop + layout.drawnHeight / 2 - input.bitmapSize.y / 2);
        layout.textStart = x + 8 + input.bitmapSize.x + 3;
    }
    else
        layout.textStart = x + 8;
    // A tab 100 wide with a 16 wide bitmap and no close button starts its text at x + 27 and
    // leaves 73.
    layout.textRoom = w - (layout.textStart - x) - input.closeWidth;
    layout.textHeight = input.textHeight;
    return layout;
}

wxPoint MvTabLayout::TextPosition(int textWidth) const
{
    return wxPoint(tab.x + tab.width / 2 - textWidth / 2, drawnTop + drawnHeight / 2 - textHeight / 2);
}

MV_NAMESPACE_END
