/*
 * Reduces crowded keys and curve samples to what a pixel column can show, and paints them into a
 * caller's picture. Thinning and span building only work on coordinates; the painters then turn
 * marks and spans into pixels. Painting ends in the first Fill, which does the clipping, so the
 * shapes above it may lie partly or wholly outside the picture. Later paint replaces earlier
 * paint, which makes the order of calls matter.
 */
#include "ui/widgets/curveeditor/MvCurveKeyColumns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

MV_NAMESPACE_BEGIN

void MvThinKeyMarksPerColumn(std::vector<MvKeyMark>& marks)
{
    // Compacts in place: a run yields at most as many marks as it holds, so kept never passes the
    // unread ones. Rows 5, 2, 9, 2 in one column keep the 9 and then the last 2, in key order.
    std::size_t kept = 0;
    for (std::size_t first = 0; first < marks.size();)
    {
        std::size_t top = first, bottom = first, end = first + 1;
        for (; end < marks.size() && marks[end].x == marks[first].x; ++end)
        {
            // The last of equal ones, as it was drawn over the others.
            if (marks[end].y <= marks[top].y)
                top = end;
            if (marks[end].y >= marks[bottom].y)
                bottom = end;
        }
        // Copied before writing, since the slots written next may belong to this same run.
        const MvKeyMark a = marks[top < bottom ? top : bottom];
        const MvKeyMark b = marks[top < bottom ? bottom : top];
        marks[kept++] = a;
        if (a.y != b.y)
            marks[kept++] = b;
        first = end;
    }
    marks.resize(kept);
}

void MvCurveColumnSpans(const std::vector<MvPoint>& points, std::vector<MvColumnSpan>& spans)
{
    spans.resize(points.size());
    for (std::size_t p = 0; p < points.size(); ++p)
    {
        const int32_t y = points[p].y;
        MvColumnSpan span{points[p].x, y, y};
        for (const std::size_t q : {p - 1, p + 1})
        {
            if (q >= points.size())  // p - 1 wraps at the first column
                continue;
            // A sample's place may be at an end of the int range (a value
            // far off the axis): the half way is taken in 64 bits.
            const int32_t half = static_cast<int32_t>(y + (int64_t{points[q].y} - y) / 2);
            span.top = std::min(span.top, half);
            span.bottom = std::max(span.bottom, half);
        }
        spans[p] = span;
    }
}

