/*
 * Computes new visible time ranges for zooming and panning, without changing the range passed in.
 */
#include "ui/widgets/audioview/MvAudioViewZoom.h"

MV_NAMESPACE_BEGIN

MvTimeRange MvZoomAroundTime(const MvTimeRange& visible, float time, float factor, MvZoomDirection direction)
{
    const float range = visible.max - visible.min;
    // The share keeps the given time at the same relative place. For 0 to 10, time 2 and factor 2,
    // it is 0.2, and zooming in gives 1 to 6. The visible range must not be empty, as it is the
    // divisor.
    const float share = (time - visible.min) / range;
    const float newRange = direction == MvZoomDirection::Out ? range * factor : range / factor;
    return {time - newRange * share, time + newRange * (1.0f - share)};
}

MvTimeRange MvPanRange(const MvTimeRange& visible, float fromTime, float toTime)
{
    // The range moves against the drag, so the time grabbed stays under the pointer: dragging from
    // 3 to 5 turns 0 to 10 into -2 to 8.
    const float shift = toTime - fromTime;
    return {visible.min - shift, visible.max - shift};
}

MV_NAMESPACE_END
