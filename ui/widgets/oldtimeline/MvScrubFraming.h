#pragma once
// The older timeline's current time: a typed or set time becomes one
// "currentTime -new" command; during a scrub the times are only broadcast
// and the release issues one "currentTime -new %f -prev %f" carrying the
// time before the scrub. The scrub's start is always forgotten when it
// ends, also when it ends where it began, so later typed times are
// commands again.

#include <cstdint>
#include <functional>

#include "ui/widgets/oldtimeline/MvOldTimelineTime.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

class MvScrubFraming
{
public:
    // broadcast sends the time to the views directly; empty (no mediator)
    // skips the direct broadcasts.
    MvScrubFraming(MvCommandExecutor& commands, std::function<void(float)> broadcast)
        : m_commands(commands), m_broadcast(std::move(broadcast))
    {
    }

    // An actor and an animation are both present: commands may run.
    void SetAnimationPresent(bool present) { m_animationPresent = present; }
    void SetAudioScrubbing(bool on) { m_audioScrubbing = on; }
    bool IsAudioScrubbing() const { return m_audioScrubbing; }

    // True when the caller should scrub the audio for this time.
    bool SetCurrentTime(float time, bool scrubbing, bool direct);
    void OnScrubStart() { m_scrubStartTime = m_currentTime; }
    // True when the caller should stop playback first (audio scrubbing).
    bool OnScrubEnd();
    // A time the session announced.
    void OnTimeChanged(float time) { m_currentTime = time; }

    float GetCurrentTime() const { return m_currentTime; }
    float GetPreviousTime() const { return m_previousTime; }
    float GetScrubStartTime() const { return m_scrubStartTime; }
    bool IsScrubPending() const { return MvIsTimeSet(m_scrubStartTime); }

private:
    void Broadcast(float time);

    MvCommandExecutor& m_commands;
    std::function<void(float)> m_broadcast;
    bool m_animationPresent = false;
    bool m_audioScrubbing = true;
    float m_currentTime = kMvUnsetTime;
    float m_previousTime = 0.0f;
    float m_scrubStartTime = kMvUnsetTime;
};

// The audio snippet of a scrub step: at least 0.2 s, or a pixel's time.
float MvAudioScrubDuration(float timePerPixel);
// Rate 1 to 6 by the share of the extent moved since the last step.
int32_t MvAudioScrubRate(float currentTime, float previousTime, float extentMin, float extentMax);

MV_NAMESPACE_END
