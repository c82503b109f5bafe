#include "ui/widgets/curveeditor/MvCurveKeyColumns.h"

#include <algorithm>
#include <cstdint>

MV_NAMESPACE_BEGIN

void MvThinKeyMarksPerColumn(std::vector<MvKeyMark>& marks)
{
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

}  // namespace

void MvPaintKeySquares(const std::vector<MvKeyMark>& marks, const MvRgbaColour& fill, MvKeyPicture& picture)
{
    for (const MvKeyMark& m : marks)
        Fill(picture, m.x - 3, m.y - 3, m.x + 2, m.y + 2, fill.red, fill.green, fill.blue);
    for (const MvKeyMark& m : marks)
    {
        Fill(picture, m.x - 4, m.y - 4, m.x + 3, m.y - 4, 0, 0, 0);
        Fill(picture, m.x - 4, m.y + 3, m.x + 3, m.y + 3, 0, 0, 0);
        Fill(picture, m.x - 4, m.y - 3, m.x - 4, m.y + 2, 0, 0, 0);
        Fill(picture, m.x + 3, m.y - 3, m.x + 3, m.y + 2, 0, 0, 0);
    }
}

void MvPaintColumnSpans(const std::vector<MvColumnSpan>& spans, const MvRgbaColour& colour, MvKeyPicture& picture)
{
    for (const MvColumnSpan& span : spans)
        Fill(picture, span.x, span.top, span.x, span.bottom, colour.red, colour.green, colour.blue);
}

MV_NAMESPACE_END
