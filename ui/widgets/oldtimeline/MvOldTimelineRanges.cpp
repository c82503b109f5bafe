/*
 * Two stateless calculations that settle the limits of the animation and of a proposed view.
 */
#include "ui/widgets/oldtimeline/MvOldTimelineRanges.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

std::pair<float, float> MvOldTimelineAnimRange(const MvOldTimelineAnimTimes& times)
{
    // Start 0.5, end 2 and phonemes from 0.3 to 2.4 give 0 to 2.4.
    float min = std::min(0.0f, times.start);
    float max = times.end;
    if (times.hasPhonemes)
    {
        min = std::min(min, times.firstPhonemeStart);
        max = std::max(max, times.lastPhonemeEnd);
    }
    return {min, max};
}

void MvVerifyOldTimelineRange(float& min, float& max, float animMin, float animMax, float rangeMin, float rangeMax)
{
    // The order of the cases matters. With animation 0 to 2 and current range 0.5 to 1.5, a
    // proposal of -1 to 1 takes the second case and becomes 0 to 1.5.
    if (min < animMin && max > animMax)
    {
        min = animMin;
        max = animMax;
    }
    else if (min < animMin && max < rangeMax)
    {
        min = animMin;
        max = rangeMax;
    }
    else if (min < animMin && max > rangeMax)
        min = animMin;
    else if (max > animMax && min > rangeMin)
    {
        min = rangeMin;
        max = animMax;
    }
    else if (max > animMax && min < rangeMin)
        max = animMax;
}

MV_NAMESPACE_END
