/*
 * Turns a timed phoneme list into animation curves for the targets its phonemes are mapped to. The
 * list is built with BeginPhonemes, AddPhoneme in time order and EndPhonemes, the mapping with
 * CreatePhonemeNodes, AddMapping and PrepareGraph. Compute needs both: ComputeShapes gives each
 * record a rise, peak and fall, and Sample feeds these shapes through the compiled graph at fixed
 * steps. It samples twice, first to place keys where a target starts, stops or turns, then to add
 * keys where a curve strays from the samples. Curves, node indices and previous values share one
 * index per target.
 */
#include "analysis/synthesis/MvCoarticulation.h"

#include <cfloat>
#include <cmath>

#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvDiphthongSplit.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace {

// The tests below rely on the order of the phoneme ids: consonants run from PHONEME_P up to this
// one, vowels from here on.
constexpr int32_t kFirstVowel = PHONEME_IY;

bool IsVowel(int32_t p) { return p >= kFirstVowel; }
bool IsConsonant(int32_t p) { return p >= PHONEME_P && p < kFirstVowel; }
bool IsBilabial(int32_t p) { return p == PHONEME_P || p == PHONEME_B || p == PHONEME_M; }

// Id 7 gives "__PHON_NODE_7". Node creation, mapping and index lookup all find a phoneme's node by
// this name.
MvName PhonemeNodeName(int32_t p)
{
    MvString name("__PHON_NODE_");
    name.AppendInt(p);
    return MvName(name.GetData());
}

// Bounded times keep the sampling loops finite: on a large enough float, adding a small step no
// longer changes the value.
float ClampTime(float t) { return MvClamp(t, MvCoarticulation::kMinTime, MvCoarticulation::kMaxTime); }

// The Hermite segment between two keys with zero slopes, t inside it.
float SmoothSegment(const MvAnimKey& a, const MvAnimKey& b, float t)
{
    // Eases between the two values: a quarter of the way from 0 to 1 gives 0.0625 * 2.5 = 0.156.
    // The keys must differ in time, which EvaluateShape ensures.
    const float u = (t - a.GetTime()) / (b.GetTime() - a.GetTime());
    return a.GetValue() + (b.GetValue() - a.GetValue()) * (u * u * (3.0f - 2.0f * u));
}

}  // namespace

MvCoarticulation::MvCoarticulation() : m_listEnd(kMvUnsetValue), m_earliestOnset(FLT_MAX), m_latestRelease(FLT_MIN)
{
    for (int32_t& index : m_phonemeNodeIndex)
        index = -1;
}

// The last record has no successor and ends at m_listEnd.
float MvCoarticulation::Duration(uint32_t i) const
{
    return (i + 1 < m_phonemes.Length() ? Start(i + 1) : m_listEnd) - Start(i);
}

float MvCoarticulation::Lead() const { return MvRandomRealInRange(onsetLead); }
float MvCoarticulation::Lag() const { return MvRandomRealInRange(releaseLag); }

// How far current gives way to other, from 0 to 1 for a prior in that range. The ramp falls from 1
// at lower to 0 at upper: with bounds 0.1 and 0.2, an interval of 0.15 gives 0.5. A prior of 0.4,
// the neighbour's own suppression, reduces that to 0.3.
float MvCoarticulation::Suppression(int32_t current, int32_t other, float interval, float prior) const
{
    const float c = Dominance(other) * (1.0f - Dominance(current));
    const float upper = c * suppressUpperScale + suppressUpperBase;
    const float lower = c * suppressLowerScale + suppressLowerBase;
    float s;
    if (upper > lower)
        s = (upper - MvClamp(interval, lower, upper)) / (upper - lower);
    else
        s = interval <= lower ? 1.0f : 0.0f;  // a degenerate ramp is a step
    return s * (1.0f - prior);
}

void MvCoarticulation::BeginPhonemes(uint32_t count)
{
    m_phonemes.Clear();
    m_listEnd = kMvUnsetValue;
    m_phonemes.Reserve(count);
}

void MvCoarticulation::AppendRecord(int32_t phoneme, float start)
{
    MvCoarticulationPhoneme record;
    record.phoneme = phoneme;
    record.start = start;
    m_phonemes.PushBack(record);
}

