/*
 * Fits one key curve to each node by sampling the session 60 times a second. Candidate keys are
 * collected where a node starts, stops or reverses its movement, thinned where neighbours are
 * nearly equal, and turned into curves. A second pass over the same times then compares each curve
 * with the node and inserts keys where the error peaks. Track n, node n and curve first + n belong
 * together throughout, and the passes must run in that order since each works on the result of the
 * one before.
 */
#include <cmath>

#include "runtime/actor/MvFaceGraphBaker.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kHalfStep = 1.0f / 120.0f;
// Three steps of 1/60 s past the end, as a change of movement shows only at a later sample than
// the one it belongs to.
constexpr float kOvershoot = 0.05f;
constexpr float kKeyTolerance = 0.001f;

struct Track
{
    // Both value and d1 hold the previous sample while a new one is examined; value has no
    // default, so Fit sets it before sampling.
    float value;
    float d1 = 0.0f;
    MvArray<MvAnimKey> candidates;
};

// Error tracking of one node during refinement; cursor 0 means skipped.
struct Refinement
{
    uint32_t cursor = 0;
    float error = 0.0f;
    float change = 0.0f;
    float value = 0.0f;
};

void Sample(MvBakeSession& session, MvArray<Track>& tracks)
{
    session.SampleGrid(kStep, session.GetEnd() + kOvershoot, [&](uint32_t, float t) {
        for (uint32_t n = 0; n < tracks.Length(); ++n)
        {
            Track& track = tracks[n];
            const float d1 = session.FirstDifference(n);
            const float v = session.NodeValue(n);
            // Movement stopped. The key is moved by the tolerance into the flat stretch, as is the
            // one for a start below: at t = 1.0 a stop gives about 0.976, a start about 0.991.
            if (track.d1 != 0.0f && d1 == 0.0f)
                track.candidates.PushBack(MvAnimKey(t - kStep - kHalfStep + kKeyTolerance, track.value, 0.0f, 0.0f));
            else if (track.d1 == 0.0f && d1 != 0.0f)
                track.candidates.PushBack(MvAnimKey(t - kHalfStep - kKeyTolerance, track.value, 0.0f, 0.0f));
            else if ((track.d1 < 0.0f && d1 > 0.0f) || (track.d1 > 0.0f && d1 < 0.0f))
            {
                // Takes each difference as the slope in the middle of its step and finds where the
                // line between them crosses zero. With 0.01 before and -0.03 now, share is 0.75
                // and the key lies about 0.021 s before t; equal sizes put it one full step back.
                const float share = std::fabs(d1) / (std::fabs(d1) + std::fabs(track.d1));
                track.candidates.PushBack(MvAnimKey(t - kHalfStep - share / 60.0f, track.value, 0.0f, 0.0f));
            }
            track.d1 = d1;
            track.value = v;
        }
    });
}

void Thin(MvArray<MvAnimKey>& candidates, float range, MvAnimCurve& curve)
{
    const float tolThin = range * 0.001f;
    for (MvAnimKey& key : candidates)
        if (std::fabs(key.GetValue()) < tolThin)
            key.SetValue(0.0f);
    for (uint32_t i = 0; i < candidates.Length(); ++i)
    {
        // The first and last candidates stay in any case. With a range of 2 the tolerance is
        // 0.002, so of 0.5, 0.501 and 0.502 the middle one goes. Neighbours are taken from the
        // candidate list, including ones that were dropped themselves.
        if (i > 0 && i + 1 < candidates.Length())
        {
            const float v = candidates[i].GetValue();
            if (std::fabs(v - candidates[i - 1].GetValue()) <= tolThin &&
                std::fabs(v - candidates[i + 1].GetValue()) <= tolThin)
                continue;
        }
        curve.InsertKey(candidates[i]);
    }
}

