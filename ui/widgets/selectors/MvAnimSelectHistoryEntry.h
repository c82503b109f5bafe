#pragma once
// One remembered selection of the animation selector: the animation and
// what the user was looking at in it, so that going back restores the view
// as it was left.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvAnimSelectHistoryEntry
{
    std::string group;
    std::string animation;
    std::vector<std::string> selectedCurves;
    // Curve index and key index of each selected key, pairwise.
    std::vector<int32_t> selectedKeyCurves;
    std::vector<int32_t> selectedKeyIndices;
    // The visible range of time group 0 and the current time.
    float rangeStart = -2147483648.0f;
    float rangeEnd = -2147483648.0f;
    float currentTime = -2147483648.0f;

    bool SameSelection(const MvAnimSelectHistoryEntry& other) const
    {
        return group == other.group && animation == other.animation;
    }
};

MV_NAMESPACE_END