void MvCoarticulation::AddPhoneme(int32_t phoneme, float start, float end)
{
    // Sample uses the id as an index into m_phonemeNodeIndex, so an invalid one must not enter the
    // list.
    if (!MvIsValidPhoneme(phoneme))
    {
        MV_LOG(Logging::Warning) << "Coarticulation: skipping phoneme id " << phoneme << " outside 0 to 64";
        return;
    }
    if (!std::isfinite(start) || !std::isfinite(end))
    {
        MV_LOG(Logging::Warning) << "Coarticulation: skipping phoneme " << MvGetPhonemeName(phoneme)
                                 << " with a time that is not a number";
        return;
    }
    start = ClampTime(start);
    end = ClampTime(end);

    int32_t first = phoneme, second = phoneme;
    // A diphthong exactly as long as minSplitDuration is still split. One from 1.0 to 1.2 becomes
    // two records at 1.0 and 1.1, each moved earlier by its own anticipation.
    const bool split = splitDiphthongs && MvSplitDiphthong(phoneme, first, second) && !(minSplitDuration > end - start);
    const uint32_t firstNew = m_phonemes.Length();
    if (split)
    {
        AppendRecord(first, start - Anticipation(first));
        AppendRecord(second, start + (end - start) * 0.5f - Anticipation(second));
        m_listEnd = end - Anticipation(second);
    }
    else
    {
        AppendRecord(phoneme, start - Anticipation(phoneme));
        m_listEnd = end - Anticipation(phoneme);
    }
    // The first phoneme has no predecessor, and first - 1 would wrap around. It therefore gets no
    // vowel tail either.
    if (firstNew > 0)
        ApplyJoiningRules(firstNew, split, start, end);
}

// Adjusts the seam between the record before first and the newly added ones. The rules run in
// order, and the two that merge records return early.
void MvCoarticulation::ApplyJoiningRules(uint32_t first, bool split, float start, float end)
{
    MvCoarticulationPhoneme& prev = m_phonemes[first - 1];
    const int32_t next = Id(first);
    // Only the id changes; the start keeps the anticipation of the T or D it was added with.
    if (flapBetweenVowels && (prev.phoneme == PHONEME_T || prev.phoneme == PHONEME_D) && first >= 2 &&
        IsVowel(Id(first - 2)) && IsVowel(next))
        prev.phoneme = PHONEME_FLAP;

    if (prev.phoneme == PHONEME_HH)
    {
        // The aspiration's earlier start becomes the start of the sound after it.
        prev.phoneme = next;
        m_phonemes.Remove(first);
        // Also skips the tail rule, so a vowel right after HH gets no tail record.
        return;
    }
    if (prev.phoneme == next && IsConsonant(next))
    {
        // A repeated consonant becomes one long one: the earlier start stays, and m_listEnd
        // already reaches the end of the second.
        m_phonemes.Remove(m_phonemes.Length() - 1);
        return;
    }
    const int32_t last = Id(m_phonemes.Length() - 1);
    // Repeats a long enough final vowel as a second record near its end, so the shape is held and
    // not only touched. With releaseLag.min at 0.1, a vowel from 1.0 to 1.3 gets its tail at 1.2.
    // For a split diphthong the length of one half decides.
    const float length = split ? (end - start) * 0.5f : end - start;
    if (IsVowel(last) && length > releaseLag.min + 0.01f)
        AppendRecord(last, end - releaseLag.min);
}

// Spreads out two lip closures with one sound between them when either of the first two records is
// shorter than 0.08. It runs after the last AddPhoneme, since it needs the final neighbours and
// m_listEnd.
void MvCoarticulation::EndPhonemes()
{
    const uint32_t n = m_phonemes.Length();
    if (n < 3)
        return;
    for (uint32_t i = 0; i + 2 < n; ++i)
    {
        if (!IsBilabial(Id(i)) || !IsBilabial(Id(i + 2)) || Id(i + 1) == PHONEME_SIL)
            continue;
        if (MvMin(Duration(i), Duration(i + 1)) >= 0.08f)
            continue;
        float d = Start(i + 2) - Start(i);
        // Borrows up to 0.05 from the third record but leaves it at least 0.02. Starts at 0, 0.06
        // and 0.12 with a third record lasting 0.10 give d = 0.12 + 0.05 = 0.17, so the starts
        // become 0, 0.085 and 0.17.
        if (d < 0.16f)
            d = d + MvMin(0.05f, Duration(i + 2) - 0.02f);
        m_phonemes[i + 1].start = Start(i) + d * 0.5f;
        // Reads the start written on the line before, so the order matters; the result is Start(i)
        // + d.
        m_phonemes[i + 2].start = Start(i + 1) + d * 0.5f;
    }
}

