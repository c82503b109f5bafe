#pragma once
// The session's repeating timer driven by the toolkit's timer: each tick
// calls the owner's tick on the GUI thread. The next tick waits until the
// toolkit has painted and done its idle work after the one before: its own
// repeating timer, once a tick takes longer than the interval (playback's
// 1 ms), is due again at once and, being of a higher priority than idle
// work, kept the idle time from ever coming while playback ran (a quit,
// which closes the window from there, never finished).

#include <functional>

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
    // from the application's idle handler unless the tick stopped or
    // restarted the timer: one handler for the timer's life, so a tick
    // posts nothing.
    class Timer : public wxTimer
    {
    public:
        Timer(MvToolkitTickTimer& owner, std::function<void()> tick) : m_owner(owner), m_tick(std::move(tick)) {}
        ~Timer() override
        {
            // The application goes last at shut-down; a timer outliving it
            // has no handler left to take away.
            if (m_app && m_app == wxTheApp)
                m_app->Unbind(wxEVT_IDLE, &Timer::OnIdle, this);
        }
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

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
            if (!m_app)
            {
                m_app = wxTheApp;
                m_app->Bind(wxEVT_IDLE, &Timer::OnIdle, this);
            }
            m_restartAtIdle = true;
            // An idle pass comes even if nothing else happens meanwhile.
            m_app->WakeUpIdle();
        }

    private:
        void OnIdle(wxIdleEvent& event)
        {
            event.Skip();
            if (!m_restartAtIdle)
                return;
            m_restartAtIdle = false;
            if (m_owner.IsRunning() && !IsRunning())
                Start(m_owner.GetInterval(), wxTIMER_ONE_SHOT);
        }

        MvToolkitTickTimer& m_owner;
        std::function<void()> m_tick;
        wxAppConsole* m_app = nullptr;
        bool m_restartAtIdle = false;
    };

    Timer m_timer;
};

MV_NAMESPACE_END
