#pragma once
// What template events and take events share: the animation they play
// (group name and '/'-separated path inside that group), its link and its
// cached bounds, and the abstract accessors of the event's values.

#include <cstdint>

#include "runtime/animation/MvRange.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActorLookup;
class MvAnim;

class MvGenericEvent : public MvUseAllocator
{
public:
    MvGenericEvent();
    MvGenericEvent(const MvName& groupName, const MvName& animName);
    MvGenericEvent(const MvGenericEvent& other) = default;
    MvGenericEvent& operator=(const MvGenericEvent& other) = default;
    virtual ~MvGenericEvent() = default;

    virtual const MvName& GetGroupName() const { return m_groupName; }
    virtual const MvName& GetAnimName() const { return m_animName; }
    virtual MvRange GetStartRange() const = 0;
    virtual MvRange GetMagnitudeRange() const = 0;
    virtual MvRange GetDurationRange() const = 0;
    virtual MvRange GetBlendInRange() const = 0;
    virtual MvRange GetBlendOutRange() const = 0;
    virtual const MvName& GetPayload() const = 0;
    virtual float GetProbability() const = 0;
    virtual MvRange GetSpawnConditionDurationRange() const = 0;
    virtual MvRange GetSpawnConditionMagnitudeRange() const = 0;
    virtual int32_t GetId() const = 0;
    virtual void SetId(int32_t id) = 0;
    virtual bool GetDurationScaling() const = 0;
    virtual bool GetMagnitudeScaling() const = 0;
    virtual bool GetBlendUnscaled() const = 0;
    virtual bool GetBlendUseParent() const = 0;
    virtual bool GetPersist() const = 0;
    // 0 base, 1 template event, 2 take event.
    virtual int32_t GetEventType() const { return 0; }
    // Resolves the animation in the actor and caches its bounds; true when
    // found. A null actor keeps the cached bounds.
    virtual bool Link(MvActorLookup* actor);
    // Links to what another event with the same group and animation names
    // was linked to, without looking it up again.
    bool LinkLike(const MvGenericEvent& linked);

    // Both clear the link.
    void SetGroupName(const MvName& name);
    void SetAnimName(const MvName& name);

    MvAnim* GetAnim() const { return m_anim; }
    float GetAnimStart() const { return m_animStart; }
    float GetAnimEnd() const { return m_animEnd; }

protected:
    MvName m_groupName;
    MvName m_animName;
    MvAnim* m_anim;  // not owned
    float m_animStart;
    float m_animEnd;
};

MV_NAMESPACE_END
