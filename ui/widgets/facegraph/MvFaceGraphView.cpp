/*
 * Converts between window pixels and graph units and moves or scales the view rectangle. Pixels
 * are multiplied by the zoom and offset by the view's origin; the way back subtracts the origin
 * and multiplies by the inverse. The zooming methods share one order: set the zoom, let OnSize
 * derive the view's size from it, then place the origin using that size. Results are cut to whole
 * units, so a round trip can lose a fraction.
 */
#include "ui/widgets/facegraph/MvFaceGraphView.h"

#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

// Drops the fraction toward zero (2.9 gives 2, -2.9 gives -2) and clamps to the int32 range, since
// casting a double outside it is undefined.
int32_t Truncate(double value)
{
    // The negated test also catches NaN, which fails every ordered comparison and becomes 0.
    if (!(value > -2147483648.0))
        return value != value ? 0 : INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

}  // namespace

// Zoom and inverse must change together, or the two directions of conversion would disagree. The
// view's size is left alone until OnSize.
void MvFaceGraphView::SetZoom(float zoom)
{
    m_zoom = zoom;
    m_inverse = 1.0f / zoom;
}

void MvFaceGraphView::SetOrigin(int32_t x, int32_t y)
{
    m_view.x = x;
    m_view.y = y;
}

void MvFaceGraphView::Pan(int32_t dx, int32_t dy)
{
    m_view.x += dx;
    m_view.y += dy;
}

void MvFaceGraphView::OnSize(int32_t width, int32_t height)
{
    // A window 640 pixels wide at zoom 2 shows 1280 graph units.
    m_view.width = Truncate(static_cast<double>(width) * m_zoom);
    m_view.height = Truncate(static_cast<double>(height) * m_zoom);
}

MvPoint MvFaceGraphView::ScreenToGraph(MvPoint pixel) const
{
    // The scaled pixel is cut before the origin is added: pixel 3 at zoom 1.5 with origin 100
    // gives 4 + 100 = 104.
    return MvPoint{Truncate(static_cast<double>(pixel.x) * m_zoom) + m_view.x,
                   Truncate(static_cast<double>(pixel.y) * m_zoom) + m_view.y};
}

MvRect MvFaceGraphView::ScreenToGraphRect(const MvRect& pixels) const
{
    const MvPoint a = ScreenToGraph({pixels.x, pixels.y});
    const MvPoint b = ScreenToGraph({MvRectRight(pixels), MvRectBottom(pixels)});
    // Converts the corners rather than the size, and the added 1 keeps a rectangle at least one
    // unit wide when both corners land on the same unit.
    return MvRect{a.x, a.y, b.x - a.x + 1, b.y - a.y + 1};
}

MvPoint MvFaceGraphView::GraphToScreen(MvPoint graph) const
{
    // Cutting goes toward zero, so at zoom 2 a point 5 units right of the origin lands on pixel 2
    // and one a single unit left of it on pixel 0.
    return MvPoint{Truncate(static_cast<double>(graph.x - m_view.x) * m_inverse),
                   Truncate(static_cast<double>(graph.y - m_view.y) * m_inverse)};
}

MvRect MvFaceGraphView::GraphToScreenRect(const MvRect& graph) const
{
    const MvPoint a = GraphToScreen({graph.x, graph.y});
    const MvPoint b = GraphToScreen({MvRectRight(graph), MvRectBottom(graph)});
    return MvRect{a.x, a.y, b.x - a.x + 1, b.y - a.y + 1};
}

int32_t MvFaceGraphView::GraphToScreenSize(int32_t units) const
{
    // A length has no origin to subtract; small ones can vanish, as 3 units at zoom 4 give 0
    // pixels.
    return Truncate(static_cast<double>(units) * m_inverse);
}