// Resets the graph and all per-target state, then adds one node per phoneme. It must come before
// AddMapping, which links targets to these nodes, and again before a new mapping, because
// PrepareGraph empties m_graph.
void MvCoarticulation::CreatePhonemeNodes()
{
    m_graph.Clear();
    m_compiled.Clear();
    m_registers.Reset();
    m_deltaNodeIndex.Clear();
    m_targetNodeIndex.Clear();
    m_targetNames.Clear();
    m_previousDelta.Clear();
    m_previousValue.Clear();
    m_curves.Clear();
    for (int32_t& index : m_phonemeNodeIndex)
        index = -1;
    for (int32_t p = 0; p < kMvNumPhonemes; ++p)
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(PhonemeNodeName(p));
        // The graph takes ownership of a node only when it accepts it.
        if (!m_graph.AddNode(node))
            delete node;
    }
}

bool MvCoarticulation::AddMapping(int32_t phoneme, const MvName& target, float amount)
{
    if (!MvIsValidPhoneme(phoneme))
    {
        MV_LOG(Logging::Warning) << "Coarticulation: skipping the mapping of phoneme id " << phoneme
                                 << " outside 0 to 64 to " << target.GetAsCstr();
        return false;
    }
    if (MvFaceGraphNode* existing = m_graph.FindNode(target))
    {
        // Widens the target's range to cover each amount mapped to it: -0.2 and then 0.6 gives
        // -0.2 to 0.6. RefineCurves derives its tolerance from this range.
        if (amount < existing->GetMin())
            existing->SetMin(amount);
        else if (amount > existing->GetMax())
            existing->SetMax(amount);
    }
    else
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(target);
        if (amount > 0.0f)
            node->SetMax(amount);
        else
        {
            node->SetMin(amount);
            node->SetMax(0.0f);
        }
        if (!m_graph.AddNode(node))
        {
            delete node;
            return false;
        }
        // Each new target gets a companion node that reports its change, which the key search
        // reads. PrepareGraph builds the same "_Delta" name again to find it.
        MvString deltaText(target.GetAsCstr());
        deltaText += "_Delta";
        const MvName deltaName(deltaText.GetData());
        MvDeltaNode* delta = new MvDeltaNode();
        delta->SetName(deltaName);
        if (!m_graph.AddNode(delta))
            delete delta;
        m_graph.Link(deltaName, target, MvName("linear"), MvArray<float>());
        m_targetNames.PushBack(target);
    }
    MvArray<float> params(1);
    params.PushBack(amount);
    const int32_t status = m_graph.Link(target, PhonemeNodeName(phoneme), MvName("linear"), params);
    // A link that already exists counts as success.
    return status == MvFaceGraph::LR_Linked || status == MvFaceGraph::LR_Duplicate;
}

void MvCoarticulation::PrepareGraph()
{
    m_compiled.Compile(m_graph);
    const uint32_t count = m_compiled.GetNumNodes();
    m_registers.Init(count, 0);
    for (uint32_t i = 0; i < count; ++i)
    {
        m_registers.SetBase(i, 0, m_compiled.baseValues[i]);
        if (m_compiled.nodes[i].type == CNT_Delta)
            m_registers.SetFlags(i, 0, m_registers.GetFlags(i, 0) | RF_KeepValue);
    }
    // Everything after this works on m_compiled, so the editable graph is no longer needed.
    m_graph.Clear();

    for (int32_t p = 0; p < kMvNumPhonemes; ++p)
        m_phonemeNodeIndex[p] = m_compiled.FindNodeIndex(PhonemeNodeName(p));

    m_curves.Clear();
    m_deltaNodeIndex.Clear();
    m_targetNodeIndex.Clear();
    m_previousDelta.Clear();
    m_previousValue.Clear();
    // Appends to all the per-target arrays together, which keeps one index valid across them.
    for (const MvName& name : m_targetNames)
    {
        MvAnimCurve curve;
        curve.SetName(name);
        m_curves.PushBack(curve);
        m_targetNodeIndex.PushBack(m_compiled.FindNodeIndex(name));
        MvString deltaText(name.GetAsCstr());
        deltaText += "_Delta";
        m_deltaNodeIndex.PushBack(m_compiled.FindNodeIndex(deltaText.GetData()));
        m_previousDelta.PushBack(0.0f);
        m_previousValue.PushBack(0.0f);
    }
}

