#pragma once
// Where the face may look away: the spoken span of an utterance and the
// aversion intervals accepted so far, kept apart by a margin and in time order.

#include <cstdint>

#include "runtime/animation/MvPhonemeTimeline.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvGestureGenerator;

class MvGazeAversionPlanner
{
public:
    struct Interval
    {
        float start;
        float end;
    };

    // From the first phoneme's start to the end of the last spoken phoneme.
    explicit MvGazeAversionPlanner(const MvPhonemeTimeline& timeline);

    // Accepts an interval that keeps 0.5 s inside the span and neither
    // overlaps nor comes closer than the margin to an accepted one.
    bool TryAddInterval(float start, float end, float margin);
    // One gaze-aversion event per interval.
    void WriteEvents(MvAnim& anim, const MvGestureGenerator& generator) const;

    const MvRange& GetSpan() const { return m_span; }
    const MvArray<Interval>& GetIntervals() const { return m_intervals; }

private:
    MvRange m_span;
    MvArray<Interval> m_intervals;
};

MV_NAMESPACE_END
