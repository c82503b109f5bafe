#pragma once
// Zooming and panning the audio view's visible range: a wheel step widens
// (out) or narrows (in) the range by the zoom factor around the time under
// the mouse, which keeps its x; a drag moves the range with the mouse.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvZoomDirection
{
    Out = 1,
    In = 2
};

struct MvTimeRange
{
    float min = 0.0f;
    float max = 1.0f;
};

MvTimeRange MvZoomAroundTime(const MvTimeRange& visible, float time, float factor, MvZoomDirection direction);
// A drag from the time under the last mouse position to the time under the
// new one: the audio follows the mouse, so the range moves the other way.
MvTimeRange MvPanRange(const MvTimeRange& visible, float fromTime, float toTime);

MV_NAMESPACE_END