void MvCoarticulation::ComputeShapes()
{
    // With no phonemes these values stay, the start lies after the end, and Compute leaves the
    // curves without keys.
    m_earliestOnset = FLT_MAX;
    m_latestRelease = FLT_MIN;
    const uint32_t n = m_phonemes.Length();
    float prevSup = 0.0f;
    for (uint32_t i = 0; i < n; ++i)
    {
        float onset;
        // A shape rises from the start of the record before it, so neighbours overlap. After a
        // long silence, or at the beginning, it rises over a lead time instead.
        if (i == 0)
            onset = Start(0) - Lead();
        else if (Id(i - 1) != PHONEME_SIL)
            onset = Start(i - 1);
        else if (Duration(i - 1) > silenceBridge || i < 2)
            onset = Start(i) - Lead();
        else
            onset = Start(i - 2);  // a short silence is bridged from the phoneme before it

        float release;
        if (i + 1 == n)
            release = Lag() + m_listEnd;
        else if (Id(i + 1) != PHONEME_SIL)
            release = Start(i + 1);
        else if (Duration(i + 1) > silenceBridge)
            release = Start(i) + Lag();
        else
            release = i + 2 == n ? m_listEnd : Start(i + 2);

        // Looking back, the influence shrinks with the neighbour's own suppression. Looking ahead,
        // that value is not known yet, so the prior is 0.
        const float fromPrev = i == 0 ? 0.0f : Suppression(Id(i), Id(i - 1), Duration(i - 1), prevSup);
        const float fromNext = i + 1 == n ? 0.0f : Suppression(Id(i), Id(i + 1), Duration(i), 0.0f);
        MvCoarticulationPhoneme& record = m_phonemes[i];
        record.suppression = MvMax(fromPrev, fromNext);
        prevSup = record.suppression;
        record.onsetKey = MvAnimKey(onset, 0.0f, 0.0f, 0.0f);
        record.peakKey = MvAnimKey(Start(i), 1.0f - record.suppression, 0.0f, 0.0f);
        record.releaseKey = MvAnimKey(release, 0.0f, 0.0f, 0.0f);
        m_earliestOnset = MvMin(m_earliestOnset, onset);
        m_latestRelease = MvMax(m_latestRelease, release);
    }

    // A suppressed phoneme hands part of its span to its neighbours.
    for (uint32_t j = 0; j < n; ++j)
    {
        const float s = m_phonemes[j].suppression;
        if (Id(j) == PHONEME_SIL || s == 0.0f)
            continue;
        if (j > 0)
        {
            MvAnimKey& before = m_phonemes[j - 1].releaseKey;
            // Moves the fall of the record before towards this one's by the fraction s: with s =
            // 0.5, releases at 0.3 and 0.5 give 0.4.
            before.SetTime(before.GetTime() + s * (m_phonemes[j].releaseKey.GetTime() - before.GetTime()));
        }
        if (j + 1 < n)
        {
            float e = m_phonemes[j + 1].onsetKey.GetTime() - m_phonemes[j].onsetKey.GetTime();
            if (j > 0)
            {
                if (Id(j - 1) != PHONEME_SIL || Duration(j - 1) <= silenceBridge)
                    e += Duration(j - 1);
                else
                    e += Lead();
            }
            MvAnimKey& after = m_phonemes[j + 1].onsetKey;
            after.SetTime(after.GetTime() - s * e);
        }
    }
}

