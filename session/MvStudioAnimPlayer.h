#pragma once
// The playback clock. While a run is under way each tick turns the stop
// watch's time, scaled by g_playbackspeed, into animation time and tells
// the session; the audio starts in step, and the run loops or stops at the
// end of its range. Time is always read from the stop watch, never summed
// tick by tick, so late or dropped ticks never make playback drift.
//
// The timer only has to call OnTimer every millisecond while it runs; a
// missing audio player, timeline or session is skipped.

#include <cstdint>
#include <memory>

#include "session/MvStopWatch.h"
#include "session/MvTickClock.h"
#include "session/MvTickTimer.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;
class MvPlaybackAudio;
class MvPlaybackTimeline;
class MvSessionNotifications;

class MvStudioAnimPlayer
{
public:
    static constexpr int32_t kTimerId = 1025;
    static constexpr int32_t kTimerIntervalMilliseconds = 1;

    // Null clock: the steady clock; null timer: a plain one. The timer is
    // owned from now on. g_playbackspeed is looked up here.
    explicit MvStudioAnimPlayer(const MvTickClock* clock = nullptr, MvTickTimer* timer = nullptr);
    MvStudioAnimPlayer(const MvStudioAnimPlayer&) = delete;
    MvStudioAnimPlayer& operator=(const MvStudioAnimPlayer&) = delete;
    ~MvStudioAnimPlayer();

    // The process-wide player: created on first use, null after Shutdown.
    static MvStudioAnimPlayer* Get();
    // The player when one was made, without making one: the session's
    // playback requests reach a player only when start-up made it.
    static MvStudioAnimPlayer* Find();
    // Clears the shut-down mark and creates the player with the given clock
    // and timer (as the constructor takes them).
    static void Startup(const MvTickClock* clock = nullptr, MvTickTimer* timer = nullptr);
    static void Shutdown();
    static bool IsCurrentlyPlaying();

    void SetAudioPlayerWidget(MvPlaybackAudio* audio) { m_audio = audio; }
    void SetTimelineWidget(MvPlaybackTimeline* timeline) { m_timeline = timeline; }
    void SetSession(MvSessionNotifications* session) { m_session = session; }

    // The timeline's visible range, from its start or its current time.
    // Without a timeline the previous range is used; a range whose start or
    // end is unset or not a number starts no run.
    void Play(bool loop, bool fromRangeStart);
    // Once, never looping.
    void PlayRange(float start, float end);
    void Pause();
    // finished: the end was reached (AnimationStopped), otherwise somebody
    // asked (StopAnimation). Nothing while idle.
    void Stop(bool finished);
    bool IsPlaying() const;
    void SetLoop(bool loop) { m_loop = loop; }
    void PlayAudioSegment(float start, float duration, float pitch);
    void StopAudio();

    // The tick.
    void OnTimer();

    const MvTickTimer& GetTimer() const { return *m_timer; }
    float GetCurrentTime() const { return m_currentTime; }
    float GetStartTime() const { return m_startTime; }
    float GetEndTime() const { return m_endTime; }

private:
    void StartRun(bool loop);
    void RestartLoop();
    void StopAudioIfPlaying();
    float Speed() const;

    MvPlaybackAudio* m_audio = nullptr;
    MvPlaybackTimeline* m_timeline = nullptr;
    MvSessionNotifications* m_session = nullptr;
    MvStopWatch m_stopWatch;
    std::unique_ptr<MvTickTimer> m_timer;
    float m_runStart;
    float m_endTime;
    float m_startTime;
    float m_currentTime;
    bool m_audioStarted = false;
    bool m_loop = false;
    MvConsoleVariable* m_speed = nullptr;
};

MV_NAMESPACE_END
