/*
 * Takes the time as the clock's reading minus the origin set by Start; Pause stores that
 * difference, and only Start runs on, from 0.
 */
#pragma once
// Milliseconds since the last Start, frozen while paused.

#include <cstdint>

#include "session/MvTickClock.h"

MV_NAMESPACE_BEGIN

class MvStopWatch
{
public:
    explicit MvStopWatch(const MvTickClock& clock) : m_clock(&clock) { Start(); }

    // Restarts from 0 and runs.
    void Start()
    {
        m_origin = m_clock->NowMilliseconds();
        m_paused = false;
    }
    void Pause()
    {
        // Time must be read before m_paused is set, or it would return the old m_pausedAt.
        if (!m_paused)
            m_pausedAt = Time();
        m_paused = true;
    }
    int64_t Time() const { return m_paused ? m_pausedAt : m_clock->NowMilliseconds() - m_origin; }

private:
    // Not owned; must outlive the watch.
    const MvTickClock* m_clock;
    int64_t m_origin = 0;
    int64_t m_pausedAt = 0;
    bool m_paused = false;
};

MV_NAMESPACE_END
