#pragma once
// What the animation player needs of the timeline widget: its copy of time
// group 0's visible range, its current time and its transport look.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPlaybackTimeline
{
public:
    virtual ~MvPlaybackTimeline() = default;
    virtual float GetVisibleRangeStart() const = 0;
    virtual float GetVisibleRangeEnd() const = 0;
    virtual float GetCurrentTime() const = 0;
    virtual void SetCurrentTime(float time, bool scrub, bool notify) = 0;
    virtual void SetPlaying(bool playing) = 0;
};

MV_NAMESPACE_END
