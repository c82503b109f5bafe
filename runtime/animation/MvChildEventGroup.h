#pragma once
// A group of template events: one event spawns alone (subject to its
// probability); several form a pick-one group drawn by weight.

#include <cstdint>

#include "runtime/animation/MvChildEvent.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvArchive;

struct MvChildEventGroup
{
    uint32_t GetNumEvents() const { return events.Length(); }
    MvChildEvent& GetEvent(uint32_t index) { return events[index]; }
    const MvChildEvent& GetEvent(uint32_t index) const { return events[index]; }
    float GetWeight(uint32_t index) const { return weights[index]; }
    void SetWeight(uint32_t index, float weight) { weights[index] = weight; }
    void SetEvent(uint32_t index, const MvChildEvent& event) { events[index] = event; }

    void AddEvent(const MvChildEvent& event, float weight);
    void RemoveEvent(uint32_t index);
    bool ContainsAnyId(const MvArray<int32_t>& ids) const;
    bool ContainsId(int32_t id) const;
    // One weighted draw of the global generator (also for a single event);
    // weights summing to 0 pick the first.
    MvChildEvent& PickEvent();
    void Clear();

    bool operator==(const MvChildEventGroup& other) const;
    bool operator!=(const MvChildEventGroup& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive);

    MvArray<MvChildEvent> events;
    MvArray<float> weights;
};

MV_NAMESPACE_END
