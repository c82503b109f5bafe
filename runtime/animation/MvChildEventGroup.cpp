/*
 * Keeps template events and their weights in two parallel arrays, where the same index belongs to
 * the same event. Adding, removing and clearing therefore act on both arrays together, and the
 * weighted draw over one array yields the index into the other.
 */
#include "runtime/animation/MvChildEventGroup.h"

#include "runtime/core/MvArchiveArray.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

void MvChildEventGroup::AddEvent(const MvChildEvent& event, float weight)
{
    events.PushBack(event);
    weights.PushBack(weight);
}

void MvChildEventGroup::RemoveEvent(uint32_t index)
{
    events.Remove(index);
    weights.Remove(index);
}

// Events that were never given an id carry -1, so a search for -1 finds those.
bool MvChildEventGroup::ContainsId(int32_t id) const
{
    for (const MvChildEvent& event : events)
        if (event.GetId() == id)
            return true;
    return false;
}

bool MvChildEventGroup::ContainsAnyId(const MvArray<int32_t>& ids) const
{
    for (const MvChildEvent& event : events)
        if (ids.Find(event.GetId()) >= 0)
            return true;
    return false;
}

// The group must hold at least one event, because the fallback is index 0. The returned reference
// points into the array and should not be kept across adding or removing events.
MvChildEvent& MvChildEventGroup::PickEvent()
{
    const int32_t index = MvRandomWeightedIndex(weights);
    // Negative weights can leave no index; the group still spawns its first.
    return events[index >= 0 && static_cast<uint32_t>(index) < events.Length() ? static_cast<uint32_t>(index) : 0];
}

void MvChildEventGroup::Clear()
{
    weights.Clear();
    events.Clear();
}

// Order counts: the same events in another order compare unequal. Weights must match exactly,
// unlike the probabilities inside the events.
bool MvChildEventGroup::operator==(const MvChildEventGroup& other) const
{
    if (events.Length() != other.events.Length() || weights.Length() != other.weights.Length())
        return false;
    for (uint32_t i = 0; i < events.Length(); ++i)
        if (events[i] != other.events[i])
            return false;
    for (uint32_t i = 0; i < weights.Length(); ++i)
        if (weights[i] != other.weights[i])
            return false;
    return true;
}

void MvChildEventGroup::Serialize(MvArchive& archive)
{
    archive.SerializeClassVersion("MvChildEventGroup", true, 0);
    MvSerializeArray(archive, events, 36, [](MvArchive& a, MvChildEvent& e) { e.Serialize(a); });
    MvSerializePlainArray(archive, weights);
}

MV_NAMESPACE_END
