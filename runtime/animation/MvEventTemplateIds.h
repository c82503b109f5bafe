#pragma once
// The event ids of a template, gathered once and sorted, each with the index
// of its group: a check or draw that looks up every event of a large take
// does a binary search per event, where a walk over all groups per event
// made it quadratic.

#include <cstdint>

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvEventTemplate;

class MvEventTemplateIds
{
public:
    explicit MvEventTemplateIds(const MvEventTemplate& eventTemplate);

    bool Contains(int32_t id) const { return FindGroup(id) >= 0; }
    // The index of the first group that holds the id, or -1.
    int32_t FindGroup(int32_t id) const;

private:
    struct Entry
    {
        int32_t id;
        uint32_t group;
    };
    MvArray<Entry> m_entries;
};

MV_NAMESPACE_END
