/*
 * Plays a time range by turning stop watch readings into animation times on each timer tick. Play
 * or PlayRange sets the range and StartRun starts watch and timer; OnTimer then announces the
 * time, starts the audio once per pass, and loops or stops past the end. m_runStart doubles as the
 * playing flag: it is unset whenever no run is active. Timeline, audio and session are optional,
 * and each use checks for null. A single shared player is created by Get or Startup and deleted by
 * Shutdown.
 */
#include "session/MvStudioAnimPlayer.h"

#include <cmath>

#include "console/MvVM.h"
#include "runtime/animation/MvRange.h"
#include "session/MvPlaybackAudio.h"
#include "session/MvPlaybackTimeline.h"
#include "session/MvSessionNotifications.h"

MV_NAMESPACE_BEGIN

namespace {

struct PlayerState
{
    MvStudioAnimPlayer* player = nullptr;
    // Set by Shutdown so that a late Get returns null instead of creating a new player; Startup
    // clears it.
    bool destroyed = false;
};

PlayerState& State()
{
    static PlayerState state;
    return state;
}

bool IsUsableTime(float time)
{
    return time != kMvUnsetValue && std::isfinite(time);
}

}  // namespace

MvStudioAnimPlayer::MvStudioAnimPlayer(const MvTickClock* clock, MvTickTimer* timer)
    : m_stopWatch(clock ? *clock : MvTickClock::Steady()), m_timer(timer ? timer : new MvTickTimer),
      m_runStart(kMvUnsetValue), m_endTime(kMvUnsetValue), m_startTime(kMvUnsetValue), m_currentTime(kMvUnsetValue),
      m_speed(MvVM::FindConsoleVariable("g_playbackspeed"))
{
}

MvStudioAnimPlayer::~MvStudioAnimPlayer() = default;

MvStudioAnimPlayer* MvStudioAnimPlayer::Get()
{
    PlayerState& state = State();
    if (!state.player && !state.destroyed)
        state.player = new MvStudioAnimPlayer;
    return state.player;
}

MvStudioAnimPlayer* MvStudioAnimPlayer::Find()
{
    return State().player;
}

void MvStudioAnimPlayer::Startup(const MvTickClock* clock, MvTickTimer* timer)
{
    PlayerState& state = State();
    state.destroyed = false;
    // Startup takes over the timer in either case: a new player receives it, and with a player
    // already present it is deleted and the clock is ignored.
    if (!state.player)
        state.player = new MvStudioAnimPlayer(clock, timer);
    else
        delete timer;
}

void MvStudioAnimPlayer::Shutdown()
{
    PlayerState& state = State();
    delete state.player;
    state.player = nullptr;
    state.destroyed = true;
}

bool MvStudioAnimPlayer::IsCurrentlyPlaying()
{
    // Goes through Get, so merely asking may create the player.
    const MvStudioAnimPlayer* player = Get();
    return player && player->IsPlaying();
}

bool MvStudioAnimPlayer::IsPlaying() const
{
    return m_runStart != kMvUnsetValue;
}

void MvStudioAnimPlayer::Play(bool loop, bool fromRangeStart)
{
    // Without a timeline the range left from before is used. Pause and Stop unset its start, so
    // StartRun then returns without playing.
    if (m_timeline)
    {
        m_endTime = m_timeline->GetVisibleRangeEnd();
        m_startTime = fromRangeStart ? m_timeline->GetVisibleRangeStart() : m_timeline->GetCurrentTime();
    }
    StartRun(loop);
}

void MvStudioAnimPlayer::PlayRange(float start, float end)
{
    m_startTime = start;
    m_endTime = end;
    StartRun(false);
}

void MvStudioAnimPlayer::StartRun(bool loop)
{
    // No range to play (the command-line mode's first Play, or a stop's
    // unset start): nothing starts and nobody is told.
    if (!IsUsableTime(m_startTime) || !IsUsableTime(m_endTime))
        return;
    StopAudioIfPlaying();
    m_timer->Stop();
    m_stopWatch.Start();
    // Close to 0, as the watch has just restarted, but storing it is what makes IsPlaying true.
    m_runStart = static_cast<float>(m_stopWatch.Time()) / 1000.0f;
    m_audioStarted = false;
    m_loop = loop;
    m_timer->Start(kTimerIntervalMilliseconds);
    if (m_timeline)
        m_timeline->SetPlaying(true);
    if (m_session)
        m_session->OnPlaybackStarted(nullptr);
}