float MvCoarticulation::EvaluateShape(const MvCoarticulationPhoneme& record, float t) const
{
    // Zero at and outside both ends. These strict tests also keep the chosen segment longer than
    // zero, so SmoothSegment does not divide by zero.
    if (!(record.onsetKey.GetTime() < t && t < record.releaseKey.GetTime()))
        return 0.0f;
    if (t < record.peakKey.GetTime())
        return SmoothSegment(record.onsetKey, record.peakKey, t);
    return SmoothSegment(record.peakKey, record.releaseKey, t);
}

// Feeds every shape active at t into its phoneme node and evaluates the graph once. window
// remembers where to start next time, so a pass must begin with 0 and move forward in time.
void MvCoarticulation::Sample(float t, uint32_t& window)
{
    const uint32_t n = m_phonemes.Length();
    for (uint32_t h = window; h < n; ++h)
    {
        if (h > 0 && m_phonemes[h - 1].releaseKey.GetTime() < t)
            window = h - 1;
        // One late onset is not enough to stop, because ComputeShapes can move the next onset
        // ahead of this one.
        if (h + 1 < n && m_phonemes[h].onsetKey.GetTime() > t && m_phonemes[h + 1].onsetKey.GetTime() > t)
            break;
        const float value = EvaluateShape(m_phonemes[h], t);
        const int32_t node = m_phonemeNodeIndex[Id(h)];
        if (value != 0.0f && node >= 0)
            m_registers.AddContribution(static_cast<uint32_t>(node), 0, value);
    }
    m_compiled.Evaluate(0.0f, m_registers);
    ++m_numSamples;
}

void MvCoarticulation::ReadTarget(uint32_t target, float& value, float& delta) const
{
    const int32_t valueNode = m_targetNodeIndex[target];
    const int32_t deltaNode = m_deltaNodeIndex[target];
    value = valueNode >= 0 ? m_registers.nodeValues[static_cast<uint32_t>(valueNode)] : 0.0f;
    delta = deltaNode >= 0 ? m_registers.nodeValues[static_cast<uint32_t>(deltaNode)] : 0.0f;
    // Rounding noise must not count as movement, or FindCandidateKeys would place keys on a
    // resting target.
    if (std::fabs(delta) < FLT_EPSILON)
        delta = 0.0f;
}

// First pass: compares each target's change with the one before and sets a flat key where movement
// starts, stops or reverses. A change seen at t belongs to the middle of the step, so key times
// are offset by half steps.
void MvCoarticulation::FindCandidateKeys(float tStart, float tEnd)
{
    const uint32_t targets = m_curves.Length();
    for (uint32_t l = 0; l < targets; ++l)
    {
        m_curves[l].RemoveAllKeys();
        m_previousDelta[l] = 0.0f;
        m_previousValue[l] = 0.0f;
    }
    const float step = kSampleStep;
    uint32_t window = 0;
    for (float t = tStart; t < tEnd; t += step)
    {
        Sample(t, window);
        for (uint32_t l = 0; l < targets; ++l)
        {
            float value, delta;
            ReadTarget(l, value, delta);
            const float p = m_previousDelta[l];
            const float vp = m_previousValue[l];
            MvAnimCurve& curve = m_curves[l];
            if (p == 0.0f && delta != 0.0f)
                curve.InsertKey(MvAnimKey(t - step / 2.0f - 0.001f, vp, 0.0f, 0.0f));
            else if (p != 0.0f && delta == 0.0f)
                curve.InsertKey(MvAnimKey(t - step - step / 2.0f + 0.001f, vp, 0.0f, 0.0f));
            else if ((p > 0.0f && delta < 0.0f) || (p < 0.0f && delta > 0.0f))
            {
                // Finds where the change crosses zero between the two step middles. With p = 0.03
                // and delta = -0.01 the key lies a quarter step before the later middle, at t -
                // 0.75 * step.
                const float at = t - step / 2.0f - std::fabs(delta) / (std::fabs(p) + std::fabs(delta)) * step;
                curve.InsertKey(MvAnimKey(at, vp, 0.0f, 0.0f));
            }
            m_previousValue[l] = value;
            m_previousDelta[l] = delta;
        }
    }
}

