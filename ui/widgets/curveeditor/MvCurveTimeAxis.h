#pragma once
// The curve editor's horizontal axis: the visible time range it shares
// with the other timeline views, the conversions between times and pixel
// columns of the curve area, the time grid and frame snapping. The widget
// uses time group 0 of the time manager (MvCurveGroupTimeAxis); tests use
// a plain one.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "session/MvRect.h"
#include "session/MvTimeGridLine.h"

MV_NAMESPACE_BEGIN

class MvCurveTimeAxis
{
public:
    virtual ~MvCurveTimeAxis() = default;
    virtual void GetTimeRange(float& min, float& max) const = 0;
    // False when the range is refused; the range then stays.
    virtual bool SetTimeRange(float min, float max) = 0;
    // The extremes over every view of the group.
    virtual float GetMinimumTime() const = 0;
    virtual float GetMaximumTime() const = 0;
    virtual int32_t TimeToX(float time, const MvRect& area) const = 0;
    virtual float XToTime(int32_t x, const MvRect& area) const = 0;
    virtual void GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& area) const = 0;
    // Frame snapping when the user's option asks for it.
    virtual float SnapToFrame(float time) const = 0;
};

MV_NAMESPACE_END
