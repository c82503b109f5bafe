#pragma once
// The session's repeating timer driven by the toolkit's timer: each tick
// calls the owner's tick on the GUI thread.

#include <functional>

#include <wx/timer.h>

#include "session/MvTickTimer.h"

MV_NAMESPACE_BEGIN

class MvToolkitTickTimer : public MvTickTimer, private wxTimer
{
public:
    explicit MvToolkitTickTimer(std::function<void()> tick) : m_tick(std::move(tick)) {}
    ~MvToolkitTickTimer() override { wxTimer::Stop(); }

    bool Start(int32_t intervalMilliseconds) override
    {
        MvTickTimer::Start(intervalMilliseconds);
        return wxTimer::Start(intervalMilliseconds);
    }
    void Stop() override
    {
        MvTickTimer::Stop();
        wxTimer::Stop();
    }

private:
    void Notify() override
    {
        if (m_tick)
            m_tick();
    }

    std::function<void()> m_tick;
};

MV_NAMESPACE_END
