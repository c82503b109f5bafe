#pragma once
// The session's repeating timer driven by the toolkit's timer: each tick
// calls the owner's tick on the GUI thread. The next tick waits until the
// toolkit has painted and done its idle work after the one before: its own
// repeating timer, once a tick takes longer than the interval (playback's
// 1 ms), is due again at once and, being of a higher priority than idle
// work, kept the idle time from ever coming while playback ran (a quit,
// which closes the window from there, never finished).

#include <functional>
#include <memory>

#include <wx/app.h>
#include <wx/timer.h>

#include "session/MvTickTimer.h"

MV_NAMESPACE_BEGIN

class MvToolkitTickTimer : public MvTickTimer
{
public:
    explicit MvToolkitTickTimer(std::function<void()> tick) : m_timer(*this, std::move(tick)) {}
    ~MvToolkitTickTimer() override { m_timer.Stop(); }

    bool Start(int32_t intervalMilliseconds) override
    {
        MvTickTimer::Start(intervalMilliseconds);
        return m_timer.Start(intervalMilliseconds, wxTIMER_ONE_SHOT);
    }
    void Stop() override
    {
        MvTickTimer::Stop();
        m_timer.Stop();
    }

private:
    // The toolkit's timer, its own object so that its start (with a one-shot
    // flag) and ours do not overload each other. Each shot starts the next
    // from the toolkit's idle time unless the tick stopped or restarted the
    // timer.
    class Timer : public wxTimer
    {
    public:
        Timer(MvToolkitTickTimer& owner, std::function<void()> tick) : m_owner(owner), m_tick(std::move(tick)) {}
        void Notify() override
        {
            if (m_tick)
                m_tick();
            if (!m_owner.IsRunning() || IsRunning())
                return;
            if (!wxTheApp)
            {
                Start(m_owner.GetInterval(), wxTIMER_ONE_SHOT);
                return;
            }
            // The timer may be gone by the time the idle work comes.
            std::weak_ptr<bool> alive = m_alive;
            wxTheApp->CallAfter([this, alive] {
                if (!alive.expired() && m_owner.IsRunning() && !IsRunning())
                    Start(m_owner.GetInterval(), wxTIMER_ONE_SHOT);
            });
        }

    private:
        MvToolkitTickTimer& m_owner;
        std::function<void()> m_tick;
        std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    };

    Timer m_timer;
};

MV_NAMESPACE_END
