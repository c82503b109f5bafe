#pragma once
// Turns what the face graph computes into keyed curves: plays one animation
// on a private instance, samples chosen nodes over the animation's time
// range and fits a curve to each node with as few keys as the tolerance
// allows. Keys are placed where temporary delta nodes (first and, for the
// high-quality policy, second difference) change sign. The policy supplies
// the fitting method and the progress callback.
#include <cstdint>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvActorInstance;

using MvBakeProgressFn = void (*)(float);

// One bake in progress: the nodes being baked, their temporary delta nodes
// and the private instance that plays the animation.
class MvBakeSession
{
public:
    // Two floats per node and sample: 10 nodes over about 27 minutes at 2048 Hz.
    static constexpr uint64_t kDefaultRecordLimit = 256ull << 20;

    struct BakedNode
    {
        MvName name;
        MvName firstDifference;   // temporary node added by this bake
        MvName secondDifference;  // temporary node added by this bake; empty when unused
        float range = 0.0f;       // max - min
        // Compiled-graph indices, resolved once per bake; -1 when absent.
        int32_t valueIndex = -1;
        int32_t firstIndex = -1;
        int32_t secondIndex = -1;
    };

    MvBakeSession(MvActor& actor, const MvName& groupName, const MvName& animName, float start, float end,
                  uint32_t eventPoolLength);
    ~MvBakeSession();
    MvBakeSession(const MvBakeSession&) = delete;
    MvBakeSession& operator=(const MvBakeSession&) = delete;

    // Adds the delta nodes for every name that is a node; false when none is.
    bool AddTemporaryNodes(const MvArray<MvName>& names, bool secondDifference);
    // Compiles and starts the animation on a private instance.
    void Begin();
    // Removes only the nodes this bake added, then recompiles.
    void End();

    void EvaluateAt(float time);
    // Values of the last evaluation, or of the sample the last Recall found.
    float NodeValue(uint32_t node) const;
    // The differences read at the last evaluation, 0 below 1e-6 in magnitude.
    float FirstDifference(uint32_t node) const;
    // Not recorded: only valid after EvaluateAt.
    float SecondDifference(uint32_t node) const;

    // A sampling pass runs over the grid start + i * step. Recording keeps
    // every sample's values so that a later pass over times the grid already
    // holds reads them instead of evaluating the whole instance again.
    // Records nothing when the record would take more than the record limit.
    void SetRecordLimit(uint64_t bytes) { m_recordLimit = bytes; }
    void BeginRecording(float step, float limit);
    float SampleTime(uint32_t sample) const { return m_start + static_cast<float>(sample) * m_step; }
    // Keeps the values and first differences of the last evaluation as those
    // of the sample.
    void Record(uint32_t sample);
    // A recorded sampling pass: evaluates every grid time from the start
    // while below limit and hands each sample's index and time on.
    template <typename PerSample>
    void SampleGrid(float step, float limit, PerSample perSample)
    {
        BeginRecording(step, limit);
        uint32_t sample = 0;
        for (float t = m_start; t < limit; t = SampleTime(++sample))
        {
            EvaluateAt(t);
            Record(sample);
            perSample(sample, t);
        }
    }
    // Makes the values at time current: the recorded sample when time is
    // exactly one, otherwise a real evaluation. Below a user's delta node the
    // recorded value is the one the sampling pass fitted its keys to, where
    // a fresh evaluation would give the change since an unrelated time.
    void Recall(float time);

    uint32_t GetNumNodes() const { return m_nodes.Length(); }
    const BakedNode& GetNode(uint32_t index) const { return m_nodes[index]; }
    float GetStart() const { return m_start; }
    float GetEnd() const { return m_end; }

private:
    MvName AddDeltaNode(const MvName& source, const char* suffix);
    float ValueAt(int32_t index) const;
    int32_t FindRecordedSample(float time) const;

    MvActor& m_actor;
    MvName m_groupName;
    MvName m_animName;
    float m_start;
    float m_end;
    uint32_t m_eventPoolLength;
    MvArray<BakedNode> m_nodes;
    MvArray<MvName> m_addedNodes;
    MvActorInstance* m_instance = nullptr;  // owned, lives for the bake only

