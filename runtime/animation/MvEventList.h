#pragma once
// An event take: the events drawn from an animation's template, sorted by
// span end, with the events that carry a payload and the distinct event
// group names it plays.

#include <cstdint>

#include "runtime/animation/MvEvent.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvActorLookup;

class MvEventList
{
public:
    MvEventList();

    uint32_t GetNumEvents() const { return m_events.Length(); }
    MvEvent& GetEvent(uint32_t index) { return m_events[index]; }
    const MvEvent& GetEvent(uint32_t index) const { return m_events[index]; }
    void AddEvent(const MvEvent& event)
    {
        m_events.PushBack(event);
        Note(event);
    }
    void AddEvents(const MvArray<MvEvent>& events);
    void RemoveEvent(uint32_t index) { m_events.Remove(index); }
    // Empties every array; the take number becomes -1.
    void Clear();
    // Stable, by span end ascending.
    void Sort();
    // Links every event; true when all linked (also for an empty take).
    bool Link(MvActorLookup* actor);

    void RemoveEventsByTemplateId(const MvArray<int32_t>& templateIds);
    // Puts the event after every event whose span ends at or before its own,
    // so that a sorted take stays sorted as Sort would leave it; its group
    // name joins the take's names.
    void InsertSorted(const MvEvent& event);
    // Puts the event at the index (at most the event count); its group name
    // joins the take's names.
    void InsertAt(const MvEvent& event, uint32_t index);
    // Takes out every event whose template id is among the sorted ids, and,
    // given which template ids a template holds (held[id] is 1), every event
    // whose template id it does not hold; appends them to removed in take
    // order and, when asked, the index each had to removedAt (ascending).
    // The group names are rebuilt when any went.
    // Answers an id above every event id there was (0 for an empty take).
    // Without held ids, ids above every template id the take was given need
    // no search.
    int32_t TakeOutTemplateIds(const MvArray<int32_t>& sortedIds, MvArray<MvEvent>& removed,
                               const MvArray<uint8_t>* held = nullptr, MvArray<uint32_t>* removedAt = nullptr);
    // False when every template id of the events lies in [low, high]; true
    // may also mean only that some event with another id was there once.
    bool MayHoldTemplateIdsOutside(int32_t low, int32_t high) const
    {
        return !m_events.IsEmpty() && (m_smallestTemplateId < low || m_largestTemplateId > high);
    }
    // Appends the template id of every out-of-date event once; true when
    // none is out of date.
    bool FindOutOfDateEvents(MvActorLookup* actor, MvArray<int32_t>& templateIds) const;
    MvArray<int32_t> FindTemplateIdsInRange(float from, float to) const;

    void RebuildPayloadEvents();
    void CopyPayloadEvents(const MvEventList& other);
    uint32_t GetNumPayloadEvents() const { return m_payloadEvents.Length(); }
    float GetPayloadTime(uint32_t index) const { return m_payloadTimes[index]; }
    const MvEvent& GetPayloadEvent(uint32_t index) const { return m_payloadEvents[index]; }

    void RebuildGroupNames();
    bool HasEventGroup(const MvName& name) const { return m_groupNames.Find(name) >= 0; }
    const MvArray<MvName>& GetGroupNames() const { return m_groupNames; }
    // For an undo that knows the names were these, in this order.
    void SetGroupNames(const MvArray<MvName>& names) { m_groupNames = names; }

    void SetTakeNumber(int32_t number) { m_takeNumber = number; }
    int32_t GetTakeNumber() const { return m_takeNumber; }

    // Same events and group names.
    bool operator==(const MvEventList& other) const;
    bool operator!=(const MvEventList& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive);

private:
    void Note(const MvEvent& event)
    {
        m_largestId = event.GetId() > m_largestId ? event.GetId() : m_largestId;
        m_largestTemplateId = event.GetTemplateId() > m_largestTemplateId ? event.GetTemplateId() : m_largestTemplateId;
        m_smallestTemplateId =
            event.GetTemplateId() < m_smallestTemplateId ? event.GetTemplateId() : m_smallestTemplateId;
    }
    void NoteAll();

    MvArray<MvEvent> m_events;
    // At least the largest event id and template id among the events (ids
    // are set before an event comes in); -1 when none came in. At most the
    // smallest template id; the largest int when none came in.
    int32_t m_largestId = -1;
    int32_t m_largestTemplateId = -1;
    int32_t m_smallestTemplateId = INT32_MAX;
    MvArray<float> m_payloadTimes;
    MvArray<MvEvent> m_payloadEvents;
    int32_t m_takeNumber;
    MvArray<MvName> m_groupNames;
};

MV_NAMESPACE_END
