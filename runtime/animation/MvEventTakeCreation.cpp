// Drawing takes from event templates: every range resolved, every
// probability and pick-one choice decided, nested templates expanded below
// their parents.

#include <algorithm>

#include "runtime/animation/MvActorLookup.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvEventTemplateIds.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kMaxTakeEvents = 50000;

// An id and what it leads to (a group index, a new event id).
struct IdAt
{
    int32_t id;
    uint32_t at;
};

// Stable, so that the first of equal ids is found, as a front-to-back
// search would.
void SortById(MvArray<IdAt>& pairs)
{
    std::stable_sort(pairs.begin(), pairs.end(), [](const IdAt& a, const IdAt& b) { return a.id < b.id; });
}

const IdAt* FindId(const MvArray<IdAt>& sorted, int32_t id)
{
    const IdAt* found = std::lower_bound(sorted.begin(), sorted.end(), id,
                                         [](const IdAt& pair, int32_t wanted) { return pair.id < wanted; });
    return found != sorted.end() && found->id == id ? found : nullptr;
}

// Gives the drawn events (ids from firstDrawnId on, in the order drawn) the
// ids the removed events freed, then the ids past the old take's end; with
// fewer drawn than removed, the kept events above the new end move into the
// freed ids below it. Parent ids follow.
void KeepIdsDense(MvEventList& take, MvEventList& drawn, int32_t firstDrawnId, const MvArray<MvEvent>& removed,
                  MvArray<MvEventIdMove>& moved)
{
    MvArray<int32_t> freed;
    for (const MvEvent& event : removed)
        freed.PushBack(event.GetId());
    std::sort(freed.begin(), freed.end());
    const uint32_t kept = take.GetNumEvents();
    const uint32_t drawnCount = drawn.GetNumEvents();
    const int32_t oldEnd = static_cast<int32_t>(kept + freed.Length());
    const auto newIdOf = [&](int32_t id) {
        const uint32_t i = static_cast<uint32_t>(id - firstDrawnId);
        return i < freed.Length() ? freed[i] : oldEnd + static_cast<int32_t>(i - freed.Length());
    };
    for (uint32_t i = 0; i < drawnCount; ++i)
    {
        MvEvent& event = drawn.GetEvent(i);
        if (event.GetParentId() >= firstDrawnId)
            event.SetParentId(newIdOf(event.GetParentId()));
        event.SetId(newIdOf(event.GetId()));
    }
    moved.Clear();
    if (drawnCount >= freed.Length())
        return;
    // Freed ids below the new end are filled from the kept ids at or above
    // it: there are as many of one as of the other.
    const int32_t newEnd = static_cast<int32_t>(kept + drawnCount);
    MvArray<int32_t> holes;
    for (uint32_t i = drawnCount; i < freed.Length(); ++i)
        if (freed[i] < newEnd)
            holes.PushBack(freed[i]);
    if (holes.IsEmpty())
        return;
    MvArray<int32_t> target(static_cast<uint32_t>(oldEnd - newEnd));
    for (int32_t id = newEnd; id < oldEnd; ++id)
        target.PushBack(-1);
    uint32_t next = 0;
    for (uint32_t i = 0; i < kept && next < holes.Length(); ++i)
    {
        MvEvent& event = take.GetEvent(i);
        // A take from a file or a script may skip ids: one past the old end
        // has no slot here and keeps its id.
        if (event.GetId() < newEnd || event.GetId() >= oldEnd)
            continue;
        moved.PushBack(MvEventIdMove{event.GetId(), holes[next]});
        target[static_cast<uint32_t>(event.GetId() - newEnd)] = holes[next++];
        event.SetId(moved.Back().to);
    }
    for (uint32_t i = 0; i < kept; ++i)
    {
        MvEvent& event = take.GetEvent(i);
        if (event.GetParentId() >= newEnd && event.GetParentId() < oldEnd)
            event.SetParentId(target[static_cast<uint32_t>(event.GetParentId() - newEnd)]);
    }
}

