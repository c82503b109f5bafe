#pragma once
// The scrub bar's mapping of its visible range across the whole client
// width (no margin), the time a press or drag picks, and where the marker
// and its label go.

#include <cstdint>
#include <functional>

#include "session/MvRect.h"
#include "ui/widgets/oldtimeline/MvOldTimelineTime.h"

MV_NAMESPACE_BEGIN

struct MvScrubBarGeometry
{
    MvRect client;
    float rangeMin = kMvUnsetTime;
    float rangeMax = kMvUnsetTime;

    bool HasRange() const { return MvIsTimeSet(rangeMin) && MvIsTimeSet(rangeMax) && rangeMax > rangeMin; }
    // Truncated toward zero; the left edge without a usable range.
    int32_t TimeToCoord(float time) const;
    float CoordToTime(int32_t x) const;
    // The time under x, clamped to the range and snapped.
    float ScrubTime(int32_t x, const std::function<float(float)>& snap) const;
    // The marker shows while the current time or the next frame lies in
    // the range, or the frame spans it.
    bool IsMarkerShown(float currentTime, float nextFrameTime) const;
    // The frames format's block: from the current time to the snapped next
    // frame, at least 2 pixels wide.
    MvRect FrameMarker(float currentTime, float snappedNextFrame) const;
    // The drag label right of the marker, or left of it when it would
    // reach the right edge.
    int32_t LabelX(int32_t markerX, int32_t textWidth) const;
};

MV_NAMESPACE_END
