/*
 * Stores an animation's authored events in weighted groups, finds and edits them by id, measures
 * the time they can cover and moves them through an archive. New ids come from m_nextId, which
 * adding an event or a group raises past the ids they bring along. Take creation works on the same
 * groups, picking one event from each, and stamps takes with the numbers counted in m_takeCounter.
 * m_depth is shared too: it is raised while a nested animation's template is walked, whether to
 * spawn or to measure, and must be back at its earlier value afterwards.
 */
#include "runtime/animation/MvEventTemplate.h"

#include <ctime>

#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint16_t kEventTemplateVersion = 2;
// As the starting minimum this loses to whatever start is merged first, so an extent needs no
// separate flag for being empty.
constexpr float kLargestFloat = 3.4028235e38f;
constexpr float kSmallestNormalFloat = 1.17549435e-38f;

void Merge(MvRange& extent, const MvRange& other)
{
    extent.min = MvMin(extent.min, other.min);
    extent.max = MvMax(extent.max, other.max);
}

}  // namespace

MvEventTemplate::MvEventTemplate() : m_modificationTime(0), m_nextId(0), m_depth(0), m_takeCounter(0) {}

void MvEventTemplate::Stamp()
{
    m_modificationTime = static_cast<uint64_t>(std::time(nullptr));
}

int32_t MvEventTemplate::AddEvent(const MvChildEvent& event, float weight)
{
    Stamp();
    MvChildEvent copy = event;
    if (copy.GetId() == -1)
    {
        copy.SetId(static_cast<int32_t>(m_nextId));
        ++m_nextId;
    }
    else
    {
        // An id that is brought along pushes the counter past itself: with the next id at 3,
        // adding id 7 leaves it at 8, while adding id 1 leaves it at 3.
        m_nextId = MvMax(m_nextId, static_cast<uint32_t>(copy.GetId()) + 1u);
    }
    // With no groups, or with two or more, there is no single group the weight could refer to, so
    // the event starts its own group and keeps the weight there.
    if (!MvIsUnset(weight) && m_groups.Length() == 1)
    {
        m_groups[0].AddEvent(copy, weight);
    }
    else
    {
        MvChildEventGroup group;
        group.AddEvent(copy, MvIsUnset(weight) ? 1.0f : weight);
        m_groups.PushBack(group);
    }
    return copy.GetId();
}

void MvEventTemplate::AddGroup(const MvChildEventGroup& group)
{
    Stamp();
    MvChildEventGroup copy = group;
    for (MvChildEvent& event : copy.events)
    {
        if (event.GetId() < 0)
            event.SetId(static_cast<int32_t>(m_nextId++));
        else
            m_nextId = MvMax(m_nextId, static_cast<uint32_t>(event.GetId()) + 1u);
    }
    m_groups.PushBack(copy);
}

void MvEventTemplate::RemoveEvent(int32_t id)
{
    Stamp();
    for (uint32_t g = 0; g < m_groups.Length(); ++g)
        for (uint32_t e = 0; e < m_groups[g].GetNumEvents(); ++e)
            if (m_groups[g].GetEvent(e).GetId() == id)
            {
                m_groups[g].RemoveEvent(e);
                // A group left empty has nothing to pick from, so it goes with its last event.
                // Both removals shift later indices, which is why the search ends here instead of
                // looping on.
                if (m_groups[g].GetNumEvents() == 0)
                    m_groups.Remove(g);
                return;
            }
}

void MvEventTemplate::ReplaceEvent(int32_t id, const MvChildEvent& event)
{
    Stamp();
    // Copied first because the argument may refer to an event inside these groups, which the
    // assignment would overwrite. The copy brings its own id with it; the searched id is not
    // written into it.
    const MvChildEvent copy = event;
    for (MvChildEventGroup& group : m_groups)
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
            if (group.GetEvent(e).GetId() == id)
                group.SetEvent(e, copy);
}

void MvEventTemplate::SetEventWeight(int32_t id, float weight)
{
    Stamp();
    for (MvChildEventGroup& group : m_groups)
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
            if (group.GetEvent(e).GetId() == id)
                group.SetWeight(e, weight);
}

MvChildEvent* MvEventTemplate::FindEvent(int32_t id)
{
    for (MvChildEventGroup& group : m_groups)
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
            if (group.GetEvent(e).GetId() == id)
                return &group.GetEvent(e);
    // A found event is returned as a pointer into its group, so adding or removing events or
    // groups can invalidate it.
    return nullptr;
}

const MvChildEvent* MvEventTemplate::FindEvent(int32_t id) const
{
    return const_cast<MvEventTemplate*>(this)->FindEvent(id);
}

float MvEventTemplate::GetEventWeight(int32_t id) const
{
    for (const MvChildEventGroup& group : m_groups)
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
            if (group.GetEvent(e).GetId() == id)
                return group.GetWeight(e);
    // An unknown id therefore reads the same as an event of weight zero.
    return 0.0f;
}

void MvEventTemplate::GroupAll()
{
    MvChildEventGroup all;
    for (const MvChildEventGroup& group : m_groups)
        for (const MvChildEvent& event : group.events)
            all.AddEvent(event, 1.0f);
    // Without events the groups stay as they are, so no empty group is created. Otherwise earlier
    // weights are lost: each event enters the joint group at 1.
    if (all.GetNumEvents() == 0)
        return;
    m_groups.Clear();
    m_groups.PushBack(all);
}