namespace {

// Bounds are inclusive, and a rectangle outside the picture becomes empty and paints nothing. The
// planes must be allocated by the caller, rows packed without padding: 3 * width * height bytes of
// rgb and width * height of alpha.
void Fill(MvKeyPicture& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t r, uint8_t g, uint8_t b)
{
    x0 = std::max(x0, picture.left);
    y0 = std::max(y0, picture.top);
    x1 = std::min(x1, picture.left + picture.width - 1);
    y1 = std::min(y1, picture.top + picture.height - 1);
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
        {
            const std::size_t at = std::size_t(y - picture.top) * std::size_t(picture.width) + std::size_t(x - picture.left);
            picture.rgb[3 * at] = r;
            picture.rgb[3 * at + 1] = g;
            picture.rgb[3 * at + 2] = b;
            picture.alpha[at] = 255;
        }
}

void Fill(MvKeyPicture& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const MvRgbaColour& c)
{
    Fill(picture, x0, y0, x1, y1, c.red, c.green, c.blue);
}

// A 1-pixel line from one end to the other, both included.
void Line(MvKeyPicture& picture, MvPoint from, MvPoint to, const MvRgbaColour& c)
{
    // Bresenham's algorithm with dy held negative, in 64 bits because handle ends can be far away.
    // From (0, 0) to (4, 2) it paints (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    const int64_t dx = std::abs(int64_t{to.x} - from.x), dy = -std::abs(int64_t{to.y} - from.y);
    const int32_t sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int64_t error = dx + dy;
    for (MvPoint p = from;;)
    {
        Fill(picture, p.x, p.y, p.x, p.y, c);
        if (p == to)
            break;
        const int64_t twice = 2 * error;
        if (twice >= dy)
            error += dy, p.x += sx;
        if (twice <= dx)
            error += dx, p.y += sy;
    }
}

// The knob of radius 4 as a stamp: 0 outside, 1 outline, 2 inside.
struct Knob
{
    uint8_t at[9][9] = {};
    Knob()
    {
        for (int y = -4; y <= 4; ++y)
            for (int x = -4; x <= 4; ++x)
            {
                const double d = std::sqrt(double(x * x + y * y));
                // Distance 3 is inside, 4 is outline, and the corner at (4, 3), distance 5, stays
                // unpainted.
                at[y + 4][x + 4] = d < 3.5 ? 2 : d < 4.5 ? 1 : 0;
            }
    }
};

void PaintKnob(MvKeyPicture& picture, MvPoint centre, const MvSelectedKeyColours& colours)
{
    // Built on the first call and reused, so the square roots are taken once.
    static const Knob knob;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (const uint8_t part = knob.at[y][x])
            {
                const int32_t px = centre.x + x - 4, py = centre.y + y - 4;
                Fill(picture, px, py, px, py, part == 2 ? colours.knobFill : colours.knobOutline);
            }
}

void PaintSquare(MvKeyPicture& picture, int32_t x, int32_t y, const MvRgbaColour& fill, const MvRgbaColour& outline)
{
    // For x = 10 the fill covers columns 7 to 12 and the outline 6 and 13. The side strokes leave
    // out the corners, which the top and bottom strokes paint.
    Fill(picture, x - 3, y - 3, x + 2, y + 2, fill);
    Fill(picture, x - 4, y - 4, x + 3, y - 4, outline);
    Fill(picture, x - 4, y + 3, x + 3, y + 3, outline);
    Fill(picture, x - 4, y - 3, x - 4, y + 2, outline);
    Fill(picture, x + 3, y - 3, x + 3, y + 2, outline);
}

}  // namespace

void MvPaintKeySquares(const std::vector<MvKeyMark>& marks, const MvRgbaColour& fill, MvKeyPicture& picture)
{
    for (const MvKeyMark& m : marks)
        Fill(picture, m.x - 3, m.y - 3, m.x + 2, m.y + 2, fill.red, fill.green, fill.blue);
    // A second pass, so that no square's fill hides the outline of an overlapping neighbour.
    for (const MvKeyMark& m : marks)
    {
        Fill(picture, m.x - 4, m.y - 4, m.x + 3, m.y - 4, 0, 0, 0);
        Fill(picture, m.x - 4, m.y + 3, m.x + 3, m.y + 3, 0, 0, 0);
        Fill(picture, m.x - 4, m.y - 3, m.x - 4, m.y + 2, 0, 0, 0);
        Fill(picture, m.x + 3, m.y - 3, m.x + 3, m.y + 2, 0, 0, 0);
    }
}

void MvPaintSelectedKeys(const std::vector<MvSelectedKeyMark>& marks, const MvRgbaColour& fill,
                         const MvSelectedKeyColours& colours, MvKeyPicture& picture)
{
    for (const MvSelectedKeyMark& m : marks)
    {
        for (const MvPoint& end : {m.in, m.out})
        {
            // Only x marks a missing handle; y is not looked at.
            if (end.x == kMvNoHandle)
                continue;
            Line(picture, MvPoint{m.x, m.y}, end, colours.handleLine);
            PaintKnob(picture, end, colours);
        }
        // Painted after the handles, so the square covers the start of their lines.
        PaintSquare(picture, m.x, m.y, fill, m.pivot ? colours.pivotOutline : colours.selectedOutline);
    }
}

void MvPaintColumnSpans(const std::vector<MvColumnSpan>& spans, const MvRgbaColour& colour, MvKeyPicture& picture)
{
    // Spans can reach far beyond the picture. Fill clips before it loops, so a span costs at most
    // the picture's height.
    for (const MvColumnSpan& span : spans)
        Fill(picture, span.x, span.top, span.x, span.bottom, colour.red, colour.green, colour.blue);
}

MV_NAMESPACE_END
