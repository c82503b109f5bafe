// The gesture steps that follow the utterance unit by unit: analysis
// channels, averages, stress, silence, phoneme and animation-boundary events.

#include <cfloat>

#include "analysis/synthesis/MvCurveSmoother.h"
#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/MvGestureEvent.h"
#include "analysis/synthesis/MvPhonemeTimelineQueries.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/MvNumeric.h"

// Turns the stress detector's per-unit results and the phoneme timeline into animation data: keys
// on the pitch, stress, rate and power channels, and named gesture events added to the anim. The
// detector must have analysed its audio and syllables before these steps run, because they only
// read its results. Each step that writes does nothing without an analysis actor. The two stress
// steps share GetStressedSyllables as their filter, while the silence and phoneme steps walk the
// timeline directly.
MV_NAMESPACE_BEGIN

namespace {

// Callers hand keys over out of time order, for instance both ends of the utterance before the
// units between them, so the curve has to place each key by its time.
void InsertFlatKey(MvAnimCurve& curve, float time, float value)
{
    curve.InsertKey(MvAnimKey(time, value, 0.0f, 0.0f), false);
}

// The category is used as an index, so the table order has to match the numeric category values. A
// value outside 0 to 4 falls back to the first name instead of reading past the table.
const char* StressAnimName(int32_t category)
{
    static const char* const kNames[] = {"Stress_Initial", "Stress_Quick", "Stress_Normal", "Stress_Isolated",
                                         "Stress_Final"};
    return category >= 0 && category <= 4 ? kNames[category] : kNames[0];
}

}  // namespace

// Returns copies in detector order; a prominence equal to the threshold counts as stressed. With
// useStressEvents off the list is empty, which also silences both stress event steps, as they do
// not test that switch themselves.
MvArray<MvSyllableInfo> MvGestureGenerator::GetStressedSyllables() const
{
    MvArray<MvSyllableInfo> stressed;
    if (!useStressEvents)
        return stressed;
    for (uint32_t i = 0; i < m_stressDetector.GetNumSyllables(); ++i)
        if (m_stressDetector.GetSyllable(i).prominence >= m_config.stressThreshold)
            stressed.PushBack(m_stressDetector.GetSyllable(i));
    return stressed;
}

void MvGestureGenerator::AddAnimEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor || !useAnimEvents)
        return;
    const char* group = "_AnimEventGroup";
    MvGestureEvent(group, "Anim_Begin").AddTo(anim);
    MvGestureEvent(group, "Anim_End").Start(timeline.endTime).AddTo(anim);
    // The duration is measured from the first phoneme: a timeline running from 0.2 to 1.5 gives
    // 1.3.
    MvGestureEvent(group, "Anim_Entire").Duration(timeline.endTime - MvTimelineFirstStart(timeline)).AddTo(anim);
}

