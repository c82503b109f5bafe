// The rhythm step: phrases cut at pauses, a chain of beats on prominent
// syllables kept between the least and the most beat spacing, each beat named
// by its place in its phrase, and the strongest stress before each pause.

#include <algorithm>
#include <cfloat>

#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/MvPhonemeTimelineQueries.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvNumeric.h"

// Places beat events along the utterance and names each by its position in a phrase.
// AddRhythmEvents gathers the interior pauses, adds a maximum-stress event for the units before
// each, takes the beat chain from PickRhythmBeats, cuts the utterance into phrases and then names
// the beats. The order matters: the search before each pause needs the pauses in time order, and
// only afterwards are they sorted by length for the cutting.
MV_NAMESPACE_BEGIN

namespace {

struct RhythmPause
{
    float start;
    float duration;
};

struct Phrase
{
    float start;
    float end;
};

// A softened rate scale, the same formula as for the scaled stress events: a scale of 0.4 gives
// 0.8.
float BeatDuration(const MvSyllableInfo& u) { return (u.rateScale - 1.0f) / 3.0f + 1.0f; }

bool IsProminent(const MvSyllableInfo& u) { return !MvRealEquals(u.prominence, 0.0f); }

// Ranges with equal ends leave no spread, so the event is pinned to the measured time.
void SetTiming(MvChildEvent& event, float start, float duration)
{
    event.SetStartRange(start, start);
    event.SetDurationRange(duration, duration);
}

}  // namespace

// Returns false when the step does not run: no actor, switched off, or fewer than two phonemes. It
// returns true even if no beat was found.
bool MvGestureGenerator::AddRhythmEvents(MvAnim& anim, const MvPhonemeTimeline& timeline)
{
    const uint32_t n = MvTimelineNumPhonemes(timeline);
    if (!m_analysisActor || !useRhythmEvents || n < 2)
        return false;
    const uint32_t count = m_stressDetector.GetNumSyllables();
    auto unit = [this](uint32_t k) -> const MvSyllableInfo& { return m_stressDetector.GetSyllable(k); };

    // Interior silences only; the leading and trailing ones are no pauses.
    MvArray<RhythmPause> pauses;
    for (uint32_t i = 1; i + 1 < n; ++i)
        if (MvTimelinePhoneme(timeline, i) == 0 && MvTimelineDuration(timeline, i) > m_config.rhythmPauseDuration)
            pauses.PushBack({MvTimelineStartTime(timeline, i), MvTimelineDuration(timeline, i)});

    // The most prominent unit before each pause.
    uint32_t next = 0;
    for (const RhythmPause& pause : pauses)
    {
        float best = -FLT_MAX;
        bool found = false;
        MvChildEvent event(MvName("_StressEventGroup"), MvName("Subphrase_Max_Stress"));
        for (uint32_t k = next; k < count; ++k)
        {
            if (pause.start < unit(k).startTime)
            {
                // Units are in time order, so the search for the next pause resumes at this one.
                next = k;
                break;
            }
            // The comparison is strict, so of two equally prominent units the earlier keeps the
            // event.
            if (IsProminent(unit(k)) && unit(k).prominence > best)
            {
                best = unit(k).prominence;
                found = true;
                SetTiming(event, unit(k).startTime, BeatDuration(unit(k)));
            }
        }
        if (found)
            anim.GetEventTemplate().AddEvent(event);
    }

    MvArray<MvChildEvent> beats = PickRhythmBeats();

    // Longer pauses get to cut first, so the test on the lengths of the two halves sees phrases
    // not yet divided by shorter pauses. Equal pauses stay in time order.
    std::stable_sort(pauses.begin(), pauses.end(),
                     [](const RhythmPause& a, const RhythmPause& b) { return a.duration > b.duration; });
    MvArray<Phrase> phrases;
    const float first = MvTimelinePhoneme(timeline, 0) == 0 ? MvTimelineDuration(timeline, 0) : 0.0f;
    const float last = MvTimelinePhoneme(timeline, n - 1) == 0 ? MvTimelineStartTime(timeline, n - 1)
                                                                : MvTimelineEndTime(timeline, n - 1);
    phrases.PushBack({first, last});
    for (const RhythmPause& pause : pauses)
    {
        uint32_t o = 0;
        // Phrases stay in time order and do not overlap, so the first one ending after the pause
        // begins is the one to cut.
        while (o < phrases.Length() && !(phrases[o].end > pause.start))
            ++o;
        if (o == phrases.Length())
            continue;
        const float before = pause.start - phrases[o].start;
        const float after = phrases[o].end - (pause.start + pause.duration);
        const bool longHalves = before > m_config.maxBeatSpacing && after > m_config.maxBeatSpacing;
        // With a maximum spacing of 2, a pause from 1.0 to 1.2 in a phrase from 0 to 5 leaves only
        // 1.0 before it, so it cuts only if its own 0.2 exceeds shortPauseDuration.
        if (!longHalves && !(pause.duration > m_config.shortPauseDuration))
            continue;
        // The rest takes over the old phrase end, so it must be built before that end is moved.
        const Phrase rest = {pause.start + pause.duration, phrases[o].end};
        phrases[o].end = pause.start;
        phrases.Insert(rest, o + 1);
    }

    // A later rule overwrites an earlier name.
    if (beats.Length() > 0)
        beats[0].SetAnimName(MvName("Rhythm_First"));
    uint32_t o = 0;
    bool isolated = true;
    for (uint32_t t = 1; t < beats.Length(); ++t)
    {
        // A beat past the phrase end closes the phrase. Beats at 0.5, 1.0 and 2.0 with a phrase
        // end at 1.5 finish as Rhythm_First, Rhythm_Final and Rhythm_Last.
        if (o < phrases.Length() && phrases[o].end < beats[t].GetStartRange().min)
        {
            beats[t].SetAnimName(MvName("Rhythm_Initial"));
            ++o;
            beats[t - 1].SetAnimName(MvName(isolated ? "Rhythm_Isolated" : "Rhythm_Final"));
            isolated = true;
        }
        else
        {
            beats[t].SetAnimName(MvName("Rhythm_Middle"));
            isolated = false;
        }
    }
    if (beats.Length() >= 2)
        beats.Back().SetAnimName(MvName("Rhythm_Last"));
    for (const MvChildEvent& beat : beats)
        anim.GetEventTemplate().AddEvent(beat);
    return true;
}

