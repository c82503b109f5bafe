#pragma once
// The rules of the expandable panes without windows: a pane's height, the
// order the title sort leaves, and where the shown panes stack with the
// container's scroll units.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr int kMvExpandableTitleHeight = 20;
constexpr int kMvExpandableScrollUnit = 20;

// 20 collapsed; expanded, the sizer's minimum height + 10 when the pane has
// a sizer, else its contents' heights + 40.
int MvExpandableDesiredHeight(bool expanded, bool hasSizer, int sizerMinHeight, const std::vector<int>& contentHeights);

// Bubble passes that swap a pair while the first title is less than the
// second (descending order; pairs holding a null entry are skipped), then
// the list reversed for ascending order.
template <typename Pane, typename Less>
void MvSortPanesByTitle(std::vector<Pane*>& panes, bool ascending, Less less)
{
    bool swapped = true;
    while (swapped)
    {
        swapped = false;
        for (size_t i = 0; i + 1 < panes.size(); ++i)
        {
            if (!panes[i] || !panes[i + 1])
                continue;
            if (less(*panes[i], *panes[i + 1]))
            {
                std::swap(panes[i], panes[i + 1]);
                swapped = true;
            }
        }
    }
    if (ascending)
        std::reverse(panes.begin(), panes.end());
}

struct MvExpandableStack
{
    std::vector<int> tops;  // virtual top of each shown pane, in order
    int totalHeight = 0;
    int scrollUnits = 0;    // whole 20-pixel units; the remainder does not scroll
};

MvExpandableStack MvStackPanes(const std::vector<int>& shownHeights);

MV_NAMESPACE_END
