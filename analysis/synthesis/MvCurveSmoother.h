#pragma once
// Kernel smoothing of animation curves: each curve is resampled at 120 Hz as
// the kernel-weighted mean of its neighbourhood, then re-fitted through a
// temporary face graph by the face-graph baker.

#include <cstdint>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimKey.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvCurveSmoother
{
public:
    MvCurveSmoother();

    // Kernel keys at -width/2, 0 and width/2 with the given values and slopes.
    void Configure(float width, float gain, float value0, float slope0, float value1, float slope1, float value2,
                   float slope2);
    // Adds the smoothed copy of a curve with keys; a name already added is ignored.
    void AddCurve(const MvAnimCurve& curve);
    // Bakes the smoothed curves; no results when the bake fails.
    void Run();

    uint32_t GetNumResults() const { return m_results.Length(); }
    const MvAnimCurve& GetResult(uint32_t index) const { return m_results[index]; }
    const MvAnim& GetWorkAnim() const { return m_workAnim; }

private:
    MvAnimKey m_kernel[3];
    float m_width = 0.0f;
    float m_gain = 1.0f;
    MvAnim m_workAnim;
    MvArray<MvAnimCurve> m_results;
};

MV_NAMESPACE_END
