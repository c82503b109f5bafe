// The gesture steps not tied to single syllables: a random cover of short
// and long tempo gestures, and gaze aversions at longer pauses.

#include "analysis/synthesis/MvGazeAversionPlanner.h"
#include "analysis/synthesis/MvGestureEvent.h"
#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/MvPhonemeTimelineQueries.h"
#include "runtime/animation/MvRandomGenerator.h"

MV_NAMESPACE_BEGIN

void MvGestureGenerator::AddTempoEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor || !useTempoEvents)
        return;
    const float t0 = MvTimelineFirstStart(timeline);
    const float t1 = timeline.endTime;
    // Both sequences start a short offset in.
    float t = t0 + MvRandomRealInRange(0.25f, 0.5f);
    // The guard reserves 0.5 s, the longest length the draw below can give, so a short gesture
    // ends before t1. Gestures follow one another without a gap. With an offset of at least 0.25
    // s, a timeline of 0.75 s or less gets none.
    while (t + 0.5f < t1)
    {
        const float d = MvRandomRealInRange(0.25f, 0.5f);
        MvGestureEvent("_TempoEvents", "Short").Start(t).Duration(d).AddTo(anim);
        t += d;
    }
    t = t0 + MvRandomRealInRange(0.25f, 0.5f);
    while (t + 2.5f < t1)
    {
        const float d = MvRandomRealInRange(1.5f, 2.5f);
        MvGestureEvent("_TempoEvents", "Long").Start(t).Duration(d).AddTo(anim);
        t += d;
    }
}

void MvGestureGenerator::AddGazeEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    if (!m_analysisActor || !useGazeEvents)
        return;
    MvGazeAversionPlanner planner(timeline);
    const MvArray<MvSyllableInfo> stressed = GetStressedSyllables();
    for (uint32_t j = 0; j < MvTimelineNumPhonemes(timeline); ++j)
    {
        // Written as a negated comparison, the length test also skips a duration that is not a
        // number.
        if (MvTimelinePhoneme(timeline, j) != 0 || !(MvTimelineDuration(timeline, j) > 0.5f))
            continue;
        const float b = MvTimelineStartTime(timeline, j);
        // The end used when no stress qualifies. For a pause at 2.0 s, a stress at 2.2 is too
        // close, the first one found at 3.1 ends the interval there, and with none before 5.0 it
        // ends at 3.0.
        float e = b + 1.0f;
        // Look back at the next stress.
        for (const MvSyllableInfo& u : stressed)
            if (b + 0.25f < u.startTime && u.startTime < b + 3.0f)
            {
                e = u.startTime;
                break;
            }
        planner.TryAddInterval(b, e, 1.25f);
    }
    planner.WriteEvents(anim, *this);
}

MV_NAMESPACE_END