// Keys three channels in three passes: neutral ends, the units, then neutral stretches inside
// silences. Neutral is 1 for pitch and stress, which are ratios to an average, and 0 for rate.
// Keys are added to whatever the channels already hold.
void MvGestureGenerator::BuildProsodyChannels(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor)
        return;
    const float t0 = MvTimelineFirstStart(timeline);
    const float t1 = timeline.endTime;
    auto rest = [this](float t) {
        InsertFlatKey(pitchChannel, t, 1.0f);
        InsertFlatKey(stressChannel, t, 1.0f);
        InsertFlatKey(rateChannel, t, 0.0f);
    };
    rest(t0);
    // A timeline without length would put two keys at the same time, so the second is left out.
    if (!MvRealEquals(t0, t1))
        rest(t1);

    const float averagePitch = m_stressDetector.GetAveragePitch();
    uint32_t voiced = 0;
    float powerSum = 0.0f;
    for (uint32_t i = 0; i < m_stressDetector.GetNumSyllables(); ++i)
    {
        const MvSyllableInfo& u = m_stressDetector.GetSyllable(i);
        const float mid = u.startTime + 0.5f * u.duration;
        // Keys sit a third of the duration either side of the middle, which keeps them inside the
        // unit: one starting at 1.0 and lasting 0.3 gets keys at 1.051 and 1.249.
        const float d = 0.33f * u.duration;
        // The detector also records long pauses as units. Those have phoneme 0 and must not enter
        // the power average.
        if (MvTimelinePhoneme(timeline, static_cast<uint32_t>(u.phonemeIndex)) != 0)
        {
            ++voiced;
            powerSum += u.meanPower;
            InsertFlatKey(stressChannel, mid - d, u.prominence + 1.0f);
            InsertFlatKey(stressChannel, mid + d, u.prominence + 1.0f);
            InsertFlatKey(rateChannel, mid - d, u.rateScale);
            InsertFlatKey(rateChannel, mid + d, u.rateScale);
        }
        // A positive average keeps the divisions below defined. All three pitches must be valid,
        // so a partly voiced unit writes no pitch key rather than a broken shape.
        if (usePitchEvents && u.pitchLevel != 0 && averagePitch > 0.0f &&
            MvStressDetector::IsValidPitch(u.pitchStart) && MvStressDetector::IsValidPitch(u.pitchMiddle) &&
            MvStressDetector::IsValidPitch(u.pitchEnd))
        {
            InsertFlatKey(pitchChannel, mid, u.pitchMiddle / averagePitch);
            InsertFlatKey(pitchChannel, mid - d, u.pitchStart / averagePitch);
            InsertFlatKey(pitchChannel, mid + d, u.pitchEnd / averagePitch);
        }
    }

    const uint32_t n = MvTimelineNumPhonemes(timeline);
    for (uint32_t j = 0; j < n; ++j)
    {
        if (MvTimelinePhoneme(timeline, j) != 0)
            continue;
        const float s = MvTimelineStartTime(timeline, j);
        const float dj = MvTimelineDuration(timeline, j);
        // A short silence inside the utterance writes nothing and the channels run straight across
        // it. A silent first or last phoneme qualifies at any length.
        if (!(dj > m_config.shortPauseDuration || j == 0 || j + 1 == n))
            continue;
        // Two keys hold the neutral value over the inner part: a silence from 2.0 lasting 0.6 gets
        // them at 2.1002 and 2.4998.
        for (float at : {s + 0.167f * dj, s + 0.833f * dj})
        {
            InsertFlatKey(pitchChannel, at, 1.0f);
            InsertFlatKey(stressChannel, at, 1.0f);
            InsertFlatKey(rateChannel, at, 0.0f);
        }
    }

    MvGestureEvent("_PitchEventGroup", "Average_Pitch").Magnitude(averagePitch).AddTo(anim);
    // No voiced unit leaves no power to average.
    const float averageStress = voiced ? powerSum / (static_cast<float>(voiced) * 10000000.0f) : 0.0f;
    MvGestureEvent("_StressEventGroup", "Average_Stress").Magnitude(averageStress).AddTo(anim);
}

// Samples the power 48 times per second of timeline and rescales it by the detector's bounds: with
// bounds 2 and 10, a power of 6 becomes 0.5.
void MvGestureGenerator::BuildPowerChannel(const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor)
        return;
    const float lo = m_stressDetector.GetMinPower();
    const float hi = m_stressDetector.GetMaxPower();
    // Equal bounds (no audio data) give a flat channel at 0.
    const float k = hi != lo ? 1.0f / (hi - lo) : 0.0f;
    for (float t = MvTimelineFirstStart(timeline); t < timeline.endTime; t += 0.020833334f)
        InsertFlatKey(powerChannel, t, (m_stressDetector.GetPowerAt(t) - lo) * k);

    MvCurveSmoother smoother;
    smoother.AddCurve(powerChannel);
    smoother.Run();
    // If the smoother yields no result, the unsmoothed keys stay in place.
    if (smoother.GetNumResults() > 0)
        powerChannel = smoother.GetResult(0);
}