// Puts the moved kept ids back (before the removed events return).
void MoveIdsBack(MvEventList& take, const MvArray<MvEventIdMove>& moved)
{
    if (moved.IsEmpty())
        return;
    const auto back = [&](int32_t id) {
        for (const MvEventIdMove& move : moved)
            if (move.to == id)
                return move.from;
        return id;
    };
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        MvEvent& event = take.GetEvent(i);
        event.SetId(back(event.GetId()));
        if (event.GetParentId() != -1)
            event.SetParentId(back(event.GetParentId()));
    }
}

// Puts the events a redraw took out back at the indices they had, lowest
// first, and the group names as they were: with the rest of the take as the
// redraw left it, the take is as before, event for event.
void PutBackInPlace(MvActorLookup* actor, MvEventList& take, const MvEventTakeRedraw& redraw)
{
    for (uint32_t i = 0; i < redraw.removed.Length(); ++i)
    {
        MvEvent restored = redraw.removed[i];
        if (actor)
            restored.Link(actor);
        const uint32_t at = i < redraw.removedAt.Length() ? redraw.removedAt[i] : take.GetNumEvents();
        take.InsertAt(restored, std::min(at, take.GetNumEvents()));
    }
    take.SetGroupNames(redraw.groupNames);
}

// Each id of the events, in ascending order, with the new id first + its
// rank; newIds gets each event's new id by its index.
MvArray<IdAt> NumberInIdOrder(const MvArray<int32_t>& ids, uint32_t first, MvArray<uint32_t>& newIds)
{
    MvArray<IdAt> table(ids.Length());
    for (uint32_t i = 0; i < ids.Length(); ++i)
        table.PushBack(IdAt{ids[i], i});
    SortById(table);
    newIds.Clear();
    for (uint32_t i = 0; i < ids.Length(); ++i)
        newIds.PushBack(0);
    for (uint32_t rank = 0; rank < table.Length(); ++rank)
    {
        newIds[table[rank].at] = first + rank;
        table[rank].at = first + rank;
    }
    return table;
}

int32_t NewParentId(const MvArray<IdAt>& table, int32_t parentId)
{
    if (parentId == -1)
        return -1;
    const IdAt* found = FindId(table, parentId);
    return found ? static_cast<int32_t>(found->at) : -1;
}

// The undo of a redraw on a take replaced or renumbered since: the drawn
// groups' events go and the redrawn groups' earlier events come back. The
// kept events' parents name the take's current ids, the returning ones' the
// ids of the take the redraw changed: each is mapped through its own
// numbering into one new numbering, 0 to n - 1, kept events first. Events
// the redraw dropped for want of a group stay out. The take keeps its
// number, which is not the one an earlier redraw gave it, so that redraw's
// undo comes this way too.
void UndoOnAChangedTake(MvActorLookup* actor, MvEventList& take, const MvEventTakeRedraw& redraw)
{
    MvArray<MvEvent> drawn;
    take.TakeOutTemplateIds(redraw.templateIds, drawn);
    MvArray<MvEvent> returning;
    MvArray<int32_t> returningIds;
    for (const MvEvent& event : redraw.removed)
        if (std::binary_search(redraw.templateIds.begin(), redraw.templateIds.end(), event.GetTemplateId()))
        {
            returning.PushBack(event);
            returningIds.PushBack(event.GetId());
        }
    const uint32_t kept = take.GetNumEvents();
    MvArray<int32_t> keptIds(kept);
    for (uint32_t i = 0; i < kept; ++i)
        keptIds.PushBack(take.GetEvent(i).GetId());
    MvArray<uint32_t> keptNew;
    MvArray<uint32_t> returningNew;
    const MvArray<IdAt> keptTable = NumberInIdOrder(keptIds, 0, keptNew);
    const MvArray<IdAt> returningTable = NumberInIdOrder(returningIds, kept, returningNew);
    for (uint32_t i = 0; i < kept; ++i)
    {
        MvEvent& event = take.GetEvent(i);
        event.SetParentId(NewParentId(keptTable, event.GetParentId()));
        event.SetId(static_cast<int32_t>(keptNew[i]));
    }
    for (uint32_t i = 0; i < returning.Length(); ++i)
    {
        MvEvent event = returning[i];
        event.SetParentId(NewParentId(returningTable, event.GetParentId()));
        event.SetId(static_cast<int32_t>(returningNew[i]));
        event.Link(actor);
        take.InsertSorted(event);
    }
}

