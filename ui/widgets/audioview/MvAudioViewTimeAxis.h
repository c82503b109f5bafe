#pragma once
// Times and x coordinates of the audio view's plots. The view's own axis is
// time group 0 over its client rectangle; the plotting routines take any
// axis, so they run on a fixed one without the time manager.

#include <cstdint>

#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

class MvAudioViewTimeAxis
{
public:
    virtual ~MvAudioViewTimeAxis() = default;
    virtual float CoordToTime(int32_t x) const = 0;
    virtual int32_t TimeToCoord(float time) const = 0;
};

// Time group 0 over a rectangle, through the time manager.
class MvGroupTimeAxis : public MvAudioViewTimeAxis
{
public:
    explicit MvGroupTimeAxis(const MvRect& rect) : m_rect(rect) {}
    float CoordToTime(int32_t x) const override;
    int32_t TimeToCoord(float time) const override;

private:
    MvRect m_rect;
};

MV_NAMESPACE_END
