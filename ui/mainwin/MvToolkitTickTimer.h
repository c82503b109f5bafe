#pragma once
// The session's repeating timer driven by the toolkit's timer: each tick
// calls the owner's tick on the GUI thread.

#include <functional>

#include <wx/timer.h>

#include "session/MvTickTimer.h"

MV_NAMESPACE_BEGIN

class MvToolkitTickTimer : public MvTickTimer
{
public:
    explicit MvToolkitTickTimer(std::function<void()> tick) : m_timer(std::move(tick)) {}
    ~MvToolkitTickTimer() override { m_timer.Stop(); }

    bool Start(int32_t intervalMilliseconds) override
    {
        MvTickTimer::Start(intervalMilliseconds);
        return m_timer.Start(intervalMilliseconds);
    }
    void Stop() override
    {
        MvTickTimer::Stop();
        m_timer.Stop();
    }

private:
    // The toolkit's timer, its own object so that its start (with a one-shot
    // flag) and ours do not overload each other.
    class Timer : public wxTimer
    {
    public:
        explicit Timer(std::function<void()> tick) : m_tick(std::move(tick)) {}
        void Notify() override
        {
            if (m_tick)
                m_tick();
        }

    private:
        std::function<void()> m_tick;
    };

    Timer m_timer;
};

MV_NAMESPACE_END
