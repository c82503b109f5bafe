#pragma once
// A gesture as a step writes it: a child event of an analysis-actor group
// and animation whose named ranges hold one value each, added to the
// animation's template as a group of its own.

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventTemplate.h"

MV_NAMESPACE_BEGIN

class MvGestureEvent
{
public:
    MvGestureEvent(const MvName& group, const MvName& anim) : m_event(group, anim) {}

    MvGestureEvent& Start(float value)
    {
        m_event.SetStartRange(value, value);
        return *this;
    }
    MvGestureEvent& Duration(float value)
    {
        m_event.SetDurationRange(value, value);
        return *this;
    }
    MvGestureEvent& Magnitude(float value)
    {
        m_event.SetMagnitudeRange(value, value);
        return *this;
    }
    int32_t AddTo(MvAnim& anim) const { return anim.GetEventTemplate().AddEvent(m_event); }
    const MvChildEvent& GetEvent() const { return m_event; }

private:
    MvChildEvent m_event;
};

MV_NAMESPACE_END
