#pragma once
// The smoothing window function: three keys at -L/2, 0 and L/2 (L the
// window length) with the shape sliders' values and slopes, joined by
// cubic Hermite segments.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvSmoothingShapeKey
{
    float time = 0.0f;
    float value = 0.0f;
    float slopeIn = 0.0f;
    float slopeOut = 0.0f;
};

class MvSmoothingWindowShape
{
public:
    void Update(float p0Value, float p0Slope, float p1Value, float p1Slope, float p2Value, float p2Slope,
                float windowLength);
    // A window of length 0 has only its middle key: its value everywhere.
    float Evaluate(float x) const;
    const MvSmoothingShapeKey& GetKey(int index) const { return m_keys[index]; }

private:
    MvSmoothingShapeKey m_keys[3];
};

MV_NAMESPACE_END
