/*
 * Builds, times, compares and stores one event. Its span is derived state: start time, duration
 * scale and animation bounds feed UpdateSpan, so whatever changes one of them here calls it
 * afterwards. Loading goes through MvStoredEvent, which reads the whole record first; Apply then
 * sets the fields, derives the rest and leaves the event unlinked. A load therefore has to be
 * followed by Link before the span covers the animation.
 */
#include "runtime/animation/MvEvent.h"

#include "runtime/animation/MvActorLookup.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveNameRead.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

namespace {

// Version 1 added the template id, version 2 the persist flag and version 3 the 64-bit revision;
// Read tests for each.
constexpr uint16_t kEventVersion = 3;

}  // namespace

// The stored form of an event, read whole before the event is built so that
// a loaded event gets its names in one step. Fields an older version lacks
// keep the values given at construction.
struct MvStoredEvent
{
    // A template id of -1 becomes 0xFFFFFFFF here and turns back into -1 in Apply.
    MvStoredEvent(bool persistBefore, int32_t templateIdBefore)
        : persist(persistBefore), templateId(static_cast<uint32_t>(templateIdBefore))
    {
    }

    void Read(MvArchive& archive)
    {
        // The reads below must keep the order in which Serialize writes. The animation name comes
        // before the group name, the reverse of the constructor arguments.
        version = archive.SerializeClassVersion("MvEvent", true, kEventVersion);
        animName.Read(archive);
        groupName.Read(archive);
        // The five floats lie together: one transfer.
        float floats[5] = {};
        archive.SerializeWords(floats, 5);
        startTime = floats[0];
        magnitude = floats[1];
        inverseDurationScale = floats[2];
        blendIn = floats[3];
        blendOut = floats[4];
        if (version >= 2)
            archive << persist;
        payload.Read(archive);
        archive << id << parentId;
        if (version >= 3)
        {
            archive << revision;
        }
        else
        {
            // Older records hold 32 bits. Widening adds zero bits, so a stored 0xFFFFFFFF still
            // equals the revision a new event starts with.
            uint32_t revision32 = 0;
            archive << revision32;
            revision = revision32;
        }
        if (version >= 1)
            archive << templateId;
    }

    uint16_t version = 0;
    MvArchiveNameRead animName;
    MvArchiveNameRead groupName;
    float startTime = 0.0f;
    float magnitude = 0.0f;
    float inverseDurationScale = 0.0f;
    float blendIn = 0.0f;
    float blendOut = 0.0f;
    bool persist;
    MvArchiveNameRead payload;
    uint32_t id = 0;
    uint32_t parentId = 0;
    uint64_t revision = 0;
    uint32_t templateId;
};

MvEvent::MvEvent() : MvEvent(MvName(), MvName()) {}

MvEvent::MvEvent(const MvName& groupName, const MvName& animName)
    : MvGenericEvent(groupName, animName), m_startTime(0.0f), m_magnitude(1.0f), m_inverseDurationScale(1.0f),
      m_durationScale(1.0f), m_blendIn(0.0f), m_inverseBlendIn(1.0f), m_blendOut(0.0f), m_inverseBlendOut(1.0f),
      m_persist(false), m_id(-1), m_parentId(-1), m_revision(0xFFFFFFFFull), m_templateId(-1), m_spanStart(0.0f),
      m_spanEnd(0.0f), m_weight(1.0f)
{
}

// With start time 2, bounds 0.5 to 1.5 and scale 2 the span is 3 to 5. With scale -1 the sums are
// 1.5 and 0.5, and the swap makes the span 0.5 to 1.5.
void MvEvent::UpdateSpan()
{
    m_spanStart = m_startTime + m_animStart * m_durationScale;
    m_spanEnd = m_startTime + m_animEnd * m_durationScale;
    if (m_durationScale < 0.0f && m_spanEnd < m_spanStart)
    {
        const float start = m_spanStart;
        m_spanStart = m_spanEnd;
        m_spanEnd = start;
    }
}

// Names, payload and weight are set here because Apply leaves them alone.
MvEvent::MvEvent(const MvStoredEvent& stored)
    : MvGenericEvent(stored.groupName.Get(), stored.animName.Get()), m_persist(false),
      m_payload(stored.payload.Get()), m_weight(1.0f)
{
    Apply(stored);
}

bool MvEvent::Link(MvActorLookup* actor)
{
    const bool linked = MvGenericEvent::Link(actor);
    // Done even when linking failed, so the span agrees with whatever bounds the base left.
    UpdateSpan();
    return linked;
}

bool MvEvent::LinkLike(const MvEvent& linked)
{
    const bool found = MvGenericEvent::LinkLike(linked);
    UpdateSpan();
    return found;
}

// Moves the span but not the event's place in a list: one sorted by span end may need Sort again
// before InsertSorted can rely on its order.
void MvEvent::SetStartTime(float time)
{
    m_startTime = time;
    UpdateSpan();
}

