#pragma once
// What a slider draws from, in the view's pixels: zero and value lines of
// each axis, the knob where the value lines cross, the key state and value
// of each axis as colours, and the labels. The face graph canvas draws it
// as a flat bar, the 3D viewports as overlay geometry.

#include <string>

#include "session/MvPoint.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

struct MvWorkspaceSliderLine
{
    MvPoint from;
    MvPoint to;

    bool operator==(const MvWorkspaceSliderLine&) const = default;
};

struct MvWorkspaceSliderDrawInfo
{
    MvWorkspaceSliderLine xZeroLine;
    MvWorkspaceSliderLine yZeroLine;
    MvWorkspaceSliderLine xValueLine;
    MvWorkspaceSliderLine yValueLine;
    MvPoint knob;
    MvRgbaColour xKeyColour;
    MvRgbaColour yKeyColour;
    MvRgbaColour xValueColour;
    MvRgbaColour yValueColour;
    std::string xLabel;
    std::string yLabel;

    bool operator==(const MvWorkspaceSliderDrawInfo&) const = default;
};

MV_NAMESPACE_END