// Builds the chain greedily, looking ahead from the last beat for the strongest unit in reach. The
// beats carry a provisional name that AddRhythmEvents replaces.
MvArray<MvChildEvent> MvGestureGenerator::PickRhythmBeats() const
{
    const uint32_t count = m_stressDetector.GetNumSyllables();
    MvArray<MvChildEvent> beats;
    float last = 0.0f;
    uint32_t b = 0;
    bool fresh = true;
    while (b < count)
    {
        MvChildEvent beat(MvName("_RhythmEventGroup"), MvName("_rhythm"));
        float beatStart = 0.0f;
        float best = -FLT_MAX;
        uint32_t picks = 0;
        uint32_t picked = 0;
        uint32_t d = 1;
        while (b + d < count)
        {
            const MvSyllableInfo& u = m_stressDetector.GetSyllable(b + d);
            const float gap = u.startTime - last;
            // While fresh is set, the next unit is judged even beyond the maximum spacing;
            // otherwise no beat could ever follow a long gap.
            if (gap > m_config.maxBeatSpacing && !fresh)
                break;
            if (IsProminent(u) && gap > m_config.minBeatSpacing && u.prominence > best)
            {
                // A stronger candidate replaces the pick only while it is close to it.
                if (picks > 0 && u.startTime - beatStart > m_config.minBeatSpacing)
                    break;
                ++picks;
                best = u.prominence;
                beatStart = u.startTime;
                SetTiming(beat, u.startTime, BeatDuration(u));
                picked = b + d;
            }
            fresh = false;
            ++d;
        }
        if (picks > 0)
        {
            // The next scan starts right behind the picked unit, so units looked at after it are
            // candidates again.
            b = picked;
            last = beatStart;
            beats.PushBack(beat);
        }
        else
        {
            // d is at least 1, so the outer loop advances even when nothing was picked.
            b += d;
            fresh = true;
        }
    }
    return beats;
}

MV_NAMESPACE_END
