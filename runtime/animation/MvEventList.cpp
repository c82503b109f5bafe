/*
 * Keeps a take's events in order of span end while they are linked, inserted, removed and stored.
 * Linking changes the spans, so Link checks the order and sorts when needed, and InsertSorted
 * relies on that order. The id bounds widen as events come in and are not narrowed by removals,
 * which lets TakeOutTemplateIds skip hopeless searches and hand out an unused event id. Payload
 * events and group names are separate arrays, brought up to date by their rebuild methods.
 */
#include "runtime/animation/MvEventList.h"

#include <algorithm>

#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

namespace {

// Version 1 added the group names, version 2 the payload arrays, and version 3 dropped the tick
// records.
constexpr uint16_t kEventListVersion = 3;
// Names, five floats, payload, ids and revision: the least an event stores.
constexpr uint32_t kMinEventBytes = 40;

// Legacy record of takes before version 3; read and dropped.
struct MvTickControlInfo
{
    void Serialize(MvArchive& archive)
    {
        // The values go nowhere, but reading them moves the archive on to the group names that
        // follow.
        archive.SerializeClassVersion("MvTickControlInfo", true, 0);
        uint32_t tick = 0;
        float time = 0.0f;
        bool enabled = false;
        archive << tick << time << enabled;
    }
};

void SerializeEvents(MvArchive& archive, MvArray<MvEvent>& events)
{
    if (archive.IsLoading())
        MvLoadArray(archive, events, kMinEventBytes, &MvEvent::LoadInto);
    else
        MvSerializeArray(archive, events, kMinEventBytes, [](MvArchive& a, MvEvent& e) { e.Serialize(a); });
}

}  // namespace

MvEventList::MvEventList() : m_takeNumber(0) {}

void MvEventList::AddEvents(const MvArray<MvEvent>& events)
{
    for (const MvEvent& event : events)
        AddEvent(event);
}

void MvEventList::NoteAll()
{
    // Resets first, so the bounds become exact for the present events rather than widening the old
    // ones.
    m_largestId = m_largestTemplateId = -1;
    m_smallestTemplateId = INT32_MAX;
    for (const MvEvent& event : m_events)
        Note(event);
}

void MvEventList::Clear()
{
    m_events.Clear();
    m_payloadTimes.Clear();
    m_payloadEvents.Clear();
    m_groupNames.Clear();
    m_takeNumber = -1;
    m_largestId = m_largestTemplateId = -1;
    m_smallestTemplateId = INT32_MAX;
}

// An insertion sort, cheap when few events are out of place. Span ends 1, 3, 2 become 1, 2, 3 by
// moving only the last event; the strict comparison keeps equal ends in their old order.
void MvEventList::Sort()
{
    for (uint32_t i = 1; i < m_events.Length(); ++i)
    {
        uint32_t j = i;
        while (j > 0 && m_events[j - 1].GetSpanEnd() > m_events[i].GetSpanEnd())
            --j;
        if (j == i)
            continue;
        // Copied out because the shift below overwrites slot i.
        const MvEvent moving = m_events[i];
        for (uint32_t k = i; k > j; --k)
            m_events[k] = m_events[k - 1];
        m_events[j] = moving;
    }
}

bool MvEventList::Link(MvActorLookup* actor)
{
    bool all = true;
    bool sorted = true;
    // Takes repeat a few animations: each run of events naming the same one
    // looks it up once.
    const MvEvent* lookedUp = nullptr;
    // The array must not change inside this loop, since lookedUp points into it; sorting waits
    // until the end.
    for (uint32_t i = 0; i < m_events.Length(); ++i)
    {
        MvEvent& event = m_events[i];
        const bool same = actor && lookedUp && event.GetGroupName() == lookedUp->GetGroupName() &&
                          event.GetAnimName() == lookedUp->GetAnimName();
        // The call stands before "&& all" so that later events are still linked after one has
        // failed.
        all = (same ? event.LinkLike(*lookedUp) : event.Link(actor)) && all;
        if (!same)
            lookedUp = &event;
        // The previous event is already linked, so both span ends are current.
        if (i > 0 && m_events[i].GetSpanEnd() < m_events[i - 1].GetSpanEnd())
            sorted = false;
    }
    if (!sorted)
        Sort();
    return all;
}

void MvEventList::RemoveEventsByTemplateId(const MvArray<int32_t>& templateIds)
{
    // Walks from the back, so a removal shifts only events already visited. Id bounds and group
    // names stay as they were.
    for (uint32_t i = m_events.Length(); i-- > 0;)
        if (templateIds.Find(m_events[i].GetTemplateId()) >= 0)
            m_events.Remove(i);
}

void MvEventList::InsertSorted(const MvEvent& event)
{
    // Needs a sorted take. With span ends 1, 2, 2, 3 a new end of 2 goes to index 3, behind its
    // equals.
    const float end = event.GetSpanEnd();
    const uint32_t at = static_cast<uint32_t>(
        std::upper_bound(m_events.begin(), m_events.end(), end,
                         [](float value, const MvEvent& e) { return value < e.GetSpanEnd(); }) -
        m_events.begin());
    InsertAt(event, at);
}

void MvEventList::InsertAt(const MvEvent& event, uint32_t at)
{
    // Doubling, where the array's own insert grows by one and copies all.
    if (m_events.Length() == m_events.GetCapacity())
        m_events.Reserve(m_events.Length() < 4 ? 8 : m_events.Length() * 2);
    m_events.Insert(event, at);
    // The bounds must include the new event, or TakeOutTemplateIds could return early and miss it.
    Note(event);
    if (m_groupNames.Find(event.GetGroupName()) < 0)
        m_groupNames.PushBack(event.GetGroupName());
}