void LogTooManyEvents()
{
    MV_LOG(Logging::Panic) << "Maximum number of spawned events reached. Please limit use of recursive events and "
                              "try take again.";
}

}  // namespace

bool MvEventTemplate::SpawnGroups(MvActorLookup* actor, MvEventList& take, int32_t& nextEventId, int32_t parentId,
                                  float parentStart, float parentMagnitude, float parentDuration, float parentBlendIn,
                                  float parentBlendOut, float windowStart, float windowEnd, int32_t templateId,
                                  bool ok)
{
    for (uint32_t g = 0; g < m_groups.Length(); ++g)
    {
        if (!ok)
            return false;
        // Only a damaged archive leaves a group without events.
        if (m_groups[g].GetNumEvents() == 0)
            continue;
        const MvChildEvent& child = m_groups[g].PickEvent();
        if (!child.CanSpawn(parentStart, parentMagnitude, parentDuration, m_depth))
            continue;
        const int32_t rootId = templateId != -1 ? templateId : child.GetId();

        MvEvent event;
        child.Spawn(event, parentStart, parentMagnitude, parentDuration, parentBlendIn, parentBlendOut);
        event.Link(actor);
        event.SetId(nextEventId);
        event.SetParentId(parentId);
        event.StampRevision(actor);
        event.SetTemplateId(rootId);

        if (m_depth != 0 && !(windowEnd > event.GetSpanEnd() && windowStart <= event.GetStartTime()))
            continue;
        take.AddEvent(event);
        if (take.GetNumEvents() > kMaxTakeEvents)
        {
            take.Clear();
            return false;
        }
        ++nextEventId;

        if (MvAnim* anim = MvFindActorAnim(actor, event.GetGroupName(), event.GetAnimName()))
        {
            ++m_depth;
            ok = anim->GetEventTemplate().SpawnGroups(actor, take, nextEventId, event.GetId(), event.GetStartTime(),
                                                      event.GetMagnitude(), event.GetDurationScale(),
                                                      event.GetBlendIn(), event.GetBlendOut(), windowStart,
                                                      windowEnd, rootId, true) &&
                 ok;
            --m_depth;
        }
    }
    return ok;
}

MV_ERROR MvEventTemplate::CreateTake(MvActorLookup* actor, MvEventList& take, int32_t& nextEventId, int32_t parentId,
                                     float parentStart, float parentMagnitude, float parentDuration,
                                     float windowStart, float windowEnd, int32_t templateId)
{
    const bool ok = SpawnGroups(actor, take, nextEventId, parentId, parentStart, parentMagnitude, parentDuration,
                                0.0f, 0.0f, windowStart, windowEnd, templateId, true);
    take.Sort();
    ++m_takeCounter;
    take.SetTakeNumber(m_takeCounter);
    if (ok)
        return MV_ERROR_SUCCESS;
    LogTooManyEvents();
    return MV_ERROR_TOO_MANY_EVENTS;
}

