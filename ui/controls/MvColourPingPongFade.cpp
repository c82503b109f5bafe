/*
 * Runs a leg from one colour to the other and, when an update finds it complete, swaps the ends
 * and starts again from progress 0. Nothing moves between updates.
 */
#include "ui/controls/MvColourPingPongFade.h"

#include <utility>

#include "ui/controls/MvColourFadeEntry.h"

MV_NAMESPACE_BEGIN

MvColourPingPongFade::MvColourPingPongFade(const MvTickClock* clock) : m_clock(clock ? clock : &MvTickClock::Steady())
{
}

void MvColourPingPongFade::Start(const wxColour& from, const wxColour& to, int32_t milliseconds)
{
    m_first = from;
    m_second = to;
    m_legFrom = from;
    m_legTo = to;
    m_startMilliseconds = m_clock->NowMilliseconds();
    m_progress = 0.0f;
    m_duration = static_cast<float>(milliseconds);
    m_active = true;
}

void MvColourPingPongFade::Update()
{
    // Before the first Start the duration is 0, so this also keeps the division below from running
    // without a leg.
    if (!m_active)
        return;
    m_progress = MvElapsedMilliseconds(*m_clock, m_startMilliseconds) / m_duration;
    if (m_progress >= 1.0f)
    {
        // After the swap, progress 0 shows the colour just reached. With 100 ms legs, an update at
        // 130 ms starts the next leg from now and drops the extra 30 ms.
        std::swap(m_legFrom, m_legTo);
        m_progress = 0.0f;
        m_startMilliseconds = m_clock->NowMilliseconds();
    }
}

wxColour MvColourPingPongFade::GetColour() const
{
    if (!m_active)
        return wxColour(255, 0, 255, 255);
    return MvInterpolateColour(m_legFrom, m_legTo, m_progress);
}

MV_NAMESPACE_END
