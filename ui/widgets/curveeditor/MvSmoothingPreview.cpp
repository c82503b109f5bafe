/*
 * Computes the preview line of a smoothed curve without touching the curve itself, which is read
 * through a callback. Compute samples the window's weights once, then for each visible time takes
 * the weighted average, damps it near the anchors and blends it with the unsmoothed value. Anchors
 * supplies the phoneme times for that damping, and one fixed step serves both the visible range
 * and the window.
 */
#include "ui/widgets/curveeditor/MvSmoothingPreview.h"

#include <algorithm>
#include <cmath>

#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhoneme.h"
#include "ui/widgets/curveeditor/MvSmoothingWindowShape.h"

MV_NAMESPACE_BEGIN

namespace {

// Far beyond any visible range: a range that is not a number, or huge,
// still ends.
constexpr int32_t kMaxSamples = 10000000;

// From 0 to 1 the quotient is about 119.99999; the 1e-4 lifts it past 120, giving 121 samples with
// both ends included.
int32_t SampleCount(float from, float to)
{
    // The step is 1/120 rounded: a range of whole seconds still ends on its end.
    const double count = std::floor((static_cast<double>(to) - from) / MvSmoothingPreview::kStep + 1e-4) + 1.0;
    // Written as a negation so that a NaN count, like a reversed range, gives no samples.
    if (!(count > 0.0))
        return 0;
    return static_cast<int32_t>(std::min<double>(count, kMaxSamples));
}

}  // namespace

std::vector<float> MvSmoothingPreview::Anchors(const MvPhonWordList* list)
{
    std::vector<float> anchors;
    if (!list)
        return anchors;
    for (uint32_t i = 0; i < list->GetNumPhonemes(); ++i)
    {
        const int32_t index = static_cast<int32_t>(i);
        const MvPhoneme phoneme = list->GetPhoneme(index);
        if (phoneme == PHONEME_P || phoneme == PHONEME_B || phoneme == PHONEME_M)
            anchors.push_back(list->GetPhonemeStartTime(index) - 0.06f);
        else if (phoneme == PHONEME_F || phoneme == PHONEME_V)
            anchors.push_back(list->GetPhonemeStartTime(index) - 0.05f);
    }
    return anchors;
}

float MvSmoothingPreview::SmoothStep(float from, float to, float at)
{
    const float u = std::clamp(at, 0.0f, 1.0f);
    return from + (to - from) * (3.0f * u * u - 2.0f * u * u * u);
}

void MvSmoothingPreview::Compute(const std::function<float(float)>& curve, const MvSmoothingWindowShape& shape,
                                 const MvSmoothingPreviewSettings& settings, const std::vector<float>& anchors,
                                 std::vector<MvSmoothingPreviewPoint>& points)
{
    points.clear();
    const int32_t samples = SampleCount(settings.visibleMin, settings.visibleMax);
    if (samples == 0)
        return;
    // The window's weights are the same at every time: once per preview.
    const float half = settings.windowLength / 2.0f;
    std::vector<float> offsets;
    std::vector<float> weights;
    double weightSum = 0.0;
    for (int32_t i = 0, n = SampleCount(-half, half); i < n; ++i)
    {
        const float x = -half + kStep * static_cast<float>(i);
        offsets.push_back(x);
        weights.push_back(shape.Evaluate(x));
        weightSum += weights.back();
    }
    // The weights' sum is the divisor below, so a sum near 0 leaves the curve as it is, without
    // scale or damping either.
    const bool smooths = settings.windowLength > 0.0f && std::fabs(weightSum) > 1e-9;
    const float influence = settings.phonemeInfluence;
    points.reserve(static_cast<size_t>(samples));
    for (int32_t i = 0; i < samples; ++i)
    {
        const float t = settings.visibleMin + kStep * static_cast<float>(i);
        const float c = curve(t);
        if (!smooths)
        {
            points.push_back({t, c});
            continue;
        }
        float g = 1.0f;
        // The factor is 0 on an anchor and returns to 1 at the influence distance: with influence
        // 0.1, a distance of 0.05 gives 0.5. Factors of nearby anchors multiply. The zero test
        // also avoids dividing by 0.
        if (influence != 0.0f)
            for (float anchor : anchors)
            {
                const float d = std::fabs(anchor - t);
                if (d < influence)
                    g *= SmoothStep(1.0f, 0.0f, (influence - d) / influence);
            }
        float e = 1.0f;
        // The factor 5 turns 0.2 s into a full ramp. In a range shorter than 0.4 s the two ramps
        // overlap and multiply, so the middle of a 0.2 s range gets only 0.25.
        if (settings.onlyVisible)
            e = SmoothStep(0.0f, 1.0f, (t - settings.visibleMin) * 5.0f) *
                SmoothStep(1.0f, 0.0f, (t - (settings.visibleMax - 0.2f)) * 5.0f);
        double sum = 0.0;
        for (size_t w = 0; w < offsets.size(); ++w)
            sum += static_cast<double>(curve(t + offsets[w])) * weights[w];
        const float s = static_cast<float>(g * settings.curveScale * (sum / weightSum));
        points.push_back({t, c + (s - c) * e});
    }
}

MV_NAMESPACE_END
