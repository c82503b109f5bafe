#pragma once
// The rectangles of the face graph panel: a toolbar strip on top, the
// canvas, and a bottom strip with three sheets side by side (input links,
// the node, output links), from the panel's client rectangle. A sheet
// smaller than the least side it may have (room for its scroll bars, which
// the toolkit cannot lay out shorter than their least length) is hidden.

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
    bool sheetShown[3] = {true, true, true};

    static MvFaceGraphPanelLayout Compute(const MvRect& client, int leastSheetSide = 0);
};

MV_NAMESPACE_END
