#pragma once
// One drawn line of the curve editor: a shown curve itself, or the
// evaluated value of the face-graph node a driven curve feeds (an
// overlay, drawn right after its curve). The painter refreshes the node
// fields and the out-of-range points at every paint.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "session/MvPoint.h"

MV_NAMESPACE_BEGIN

class MvCurveEditorController;

struct MvDisplayedCurve
{
    int32_t curveIndex = -1;
    bool overlay = false;
    int32_t nodeIndex = -1;
    float nodeMinimum = -3.4028235e38f;
    float nodeMaximum = 3.4028235e38f;
    int32_t nodeMinimumRow = 0;
    int32_t nodeMaximumRow = 0;
    bool outside = false;
    // Pairs: where the curve leaves the node's range and where it returns.
    std::vector<MvPoint> outsideSegments;
};

struct MvDisplayedCurves
{
    std::vector<MvDisplayedCurve> curves;
    bool hasOverlay = false;
    // One per displayed curve: a point per column for a curve, one per
    // three columns for an overlay. Sized by Resize, filled by the painter.
    std::vector<std::vector<MvPoint>> points;

    // A record per shown curve, in curve order, each driven one followed by
    // its overlay.
    void Rebuild(const MvCurveEditorController* controller);
    void ResizePointBuffers(int32_t width);
};

MV_NAMESPACE_END
