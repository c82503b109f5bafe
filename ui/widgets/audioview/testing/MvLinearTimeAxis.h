/*
 * Maps columns to times and back by linear interpolation, holding just the range and the width, so
 * tests can work out expected coordinates by hand.
 */
#pragma once
// Test helper: a visible range spread over a width as the time manager
// spreads its groups, without a session.

#include <cmath>
#include <limits>

#include "ui/widgets/audioview/MvAudioViewTimeAxis.h"

MV_NAMESPACE_BEGIN

class MvLinearTimeAxis : public MvAudioViewTimeAxis
{
public:
    MvLinearTimeAxis(float min, float max, int32_t width) : m_min(min), m_max(max), m_width(width) {}
    float CoordToTime(int32_t x) const override
    {
        if (m_width <= 0)
            return m_min;
        return static_cast<float>(m_min + static_cast<double>(x) / m_width * (static_cast<double>(m_max) - m_min));
    }
    int32_t TimeToCoord(float time) const override
    {
        // An empty range divides by zero, giving infinity or not a number. Converting such a
        // value, or one beyond int32_t, is undefined, so these cases are settled before the cast.
        const double x = m_width * ((static_cast<double>(time) - m_min) / (static_cast<double>(m_max) - m_min));
        if (std::isnan(x))
            return 0;
        if (x >= 2147483647.0)
            return std::numeric_limits<int32_t>::max();
        if (x <= -2147483648.0)
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(x);
    }

private:
    float m_min;
    float m_max;
    int32_t m_width;
};

MV_NAMESPACE_END
