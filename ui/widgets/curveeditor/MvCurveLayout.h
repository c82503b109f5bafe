#pragma once
// The curve editor's three rectangles: the 27-pixel toolbar, the 115-pixel
// smoothing panel under it while shown, and the curve area below.

#include <cstdint>

#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

struct MvCurveLayout
{
    static constexpr int32_t kToolbarHeight = 27;
    static constexpr int32_t kSmoothingPanelHeight = 115;

    MvRect toolbar;
    MvRect smoothingPanel;  // all zero while hidden
    MvRect curveArea;

    static MvCurveLayout Compute(const MvRect& client, bool smoothingPanelShown);
};

MV_NAMESPACE_END
