#pragma once
// A repeating timer as the session's clocks use it: started with an
// interval, stopped, asked whether it runs. This plain one only keeps the
// state; the program's subclass drives the owner's tick from the toolkit's
// timer, and tests call the owner's tick themselves.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvTickTimer
{
public:
    virtual ~MvTickTimer() = default;
    // False when the timer cannot start.
    virtual bool Start(int32_t intervalMilliseconds)
    {
        m_interval = intervalMilliseconds;
        m_running = true;
        return true;
    }
    virtual void Stop() { m_running = false; }
    bool IsRunning() const { return m_running; }
    int32_t GetInterval() const { return m_interval; }

private:
    int32_t m_interval = 0;
    bool m_running = false;
};

MV_NAMESPACE_END
