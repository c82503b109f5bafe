/*
 * Works out which list indices are selected after a key press, from numbers alone and without
 * touching a control.
 */
#include "ui/dialogs/MvListKeys.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

std::vector<int32_t> MvMoveMultipleSelection(int32_t count, const std::vector<int32_t>& selected, MvListKey key,
                                             bool extend)
{
    if (key == MvListKey::Other)
        return selected;
    int32_t lowest = count - 1;
    int32_t highest = 0;
    for (int32_t index : selected)
    {
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    // Without extend, a page key therefore returns an empty selection.
    std::vector<int32_t> result = extend ? selected : std::vector<int32_t>();
    if (count > 0 && (key == MvListKey::Up || key == MvListKey::Down))
    {
        // With five items and 1 and 3 selected, Up targets 0 and Down targets 4. At either end the
        // target is clamped and may already be selected, hence the search before adding.
        const int32_t target = key == MvListKey::Up ? std::max(0, lowest - 1) : std::min(count - 1, highest + 1);
        if (std::find(result.begin(), result.end(), target) == result.end())
            result.push_back(target);
    }
    std::sort(result.begin(), result.end());
    return result;
}

int32_t MvMoveSingleSelection(int32_t count, int32_t selected, MvListKey key)
{
    if (count <= 0)
        return -1;
    // From -1, no selection, both Up and Down arrive at 0.
    if (key == MvListKey::Up)
        return std::max(0, selected - 1);
    if (key == MvListKey::Down)
        return std::min(count - 1, selected + 1);
    return selected;
}

MV_NAMESPACE_END