int32_t MvEventList::TakeOutTemplateIds(const MvArray<int32_t>& sortedIds, MvArray<MvEvent>& removed,
                                        const MvArray<uint8_t>* held, MvArray<uint32_t>* removedAt)
{
    // Taken before anything is removed. As removals leave m_largestId alone, the ids of events
    // taken out earlier are not given out again; an empty new take gives -1 + 1 = 0.
    const int32_t next = m_largestId + 1;
    // The ids are sorted, so the first and last decide: with a largest template id of 7, the list
    // 8, 12 cannot match.
    if (!held && (sortedIds.IsEmpty() || sortedIds.Back() < 0 || sortedIds[0] > m_largestTemplateId))
        return next;
    // With held = 1, 1, 0, 1 and sorted ids 1, 2, an event with id 0 or 3 stays; 2 is not held, 1
    // is listed, and -1 or 4 lies outside held, so these go. The range test spares most binary
    // searches when the listed ids lie close together.
    const auto goes = [&](int32_t templateId) {
        if (held && (templateId < 0 || static_cast<uint32_t>(templateId) >= held->Length() ||
                     !(*held)[static_cast<uint32_t>(templateId)]))
            return true;
        return !sortedIds.IsEmpty() && templateId >= sortedIds[0] && templateId <= sortedIds.Back() &&
               std::binary_search(sortedIds.begin(), sortedIds.end(), templateId);
    };
    // Marks where this call's entries begin, so that the reversal leaves what the caller already
    // had in place.
    const uint32_t first = removed.Length();
    const uint32_t firstAt = removedAt ? removedAt->Length() : 0;
    // From the back, so that the index of an event still ahead is the one
    // it had.
    for (uint32_t i = m_events.Length(); i-- > 0;)
        if (goes(m_events[i].GetTemplateId()))
        {
            removed.PushBack(m_events[i]);
            if (removedAt)
                removedAt->PushBack(i);
            m_events.Remove(i);
        }
    // Events found at indices 5, 3, 1 end up as 1, 3, 5, matching removedAt entry by entry.
    std::reverse(removed.begin() + first, removed.end());
    if (removedAt)
        std::reverse(removedAt->begin() + firstAt, removedAt->end());
    if (removed.Length() != first)
        RebuildGroupNames();
    return next;
}

bool MvEventList::FindOutOfDateEvents(MvActorLookup* actor, MvArray<int32_t>& templateIds) const
{
    bool upToDate = true;
    for (const MvEvent& event : m_events)
    {
        if (event.IsUpToDate(actor))
            continue;
        upToDate = false;
        // Checked against the caller's entries too, as the array is not cleared. The result is
        // false even when the id was already listed.
        if (templateIds.Find(event.GetTemplateId()) < 0)
            templateIds.PushBack(event.GetTemplateId());
    }
    return upToDate;
}

MvArray<int32_t> MvEventList::FindTemplateIdsInRange(float from, float to) const
{
    MvArray<int32_t> ids;
    // Only the span start counts, with both limits included: for 1 to 2, an event spanning 0.5 to
    // 1.5 is left out. Ids may repeat.
    for (const MvEvent& event : m_events)
        if (event.GetSpanStart() >= from && event.GetSpanStart() <= to)
            ids.PushBack(event.GetTemplateId());
    return ids;
}

// The two arrays run in parallel, one time per event. The events are copies, so later changes to
// the take show up only after another rebuild.
void MvEventList::RebuildPayloadEvents()
{
    m_payloadTimes.Clear();
    m_payloadEvents.Clear();
    for (const MvEvent& event : m_events)
        if (event.HasPayload())
        {
            m_payloadTimes.PushBack(event.GetSpanStart());
            m_payloadEvents.PushBack(event);
        }
}

void MvEventList::CopyPayloadEvents(const MvEventList& other)
{
    m_payloadTimes = other.m_payloadTimes;
    m_payloadEvents = other.m_payloadEvents;
}

void MvEventList::RebuildGroupNames()
{
    // Names are listed in order of first appearance, and operator== compares them in that order.
    m_groupNames.Clear();
    for (const MvEvent& event : m_events)
        if (m_groupNames.Find(event.GetGroupName()) < 0)
            m_groupNames.PushBack(event.GetGroupName());
}

bool MvEventList::operator==(const MvEventList& other) const
{
    // Payload arrays, take number and id bounds do not take part.
    if (m_events.Length() != other.m_events.Length() || m_groupNames.Length() != other.m_groupNames.Length())
        return false;
    for (uint32_t i = 0; i < m_events.Length(); ++i)
        if (m_events[i] != other.m_events[i])
            return false;
    for (uint32_t i = 0; i < m_groupNames.Length(); ++i)
        if (m_groupNames[i] != other.m_groupNames[i])
            return false;
    return true;
}

void MvEventList::Serialize(MvArchive& archive)
{
    const uint16_t version = archive.SerializeClassVersion("MvEventList", true, kEventListVersion);
    SerializeEvents(archive, m_events);
    // The loader fills the array without going through AddEvent, so the bounds are computed here.
    if (archive.IsLoading())
        NoteAll();
    if (archive.IsSaving() || version >= 2)
    {
        MvSerializePlainArray(archive, m_payloadTimes);
        SerializeEvents(archive, m_payloadEvents);
    }
    // The tick records lie between the payload arrays and the group names, so they must be read at
    // this point.
    if (archive.IsLoading() && version < 3)
    {
        MvArray<MvTickControlInfo> ticks;
        MvSerializeArray(archive, ticks, 12, [](MvArchive& a, MvTickControlInfo& t) { t.Serialize(a); });
    }
    if (archive.IsSaving() || version >= 1)
        MvSerializeArray(archive, m_groupNames, 4, [](MvArchive& a, MvName& name) { a << name; });
}

MV_NAMESPACE_END
