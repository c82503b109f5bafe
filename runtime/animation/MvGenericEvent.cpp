/*
 * Ties an event to the animation its group and animation names refer to, keeping a pointer to it
 * and its start and end times. Both name setters drop the pointer, so Link or LinkLike must run
 * again before GetAnim returns an animation.
 */
#include "runtime/animation/MvGenericEvent.h"

#include "runtime/animation/MvActorLookup.h"
#include "runtime/animation/MvAnim.h"

MV_NAMESPACE_BEGIN

MvGenericEvent::MvGenericEvent() : m_anim(nullptr), m_animStart(0.0f), m_animEnd(0.0f) {}

MvGenericEvent::MvGenericEvent(const MvName& groupName, const MvName& animName)
    : m_groupName(groupName), m_animName(animName), m_anim(nullptr), m_animStart(0.0f), m_animEnd(0.0f)
{
}

bool MvGenericEvent::Link(MvActorLookup* actor)
{
    m_anim = nullptr;
    if (!actor)
        return false;
    m_anim = MvFindActorAnim(actor, m_groupName, m_animName);
    // A failed lookup zeroes both bounds, unlike the null-actor return above.
    m_animStart = m_anim ? m_anim->GetStartTime() : 0.0f;
    m_animEnd = m_anim ? m_anim->GetStoredEndTime() : 0.0f;
    return m_anim != nullptr;
}

bool MvGenericEvent::LinkLike(const MvGenericEvent& linked)
{
    m_anim = linked.m_anim;
    m_animStart = linked.m_animStart;
    m_animEnd = linked.m_animEnd;
    return m_anim != nullptr;
}

void MvGenericEvent::SetGroupName(const MvName& name)
{
    m_groupName = name;
    m_anim = nullptr;
}

void MvGenericEvent::SetAnimName(const MvName& name)
{
    m_animName = name;
    m_anim = nullptr;
}

MV_NAMESPACE_END
