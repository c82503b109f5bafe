/*
 * Turns a link's two screen ends into a polyline and an arrowhead. The chosen form fills the
 * points and sets next, the point the link heads for on leaving the input end; the arrow is then
 * built along the direction from p0 to next.
 */
#include "ui/widgets/facegraph/MvFaceGraphLinkPath.h"

#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t Round(double value)
{
    return static_cast<int32_t>(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

}  // namespace

MvFaceGraphLinkPath MvMakeFaceGraphLinkPath(MvPoint outputEnd, MvPoint inputEnd, bool bezierLinks, float zoom,
                                            float inverseZoom)
{
    MvFaceGraphLinkPath path;
    const MvPoint p0 = inputEnd;
    const MvPoint p3 = outputEnd;
    MvPoint next = p3;
    if (bezierLinks && zoom < kMvStraightLinkZoom)
    {
        path.form = MvFaceGraphLinkPath::Bezier;
        // The control points lie left of the input end and right of the output end, so the curve
        // leaves both connectors outwards whichever side the other node is on.
        const double f = 0.45 * std::abs(static_cast<double>(p3.x) - p0.x);
        const double dy = 0.2 * (static_cast<double>(p3.y) - p0.y);
        const MvPoint p1{static_cast<int32_t>(p0.x - f), static_cast<int32_t>(p0.y + dy)};
        const MvPoint p2{static_cast<int32_t>(p3.x + f), static_cast<int32_t>(p3.y - dy)};
        path.points.reserve(kMvBezierSamples);
        for (int i = 0; i < kMvBezierSamples; ++i)
        {
            // Dividing by 29 makes t exactly 0 and 1 at the ends, so the curve meets both
            // connectors.
            const double t = static_cast<double>(i) / (kMvBezierSamples - 1);
            const double u = 1.0 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            path.points.push_back({Round(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                                   Round(a * p0.y + b * p1.y + c * p2.y + d * p3.y)});
        }
        next = p1;
    }
    else if (bezierLinks)
    {
        path.form = MvFaceGraphLinkPath::Straight;
        path.points = {p0, p3};
        next = p3;
    }
    else if (p3.x < p0.x)
    {
        path.form = MvFaceGraphLinkPath::Elbow;
        const int32_t m = (p0.x + p3.x) / 2;
        path.points = {p0, {m, p0.y}, {m, p3.y}, p3};
        next = path.points[1];
    }
    else
    {
        path.form = MvFaceGraphLinkPath::Detour;
        const int32_t k = (p0.y + p3.y) / 2;
        // With p0 (100, 0) and p3 (200, 80), l is 12: the line runs out to x 88, crosses at y 40
        // and comes back from x 212.
        const double l = 0.12 * (static_cast<double>(p3.x) - p0.x);
        const int32_t a = static_cast<int32_t>(p0.x - l);
        const int32_t b = static_cast<int32_t>(p3.x + l);
        path.points = {p0, {a, p0.y}, {a, k}, {b, k}, {b, p3.y}, p3};
        next = path.points[1];
    }
    // Equal points would make length zero and the divisions below invalid; a detour between ends
    // with the same x gets here.
    if (next == p0)
        next.x += 10;
    double ux = static_cast<double>(next.x) - p0.x;
    double uy = static_cast<double>(next.y) - p0.y;
    const double length = std::sqrt(ux * ux + uy * uy);
    ux /= length;
    uy /= length;
    const double nx = -uy;
    const double ny = ux;
    // For p0 (100, 50), direction (-1, 0) and inverseZoom 1, the base is (70, 50) and the corners
    // are (70, 40) and (70, 60).
    const MvPoint along{static_cast<int32_t>(ux * 30.0 * inverseZoom), static_cast<int32_t>(uy * 30.0 * inverseZoom)};
    const MvPoint across{static_cast<int32_t>(nx * 10.0 * inverseZoom), static_cast<int32_t>(ny * 10.0 * inverseZoom)};
    const MvPoint base{p0.x + along.x, p0.y + along.y};
    path.arrow = {p0, MvPoint{base.x + across.x, base.y + across.y}, MvPoint{base.x - across.x, base.y - across.y}};
    return path;
}

MV_NAMESPACE_END
