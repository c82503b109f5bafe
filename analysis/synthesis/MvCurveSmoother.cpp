/*
 * Smooths curves in two stages that share the work animation. AddCurve resamples a curve with the
 * kernel set by Configure and stores the dense result; Run builds a temporary actor with one
 * combiner node per stored curve and bakes them into the result list. Configure affects only
 * curves added after it. Stored curves stay in the work animation, so a later Run bakes them again
 * together with newer ones.
 */
#include "analysis/synthesis/MvCurveSmoother.h"

#include <cmath>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kSampleStep = 0.008333334f;  // 1/120 s
const char* const kWorkAnimName = "__curve__smoothing__animation__";

}  // namespace

MvCurveSmoother::MvCurveSmoother()
{
    m_workAnim.SetName(MvName(kWorkAnimName));
    Configure(0.25f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
}

void MvCurveSmoother::Configure(float width, float gain, float value0, float slope0, float value1, float slope1,
                                float value2, float slope2)
{
    m_width = width;
    m_gain = gain;
    // Slopes are given per half width and divided by h to become per second: with width 0.25, h is
    // 0.125 and a slope of 1 becomes 8. The right half has its signs flipped, so equal outer
    // values and slopes give a symmetric kernel. The width must not be zero.
    const float h = width / 2.0f;
    m_kernel[0] = MvAnimKey(-h, value0, slope0 / h, slope0 / h);
    m_kernel[1] = MvAnimKey(0.0f, value1, slope1 / h, -slope1 / h);
    m_kernel[2] = MvAnimKey(h, value2, -slope2 / h, -slope2 / h);
}

void MvCurveSmoother::AddCurve(const MvAnimCurve& curve)
{
    const uint32_t keys = curve.GetNumKeys();
    if (keys == 0)
        return;
    // The kernel as a curve: its segments are the two Hermite halves.
    MvAnimCurve kernel;
    for (const MvAnimKey& key : m_kernel)
        kernel.InsertKey(key, false);
    const float h = m_width / 2.0f;
    MvArray<float> offsets;
    MvArray<float> weights;
    float weightSum = 0.0f;
    // The offsets are relative to the sample time, so one set of weights serves the whole curve; a
    // width of 0.25 s gives about 31 of them.
    for (float u = -h; u <= h; u += kSampleStep)
    {
        const float c = kernel.Evaluate(u);
        offsets.PushBack(u);
        weights.PushBack(c);
        weightSum += c;
    }

    MvAnimCurve smoothed;
    smoothed.SetName(curve.GetName());
    const float first = curve.GetKey(0).GetTime();
    const float last = curve.GetKey(keys - 1).GetTime();
    for (float t = first; t <= last; t += kSampleStep)
    {
        // Dividing by the weight total cancels the kernel's height: where the curve holds 2 across
        // the window, the result is 2 * gain.
        float sum = 0.0f;
        for (uint32_t i = 0; i < offsets.Length(); ++i)
            sum += weights[i] * curve.Evaluate(t + offsets[i]);
        // A kernel that weighs nothing leaves nothing to average.
        const float value = weightSum != 0.0f ? m_gain * sum / weightSum : 0.0f;
        smoothed.InsertKey(MvAnimKey(t, value, 0.0f, 0.0f), false);
    }
    m_workAnim.AddAnimCurve(smoothed);
}

void MvCurveSmoother::Run()
{
    // Cleared first, so a failed bake does not leave the results of an earlier run.
    m_results.Clear();
    MvActor actor;
    MvArray<MvName> nodeNames;
    for (uint32_t i = 0; i < m_workAnim.GetNumAnimCurves(); ++i)
    {
        const MvAnimCurve& curve = m_workAnim.GetAnimCurve(i);
        float lo = 0.0f;
        float hi = 0.0f;
        curve.GetValueRange(lo, hi);
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(curve.GetName());
        // Widen by a tenth of the magnitude, so negative curves are not clipped.
        node->SetMin(lo - 0.1f * std::fabs(lo));
        // Values from -2 to -1 get the limits -2.2 and -0.9; multiplying hi by 1.1 would give -1.1
        // and cut off the top.
        node->SetMax(hi + 0.1f * std::fabs(hi));
        // The graph takes over an accepted node; a refused one still belongs to this function.
        if (!actor.GetFaceGraph().AddNode(node))
            delete node;
        nodeNames.PushBack(curve.GetName());
    }
    // Compiled after the last node is added, so the baker gets a graph that holds them all.
    actor.CompileFaceGraph();
    actor.AddAnim(MvName(""), m_workAnim);
    MvFaceGraphBakerWithPolicy<MvBakePolicyHighQuality> baker;
    baker.SetActor(&actor);
    baker.SetAnimation(MvName(""), m_workAnim.GetName());
    if (!baker.Bake(nodeNames, false))
        return;
    for (uint32_t i = 0; i < baker.GetNumResultCurves(); ++i)
        m_results.PushBack(baker.GetResultCurve(i));
}

MV_NAMESPACE_END
