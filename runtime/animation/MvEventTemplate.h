#pragma once
// The authored events of an animation, in groups, from which takes are
// drawn. Every edit stamps the modification time, which take events record
// as their revision to tell when they are out of date.

#include <cstdint>

#include "runtime/animation/MvChildEventGroup.h"
#include "runtime/animation/MvEvent.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvError.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvActorLookup;
class MvEventList;

// An event id a redraw gave to another event of the take.
struct MvEventIdMove
{
    int32_t from;
    int32_t to;
};

// What redrawing groups inside a take changed: the template ids of the
// groups redrawn (sorted), the events taken out with the index each had,
// the take's group names, the kept events whose ids moved and the take's
// number before, for the undo; the events drawn and the number the redraw
// gave the take, by which the undo tells whether the take is still the one
// the redraw left.
struct MvEventTakeRedraw
{
    MvArray<int32_t> templateIds;
    MvArray<MvEvent> removed;
    MvArray<uint32_t> removedAt;
    MvArray<MvName> groupNames;
    MvArray<MvEventIdMove> moved;
    int32_t takeNumber = 0;
    MvArray<MvEvent> drawn;
    int32_t drawnTakeNumber = 0;
};

class MvEventTemplate
{
public:
    MvEventTemplate();

    uint32_t GetNumGroups() const { return m_groups.Length(); }
    MvChildEventGroup& GetGroup(uint32_t index) { return m_groups[index]; }
    const MvChildEventGroup& GetGroup(uint32_t index) const { return m_groups[index]; }

    // Gives the copy an id when it has none; with a weight and exactly one
    // group the copy joins that group, otherwise it forms its own. Returns
    // the id.
    int32_t AddEvent(const MvChildEvent& event, float weight = kMvUnsetValue);
    // Appends the group as it stands, weights and ids kept: readers of text
    // formats rebuild groups one by one. Events without an id get the next
    // free one; the next id rises past every id of the group.
    void AddGroup(const MvChildEventGroup& group);
    void RemoveEvent(int32_t id);
    void ReplaceEvent(int32_t id, const MvChildEvent& event);
    void SetEventWeight(int32_t id, float weight);
    MvChildEvent* FindEvent(int32_t id);
    const MvChildEvent* FindEvent(int32_t id) const;
    float GetEventWeight(int32_t id) const;
    void GroupAll();
    void UngroupAll();
    void RenumberEvents();
    // Per group, the id of its first event whose start range meets [from, to].
    MvArray<int32_t> FindEventIdsInRange(float from, float to) const;
    MvRange GetTimeExtent(MvActorLookup* actor, float parentStartMin, float parentStartMax, float parentDurationMin,
                          float parentDurationMax);

    // Draws a take. 0, or MV_ERROR_TOO_MANY_EVENTS with an empty take.
    MV_ERROR CreateTake(MvActorLookup* actor, MvEventList& take, int32_t& nextEventId, int32_t parentId,
                        float parentStart, float parentMagnitude, float parentDuration, float windowStart,
                        float windowEnd, int32_t templateId);
    // Redraws only the groups holding one of templateIds; the rest of the
    // old take is kept.
    MV_ERROR CreatePartialTake(MvActorLookup* actor, MvEventList& newTake, const MvEventList& oldTake,
                               const MvArray<int32_t>& templateIds, float windowStart, float windowEnd);

    // As CreatePartialTake, but inside the take itself: the other events stay
    // as they are and are neither drawn nor linked again, so the actor
    // look-ups follow the groups redrawn. Finding the events to take out is
    // still one pass over the take, and each event taken out or put in
    // shifts the events behind it. Events whose template id no group holds
    // go too, as CreatePartialTake drops them. The ids stay 0 to n - 1, each
    // once, as a stored take must have them: the drawn events take the ids
    // of the events taken out, then the ids past the end; only when fewer
    // are drawn than taken out do the kept events of the highest ids move
    // into the ids left free. On MV_ERROR_TOO_MANY_EVENTS the take is as it
    // was.
    MV_ERROR RedrawGroups(MvActorLookup* actor, MvEventList& take, const MvArray<int32_t>& templateIds,
                          float windowStart, float windowEnd, MvEventTakeRedraw& redraw);
    // Takes out what RedrawGroups drew and puts back what it took out, where
    // it was: the take is as before, event for event. When the take was
    // replaced or renumbered since (its number is not the one the redraw
    // gave it), the record's ids and places no longer fit it: the drawn
    // groups' events go, the events taken out come back in span order, and
    // the whole take is numbered 0 to n - 1 again with every parent kept.
    static void UndoRedraw(MvActorLookup* actor, MvEventList& take, const MvEventTakeRedraw& redraw);

    uint64_t GetModificationTime() const { return m_modificationTime; }
    void SetModificationTime(uint64_t time) { m_modificationTime = time; }
    uint32_t GetNextId() const { return m_nextId; }
    int32_t GetDepth() const { return m_depth; }
    int32_t GetTakeCounter() const { return m_takeCounter; }

    // Groups, modification time, next id and depth; not the take counter.
    bool operator==(const MvEventTemplate& other) const;
    bool operator!=(const MvEventTemplate& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive);

private:
    void Stamp();
    // The indices of the groups holding one of the ids, ascending, each once.
    MvArray<uint32_t> GroupsHolding(const MvArray<int32_t>& ids) const;
    bool SpawnGroups(MvActorLookup* actor, MvEventList& take, int32_t& nextEventId, int32_t parentId, float parentStart,
                     float parentMagnitude, float parentDuration, float parentBlendIn, float parentBlendOut,
                     float windowStart, float windowEnd, int32_t templateId, bool ok);
    // held[id] is 1 for each id a group holds, 0 for the others below the
    // largest.
    void FlagHeldIds(MvArray<uint8_t>& held) const;
    // Draws each listed group (by index, ascending) at the top level, with
    // what its events nest; false when the take grew too large.
    bool SpawnRedrawnGroups(MvActorLookup* actor, MvEventList& take, int32_t& nextId,
                            const MvArray<uint32_t>& redrawn, float windowStart, float windowEnd);

    MvArray<MvChildEventGroup> m_groups;
    uint64_t m_modificationTime;
    uint32_t m_nextId;
    int32_t m_depth;        // nesting while spawning or measuring; not stored
    int32_t m_takeCounter;  // takes drawn since construction or load; not stored
};

MV_NAMESPACE_END
