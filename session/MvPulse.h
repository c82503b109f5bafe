#pragma once
// The studio's heartbeat: a 15 ms timer whose tick emits the pulse signal
// to whatever has work to animate, silent while an animation plays (so
// playback has the thread to itself) and while the pulse is disabled.
// Subscribers report their connection with AddConnection and
// RemoveConnection and drop their work when the disable signal comes.

#include <cstdint>
#include <memory>

#include <boost/signals2/signal.hpp>

#include "session/MvTickTimer.h"

MV_NAMESPACE_BEGIN

class MvPulse
{
public:
    using Signal = boost::signals2::signal<void()>;

    static constexpr int32_t kTimerId = 81484;
    static constexpr int32_t kTimerIntervalMilliseconds = 15;

    // Null timer: a plain one. The timer is owned from now on and started.
    explicit MvPulse(MvTickTimer* timer = nullptr);
    MvPulse(const MvPulse&) = delete;
    MvPulse& operator=(const MvPulse&) = delete;
    ~MvPulse();

    // The process-wide pulse, built by the main window.
    static void Create(MvTickTimer* timer = nullptr);
    static void Destroy();
    static MvPulse* Get();

    Signal& GetPulseSignal() { return m_pulseSignal; }
    Signal& GetDisableSignal() { return m_disableSignal; }

    // Emits the disable signal, then disconnects everybody.
    void Disable();
    void Enable();
    bool IsEnabled() const { return m_isEnabled; }
    void Suspend();
    void Resume();
    void AddConnection() { ++m_numConnections; }
    void RemoveConnection()
    {
        if (m_numConnections > 0)
            --m_numConnections;
    }
    int32_t GetNumConnections() const { return m_numConnections; }
    const MvTickTimer* GetTimer() const { return m_timer.get(); }

    // The pulse's state on the console; without a pulse, that it is missing.
    static void DumpState();

    // The tick.
    void OnTimer();

private:
    void DisconnectAll();

    Signal m_pulseSignal;
    Signal m_disableSignal;
    std::unique_ptr<MvTickTimer> m_timer;
    int32_t m_numConnections = 0;
    bool m_isEnabled = true;
};

// Switches the process-wide pulse off for its lifetime (the Python
// interpreter's docking calls); nothing without a pulse.
class MvScopedPulseDisable
{
public:
    MvScopedPulseDisable();
    ~MvScopedPulseDisable();
    MvScopedPulseDisable(const MvScopedPulseDisable&) = delete;
    MvScopedPulseDisable& operator=(const MvScopedPulseDisable&) = delete;
};

MV_NAMESPACE_END