float MvStudioAnimPlayer::Speed() const
{
    const float speed = m_speed ? m_speed->GetFloat() : 1.0f;
    // Not a number counts as 1 too: the clock must keep moving forward.
    return speed > 0.0f && std::isfinite(speed) ? speed : 1.0f;
}

void MvStudioAnimPlayer::OnTimer()
{
    if (!IsPlaying())
        return;
    const float now = static_cast<float>(m_stopWatch.Time()) / 1000.0f;
    // Speed scales the elapsed time, not the start: from 2.0 at speed 0.5, three seconds of
    // running give 3.5. Because the current speed applies to the whole elapsed time, changing it
    // during a run makes t jump.
    const float t = (now - m_runStart) * Speed() + m_startTime;
    m_currentTime = t;
    // The end belongs to the range: a tick exactly on it is still announced.
    if (m_endTime >= t)
    {
        if (m_session)
            m_session->OnTimeChanged(nullptr, t, true);
    }
    else
    {
        if (m_loop)
            RestartLoop();
        else
            Stop(true);
        // Without this return, a loop restart, which clears m_audioStarted, would go on to start
        // the audio at the old t beyond the end.
        return;
    }
    // A run from before 0 starts its audio when it reaches 0.
    if (t >= 0.0f && !m_audioStarted)
    {
        // Audio starts from t, not m_startTime, so it matches the time just announced even if the
        // first tick comes late.
        m_audioStarted = true;
        if (m_audio)
            m_audio->PlayAudio(t, m_endTime, 1.0f, false, false);
    }
}

// m_startTime is kept, so the next pass covers the same range. Neither the timeline nor the
// session hears of a new start.
void MvStudioAnimPlayer::RestartLoop()
{
    m_timer->Stop();
    StopAudioIfPlaying();
    m_stopWatch.Start();
    m_audioStarted = false;
    m_runStart = static_cast<float>(m_stopWatch.Time()) / 1000.0f;
    m_timer->Start(kTimerIntervalMilliseconds);
}

void MvStudioAnimPlayer::Pause()
{
    if (!IsPlaying())
        return;
    m_timer->Stop();
    StopAudioIfPlaying();
    m_stopWatch.Pause();
    if (m_timeline)
        m_timeline->SetPlaying(false);
    // The timeline's current time is left where it is, so a later Play without fromRangeStart goes
    // on from there. The session is not told about a pause.
    m_runStart = kMvUnsetValue;
    m_startTime = kMvUnsetValue;
}

void MvStudioAnimPlayer::Stop(bool finished)
{
    if (!IsPlaying())
        return;
    m_timer->Stop();
    StopAudioIfPlaying();
    m_stopWatch.Pause();
    if (m_timeline)
    {
        m_timeline->SetPlaying(false);
        // Returns the timeline to where the run began, so this must come before m_startTime is
        // unset.
        m_timeline->SetCurrentTime(m_startTime, false, true);
    }
    // Cleared before the session is notified, so a listener that asks IsPlaying gets false.
    m_runStart = kMvUnsetValue;
    m_startTime = kMvUnsetValue;
    if (!m_session)
        return;
    // finished is true when OnTimer ran past the end, and picks which of the two notices is sent.
    if (finished)
        m_session->OnAnimationStopped(nullptr);
    else
        m_session->OnStopAnimation(nullptr);
}

void MvStudioAnimPlayer::PlayAudioSegment(float start, float duration, float pitch)
{
    // PlayAudio takes an end time, not a length: start 1.5 with duration 0.25 plays to 1.75.
    if (m_audio)
        m_audio->PlayAudio(start, start + duration, pitch, true, false);
}

void MvStudioAnimPlayer::StopAudio()
{
    if (m_audio)
        m_audio->StopAudio();
}

void MvStudioAnimPlayer::StopAudioIfPlaying()
{
    if (m_audio && m_audio->IsAudioPlaying())
        m_audio->StopAudio();
}

MV_NAMESPACE_END
