#include "runtime/animation/MvEvent.h"

#include "runtime/animation/MvActorAccess.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint16_t kEventVersion = 3;

}  // namespace

MvEvent::MvEvent() : MvEvent(MvName(), MvName()) {}

MvEvent::MvEvent(const MvName& groupName, const MvName& animName)
    : MvGenericEvent(groupName, animName), m_startTime(0.0f), m_magnitude(1.0f), m_inverseDurationScale(1.0f),
      m_durationScale(1.0f), m_blendIn(0.0f), m_inverseBlendIn(1.0f), m_blendOut(0.0f), m_inverseBlendOut(1.0f),
      m_persist(false), m_id(-1), m_parentId(-1), m_revision(0xFFFFFFFFull), m_templateId(-1), m_spanStart(0.0f),
      m_spanEnd(0.0f), m_weight(1.0f)
{
}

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

bool MvEvent::Link(MvActor* actor)
{
    const bool linked = MvGenericEvent::Link(actor);
    UpdateSpan();
    return linked;
}

void MvEvent::SetStartTime(float time)
{
    m_startTime = time;
    UpdateSpan();
}

void MvEvent::SetDurationScale(float scale)
{
    m_durationScale = scale;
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

MvAnim* MvEvent::FindAnim(MvActor* actor) const
{
    return m_anim ? m_anim : MvFindActorAnim(actor, m_groupName, m_animName);
}

MvAnim* MvEvent::StampRevision(MvActor* actor)
{
    MvAnim* anim = FindAnim(actor);
    if (anim)
        m_revision = anim->GetEventTemplate().GetModificationTime();
    return anim;
}

bool MvEvent::IsUpToDate(MvActor* actor) const
{
    const MvAnim* anim = FindAnim(actor);
    return !anim || m_revision == anim->GetEventTemplate().GetModificationTime();
}

bool MvEvent::operator==(const MvEvent& other) const
{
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
    const uint16_t version = archive.SerializeClassVersion("MvEvent", true, kEventVersion);
    archive << m_animName << m_groupName;
    archive << m_startTime << m_magnitude << m_inverseDurationScale << m_blendIn << m_blendOut;
    if (archive.IsSaving() || version >= 2)
        archive << m_persist;
    archive << m_payload;
    uint32_t id = static_cast<uint32_t>(m_id);
    uint32_t parentId = static_cast<uint32_t>(m_parentId);
    archive << id << parentId;
    if (archive.IsSaving() || version >= 3)
    {
        archive << m_revision;
    }
    else
    {
        uint32_t revision = 0;
        archive << revision;
        m_revision = revision;
    }
    uint32_t templateId = static_cast<uint32_t>(m_templateId);
    if (archive.IsSaving() || version >= 1)
        archive << templateId;
    if (archive.IsSaving())
        return;

    m_id = static_cast<int32_t>(id);
    m_parentId = static_cast<int32_t>(parentId);
    m_templateId = static_cast<int32_t>(templateId);
    m_durationScale = m_inverseDurationScale != 0.0f ? 1.0f / m_inverseDurationScale : 0.0f;
    // Without the zero rule: playback never uses them for a blend time of 0.
    m_inverseBlendIn = 1.0f / m_blendIn;
    m_inverseBlendOut = 1.0f / m_blendOut;
    // Unlinked until the next Link: the span of an event without bounds.
    m_anim = nullptr;
    m_animStart = m_animEnd = 0.0f;
    UpdateSpan();
}

MV_NAMESPACE_END
