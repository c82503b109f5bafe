/*
 * Builds the item lists of the two choosers and finds the item that shows the current name.
 * Positions carry meaning: the controller treats items 0 and 1 as commands, so the fixed entries
 * must stay in front and in order. Showing a listed animation shortens the list, which must be
 * rebuilt before the "no animation" entry can appear again.
 */
#include "ui/widgets/selectors/MvAnimSelectChoices.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

std::vector<std::string> MvAnimGroupChoiceItems(const std::vector<std::string>& groups)
{
    std::vector<std::string> items = {kMvNewAnimGroupItem, kMvEditItem};
    items.insert(items.end(), groups.begin(), groups.end());
    return items;
}

std::vector<std::string> MvAnimChoiceItems(std::vector<std::string> animations)
{
    std::sort(animations.begin(), animations.end());
    std::vector<std::string> items = {kMvNewAnimationItem, kMvEditItem, kMvNoAnimationItem};
    items.insert(items.end(), animations.begin(), animations.end());
    return items;
}

int32_t MvAnimGroupChoiceSelection(const std::vector<std::string>& items, const std::string& group)
{
    // The search skips the fixed entries, so a group that is itself named "<Edit...>" cannot
    // select the command.
    for (size_t i = kMvFirstGroupItem; i < items.size(); ++i)
        if (items[i] == group)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t MvShowAnimChoiceSelection(std::vector<std::string>& items, const std::string& animation)
{
    const bool hasPlaceholder = items.size() >= 3 && items[2] == kMvNoAnimationItem;
    const size_t first = hasPlaceholder ? 3 : 2;
    size_t found = items.size();
    for (size_t i = first; i < items.size() && !animation.empty(); ++i)
        if (items[i] == animation)
        {
            found = i;
            break;
        }
    if (found == items.size())
        return items.size() > 2 ? 2 : -1;
    if (hasPlaceholder)
    {
        // The names move down by one. With idle and walk at 3 and 4, showing walk finds 4, erases
        // item 2 and returns 3.
        items.erase(items.begin() + 2);
        --found;
    }
    return static_cast<int32_t>(found);
}

MV_NAMESPACE_END
