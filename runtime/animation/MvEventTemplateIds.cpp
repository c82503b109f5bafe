#include "runtime/animation/MvEventTemplateIds.h"

#include <algorithm>

#include "runtime/animation/MvEventTemplate.h"

MV_NAMESPACE_BEGIN

MvEventTemplateIds::MvEventTemplateIds(const MvEventTemplate& eventTemplate)
{
    uint32_t count = 0;
    for (uint32_t g = 0; g < eventTemplate.GetNumGroups(); ++g)
        count += eventTemplate.GetGroup(g).GetNumEvents();
    m_entries.Reserve(count);
    for (uint32_t g = 0; g < eventTemplate.GetNumGroups(); ++g)
        for (const MvChildEvent& event : eventTemplate.GetGroup(g).events)
            m_entries.PushBack(Entry{event.GetId(), g});
    // Templates hand out ids in order, so the gather is mostly sorted
    // already. Stable, so that of equal ids the first group's comes first.
    const auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), byId))
        std::stable_sort(m_entries.begin(), m_entries.end(), byId);
}

int32_t MvEventTemplateIds::FindGroup(int32_t id) const
{
    const Entry* found = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                          [](const Entry& entry, int32_t wanted) { return entry.id < wanted; });
    return found != m_entries.end() && found->id == id ? static_cast<int32_t>(found->group) : -1;
}

MV_NAMESPACE_END
