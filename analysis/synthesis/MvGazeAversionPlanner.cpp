/*
 * Collects gaze-aversion intervals for one utterance and writes them out as gesture events. The
 * constructor fixes the spoken span, TryAddInterval tests each proposal against that span and all
 * accepted intervals, and WriteEvents turns the survivors into events in time order.
 */
#include "analysis/synthesis/MvGazeAversionPlanner.h"

#include "analysis/synthesis/MvGestureEvent.h"
#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/MvPhonemeTimelineQueries.h"

MV_NAMESPACE_BEGIN

MvGazeAversionPlanner::MvGazeAversionPlanner(const MvPhonemeTimeline& timeline)
    : m_span(MvTimelineFirstStart(timeline), timeline.endTime)
{
    // Searches backwards past trailing silence (id 0). For ids 0, 5, 7, 0 the span ends with the
    // third phoneme. Index 0 is not tested, so without a later spoken phoneme the timeline's end
    // time stays.
    for (uint32_t i = MvTimelineNumPhonemes(timeline); i-- > 1;)
        if (MvTimelinePhoneme(timeline, i) != 0)
        {
            m_span.max = MvTimelineEndTime(timeline, i);
            break;
        }
}

bool MvGazeAversionPlanner::TryAddInterval(float start, float end, float margin)
{
    if (!(start > m_span.min + 0.5f && end < m_span.max - 0.5f))
        return false;
    uint32_t position = m_intervals.Length();
    for (uint32_t i = 0; i < m_intervals.Length(); ++i)
    {
        const Interval& other = m_intervals[i];
        // Containment is tested separately because a zero-length interval on another's edge, such
        // as 2 to 2 against 2 to 3, passes the overlap test.
        const bool contains = (other.start <= start && end <= other.end) || (start <= other.start && other.end <= end);
        if (contains || (start < other.end && other.start < end))
            return false;
        const float gap = start >= other.end ? start - other.end : other.start - end;
        // Touching intervals pass: beside 2 to 3 with margin 1, a start of 3 or 4 is accepted and
        // 3.5 is refused.
        if (gap > 0.0f && gap < margin)
            return false;
        // Keeps the first later interval as the insert position, but the loop goes on because the
        // remaining ones can still refuse.
        if (position == m_intervals.Length() && other.start >= end)
            position = i;
    }
    // Accepted intervals never overlap, so their starts give the time order.
    m_intervals.Insert(Interval{start, end}, position);
    return true;
}

void MvGazeAversionPlanner::WriteEvents(MvAnim& anim, const MvGestureGenerator& generator) const
{
    const MvName group("_GazeEvents");
    for (const Interval& interval : m_intervals)
        MvGestureEvent(group, generator.GetVariantAnimName(anim, interval.start, interval.start, group,
                                                           MvName("ScaledGazeAversion")))
            .Start(interval.start)
            .Duration(interval.end - interval.start)
            .AddTo(anim);
}

MV_NAMESPACE_END
