/*
 * Measures a fade against a clock: construction fixes the start time, and each update turns the
 * time elapsed into the progress used for the blend.
 */
#include "ui/controls/MvColourCrossFade.h"

#include "ui/controls/MvColourFadeEntry.h"

MV_NAMESPACE_BEGIN

MvColourCrossFade::MvColourCrossFade(const wxColour& from, const wxColour& to, int32_t milliseconds,
                                     const MvTickClock* clock)
    : m_from(from),
      m_to(to),
      m_duration(static_cast<float>(milliseconds)),
      m_clock(clock ? clock : &MvTickClock::Steady())
{
    // Read in the body because m_startMilliseconds is declared before m_clock; in the initialiser
    // list it would run before the clock pointer is set.
    m_startMilliseconds = m_clock->NowMilliseconds();
}

void MvColourCrossFade::Update() { m_progress = MvElapsedMilliseconds(*m_clock, m_startMilliseconds) / m_duration; }

bool MvColourCrossFade::IsFinished() const
{
    return MvElapsedMilliseconds(*m_clock, m_startMilliseconds) >= m_duration;
}

wxColour MvColourCrossFade::GetColour() const { return MvInterpolateColour(m_from, m_to, m_progress); }

MV_NAMESPACE_END
