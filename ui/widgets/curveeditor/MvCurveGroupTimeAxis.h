/*
 * Lets code written against MvCurveTimeAxis read and change the time manager's shared range
 * without naming a group.
 */
#pragma once
// The curve editor's time axis as time group 0 of the time manager.

#include "ui/widgets/curveeditor/MvCurveTimeAxis.h"

MV_NAMESPACE_BEGIN

class MvCurveGroupTimeAxis : public MvCurveTimeAxis
{
public:
    // Passed by each override that takes a group, so reads, writes and pixel conversions refer to
    // the same range.
    static constexpr int32_t kGroup = 0;

    void GetTimeRange(float& min, float& max) const override;
    bool SetTimeRange(float min, float max) override;
    float GetMinimumTime() const override;
    float GetMaximumTime() const override;
    int32_t TimeToX(float time, const MvRect& area) const override;
    float XToTime(int32_t x, const MvRect& area) const override;
    void GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& area) const override;
    float SnapToFrame(float time) const override;
};

MV_NAMESPACE_END
