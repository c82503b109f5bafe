/*
 * Builds the three window keys from the slider values and evaluates the curve through them; Update
 * has to run again after a slider changes, because Evaluate reads only the stored keys.
 */
#include "ui/widgets/curveeditor/MvSmoothingWindowShape.h"

MV_NAMESPACE_BEGIN

namespace {

float Segment(const MvSmoothingShapeKey& k0, const MvSmoothingShapeKey& k1, float x)
{
    const float d = k1.time - k0.time;
    if (!(d > 0.0f))
        return k1.value;
    const float u = (x - k0.time) / d;
    // Slopes are per unit of time, while u runs from 0 to 1, so they are scaled by the segment's
    // length.
    const float m0 = d * k0.slopeOut;
    const float m1 = d * k1.slopeIn;
    return k0.value + u * (m0 + u * (u * (m0 + 2 * k0.value - 2 * k1.value + m1) +
                                     (-3 * k0.value + 3 * k1.value - 2 * m0 - m1)));
}

}  // namespace

void MvSmoothingWindowShape::Update(float p0Value, float p0Slope, float p1Value, float p1Slope, float p2Value,
                                    float p2Slope, float windowLength)
{
    const float a = windowLength / 2.0f;
    // The slopes are per window half; a window of 0 has no slopes.
    const float b = a > 0.0f ? 1.0f / a : 0.0f;
    // A positive end slope rises towards the centre on both sides, hence the mirrored signs. With
    // length 0.25, b is 8, and a slider slope of 1 becomes 8 here and 1 again in Segment.
    m_keys[0] = {-a, p0Value, p0Slope * b, p0Slope * b};
    m_keys[1] = {0.0f, p1Value, -p1Slope * b, p1Slope * b};
    m_keys[2] = {a, p2Value, -p2Slope * b, -p2Slope * b};
}

float MvSmoothingWindowShape::Evaluate(float x) const
{
    if (!(m_keys[2].time > 0.0f))
        return m_keys[1].value;
    return x < 0.0f ? Segment(m_keys[0], m_keys[1], x) : Segment(m_keys[1], m_keys[2], x);
}

MV_NAMESPACE_END
