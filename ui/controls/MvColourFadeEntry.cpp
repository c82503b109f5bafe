/*
 * Drives a colour fade from calls to Update, which turns the time since the current stage began
 * into progress and passes on to AdvanceStage. A finished stage either gives way to a queued
 * second one or settles on its target. Reading the colour uses the stored progress alone, so it is
 * only as fresh as the last update.
 */
#include "ui/controls/MvColourFadeEntry.h"

#include <cmath>

#include "ui/controls/MvControlNumerics.h"

MV_NAMESPACE_BEGIN

wxColour MvInterpolateColour(const wxColour& from, const wxColour& to, float progress)
{
    // A fade of no length (0 / 0) is done.
    if (std::isnan(progress))
        progress = 1.0f;
    auto channel = [progress](unsigned char a, unsigned char b) {
        // The cast drops the fraction: 0 to 255 at progress 0.5 gives 127.
        return static_cast<unsigned char>(static_cast<int>(MvControls::MvLerp(a, b, progress)));
    };
    return wxColour(channel(from.Red(), to.Red()), channel(from.Green(), to.Green()),
                    channel(from.Blue(), to.Blue()), 255);
}

float MvElapsedMilliseconds(const MvTickClock& clock, int64_t startMilliseconds)
{
    return static_cast<float>(static_cast<int32_t>(clock.NowMilliseconds() - startMilliseconds));
}

MvColourFadeEntry::MvColourFadeEntry(const MvName& name, const wxColour& colour, const MvTickClock& clock)
    : m_name(name), m_from(colour), m_to(colour), m_startMilliseconds(clock.NowMilliseconds()), m_clock(&clock)
{
}

void MvColourFadeEntry::FadeTo(const wxColour& colour, int32_t milliseconds)
{
    // Brings the progress up to now, so the new fade starts without a jump; this can also start a
    // queued second stage, whose first colour then becomes the start.
    Update();
    m_from = GetCurrentColour();
    m_to = colour;
    m_duration = static_cast<float>(milliseconds);
    m_progress = 0.0f;
    m_startMilliseconds = m_clock->NowMilliseconds();
}

void MvColourFadeEntry::FadeTo(const wxColour& colour, int32_t milliseconds, const wxColour& second,
                               int32_t secondMilliseconds)
{
    // Must come before the flag is set: its Update would otherwise see the new second stage and
    // could start it too early.
    FadeTo(colour, milliseconds);
    m_secondStageQueued = true;
    m_secondColour = second;
    m_secondDuration = static_cast<float>(secondMilliseconds);
}

bool MvColourFadeEntry::Update()
{
    m_progress = 1.0f;
    if (m_duration != 0.0f)
        m_progress = MvElapsedMilliseconds(*m_clock, m_startMilliseconds) / m_duration;
    return AdvanceStage();
}

bool MvColourFadeEntry::AdvanceStage()
{
    if (m_secondStageQueued && m_progress >= 1.0f)
    {
        m_secondStageQueued = false;
        m_from = m_to;
        m_to = m_secondColour;
        m_duration = m_secondDuration;
        m_progress = 0.0f;
        // The second stage counts from now: when a 100 ms first stage is noticed at 130 ms, the
        // extra 30 ms are dropped.
        m_startMilliseconds = m_clock->NowMilliseconds();
        return false;
    }
    return m_progress >= 1.0f;
}

wxColour MvColourFadeEntry::GetCurrentColour() const
{
    if (m_progress >= 1.0f)
        return m_to;
    return MvInterpolateColour(m_from, m_to, m_progress);
}

MV_NAMESPACE_END
