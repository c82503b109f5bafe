#pragma once
// The coarticulation engine: turns a timed phoneme list and a phoneme-to-
// target mapping into one curve per mapped target. Each phoneme is a bump of
// influence (onset, peak at its start, release) that its neighbours lower
// and stretch by dominance and distance; a private face graph sums the bumps
// per target by the mapping amounts, is sampled at 60 Hz, and the sampled
// motion is reduced to keys where a target starts, stops or turns, plus
// refinement keys where the keyed curve strays from the samples.
//
// Calling order: SetConfig, BeginPhonemes, AddPhoneme per phoneme in time
// order, EndPhonemes, CreatePhonemeNodes, AddMapping per entry,
// PrepareGraph, Compute, then GetNumCurves and GetCurve.

#include <cstdint>

#include "analysis/synthesis/MvCoarticulationConfig.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimKey.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

// One phoneme as the engine holds it; its end is the next record's start.
struct MvCoarticulationPhoneme
{
    int32_t phoneme = PHONEME_SIL;
    float start = 0.0f;              // anticipated start
    float suppression = kMvUnsetValue;
    MvAnimKey onsetKey{0.0f, 0.0f, 0.0f, 0.0f};
    MvAnimKey peakKey{0.0f, 1.0f, 0.0f, 0.0f};
    MvAnimKey releaseKey{0.0f, 0.0f, 0.0f, 0.0f};
};

class MvCoarticulation : public MvCoarticulationConfig
{
public:
    // Phoneme times are clamped to this range, so a damaged list cannot
    // make sampling run (nearly) forever.
    static constexpr float kMinTime = -1.0f;
    static constexpr float kMaxTime = 3600.0f;
    static constexpr float kSampleStep = 1.0f / 60.0f;

    MvCoarticulation();
    MvCoarticulation(const MvCoarticulation&) = delete;
    MvCoarticulation& operator=(const MvCoarticulation&) = delete;
    ~MvCoarticulation() override = default;

    void SetConfig(const MvCoarticulationConfig& config) { CopyConfig(config); }

    void BeginPhonemes(uint32_t count);
    // Ids outside 0..64 and non-finite times are skipped with a warning.
    void AddPhoneme(int32_t phoneme, float start, float end);
    void EndPhonemes();

    void CreatePhonemeNodes();
    // True when the phoneme's link was created or already existed.
    bool AddMapping(int32_t phoneme, const MvName& target, float amount);
    void PrepareGraph();
    void Compute();

    uint32_t GetNumCurves() const { return m_curves.Length(); }
    const MvAnimCurve& GetCurve(uint32_t index) const { return m_curves[index]; }

    // Read access for callers that inspect the shapes.
    uint32_t GetNumPhonemes() const { return m_phonemes.Length(); }
    const MvCoarticulationPhoneme& GetPhoneme(uint32_t index) const { return m_phonemes[index]; }
    float GetListEnd() const { return m_listEnd; }
    float GetEarliestOnset() const { return m_earliestOnset; }
    float GetLatestRelease() const { return m_latestRelease; }
    // Samples taken by the last Compute, both sampling passes together.
    uint32_t GetNumSamples() const { return m_numSamples; }

private:
    int32_t Id(uint32_t i) const { return m_phonemes[i].phoneme; }
    float Start(uint32_t i) const { return m_phonemes[i].start; }
    float Duration(uint32_t i) const;
    float Dominance(int32_t phoneme) const { return phonemeParams[static_cast<uint32_t>(phoneme)].dominance; }
    float Anticipation(int32_t phoneme) const { return phonemeParams[static_cast<uint32_t>(phoneme)].anticipation; }
    float Lead() const;
    float Lag() const;
    float Suppression(int32_t current, int32_t other, float interval, float prior) const;

    void AppendRecord(int32_t phoneme, float start);
    void ApplyJoiningRules(uint32_t first, bool split, float start, float end);
    void ComputeShapes();
    float EvaluateShape(const MvCoarticulationPhoneme& record, float t) const;
    // Feeds the shapes at t into the registers and evaluates the graph.
    void Sample(float t, uint32_t& window);
    void ReadTarget(uint32_t target, float& value, float& delta) const;
    void FindCandidateKeys(float tStart, float tEnd);
    void RefineCurves(float tStart, float tEnd);

    MvArray<MvCoarticulationPhoneme> m_phonemes;
    float m_listEnd;
    MvCompiledFaceGraph m_compiled;
    MvInstanceRegisters m_registers;
    MvFaceGraph m_graph;
    int32_t m_phonemeNodeIndex[kMvNumPhonemes];
    MvArray<int32_t> m_deltaNodeIndex;
    MvArray<int32_t> m_targetNodeIndex;
    MvArray<MvName> m_targetNames;
    MvArray<float> m_previousDelta;
    MvArray<float> m_previousValue;
    float m_earliestOnset;
    float m_latestRelease;
    MvArray<MvAnimCurve> m_curves;
    uint32_t m_numSamples = 0;
};

MV_NAMESPACE_END
