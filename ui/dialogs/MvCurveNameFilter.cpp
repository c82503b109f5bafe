/*
 * Narrows a sorted name list as the user types and turns the final selection into names. SetNames
 * builds the sorted entries and applies the empty filter; SetFilter rebuilds the shown items from
 * them, so the indices given to GetResults refer to the last filter applied.
 */
#include "ui/dialogs/MvCurveNameFilter.h"

#include <algorithm>

#include "ui/dialogs/MvDialogActorQueries.h"
#include "ui/dialogs/MvListSortDirection.h"

MV_NAMESPACE_BEGIN

void MvCurveNameFilter::Fill(MvActor* actor)
{
    SetNames(MvActorNodeNames(actor));
}

void MvCurveNameFilter::SetNames(std::vector<std::string> names)
{
    MvSortByCharacterCode(names);
    m_entries.clear();
    m_entries.reserve(names.size());
    for (std::string& name : names)
    {
        // Taken before the move on the next line, which leaves name unspecified.
        std::string key = MvLowerCaseBytes(name);
        m_entries.push_back({std::move(name), std::move(key)});
    }
    SetFilter(std::string());
}

void MvCurveNameFilter::SetFilter(const std::string& text)
{
    const std::string lower = MvLowerCaseBytes(text);
    m_items.clear();
    for (const Entry& entry : m_entries)
        if (entry.key.find(lower) != std::string::npos)
            m_items.push_back(entry.name);
}

std::vector<int32_t> MvCurveNameFilter::GetRefillSelection() const
{
    return m_items.empty() ? std::vector<int32_t>() : std::vector<int32_t>{0};
}

std::vector<std::string> MvCurveNameFilter::GetResults(const std::vector<int32_t>& selected,
                                                       const std::string& typed) const
{
    std::vector<int32_t> order = selected;
    // With two items shown, {7, 1, 0} gives items 0 and 1: sorting restores list order and 7 is
    // out of range.
    std::sort(order.begin(), order.end());
    std::vector<std::string> results;
    for (int32_t index : order)
        if (index >= 0 && static_cast<size_t>(index) < m_items.size())
            results.push_back(m_items[static_cast<size_t>(index)]);
    if (results.empty())
        results.push_back(typed);
    return results;
}

MV_NAMESPACE_END
