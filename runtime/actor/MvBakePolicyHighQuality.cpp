/*
 * Fits one key curve to each node from samples taken 2048 times a second. Sampling collects
 * extrema and inflections with their slopes, and PlaceCandidates keeps those that matter by the
 * node's tolerance. Refine then splits segments at their worst error, checking every 1/256 s
 * against the recorded samples. The histories filled while sampling supply the candidates, the
 * tolerance and the last value, so sampling must be finished for all nodes before the first curve
 * is built.
 */
#include <cmath>

#include "runtime/actor/MvFaceGraphBaker.h"

MV_NAMESPACE_BEGIN

namespace {

// Turns a difference between neighbouring samples into a slope per second: 0.001 per step becomes
// 2.048.
constexpr float kRate = 2048.0f;
constexpr float kStep = 1.0f / 2048.0f;
constexpr float kRefineStep = 1.0f / 256.0f;
constexpr float kKeyTolerance = 0.001f;

// Value, first- and second-difference histories of one node while sampling.
struct History
{
    // The number counts samples back from the current one: y1, e1 and s1 are one sample old, y2
    // two. Fit fills the values and tol before sampling.
    float y1, y2, y3;
    float e1 = 0.0f, e2 = 0.0f, e3 = 0.0f, e4 = 0.0f;
    float s1 = 0.0f, s2 = 0.0f;
    float tol;
    MvArray<MvAnimKey> extrema;
    MvArray<MvAnimKey> inflections;
};

// Exactly one is zero, or the signs differ.
bool SignTurns(float older, float newer)
{
    // Two zeros are no turn, so a flat stretch yields a candidate at its start and end but none in
    // between.
    return ((older == 0.0f) != (newer == 0.0f)) || (older < 0.0f && newer > 0.0f) || (older > 0.0f && newer < 0.0f);
}

void Sample(MvBakeSession& session, MvArray<History>& histories, const MvBakePolicyHighQuality& policy)
{
    const float start = session.GetStart();
    // Three steps past the end, because an inflection is dated three samples before the one that
    // reveals it.
    const float limit = session.GetEnd() + 3.0f / 2048.0f;
    const uint32_t total = static_cast<uint32_t>(std::fmax((limit - start) * kRate, 1.0f));
    // Kept at 1 or more, as it is a divisor below. One second gives a total of 2051 and a report
    // every 20 samples.
    const uint32_t reportEvery = total / 100 > 0 ? total / 100 : 1;
    session.SampleGrid(kStep, limit, [&](uint32_t done, float t) {
        for (uint32_t n = 0; n < histories.Length(); ++n)
        {
            History& h = histories[n];
            const float d1 = session.FirstDifference(n);
            const float d2 = session.SecondDifference(n);
            const float v = session.NodeValue(n);
            // Tested before the histories shift. The turn between e2 and e1 lies at y2, and
            // waiting one sample more makes d1 available as the outgoing slope, with e3 as the
            // incoming one.
            if (SignTurns(h.e2, h.e1))
                h.extrema.PushBack(MvAnimKey(t - 2.0f * kStep, h.y2, h.e3 * kRate, d1 * kRate));
            if (SignTurns(h.s2, h.s1))
                h.inflections.PushBack(MvAnimKey(t - 3.0f * kStep, h.y3, h.e4 * kRate, h.e1 * kRate));
            h.y3 = h.y2;
            h.y2 = h.y1;
            h.y1 = v;
            h.e4 = h.e3;
            h.e3 = h.e2;
            h.e2 = h.e1;
            h.e1 = d1;
            h.s2 = h.s1;
            h.s1 = d2;
        }
        if ((done + 1) % reportEvery == 0)
            policy.Report(0.2f + 0.6f * static_cast<float>(done + 1) / static_cast<float>(total));
    });
}

void PlaceCandidates(const History& h, MvAnimCurve& curve)
{
    MvArray<MvAnimKey> aside;
    float previous = 0.0f;
    for (const MvAnimKey& key : h.extrema)
    {
        // Small swings wait until the large ones shape the curve. The comparison is with the
        // extremum just before, even if that one was set aside, and with 0 for the first.
        if (std::fabs(key.GetValue() - previous) < h.tol)
            aside.PushBack(key);
        else
            curve.InsertKey(key);
        previous = key.GetValue();
    }
    for (const MvAnimKey& key : aside)
        if (std::fabs(key.GetValue() - curve.Evaluate(key.GetTime())) >= h.tol)
            curve.InsertKey(key);
    for (const MvAnimKey& key : h.inflections)
    {
        // Each key inserted changes the curve that later inflections are measured against, so
        // their order in time matters.
        if (std::fabs(key.GetValue() - curve.Evaluate(key.GetTime())) >= h.tol)
        {
            curve.InsertKey(key);
            continue;
        }
        if (curve.FindKey(key.GetTime()) >= 0)
            continue;
        // Kept only when its slope change bends the curve by at least tol.
        const uint32_t at = curve.InsertKey(key);
        // With tol 0.005 and slopes 0.5 and 0.2, a span of 0.1 s gives 0.01 and the key stays;
        // 0.03 s gives 0.003 and it goes. A last key has span 0, so it goes whenever tol is above
        // zero.
        const float span = at + 1 < curve.GetNumKeys() ? curve.GetKey(at + 1).GetTime() - key.GetTime() : 0.0f;
        if (!(h.tol <= std::fabs(key.GetSlopeIn() - key.GetSlopeOut()) * span / 3.0f))
            curve.RemoveKey(at);
    }
}

void Refine(MvBakeSession& session, uint32_t node, float tol, MvAnimCurve& curve,
            const MvBakePolicyHighQuality& policy)
{
    const uint32_t nodeCount = session.GetNumNodes();
    for (uint32_t segment = 0; segment + 1 < curve.GetNumKeys();)
    {
        const float from = curve.GetKey(segment).GetTime();
        const float to = curve.GetKey(segment + 1).GetTime();
        float worst = 0.0f;
        float worstTime = from;
        float worstValue = 0.0f;
        uint32_t i = 0;
        // Computed from the index instead of by adding steps, so rounding does not build up and
        // move the times off the sampled ones.
        for (float t = from; t < to; t = from + static_cast<float>(++i) * kRefineStep)
        {
            // Segment ends lie on the sampling grid and 1/256 s is eight of its
            // steps, so these times were sampled already.
            session.Recall(t);
            const float value = session.NodeValue(node);
            const float error = std::fabs(curve.Evaluate(t) - value);
            if (error > worst)
            {
                worst = error;
                worstTime = t;
                worstValue = value;
            }
        }
        // A key cannot go where one already is: that would split nothing
        // and examine the same segment for ever.
        if (worst > tol && worstTime - from > kKeyTolerance && to - worstTime > kKeyTolerance)
        {
            curve.InsertKey(MvAnimKey(worstTime, worstValue, 0.0f, 0.0f), true);
            // The segment index stays, so the first half of the split is examined next and the
            // second half after it.
            continue;
        }
        ++segment;
        const float segments = static_cast<float>(curve.GetNumKeys() - 1);
        // Node 1 of 4 with half its segments done reports 0.8 + 0.2 * 1.5 / 4 = 0.875. The loop
        // needs two keys, so segments is at least 1.
        policy.Report(0.8f + 0.2f * (static_cast<float>(node) + static_cast<float>(segment) / segments) /
                                 static_cast<float>(nodeCount));
    }
}

}  // namespace

