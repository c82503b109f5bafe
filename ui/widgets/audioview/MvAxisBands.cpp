/*
 * Halves the colour bytes of one or two rectangles in place, directly in the image's pixel buffer.
 * The rectangles never overlap, so no pixel is darkened twice.
 */
#include "ui/widgets/audioview/MvAxisBands.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

namespace {

void HalveRectangle(unsigned char* data, int width, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
    {
        // The cast comes before the multiplication, so the row offset is computed in size_t and
        // cannot overflow int.
        unsigned char* pixel = data + 3 * (static_cast<size_t>(y) * width + left);
        for (int x = left; x < right; ++x, pixel += 3)
        {
            pixel[0] >>= 1;
            pixel[1] >>= 1;
            pixel[2] >>= 1;
        }
    }
}

}  // namespace

void MvDarkenAxisBands(wxImage& image, int bandHeight, int columnWidth, bool timeAxisOnTop)
{
    if (!image.IsOk() || !image.GetData())
        return;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int column = std::clamp(columnWidth, 0, width);
    const int band = std::clamp(bandHeight, 0, height);
    unsigned char* data = image.GetData();
    HalveRectangle(data, width, 0, 0, column, height);
    if (height <= 100)
        return;
    // The band starts at the column's right edge because the corner was already halved with the
    // column.
    if (timeAxisOnTop)
        HalveRectangle(data, width, column, 0, width, band);
    else
        HalveRectangle(data, width, column, height - band, width, height);
}

MV_NAMESPACE_END
