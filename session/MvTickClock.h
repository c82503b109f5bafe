#pragma once
// Wall-clock milliseconds for the session's clocks. The program uses the
// steady clock; tests pass their own and move it by hand.

#include <chrono>
#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvTickClock
{
public:
    virtual ~MvTickClock() = default;
    virtual int64_t NowMilliseconds() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // The steady clock, shared by everything that is given no clock.
    static MvTickClock& Steady()
    {
        static MvTickClock clock;
        return clock;
    }
};

MV_NAMESPACE_END
