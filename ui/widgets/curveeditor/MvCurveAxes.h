#pragma once
// The curve area's two axes: times to columns through the shared time axis,
// values to rows through the editor's own visible value range.

#include <cstdint>

#include "session/MvRect.h"
#include "ui/widgets/curveeditor/MvCurveTimeAxis.h"

MV_NAMESPACE_BEGIN

class MvCurveAxes
{
public:
    explicit MvCurveAxes(MvCurveTimeAxis& timeAxis) : m_timeAxis(timeAxis) {}

    MvCurveTimeAxis& GetTimeAxis() const { return m_timeAxis; }
    const MvRect& GetArea() const { return m_area; }
    void SetArea(const MvRect& area) { m_area = area; }

    float GetValueMin() const { return m_valueMin; }
    float GetValueMax() const { return m_valueMax; }
    void SetValueRange(float min, float max)
    {
        m_valueMin = min;
        m_valueMax = max;
    }

    // top + (h - h * ((v - vmin) / (vmax - vmin))), truncated; a value with
    // no row (empty range, not a number) gives the top row.
    int32_t ValueToY(float value) const;
    float YToValue(int32_t y) const;
    int32_t TimeToX(float time) const { return m_timeAxis.TimeToX(time, m_area); }
    float XToTime(int32_t x) const { return m_timeAxis.XToTime(x, m_area); }

private:
    MvCurveTimeAxis& m_timeAxis;
    MvRect m_area;
    float m_valueMin = -6.0f;
    float m_valueMax = 6.0f;
};

MV_NAMESPACE_END
