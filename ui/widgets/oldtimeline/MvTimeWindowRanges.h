#pragma once
// The four times of the time-window row (animation minimum, range minimum,
// range maximum, animation maximum) and what typing into its fields does.
// The animation range always contains the time range. A typed maximum at
// or below its minimum becomes minimum + 1 second, so no range is ever
// empty (an empty one would divide by zero in the bars).

#include <utility>
#include <vector>

#include "ui/widgets/oldtimeline/MvOldTimelineTime.h"

MV_NAMESPACE_BEGIN

class MvTimeWindowRanges
{
public:
    using Range = std::pair<float, float>;

    // Stores the time range and widens the animation range around it (an
    // unset end widens nothing).
    void SetTimeRange(float min, float max);
    void SetAnimRange(float min, float max);

    // The range fields: at most one animation end moves per entry, the
    // minimum first. The range the owner is told.
    Range EnterTimeRange(float min, float max);
    // The animation fields: the range is pulled inside; each change of the
    // range is one telling of the owner, in order.
    std::vector<Range> EnterAnimRange(float min, float max);

    bool HasTimeRange() const { return MvIsTimeSet(rangeMin) && MvIsTimeSet(rangeMax); }
    bool HasAnimRange() const { return MvIsTimeSet(animMin) && MvIsTimeSet(animMax); }

    float animMin = kMvUnsetTime;
    float rangeMin = kMvUnsetTime;
    float rangeMax = kMvUnsetTime;
    float animMax = kMvUnsetTime;
};

// max when it is above min, else min + 1.
float MvCorrectedMaximum(float min, float max);

MV_NAMESPACE_END
