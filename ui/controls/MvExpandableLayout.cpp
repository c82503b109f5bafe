/*
 * Adds up pane heights and stacks the shown panes downward from 0.
 */
#include "ui/controls/MvExpandableLayout.h"

MV_NAMESPACE_BEGIN

int MvExpandableDesiredHeight(bool expanded, bool hasSizer, int sizerMinHeight, const std::vector<int>& contentHeights)
{
    if (!expanded)
        return kMvExpandableTitleHeight;
    if (hasSizer)
        return sizerMinHeight + 10;
    int height = 0;
    for (const int content : contentHeights)
        height += content;
    return height + 40;
}

MvExpandableStack MvStackPanes(const std::vector<int>& shownHeights)
{
    MvExpandableStack stack;
    // Each top is the sum of the heights before it: 20, 90 and 20 give tops 0, 20 and 110, a total
    // of 130 and 6 scroll units.
    for (const int height : shownHeights)
    {
        stack.tops.push_back(stack.totalHeight);
        stack.totalHeight += height;
    }
    stack.scrollUnits = stack.totalHeight / kMvExpandableScrollUnit;
    return stack;
}

MV_NAMESPACE_END
