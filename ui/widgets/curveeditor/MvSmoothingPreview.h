#pragma once
// What smoothing would make of a curve over the visible range, sampled at
// 120 per second: the window-weighted average around each time, scaled,
// pulled to 0 near the lip closures (P, B, M) and lip-teeth contacts (F,
// V) within the phoneme influence, and faded in and out over the range's
// first and last 0.2 s when only the visible stretch is smoothed. Where
// the weights sum to 0 (a window of length 0, or all weights 0) the
// preview is the curve itself.

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPhonWordList;
class MvSmoothingWindowShape;

struct MvSmoothingPreviewSettings
{
    float windowLength = 0.25f;
    float phonemeInfluence = 0.0f;
    float curveScale = 1.0f;
    bool onlyVisible = false;
    float visibleMin = 0.0f;
    float visibleMax = 1.0f;
};

struct MvSmoothingPreviewPoint
{
    float time;
    float value;
};

class MvSmoothingPreview
{
public:
    static constexpr float kStep = 0.008333334f;

    // The anchor times of the phoneme list's P, B, M (start - 0.06) and F,
    // V (start - 0.05), in list order; none without a list.
    static std::vector<float> Anchors(const MvPhonWordList* list);
    static float SmoothStep(float from, float to, float at);

    // Samples from the visible minimum to the visible maximum.
    static void Compute(const std::function<float(float)>& curve, const MvSmoothingWindowShape& shape,
                        const MvSmoothingPreviewSettings& settings, const std::vector<float>& anchors,
                        std::vector<MvSmoothingPreviewPoint>& points);
};

MV_NAMESPACE_END