// Second pass over the same times: follows each curve with a cursor and adds a key where the error
// against the samples peaks above the threshold.
void MvCoarticulation::RefineCurves(float tStart, float tEnd)
{
    const uint32_t targets = m_curves.Length();
    MvArray<float> threshold(targets), prevErr(targets), prevDerr(targets);
    MvArray<int32_t> cursor(targets);
    for (uint32_t l = 0; l < targets; ++l)
    {
        const int32_t node = m_targetNodeIndex[l];
        const float range = node >= 0 ? m_compiled.nodes[static_cast<uint32_t>(node)].max -
                                             m_compiled.nodes[static_cast<uint32_t>(node)].min
                                       : 0.0f;
        // Five percent of the target's range: -0.2 to 0.6 allows an error of 0.04.
        threshold.PushBack(std::fabs(0.05f * range));
        // The cursor is the index of the key that ends the current segment. -1 means there is no
        // segment left to refine.
        cursor.PushBack(m_curves[l].GetNumKeys() >= 2 ? 1 : -1);
        prevErr.PushBack(0.0f);
        prevDerr.PushBack(0.0f);
    }

    const float step = kSampleStep;
    uint32_t window = 0;
    for (float t = tStart; t < tEnd; t += step)
    {
        Sample(t, window);
        for (uint32_t l = 0; l < targets; ++l)
        {
            int32_t& k = cursor[l];
            if (k == -1)
                continue;
            float value, delta;
            ReadTarget(l, value, delta);
            MvAnimCurve& curve = m_curves[l];
            float err = value - curve.Evaluate(t);
            float derr = err - prevErr[l];
            const float pe = prevErr[l];
            const float pd = prevDerr[l];
            // The previous error was a peak if its growth has now stopped or reversed. As prevErr
            // starts at 0, the first sample cannot pass, so the value left over from the first
            // pass is not used.
            if (std::fabs(pe) > threshold[l] && ((pd > 0.0f && derr <= 0.0f) || (pd < 0.0f && derr >= 0.0f)))
            {
                MvAnimKey g(t - step, m_previousValue[l], 0.0f, 0.0f);
                MvAnimKey& j = curve.GetKey(static_cast<uint32_t>(k - 1));
                MvAnimKey& m = curve.GetKey(static_cast<uint32_t>(k));
                // Keeps keys more than 0.001 apart, which also keeps both slope divisions valid.
                if (j.GetTime() < g.GetTime() - 0.001f && m.GetTime() > g.GetTime() + 0.001f)
                {
                    const float slopeIn = (g.GetValue() - j.GetValue()) / (g.GetTime() - j.GetTime());
                    const float slopeOut = (m.GetValue() - g.GetValue()) / (m.GetTime() - g.GetTime());
                    if (std::fabs(pe) > MvMax(std::fabs(delta), threshold[l]))
                    {
                        g.SetSlopeIn(slopeIn);
                        g.SetSlopeOut(slopeOut);
                    }
                    // Only slopes that are already set are updated; flat keys from the first pass
                    // stay flat.
                    if (m.GetSlopeIn() != 0.0f)
                        m.SetSlopeIn(slopeOut);
                    if (j.GetSlopeOut() != 0.0f)
                        j.SetSlopeOut(slopeIn);
                    curve.InsertKey(g);
                    // The insertion moved the segment's end key up one place, and the cursor
                    // follows it. The error restarts at 0 because the curve now meets the sample
                    // there.
                    ++k;
                    err = 0.0f;
                    derr = 0.0f;
                }
            }
            if (curve.GetKey(static_cast<uint32_t>(k)).GetTime() < t - 0.001f)
            {
                ++k;
                if (static_cast<uint32_t>(k) >= curve.GetNumKeys())
                    k = -1;
            }
            m_previousValue[l] = value;
            prevErr[l] = err;
            prevDerr[l] = derr;
            m_previousDelta[l] = delta;
        }
    }
}

void MvCoarticulation::Compute()
{
    m_numSamples = 0;
    ComputeShapes();
    const float step = kSampleStep;
    // The margin lets sampling continue past the last release, where a target comes to rest and
    // gets its closing key.
    const float tStart = m_earliestOnset - 3.0f * step;
    const float tEnd = m_latestRelease + 3.0f * step;
    FindCandidateKeys(tStart, tEnd);
    RefineCurves(tStart, tEnd);
}

MV_NAMESPACE_END
