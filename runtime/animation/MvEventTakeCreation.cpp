// Drawing takes from event templates: every range resolved, every
// probability and pick-one choice decided, nested templates expanded below
// their parents.

#include "runtime/animation/MvActorLookup.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kMaxTakeEvents = 50000;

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
    MvArray<int32_t> newIds;
    MvArray<int32_t> oldIds;

    // Keep the events of the groups that are not redrawn.
    for (uint32_t i = 0; i < oldTake.GetNumEvents(); ++i)
    {
        const MvEvent& old = oldTake.GetEvent(i);
        for (const MvChildEventGroup& group : m_groups)
        {
            if (!group.ContainsId(old.GetTemplateId()) || group.ContainsAnyId(templateIds))
                continue;
            MvEvent kept = old;
            kept.SetId(nextId);
            newIds.PushBack(nextId);
            oldIds.PushBack(old.GetId());
            ++nextId;
            kept.Link(actor);
            newTake.AddEvent(kept);
        }
    }
    for (uint32_t i = 0; i < newTake.GetNumEvents(); ++i)
    {
        MvEvent& event = newTake.GetEvent(i);
        if (event.GetParentId() == -1)
            continue;
        const int32_t at = oldIds.Find(event.GetParentId());
        if (at >= 0)
            event.SetParentId(newIds[static_cast<uint32_t>(at)]);
    }

    // Redraw the named groups.
    for (uint32_t g = 0; g < m_groups.Length(); ++g)
    {
        if (!m_groups[g].ContainsAnyId(templateIds) || m_groups[g].GetNumEvents() == 0)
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
        newTake.AddEvent(event);
        if (MvAnim* anim = MvFindActorAnim(actor, event.GetGroupName(), event.GetAnimName()))
        {
            if (!anim->GetEventTemplate().SpawnGroups(actor, newTake, nextId, event.GetId(), event.GetStartTime(),
                                                      event.GetMagnitude(), event.GetDurationScale(),
                                                      event.GetBlendIn(), event.GetBlendOut(), windowStart,
                                                      windowEnd, child.GetId(), true))
            {
                newTake.Clear();
                LogTooManyEvents();
                return MV_ERROR_TOO_MANY_EVENTS;
            }
        }
    }
    newTake.Sort();
    ++m_takeCounter;
    newTake.SetTakeNumber(m_takeCounter);
    return MV_ERROR_SUCCESS;
}

MV_NAMESPACE_END