MV_ERROR MvEventTemplate::CreatePartialTake(MvActorLookup* actor, MvEventList& newTake, const MvEventList& oldTake,
                                            const MvArray<int32_t>& templateIds, float windowStart,
                                            float windowEnd)
{
    int32_t nextId = 0;

    // Each template id with its group, and the groups redrawn, in one pass
    // over the template, so that the old take is gone through once whatever
    // its size.
    const MvEventTemplateIds groupOfId(*this);
    MvArray<IdAt> wanted;
    for (int32_t id : templateIds)
        wanted.PushBack(IdAt{id, 0});
    SortById(wanted);
    MvArray<uint8_t> redrawn;
    for (uint32_t g = 0; g < m_groups.Length(); ++g)
    {
        redrawn.PushBack(0);
        for (const MvChildEvent& child : m_groups[g].events)
            if (FindId(wanted, child.GetId()))
                redrawn[g] = 1;
    }

    // Keep the events of the groups that are not redrawn.
    MvArray<IdAt> renumbered;  // old event id, new event id
    for (uint32_t i = 0; i < oldTake.GetNumEvents(); ++i)
    {
        const MvEvent& old = oldTake.GetEvent(i);
        const int32_t group = groupOfId.FindGroup(old.GetTemplateId());
        if (group < 0 || redrawn[static_cast<uint32_t>(group)])
            continue;
        MvEvent kept = old;
        kept.SetId(nextId);
        renumbered.PushBack(IdAt{old.GetId(), static_cast<uint32_t>(nextId)});
        ++nextId;
        kept.Link(actor);
        newTake.AddEvent(kept);
    }
    SortById(renumbered);
    for (uint32_t i = 0; i < newTake.GetNumEvents(); ++i)
    {
        MvEvent& event = newTake.GetEvent(i);
        if (event.GetParentId() == -1)
            continue;
        if (const IdAt* parent = FindId(renumbered, event.GetParentId()))
            event.SetParentId(static_cast<int32_t>(parent->at));
    }

    MvArray<uint32_t> redrawnGroups;
    for (uint32_t g = 0; g < m_groups.Length(); ++g)
        if (redrawn[g])
            redrawnGroups.PushBack(g);
    if (!SpawnRedrawnGroups(actor, newTake, nextId, redrawnGroups, windowStart, windowEnd))
    {
        newTake.Clear();
        LogTooManyEvents();
        return MV_ERROR_TOO_MANY_EVENTS;
    }
    newTake.Sort();
    ++m_takeCounter;
    newTake.SetTakeNumber(m_takeCounter);
    return MV_ERROR_SUCCESS;
}

void MvEventTemplate::FlagHeldIds(MvArray<uint8_t>& held) const
{
    uint32_t end = 0;
    for (const MvChildEventGroup& group : m_groups)
        for (const MvChildEvent& child : group.events)
            if (child.GetId() >= 0)
                end = std::max(end, static_cast<uint32_t>(child.GetId()) + 1u);
    held.Clear();
    held.Reserve(end);
    for (uint32_t id = 0; id < end; ++id)
        held.PushBack(0);
    for (const MvChildEventGroup& group : m_groups)
        for (const MvChildEvent& child : group.events)
            if (child.GetId() >= 0)
                held[static_cast<uint32_t>(child.GetId())] = 1;
}

bool MvEventTemplate::SpawnRedrawnGroups(MvActorLookup* actor, MvEventList& take, int32_t& nextId,
                                         const MvArray<uint32_t>& redrawn, float windowStart, float windowEnd)
{
    for (uint32_t g : redrawn)
    {
        if (m_groups[g].GetNumEvents() == 0)
            continue;
        const MvChildEvent& child = m_groups[g].PickEvent();
        if (!child.CanSpawn(0.0f, 1.0f, 1.0f, 0))
            continue;
        MvEvent event;
        child.Spawn(event, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f);
        event.Link(actor);
        event.SetId(nextId++);
        event.SetParentId(-1);
        event.StampRevision(actor);
        event.SetTemplateId(child.GetId());
        take.AddEvent(event);
        if (MvAnim* anim = MvFindActorAnim(actor, event.GetGroupName(), event.GetAnimName()))
            if (!anim->GetEventTemplate().SpawnGroups(actor, take, nextId, event.GetId(), event.GetStartTime(),
                                                      event.GetMagnitude(), event.GetDurationScale(),
                                                      event.GetBlendIn(), event.GetBlendOut(), windowStart,
                                                      windowEnd, child.GetId(), true))
                return false;
    }
    return true;
}