    // Node-major records: entry node * m_sampleCount + sample.
    uint64_t m_recordLimit = kDefaultRecordLimit;
    float m_step = 0.0f;
    uint32_t m_sampleCount = 0;  // 0 when nothing is recorded
    uint32_t m_recorded = 0;     // samples 0 to m_recorded - 1 hold values
    MvArray<float> m_recordedValues;
    MvArray<float> m_recordedFirstDifferences;
    int32_t m_current = -1;  // the recalled sample, -1 after an evaluation
};

// The progress callback both policies report through.
class MvBakeProgress
{
public:
    void SetProgressCallback(MvBakeProgressFn callback) { m_progress = callback; }
    void Report(float fraction) const
    {
        if (m_progress)
            m_progress(fraction);
    }

private:
    MvBakeProgressFn m_progress = nullptr;
};

// Fine sampling at 2048 Hz, keys at extrema and inflection points with
// slopes, then error-driven refinement.
class MvBakePolicyHighQuality : public MvBakeProgress
{
public:
    static constexpr bool kUsesSecondDifference = true;
    void Fit(MvBakeSession& session, MvArray<MvAnimCurve>& curves) const;
};

// Coarse sampling at 60 Hz, flat keys at extrema, then error-driven
// refinement with linear slopes.
class MvBakePolicyFast : public MvBakeProgress
{
public:
    static constexpr bool kUsesSecondDifference = false;
    void Fit(MvBakeSession& session, MvArray<MvAnimCurve>& curves) const;
};

// Inserts flat keys at the animation's start and end when the result set
// begins later or ends earlier.
void MvPinBakedEnds(MvArray<MvAnimCurve>& curves, float start, float end);

// Sets every key value within 0.001 of 0 to exactly 0, through ModifyKey;
// times and slopes stay.
void MvSnapBakedValuesToZero(MvArray<MvAnimCurve>& curves);

// Looks up the animation; false when the group or animation is unknown.
bool MvFindBakeRange(MvActor& actor, const MvName& groupName, const MvName& animName, float& start, float& end,
                     uint32_t& eventPoolLength);

template <typename Policy>
class MvFaceGraphBakerWithPolicy
{
public:
    void SetProgressCallback(MvBakeProgressFn callback) { m_policy.SetProgressCallback(callback); }
    void SetActor(MvActor* actor) { m_actor = actor; }
    // Memory a bake may spend on remembering its samples instead of
    // evaluating them again; 0 evaluates every time.
    void SetSampleRecordLimit(uint64_t bytes) { m_recordLimit = bytes; }
    void SetAnimation(const MvName& groupName, const MvName& animName)
    {
        m_groupName = groupName;
        m_animName = animName;
    }
    uint32_t GetNumResultCurves() const { return m_curves.Length(); }
    const MvAnimCurve& GetResultCurve(uint32_t index) const { return m_curves[index]; }
    MvAnimCurve& GetResultCurve(uint32_t index) { return m_curves[index]; }

    bool Bake(const MvArray<MvName>& nodeNames, bool pinEnds)
    {
        m_curves.Clear();
        float start = 0.0f;
        float end = 0.0f;
        uint32_t poolLength = 0;
        if (!m_actor || nodeNames.Length() == 0 ||
            !MvFindBakeRange(*m_actor, m_groupName, m_animName, start, end, poolLength))
            return false;

        m_policy.Report(0.0f);
        MvBakeSession session(*m_actor, m_groupName, m_animName, start, end, poolLength);
        session.SetRecordLimit(m_recordLimit);
        // None of the names is a node: nothing was baked.
        if (!session.AddTemporaryNodes(nodeNames, Policy::kUsesSecondDifference))
            return false;
        session.Begin();
        m_policy.Fit(session, m_curves);
        session.End();
        if (pinEnds)
            MvPinBakedEnds(m_curves, start, end);
        MvSnapBakedValuesToZero(m_curves);
        m_policy.Report(1.0f);
        return true;
    }

private:
    Policy m_policy;
    MvActor* m_actor = nullptr;  // not owned
    uint64_t m_recordLimit = MvBakeSession::kDefaultRecordLimit;
    MvName m_groupName;
    MvName m_animName;
    MvArray<MvAnimCurve> m_curves;
};

MV_NAMESPACE_END
