/*
 * Converts between x coordinates and times by passing the stored rectangle and time group 0 to
 * MvTimeManager.
 */
#include "ui/widgets/audioview/MvAudioViewTimeAxis.h"

#include "session/MvTimeManager.h"

MV_NAMESPACE_BEGIN

float MvGroupTimeAxis::CoordToTime(int32_t x) const
{
    return MvTimeManager::CoordToTime(x, m_rect, 0);
}

int32_t MvGroupTimeAxis::TimeToCoord(float time) const
{
    return MvTimeManager::TimeToCoord(time, m_rect, 0);
}

MV_NAMESPACE_END