void MvBakePolicyHighQuality::Fit(MvBakeSession& session, MvArray<MvAnimCurve>& curves) const
{
    Report(0.1f);
    session.EvaluateAt(session.GetStart());
    MvArray<History> histories(session.GetNumNodes());
    for (uint32_t n = 0; n < session.GetNumNodes(); ++n)
    {
        const float y0 = session.NodeValue(n);
        History h;
        h.y1 = h.y2 = h.y3 = y0;
        // Half a percent of the node's range: 0.01 for a range of 2.
        h.tol = session.GetNode(n).range / 200.0f;
        histories.PushBack(h);
    }
    Report(0.2f);

    Sample(session, histories, *this);

    Report(0.8f);
    for (uint32_t n = 0; n < session.GetNumNodes(); ++n)
    {
        MvAnimCurve curve;
        curve.SetName(session.GetNode(n).name);
        PlaceCandidates(histories[n], curve);
        Refine(session, n, histories[n].tol, curve, *this);
        // After sampling, y1 is the last value seen. It becomes a single key at time 0 when no
        // candidate was kept, unless it is zero.
        const float last = histories[n].y1;
        if (curve.GetNumKeys() == 0 && last != 0.0f)
            curve.InsertKey(MvAnimKey(0.0f, last, 0.0f, 0.0f));
        curves.PushBack(curve);
    }
}

MV_NAMESPACE_END
