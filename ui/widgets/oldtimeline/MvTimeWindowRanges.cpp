/*
 * Keeps the four times of the row consistent as they are set or typed. The Set methods store what
 * they are given, while the Enter methods first correct the maximum and return what the owner must
 * be told.
 */
#include "ui/widgets/oldtimeline/MvTimeWindowRanges.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

namespace {

// An unset time gives way to the other one; if both are unset the result is unset.
float Lower(float a, float b)
{
    if (!MvIsTimeSet(a))
        return b;
    if (!MvIsTimeSet(b))
        return a;
    return std::min(a, b);
}

float Higher(float a, float b)
{
    if (!MvIsTimeSet(a))
        return b;
    if (!MvIsTimeSet(b))
        return a;
    return std::max(a, b);
}

}  // namespace

float MvCorrectedMaximum(float min, float max)
{
    return max > min ? max : min + 1.0f;
}

void MvTimeWindowRanges::SetTimeRange(float min, float max)
{
    rangeMin = min;
    rangeMax = max;
    SetAnimRange(Lower(animMin, rangeMin), Higher(animMax, rangeMax));
}

void MvTimeWindowRanges::SetAnimRange(float min, float max)
{
    animMin = min;
    animMax = max;
}

MvTimeWindowRanges::Range MvTimeWindowRanges::EnterTimeRange(float min, float max)
{
    max = MvCorrectedMaximum(min, max);
    if (min < animMin)
        animMin = min;
    else if (max > animMax)
        animMax = max;
    rangeMin = min;
    rangeMax = max;
    return {rangeMin, rangeMax};
}

std::vector<MvTimeWindowRanges::Range> MvTimeWindowRanges::EnterAnimRange(float min, float max)
{
    max = MvCorrectedMaximum(min, max);
    SetAnimRange(min, max);
    std::vector<Range> told;
    // With a range of 0 to 10, entering 2 to 6 tells (2, 10) and then (2, 6).
    if (rangeMin < min)
    {
        rangeMin = min;
        rangeMax = MvCorrectedMaximum(rangeMin, rangeMax);
        told.emplace_back(rangeMin, rangeMax);
    }
    if (rangeMax > max)
    {
        rangeMax = max;
        // With a range of 8 to 9, entering 1 to 5 gives 4 to 5.
        if (rangeMin >= rangeMax)
            rangeMin = rangeMax - 1.0f;
        told.emplace_back(rangeMin, rangeMax);
    }
    return told;
}

MV_NAMESPACE_END