bool MvFaceGraphView::ZoomAt(MvPoint pixel, float factor, int direction, const MvRect& client)
{
    if (direction == 0 || client.width <= 0 || client.height <= 0)
        return false;
    const double rx = static_cast<double>(pixel.x - client.x) / client.width;
    const double ry = static_cast<double>(pixel.y - client.y) / client.height;
    // Must be read before SetZoom, while the pixel still maps through the old zoom.
    const MvPoint g = ScreenToGraph(pixel);
    float zoom = direction < 0 ? m_zoom * factor : m_zoom / factor;
    zoom = zoom < kMinZoom ? kMinZoom : (zoom > kMaxZoom ? kMaxZoom : zoom);
    // At a limit the clamped zoom equals the current one, and the view is left untouched.
    if (zoom == m_zoom)
        return false;
    SetZoom(zoom);
    OnSize(client.width, client.height);
    // Puts the same graph point back under the pixel. In a client 640 wide with origin 0, zooming
    // from 1 to 2 at pixel 160 gives width 1280 and origin 160 - 1280 * 0.25 = -160; the pixel
    // then maps to 320 - 160 = 160 again.
    m_view.x = Truncate(g.x - m_view.width * rx);
    m_view.y = Truncate(g.y - m_view.height * ry);
    return true;
}

void MvFaceGraphView::ZoomToGraphRect(const MvRect& graph, const MvRect& client)
{
    if (client.width <= 0 || client.height <= 0)
        return;
    const int32_t left = graph.x;
    const int32_t top = graph.y;
    const int32_t right = MvRectRight(graph);
    const int32_t bottom = MvRectBottom(graph);
    const int32_t cx = (left + right) / 2;
    const int32_t cy = (top + bottom) / 2;
    const double hw = (right - left) * 0.5;
    const double hh = (bottom - top) * 0.5;
    const double zx = hw / (client.width * 0.5);
    const double zy = hh / (client.height * 0.5);
    // The larger ratio makes both axes fit, and the added 0.01 keeps the zoom above zero for a
    // rectangle whose corners coincide.
    SetZoom(static_cast<float>((zy > zx ? zy : zx) + 0.01));
    OnSize(client.width, client.height);
    m_view.x = Truncate(cx - m_view.width * 0.5);
    m_view.y = Truncate(cy - m_view.height * 0.5);
}

bool MvFaceGraphView::ZoomToFit(const MvRect& bounds, const MvRect& client)
{
    // Whole-number halves, so a client one pixel wide or high already counts as too small.
    const int32_t halfWidth = client.width / 2;
    const int32_t halfHeight = client.height / 2;
    if (halfWidth <= 0 || halfHeight <= 0)
        return false;
    const int32_t left = bounds.x;
    const int32_t top = bounds.y;
    const int32_t right = MvRectRight(bounds);
    const int32_t bottom = MvRectBottom(bounds);
    const double hw = (right - left) * 0.5;
    const double hh = (bottom - top) * 0.5;
    const double zx = hw / halfWidth;
    const double zy = hh / halfHeight;
    const double zoom = zy > zx ? zy : zx;
    // A box without extent has no zoom to fit; keep the one there is.
    if (zoom > 0.0 && std::isfinite(zoom))
        SetZoom(static_cast<float>(zoom));
    OnSize(client.width, client.height);
    m_view.x = Truncate((right + left) / 2 - m_view.width * 0.5);
    m_view.y = Truncate((bottom + top) / 2 - m_view.height * 0.5);
    return true;
}

void MvFaceGraphView::CentreOn(double centreX, double centreY, float zoom, const MvRect& client)
{
    // A bad zoom leaves the whole view as it was, centre included.
    if (!(zoom > 0.0f) || !std::isfinite(zoom))
        return;
    SetZoom(zoom);
    OnSize(client.width, client.height);
    m_view.x = Truncate(centreX - m_view.width * 0.5);
    m_view.y = Truncate(centreY - m_view.height * 0.5);
}

void MvFaceGraphView::GetStored(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, float& zoom) const
{
    left = m_view.x;
    top = m_view.y;
    right = MvRectRight(m_view);
    bottom = MvRectBottom(m_view);
    zoom = m_zoom;
}

bool MvFaceGraphView::SetStored(int32_t left, int32_t top, int32_t right, int32_t bottom, float zoom)
{
    if (!(zoom > 0.0f) || !std::isfinite(zoom) || right < left || bottom < top)
        return false;
    // The width is one more than the distance between the corners and has to fit an int32;
    // subtracting in 64 bits keeps the test itself from overflowing.
    if (static_cast<int64_t>(right) - left >= INT32_MAX || static_cast<int64_t>(bottom) - top >= INT32_MAX)
        return false;
    m_view = MvRectFromCorners({left, top}, {right, bottom});
    SetZoom(zoom);
    return true;
}

MV_NAMESPACE_END
