/*
 * Decides whether a time change becomes a command or only a broadcast, using the scrub's start
 * time as the flag for a running scrub. OnScrubStart stores that start, SetCurrentTime broadcasts
 * while it is set, and OnScrubEnd clears it and issues the closing command. Two free functions
 * size and speed the audio of a scrub step.
 */
#include "ui/widgets/oldtimeline/MvScrubFraming.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/MvFormat.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

namespace {

std::string FormatFloat(float value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatFloat(buffer, value);
    return buffer;
}

}  // namespace

void MvScrubFraming::Broadcast(float time)
{
    if (m_broadcast)
        m_broadcast(time);
}

bool MvScrubFraming::SetCurrentTime(float time, bool scrubbing, bool direct)
{
    m_previousTime = m_currentTime;
    m_currentTime = time;
    const bool set = MvIsTimeSet(time);
    // An unset time also enters this branch, where both cases require a set one, so it is stored
    // but never sent.
    if (!IsScrubPending() || !set)
    {
        if (direct && set)
            Broadcast(time);
        else if (m_animationPresent && set)
            m_commands.ExecuteCommand(MvString(("currentTime -new " + FormatFloat(time)).c_str()));
    }
    else
        Broadcast(time);
    return scrubbing && m_audioScrubbing;
}

bool MvScrubFraming::OnScrubEnd()
{
    const bool stopPlayback = m_audioScrubbing;
    const float start = m_scrubStartTime;
    // Cleared ahead of each return and of the command, so a SetCurrentTime made while the command
    // runs no longer counts as scrubbing.
    m_scrubStartTime = kMvUnsetTime;
    if (!MvIsTimeSet(start) || MvRealEquals(m_currentTime, start) || !m_animationPresent)
        return stopPlayback;
    // A time read back from a command line differs from the one it was
    // printed from; equal texts would make a step that changes nothing.
    const std::string now = FormatFloat(m_currentTime);
    const std::string before = FormatFloat(start);
    if (now != before)
        m_commands.ExecuteCommand(MvString(("currentTime -new " + now + " -prev " + before).c_str()));
    return stopPlayback;
}

float MvAudioScrubDuration(float timePerPixel)
{
    return std::max(0.2f, timePerPixel);
}

int32_t MvAudioScrubRate(float currentTime, float previousTime, float extentMin, float extentMax)
{
    const float extent = extentMax - extentMin;
    // Written as a negation so that a NaN extent also gives rate 1.
    if (!(extent > 0.0f))
        return 1;
    const float speed = std::fabs(currentTime - previousTime) / extent;
    const float steps[] = {0.05f, 0.04f, 0.03f, 0.02f, 0.01f};
    // A move of 0.25 in an extent of 10 is a share of 0.025, which first reaches 0.02 at index 3
    // and gives rate 3.
    for (int32_t i = 0; i < 5; ++i)
        if (speed >= steps[i])
            return 6 - i;
    return 1;
}

MV_NAMESPACE_END
