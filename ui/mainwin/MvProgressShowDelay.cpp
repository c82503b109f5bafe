/*
 * Tells a progress display, report by report, whether its window should come up now, and says yes
 * at most once.
 */
#include "ui/mainwin/MvProgressShowDelay.h"

#include <chrono>
#include <utility>

MV_NAMESPACE_BEGIN

double MvProgressShowDelay::SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// m_clock is declared before m_start, so it is already set when the start time is read from it.
MvProgressShowDelay::MvProgressShowDelay(Clock clock) : m_clock(std::move(clock)), m_start(m_clock()) {}

bool MvProgressShowDelay::IsDue(bool atEnd)
{
    // Reports at 0.2 s and 0.4 s give false, one at 0.6 s gives true, and later ones give false
    // again.
    if (m_shown || atEnd || m_clock() - m_start < kSeconds)
        return false;
    m_shown = true;
    return true;
}

MV_NAMESPACE_END
