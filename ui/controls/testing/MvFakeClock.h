/*
 * Time stands still at 1000000 until Advance or Set changes it, so code reading NowMilliseconds
 * sees exactly the elapsed time chosen.
 */
#pragma once
// A clock the test moves by hand.

#include <cstdint>

#include "session/MvTickClock.h"

MV_NAMESPACE_BEGIN

class MvFakeClock : public MvTickClock
{
public:
    int64_t NowMilliseconds() const override { return m_now; }
    void Advance(int64_t milliseconds) { m_now += milliseconds; }
    void Set(int64_t milliseconds) { m_now = milliseconds; }

private:
    int64_t m_now = 1000000;
};

MV_NAMESPACE_END