void MvEvent::SetDurationScale(float scale)
{
    m_durationScale = scale;
    // A scale of 0.5 gives 2. Zero gives 0 instead of infinity, and the span shrinks to the start
    // time.
    m_inverseDurationScale = scale != 0.0f ? 1.0f / scale : 0.0f;
    UpdateSpan();
}

void MvEvent::SetBlendIn(float blendIn)
{
    m_blendIn = blendIn;
    m_inverseBlendIn = blendIn != 0.0f ? 1.0f / blendIn : 1.0f;
}

void MvEvent::SetBlendOut(float blendOut)
{
    m_blendOut = blendOut;
    m_inverseBlendOut = blendOut != 0.0f ? 1.0f / blendOut : 1.0f;
}

// An existing link wins; the actor is searched by the two names only while there is none.
MvAnim* MvEvent::FindAnim(MvActorLookup* actor) const
{
    return m_anim ? m_anim : MvFindActorAnim(actor, m_groupName, m_animName);
}

MvAnim* MvEvent::StampRevision(MvActorLookup* actor)
{
    // When no animation is found, the old revision stays.
    MvAnim* anim = FindAnim(actor);
    if (anim)
        m_revision = anim->GetEventTemplate().GetModificationTime();
    return anim;
}

bool MvEvent::IsUpToDate(MvActorLookup* actor) const
{
    const MvAnim* anim = FindAnim(actor);
    // Tests for equality, not order: a template with an earlier modification time than the stored
    // one also counts as changed.
    return !anim || m_revision == anim->GetEventTemplate().GetModificationTime();
}

bool MvEvent::operator==(const MvEvent& other) const
{
    // Floats are compared exactly, and bounds and span take part, so a freshly loaded event can
    // differ from its linked source until it is linked too.
    return m_groupName == other.m_groupName && m_animName == other.m_animName &&
           m_animStart == other.m_animStart && m_animEnd == other.m_animEnd && m_startTime == other.m_startTime &&
           m_magnitude == other.m_magnitude && m_inverseDurationScale == other.m_inverseDurationScale &&
           m_durationScale == other.m_durationScale && m_blendIn == other.m_blendIn &&
           m_blendOut == other.m_blendOut && m_persist == other.m_persist &&
           m_payload == other.m_payload && m_id == other.m_id && m_parentId == other.m_parentId &&
           m_revision == other.m_revision && m_templateId == other.m_templateId &&
           m_spanStart == other.m_spanStart && m_spanEnd == other.m_spanEnd;
}

void MvEvent::Serialize(MvArchive& archive)
{
    if (archive.IsLoading())
    {
        // Starts from the current flag and template id, so a record too old to hold them leaves
        // them unchanged; LoadInto starts from false and -1.
        MvStoredEvent stored(m_persist, m_templateId);
        stored.Read(archive);
        m_animName = stored.animName.Get();
        m_groupName = stored.groupName.Get();
        m_payload = stored.payload.Get();
        Apply(stored);
        return;
    }
    archive.SerializeClassVersion("MvEvent", true, kEventVersion);
    archive << m_animName << m_groupName;
    archive << m_startTime << m_magnitude << m_inverseDurationScale << m_blendIn << m_blendOut;
    archive << m_persist;
    archive << m_payload;
    uint32_t id = static_cast<uint32_t>(m_id);
    uint32_t parentId = static_cast<uint32_t>(m_parentId);
    uint32_t templateId = static_cast<uint32_t>(m_templateId);
    archive << id << parentId << m_revision << templateId;
}

void MvEvent::LoadInto(MvArchive& archive, MvArray<MvEvent>& events)
{
    MvStoredEvent stored(false, -1);
    stored.Read(archive);
    events.EmplaceBack(stored);
}

void MvEvent::Apply(const MvStoredEvent& stored)
{
    m_startTime = stored.startTime;
    m_magnitude = stored.magnitude;
    m_inverseDurationScale = stored.inverseDurationScale;
    m_blendIn = stored.blendIn;
    m_blendOut = stored.blendOut;
    m_persist = stored.persist;
    m_id = static_cast<int32_t>(stored.id);
    m_parentId = static_cast<int32_t>(stored.parentId);
    m_revision = stored.revision;
    m_templateId = static_cast<int32_t>(stored.templateId);
    // Only the inverse is stored: 0.5 gives a scale of 2, and 0 gives 0, as in SetDurationScale.
    m_durationScale = m_inverseDurationScale != 0.0f ? 1.0f / m_inverseDurationScale : 0.0f;
    // Without the zero rule: playback never uses them for a blend time of 0.
    m_inverseBlendIn = 1.0f / m_blendIn;
    m_inverseBlendOut = 1.0f / m_blendOut;
    // Unlinked until the next Link: the span of an event without bounds.
    m_anim = nullptr;
    // Zero bounds put both span ends at the start time, so sorting before a link would order
    // events by start time alone.
    m_animStart = m_animEnd = 0.0f;
    UpdateSpan();
}

MV_NAMESPACE_END
