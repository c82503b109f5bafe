#pragma once
// A view that shares its visible time range with the other members of its
// time group. Owned elsewhere: it unregisters before it is destroyed.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvTimeSubscriber
{
public:
    // The group's visible range changed; read it with GetTimeRange.
    virtual void OnNotifyTimeChange() = 0;
    // The earliest and latest times this subscriber has content for.
    virtual float GetMinimumTime() = 0;
    virtual float GetMaximumTime() = 0;
    // The place in the group, lower first; asked once, at registration.
    virtual int32_t GetPriority() = 0;
    // A proposed range before it is stored; either end may be changed.
    virtual void VerifyPendingTimeChange(float& min, float& max)
    {
        (void)min;
        (void)max;
    }

protected:
    ~MvTimeSubscriber() = default;
};

MV_NAMESPACE_END