MvArray<uint32_t> MvEventTemplate::GroupsHolding(const MvArray<int32_t>& ids) const
{
    MvArray<uint32_t> groups;
    if (ids.Length() == 1)
    {
        // An add or edit: ids are unique, and an added event's group is
        // the last, so the walk from the back ends at once where gathering
        // every id would cost an add the whole template.
        for (uint32_t g = m_groups.Length(); g-- > 0;)
            if (m_groups[g].ContainsId(ids[0]))
            {
                groups.PushBack(g);
                break;
            }
        return groups;
    }
    // Many ids are looked up in the template's ids gathered once, where a
    // walk per id made a large redraw quadratic.
    const MvEventTemplateIds groupOfId(*this);
    MvArray<uint32_t> found;
    for (int32_t id : ids)
    {
        const int32_t g = groupOfId.FindGroup(id);
        if (g >= 0)
            found.PushBack(static_cast<uint32_t>(g));
    }
    std::sort(found.begin(), found.end());
    for (uint32_t g : found)
        if (groups.IsEmpty() || groups.Back() != g)
            groups.PushBack(g);
    return groups;
}

MV_ERROR MvEventTemplate::RedrawGroups(MvActorLookup* actor, MvEventList& take, const MvArray<int32_t>& templateIds,
                                       float windowStart, float windowEnd, MvEventTakeRedraw& redraw)
{
    redraw.templateIds.Clear();
    redraw.removed.Clear();
    redraw.removedAt.Clear();
    redraw.groupNames = take.GetGroupNames();
    redraw.takeNumber = take.GetTakeNumber();
    MvArray<uint32_t> redrawn;
    for (uint32_t g : GroupsHolding(templateIds))
    {
        redrawn.PushBack(g);
        for (const MvChildEvent& child : m_groups[g].events)
            redraw.templateIds.PushBack(child.GetId());
    }
    // Events of ids no group holds any more (an added event's undo) go too.
    for (int32_t id : templateIds)
        redraw.templateIds.PushBack(id);
    std::sort(redraw.templateIds.begin(), redraw.templateIds.end());
    // Take events whose template id no group holds go in the same pass.
    // Ids are unique and given below the next id: a template holding as many
    // events as the next id holds each id below it, and a take whose
    // template ids all lie there has none to lose, which spares an add the
    // walk over every template event.
    uint32_t count = 0;
    for (const MvChildEventGroup& group : m_groups)
        count += group.GetNumEvents();
    MvArray<uint8_t> held;
    const bool mayLose =
        count != m_nextId || take.MayHoldTemplateIdsOutside(0, static_cast<int32_t>(m_nextId) - 1);
    if (mayLose)
        FlagHeldIds(held);

    const int32_t firstDrawnId =
        take.TakeOutTemplateIds(redraw.templateIds, redraw.removed, mayLose ? &held : nullptr, &redraw.removedAt);
    int32_t nextId = firstDrawnId;
    MvEventList drawn;
    if (!SpawnRedrawnGroups(actor, drawn, nextId, redrawn, windowStart, windowEnd) ||
        take.GetNumEvents() + drawn.GetNumEvents() > kMaxTakeEvents)
    {
        PutBackInPlace(nullptr, take, redraw);
        LogTooManyEvents();
        return MV_ERROR_TOO_MANY_EVENTS;
    }
    KeepIdsDense(take, drawn, firstDrawnId, redraw.removed, redraw.moved);
    redraw.drawn.Clear();
    for (uint32_t i = 0; i < drawn.GetNumEvents(); ++i)
    {
        take.InsertSorted(drawn.GetEvent(i));
        redraw.drawn.PushBack(drawn.GetEvent(i));
    }
    ++m_takeCounter;
    take.SetTakeNumber(m_takeCounter);
    redraw.drawnTakeNumber = m_takeCounter;
    return MV_ERROR_SUCCESS;
}

void MvEventTemplate::UndoRedraw(MvActorLookup* actor, MvEventList& take, const MvEventTakeRedraw& redraw)
{
    if (take.GetTakeNumber() != redraw.drawnTakeNumber)
    {
        UndoOnAChangedTake(actor, take, redraw);
        return;
    }
    MvArray<MvEvent> drawn;
    take.TakeOutTemplateIds(redraw.templateIds, drawn);
    MoveIdsBack(take, redraw.moved);
    PutBackInPlace(actor, take, redraw);
    take.SetTakeNumber(redraw.takeNumber);
}

MV_NAMESPACE_END
