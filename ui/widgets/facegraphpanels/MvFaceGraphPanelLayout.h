#pragma once
// The rectangles of the face graph panel: a toolbar strip on top, the
// canvas, and a bottom strip with three sheets side by side (input links,
// the node, output links), from the panel's client rectangle.

#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

struct MvFaceGraphPanelLayout
{
    static constexpr int kToolbarHeight = 27;
    static constexpr int kBottomHeight = 110;

    MvRect toolbar;
    MvRect canvas;
    MvRect bottom;
    MvRect sheets[3];  // input, node, output

    static MvFaceGraphPanelLayout Compute(const MvRect& client);
};

MV_NAMESPACE_END
