/*
 * Forwards to the static functions of MvTimeManager and adds no state of its own, so a range set
 * through one instance is what another one reads back.
 */
#include "ui/widgets/curveeditor/MvCurveGroupTimeAxis.h"

#include "session/MvTimeManager.h"

MV_NAMESPACE_BEGIN

void MvCurveGroupTimeAxis::GetTimeRange(float& min, float& max) const
{
    MvTimeManager::GetTimeRange(min, max, kGroup);
}

bool MvCurveGroupTimeAxis::SetTimeRange(float min, float max)
{
    return MvTimeManager::SetTimeRange(min, max, kGroup);
}

float MvCurveGroupTimeAxis::GetMinimumTime() const { return MvTimeManager::GetMinimumTime(kGroup); }

float MvCurveGroupTimeAxis::GetMaximumTime() const { return MvTimeManager::GetMaximumTime(kGroup); }

int32_t MvCurveGroupTimeAxis::TimeToX(float time, const MvRect& area) const
{
    return MvTimeManager::TimeToCoord(time, area, kGroup);
}

float MvCurveGroupTimeAxis::XToTime(int32_t x, const MvRect& area) const
{
    return MvTimeManager::CoordToTime(x, area, kGroup);
}

void MvCurveGroupTimeAxis::GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& area) const
{
    MvTimeManager::GetTimeGrid(lines, area, kGroup);
}

// The only call here that passes no group: the snapping takes the time alone, whatever range or
// area the group shows.
float MvCurveGroupTimeAxis::SnapToFrame(float time) const { return MvTimeManager::SnapTime(time); }

MV_NAMESPACE_END
