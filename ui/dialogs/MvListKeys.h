#pragma once
// The keys a chooser's text field passes on to its list, and the
// selection they leave in a list of count items.

#include <cstdint>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvListKey
{
    Up,
    Down,
    PageUp,
    PageDown,
    Other
};

// Extended selection: without extend the selection is cleared first; Up
// and Down then select the item above the lowest or below the highest
// selected one (extend adds it). The result is the new selection in index
// order; other keys leave it as it was.
std::vector<int32_t> MvMoveMultipleSelection(int32_t count, const std::vector<int32_t>& selected, MvListKey key,
                                             bool extend);

// Single selection: the new selected index (-1 for none). Page keys leave
// the selection to the list's own scrolling.
int32_t MvMoveSingleSelection(int32_t count, int32_t selected, MvListKey key);

MV_NAMESPACE_END
