#pragma once
// The drawn form of one link in pixels: a 30-sample Bezier curve, a straight
// line when zoomed far out, or (Bezier links off) an elbow or a detour
// around both ends, with the arrowhead pointing into the input end.

#include <array>
#include <vector>

#include "ui/widgets/facegraph/MvFaceGraphGeometry.h"

MV_NAMESPACE_BEGIN

struct MvFaceGraphLinkPath
{
    enum Form
    {
        Bezier,
        Straight,
        Elbow,
        Detour
    };

    Form form = Straight;
    // From the input end to the output end.
    std::vector<MvPoint> points;
    std::array<MvPoint, 3> arrow{};
};

inline constexpr float kMvStraightLinkZoom = 30.0f;
inline constexpr int kMvBezierSamples = 30;

// outputEnd is the source's connector, inputEnd the destination's.
MvFaceGraphLinkPath MvMakeFaceGraphLinkPath(MvPoint outputEnd, MvPoint inputEnd, bool bezierLinks, float zoom,
                                            float inverseZoom);

MV_NAMESPACE_END
