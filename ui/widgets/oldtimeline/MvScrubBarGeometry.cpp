/*
 * Converts between times and pixels with one linear mapping, on which the marker, label and scrub
 * calculations build.
 */
#include "ui/widgets/oldtimeline/MvScrubBarGeometry.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

int32_t MvScrubBarGeometry::TimeToCoord(float time) const
{
    if (!HasRange())
        return client.x;
    // Range 0 to 10 over 500 pixels from x 0 puts 2.5 at 125, and 10 at 500, one past the last
    // pixel.
    return static_cast<int32_t>(client.x + client.width * (static_cast<double>(time) - rangeMin) /
                                               (static_cast<double>(rangeMax) - rangeMin));
}

float MvScrubBarGeometry::CoordToTime(int32_t x) const
{
    if (client.width <= 0)
        return rangeMin;
    return static_cast<float>(rangeMin + static_cast<double>(x - client.x) / client.width *
                                             (static_cast<double>(rangeMax) - rangeMin));
}

float MvScrubBarGeometry::ScrubTime(int32_t x, const std::function<float(float)>& snap) const
{
    // Snapping comes after clamping, so the result can differ from the range's end. std::clamp
    // needs rangeMin not above rangeMax.
    const float time = std::clamp(CoordToTime(x), rangeMin, rangeMax);
    return snap ? snap(time) : time;
}

bool MvScrubBarGeometry::IsMarkerShown(float currentTime, float nextFrameTime) const
{
    const auto inside = [&](float t) { return t >= rangeMin && t <= rangeMax; };
    return inside(currentTime) || inside(nextFrameTime) ||
           (currentTime <= rangeMin && nextFrameTime >= rangeMax);
}

MvRect MvScrubBarGeometry::FrameMarker(float currentTime, float snappedNextFrame) const
{
    const int32_t x = TimeToCoord(currentTime);
    return {x, client.y, std::max(2, TimeToCoord(snappedNextFrame) - x), client.height};
}

int32_t MvScrubBarGeometry::LabelX(int32_t markerX, int32_t textWidth) const
{
    // With 500 pixels and a text of 40, a marker at 458 puts the label at 459; a marker at 459
    // moves it left to 417.
    return markerX + textWidth + 1 < client.x + client.width ? markerX + 1 : markerX - textWidth - 2;
}

MV_NAMESPACE_END
