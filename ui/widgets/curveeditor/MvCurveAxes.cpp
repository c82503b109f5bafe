/*
 * Converts between values and pixel rows, with larger values higher up. With top 10, height 200
 * and range -6 to 6, value 3 lands on row 10 + (200 - 200 * 9/12) = 60, and row 60 gives back 6 -
 * 12 * 50/200 = 3.
 */
#include "ui/widgets/curveeditor/MvCurveAxes.h"

#include <cmath>

MV_NAMESPACE_BEGIN

int32_t MvCurveAxes::ValueToY(float value) const
{
    const double h = m_area.height;
    const double y = m_area.y + (h - h * ((static_cast<double>(value) - m_valueMin) /
                                          (static_cast<double>(m_valueMax) - m_valueMin)));
    // 0/0, as when the range is empty and the value equals its bounds.
    if (std::isnan(y))
        return m_area.y;
    // Converting a double outside the int32_t range is undefined in C++, so far-off values stop at
    // the limits.
    if (y >= 2147483647.0)
        return 2147483647;
    if (y <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(y);
}

float MvCurveAxes::YToValue(int32_t y) const
{
    // Avoids dividing by a zero height.
    if (m_area.height <= 0)
        return m_valueMax;
    return static_cast<float>(m_valueMax - (static_cast<double>(m_valueMax) - m_valueMin) *
                                               ((static_cast<double>(y) - m_area.y) / m_area.height));
}

MV_NAMESPACE_END