void MvEventTemplate::UngroupAll()
{
    // The events are gathered before the groups are cleared, since the groups own them. Added back
    // without a weight, each forms a group of its own at weight 1 and keeps the id it had.
    MvArray<MvChildEvent> events;
    for (const MvChildEventGroup& group : m_groups)
        for (const MvChildEvent& event : group.events)
            events.PushBack(event);
    m_groups.Clear();
    for (const MvChildEvent& event : events)
        AddEvent(event);
}

void MvEventTemplate::RenumberEvents()
{
    // Numbers run on across groups: groups of two and three events get 0 to 1 and 2 to 4. Takes
    // drawn earlier still carry the old template ids.
    int32_t id = 0;
    for (MvChildEventGroup& group : m_groups)
        for (MvChildEvent& event : group.events)
            event.SetId(id++);
}

MvArray<int32_t> MvEventTemplate::FindEventIdsInRange(float from, float to) const
{
    MvArray<int32_t> ids;
    for (const MvChildEventGroup& group : m_groups)
        for (const MvChildEvent& event : group.events)
        {
            const MvRange start = event.GetStartRange();
            const bool minInside = start.min >= from && start.min <= to;
            const bool maxInside = start.max >= from && start.max <= to;
            // Needed when the start range encloses the whole window: a range of 0 to 10 against a
            // window of 4 to 5 has neither end inside.
            const bool covers = start.min <= from && to <= start.max;
            if (minInside || maxInside || covers)
            {
                ids.PushBack(event.GetId());
                // One id per group is enough, because a redraw replaces the whole group that holds
                // it.
                break;
            }
        }
    return ids;
}

MvRange MvEventTemplate::GetTimeExtent(MvActorLookup* actor, float parentStartMin, float parentStartMax,
                                       float parentDurationMin, float parentDurationMax)
{
    // The end never reports below the smallest normal float.
    MvRange extent(kLargestFloat, kSmallestNormalFloat);
    // A nonzero depth means this template is already being measured further up the call chain,
    // through an animation that leads back to itself. The untouched extent ends the recursion and
    // does not widen the caller's.
    if (m_depth != 0)
        return extent;
    for (MvChildEventGroup& group : m_groups)
        for (MvChildEvent& event : group.events)
        {
            event.Link(actor);
            Merge(extent, event.GetTimeExtent(parentStartMin, parentStartMax, parentDurationMin, parentDurationMax));
            MvAnim* anim = event.GetAnim();
            if (!anim)
                continue;
            const MvRange start = event.GetStartRange();
            const MvRange duration = event.GetEffectiveDurationRange(parentDurationMin, parentDurationMax);
            ++m_depth;
            // Nested starts are relative to this event, so both offsets add up: a start range of 2
            // to 3 under a parent starting at 10 passes on 12 to 13.
            const MvRange nested = anim->GetEventTemplate().GetTimeExtent(
                actor, start.min + parentStartMin, start.max + parentStartMax, duration.min, duration.max);
            --m_depth;
            Merge(extent, nested);
        }
    return extent;
}

bool MvEventTemplate::operator==(const MvEventTemplate& other) const
{
    // Equal groups alone do not make templates equal: the modification time counts as well, so the
    // same events edited at different times can differ.
    if (m_groups.Length() != other.m_groups.Length())
        return false;
    for (uint32_t i = 0; i < m_groups.Length(); ++i)
        if (m_groups[i] != other.m_groups[i])
            return false;
    return m_modificationTime == other.m_modificationTime && m_nextId == other.m_nextId &&
           m_depth == other.m_depth;
}

void MvEventTemplate::Serialize(MvArchive& archive)
{
    const uint16_t version = archive.SerializeClassVersion("MvEventTemplate", true, kEventTemplateVersion);
    MvSerializeArray(archive, m_groups, 8, [](MvArchive& a, MvChildEventGroup& g) { g.Serialize(a); });
    if (archive.IsSaving() || version > 1)
    {
        archive << m_modificationTime;
    }
    else
    {
        // Versions 0 and 1 stored the time in 32 bits; reading 64 here would swallow the next id
        // that follows.
        uint32_t time = 0;
        archive << time;
        m_modificationTime = time;
    }
    archive << m_nextId;
    if (archive.IsSaving())
        return;
    m_depth = 0;
    m_takeCounter = 0;
    if (version != 0)
        return;

    // Early templates could hand out an id twice.
    uint32_t repaired = m_nextId;
    uint32_t total = 0;
    for (const MvChildEventGroup& group : m_groups)
        for (const MvChildEvent& event : group.events)
        {
            repaired = MvMax(repaired, static_cast<uint32_t>(event.GetId()) + 1u);
            ++total;
        }
    // The event count also bounds the counter, as duplicates hide behind the largest id: ids 0, 0
    // and 1 give 2 from the largest id but 3 from the count. Only the counter is raised; the
    // stored ids stay as loaded.
    repaired = MvMax(repaired, total);
    if (repaired != m_nextId)
    {
        m_nextId = repaired;
        MV_LOG(Logging::Warning) << "Detected a potentially invalid event template! Please load this asset in the "
                                    "latest version of Movara Studio and re-save to resolve this issue.";
    }
}

MV_NAMESPACE_END