// The event duration carries the unit's rate scale, not the length of the syllable.
void MvGestureGenerator::AddStressEvents(MvAnim& anim)
{
    if (!m_analysisActor)
        return;
    const MvArray<MvSyllableInfo> stressed = GetStressedSyllables();
    for (const MvSyllableInfo& u : stressed)
        MvGestureEvent("_StressEventGroup", StressAnimName(u.stressCategory))
            .Start(u.startTime)
            .Duration(u.rateScale)
            .AddTo(anim);
}

void MvGestureGenerator::AddScaledStressEvents(MvAnim& anim)
{
    if (!m_analysisActor)
        return;
    const MvArray<MvSyllableInfo> stressed = GetStressedSyllables();
    float lo = FLT_MAX;
    float hi = -FLT_MAX;
    for (const MvSyllableInfo& u : stressed)
    {
        lo = u.prominence < lo ? u.prominence : lo;
        hi = u.prominence > hi ? u.prominence : hi;
    }
    const MvName group("_StressEventGroup");
    for (const MvSyllableInfo& u : stressed)
    {
        // One shared prominence is the strongest stress there is.
        const float magnitude = hi > lo ? 0.25f + (1.0f - 0.25f) * (u.prominence - lo) * (1.0f / (hi - lo)) : 1.0f;
        // The duration keeps a third of the rate scale's distance from 1, so a scale of 2.5 gives
        // 1.5 and a scale of 1 stays 1.
        MvGestureEvent(group, GetVariantAnimName(anim, u.startTime, u.startTime, group, MvName("ScaledStress")))
            .Start(u.startTime)
            .Magnitude(magnitude)
            .Duration((u.rateScale - 1.0f) / 3.0f + 1.0f)
            .AddTo(anim);
    }
}

void MvGestureGenerator::AddSilenceEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor || !useSilenceEvents)
        return;
    const uint32_t n = MvTimelineNumPhonemes(timeline);
    for (uint32_t j = 0; j < n; ++j)
    {
        if (MvTimelinePhoneme(timeline, j) != 0)
            continue;
        const float dj = MvTimelineDuration(timeline, j);
        // Position wins over length, and a lone silent phoneme is Silence_Initial. Both limits are
        // exclusive: a silence exactly as long as shortPauseDuration is already medium.
        const char* name = j == 0                                 ? "Silence_Initial"
                           : j + 1 == n                           ? "Silence_Final"
                           : dj < m_config.shortPauseDuration     ? "Silence_Short"
                           : dj < m_config.longPauseDuration      ? "Silence_Medium"
                                                                  : "Silence_Long";
        MvGestureEvent("_SilenceEventGroup", name).Start(MvTimelineStartTime(timeline, j)).Duration(dj).AddTo(anim);
    }
}

// Every silence gets an event here whatever its length or place; the length is passed on as the
// duration instead of choosing the name.
void MvGestureGenerator::AddScaledSilenceEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor)
        return;
    const MvName group("_SilenceEventGroup");
    for (uint32_t j = 0; j < MvTimelineNumPhonemes(timeline); ++j)
    {
        if (MvTimelinePhoneme(timeline, j) != 0)
            continue;
        const float s = MvTimelineStartTime(timeline, j);
        MvGestureEvent(group, GetVariantAnimName(anim, s, s, group, MvName("ScaledSilence")))
            .Start(s)
            .Duration(MvTimelineDuration(timeline, j))
            .AddTo(anim);
    }
}

void MvGestureGenerator::AddPhonemeEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor || !usePhonemeEvents)
        return;
    for (uint32_t j = 0; j < MvTimelineNumPhonemes(timeline); ++j)
    {
        // A phoneme without a name still gets its event, under an empty name.
        const char* name = MvGetPhonemeName(static_cast<uint32_t>(MvTimelinePhoneme(timeline, j)));
        MvGestureEvent("_PhonemeEventGroup", name ? name : "")
            .Start(MvTimelineStartTime(timeline, j))
            .Duration(MvTimelineDuration(timeline, j))
            .AddTo(anim);
    }
}

MV_NAMESPACE_END