void Refine(MvBakeSession& session, MvArray<MvAnimCurve>& curves, uint32_t first)
{
    const uint32_t count = session.GetNumNodes();
    MvArray<Refinement> states(count);
    for (uint32_t n = 0; n < count; ++n)
    {
        Refinement state;
        // The cursor is the index of the key that ends the segment around t, so it starts at 1 and
        // cursor - 1 is a valid key. Curves with fewer than two keys have no segment and keep 0.
        if (curves[first + n].GetNumKeys() >= 2)
            state.cursor = 1;
        states.PushBack(state);
    }
    const float start = session.GetStart();
    const float limit = session.GetEnd() + kOvershoot;
    uint32_t i = 0;
    // The same times as the sampling pass: its record serves them.
    for (float t = start; t < limit; t = session.SampleTime(++i))
    {
        session.Recall(t);
        for (uint32_t n = 0; n < count; ++n)
        {
            Refinement& state = states[n];
            MvAnimCurve& curve = curves[first + n];
            while (state.cursor > 0 && state.cursor < curve.GetNumKeys() &&
                   t - kKeyTolerance > curve.GetKey(state.cursor).GetTime())
                ++state.cursor;
            if (state.cursor == 0 || state.cursor >= curve.GetNumKeys())
                continue;
            const float tol = session.GetNode(n).range * 0.05f;
            const float v = session.NodeValue(n);
            const float error = v - curve.Evaluate(t);
            const float change = error - state.error;
            // The error stopped growing in its direction, so the previous sample was its peak:
            // errors 0.02, 0.06, 0.05 change by +0.04 and then -0.01, and the key belongs at the
            // 0.06 sample.
            const bool turned = (state.change > 0.0f && change <= 0.0f) || (state.change < 0.0f && change >= 0.0f);
            const float time = t - kStep;
            const MvAnimKey previous = curve.GetKey(state.cursor - 1);
            const MvAnimKey next = curve.GetKey(state.cursor);
            // The distance to both neighbours keeps the slope divisions below away from zero. The
            // last test skips errors no larger than the node's own movement in one step.
            if (std::fabs(state.error) > tol && turned && time > previous.GetTime() + kKeyTolerance &&
                time < next.GetTime() - kKeyTolerance &&
                std::fmax(std::fabs(session.FirstDifference(n)), tol) < std::fabs(state.error))
            {
                const float value = state.value;
                const float slopeIn = (value - previous.GetValue()) / (time - previous.GetTime());
                const float slopeOut = (next.GetValue() - value) / (next.GetTime() - time);
                // Sampled keys carry zero slopes and so stay flat; only a slope that is already
                // nonzero is turned towards the new key. Both neighbours are changed before the
                // insertion, while their indices still hold.
                if (next.GetSlopeIn() != 0.0f)
                {
                    MvAnimKey changed = next;
                    changed.SetSlopeIn(slopeOut);
                    curve.ModifyKey(state.cursor, changed);
                }
                if (previous.GetSlopeOut() != 0.0f)
                {
                    MvAnimKey changed = previous;
                    changed.SetSlopeOut(slopeIn);
                    curve.ModifyKey(state.cursor - 1, changed);
                }
                // One past the new key is the old next key, which now ends the second half of the
                // split segment. Error tracking starts over from there.
                state.cursor = curve.InsertKey(MvAnimKey(time, value, slopeIn, slopeOut)) + 1;
                state.error = 0.0f;
                state.change = 0.0f;
                state.value = v;
                continue;
            }
            state.error = error;
            state.change = change;
            state.value = v;
        }
    }
}

}  // namespace

void MvBakePolicyFast::Fit(MvBakeSession& session, MvArray<MvAnimCurve>& curves) const
{
    const uint32_t count = session.GetNumNodes();
    session.EvaluateAt(session.GetStart());
    MvArray<Track> tracks(count);
    for (uint32_t n = 0; n < count; ++n)
    {
        Track track;
        track.value = session.NodeValue(n);
        tracks.PushBack(track);
    }
    Report(0.1f);

    Sample(session, tracks);

    // Curves may already be in the array; the new ones are appended and reached by this offset.
    const uint32_t first = curves.Length();
    for (uint32_t n = 0; n < count; ++n)
    {
        MvAnimCurve curve;
        curve.SetName(session.GetNode(n).name);
        Thin(tracks[n].candidates, session.GetNode(n).range, curve);
        curves.PushBack(curve);
    }
    Report(0.5f);

    Report(0.6f);
    Refine(session, curves, first);
    Report(0.9f);

    for (uint32_t n = 0; n < count; ++n)
    {
        const float value = session.NodeValue(n);
        // A node that never moved has no candidates, so one key at time 0 holds its value. At zero
        // the curve stays empty.
        if (curves[first + n].GetNumKeys() == 0 && value != 0.0f)
            curves[first + n].InsertKey(MvAnimKey(0.0f, value, 0.0f, 0.0f));
    }
    Report(0.95f);
}

MV_NAMESPACE_END
