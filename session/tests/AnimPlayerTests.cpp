// The playback clock driven by a hand-moved clock and hand-called ticks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/animation/MvRange.h"
#include "session/MvPlaybackAudio.h"
#include "session/MvPlaybackTimeline.h"
#include "session/MvSessionNotifications.h"
#include "session/MvStudioAnimPlayer.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

class FakeClock : public MvTickClock
{
public:
    int64_t NowMilliseconds() const override { return now; }
    // Starts well above zero, so a player that took the clock's value for the elapsed time would
    // report wildly wrong times.
    int64_t now = 100000;
};

// Records each start of audio. Playing stays true until StopAudio is called, because the fake
// never runs out by itself, so a false value afterwards proves that the player stopped it.
struct FakeAudio : MvPlaybackAudio
{
    bool IsAudioPlaying() const override { return playing; }
    void PlayAudio(float start, float end, float pitch, bool exact, bool loop) override
    {
        playing = true;
        plays.push_back({start, end, pitch, exact, loop});
    }
    void StopAudio() override
    {
        playing = false;
        ++stops;
    }
    struct Play
    {
        float start, end, pitch;
        bool exact, loop;
    };
    bool playing = false;
    int stops = 0;
    std::vector<Play> plays;
};

// Stands in for the widget that gives Play its range: a run starts at current and ends at
// rangeEnd, 2.0 by default.
struct FakeTimeline : MvPlaybackTimeline
{
    float GetVisibleRangeStart() const override { return rangeStart; }
    float GetVisibleRangeEnd() const override { return rangeEnd; }
    float GetCurrentTime() const override { return current; }
    void SetCurrentTime(float time, bool scrub, bool notify) override
    {
        current = time;
        // Checked on every call, so each time the player moves the cursor it must say that this is
        // not a scrub and ask for notification.
        EXPECT_FALSE(scrub);
        EXPECT_TRUE(notify);
        ++setTimes;
    }
    void SetPlaying(bool on) override { playing = on; }
    float rangeStart = 0.0f;
    float rangeEnd = 2.0f;
    float current = 0.0f;
    bool playing = false;
    int setTimes = 0;
};

struct RecordingSession : MvSessionNotifications
{
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override
    {
        // The player reports with no sender and always asks for evaluation. Each report lands in
        // both lists, so a test can check the times or the order of events.
        EXPECT_EQ(sender, nullptr);
        EXPECT_TRUE(shouldEval);
        times.push_back(time);
        events.push_back("TimeChanged");
    }
    void OnPlaybackStarted(MvNotificationSender) override { events.push_back("PlaybackStarted"); }
    void OnStopAnimation(MvNotificationSender) override { events.push_back("StopAnimation"); }
    void OnAnimationStopped(MvNotificationSender) override { events.push_back("AnimationStopped"); }
    std::vector<float> times;
    std::vector<std::string> events;
};

// Wires one player to the fakes. Nothing runs on a real timer: time passes only when a test moves
// the clock, and the player notices only when OnTimer is called.
class AnimPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered before the player is made, and only possible because the engine member
        // already exists by then.
        MvVM::RegisterConsoleVariable("g_playbackspeed", "1.0", 0);
        player = new MvStudioAnimPlayer(&clock);
        player->SetAudioPlayerWidget(&audio);
        player->SetTimelineWidget(&timeline);
        player->SetSession(&session);
    }
    // The player holds pointers to the fakes, so it is deleted here, before the members are
    // destroyed.
    void TearDown() override { delete player; }
    // Moves the clock and ticks once.
    void TickAt(int64_t elapsedMilliseconds)
    {
        // The argument is the step since the last move of the clock, not a time within the run:
        // TickAt(250) and then TickAt(500) leave the clock 750 ms on.
        clock.now += elapsedMilliseconds;
        player->OnTimer();
    }
    void SetSpeed(const char* value) { MvVM::FindConsoleVariable("g_playbackspeed")->SetString(value); }

    MvScopedConsoleEngine engine;
    FakeClock clock;
    FakeAudio audio;
    FakeTimeline timeline;
    RecordingSession session;
    MvStudioAnimPlayer* player = nullptr;
};

TEST_F(AnimPlayerTest, PlayStartsTheTimerAndReportsTimesFromTheStopWatch)
{
    // The run starts at 1.0, so the ticks 250 and 750 ms after Play report 1.25 and 1.75.
    timeline.current = 1.0f;
    player->Play(false, false);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->GetTimer().IsRunning());
    EXPECT_EQ(player->GetTimer().GetInterval(), 1);
    EXPECT_TRUE(timeline.playing);
    ASSERT_EQ(session.events, (std::vector<std::string>{"PlaybackStarted"}));
    TickAt(250);
    // A late tick lands where the clock says, not one step further.
    TickAt(500);
    ASSERT_EQ(session.times.size(), 2u);
    EXPECT_FLOAT_EQ(session.times[0], 1.25f);
    EXPECT_FLOAT_EQ(session.times[1], 1.75f);
    ASSERT_EQ(audio.plays.size(), 1u) << "audio starts once a run";
    // Audio begins on the first tick and not in Play itself, so it starts at 1.25, where the clock
    // already stands, and not at 1.0.
    EXPECT_FLOAT_EQ(audio.plays[0].start, 1.25f);
    EXPECT_EQ(audio.plays[0].end, 2.0f);
    EXPECT_EQ(audio.plays[0].pitch, 1.0f);
    EXPECT_FALSE(audio.plays[0].exact);
    EXPECT_FALSE(audio.plays[0].loop);
}

TEST_F(AnimPlayerTest, SpeedScalesTimeAndValuesAtOrBelowZeroCountAsOne)
{
    struct Row
    {
        const char* speed;
        float expected;
    } rows[] = {{"2", 2.0f}, {"0.5", 1.25f}, {"0", 1.5f}, {"-1", 1.5f}, {"nan", 1.5f}, {"abc", 1.5f}};
    // Every row runs 500 ms from 1.0, so the result is 1.0 plus 0.5 times the speed: 2.0 for "2"
    // and 1.25 for "0.5". The end at 10 keeps each run alive, so each later PlayRange also has to
    // replace a run still in progress.
    for (const Row& row : rows)
    {
        SetSpeed(row.speed);
        player->PlayRange(1.0f, 10.0f);
        session.times.clear();
        TickAt(500);
        ASSERT_EQ(session.times.size(), 1u) << row.speed;
        EXPECT_FLOAT_EQ(session.times[0], row.expected) << row.speed;
    }
}

TEST_F(AnimPlayerTest, WithoutTheSpeedVariableSpeedIsOne)
{
    // Removed before the new player is made, so no lookup can find it. That player also has no
    // audio or timeline widget and must run with only a session.
    MvVM::UnregisterConsoleVariable("g_playbackspeed");
    MvStudioAnimPlayer plain(&clock);
    plain.SetSession(&session);
    plain.PlayRange(0.0f, 5.0f);
    clock.now += 400;
    plain.OnTimer();
    ASSERT_EQ(session.times.size(), 1u);
    EXPECT_FLOAT_EQ(session.times[0], 0.4f);
}

TEST_F(AnimPlayerTest, ARunFromBeforeZeroStartsItsAudioAtZero)
{
    // The ticks stand at -0.3, -0.1 and 0.05. Audio has nothing to play before zero, so it waits
    // for the third tick and starts at 0.05.
    player->PlayRange(-0.5f, 1.0f);
    TickAt(200);
    TickAt(200);
    EXPECT_TRUE(audio.plays.empty());
    TickAt(150);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_FLOAT_EQ(audio.plays[0].start, 0.05f);
}

TEST_F(AnimPlayerTest, ANonLoopingRunEndsOnTheFirstTickPastTheEnd)
{
    timeline.current = 0.5f;
    player->Play(false, false);
    TickAt(1000);
    // The run stands at 1.5 here, and 600 ms more give 2.1, past the end at 2.0. With the list
    // cleared, the check below also proves that the last tick reports no time.
    session.events.clear();
    TickAt(600);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->GetTimer().IsRunning());
    EXPECT_EQ(session.events, (std::vector<std::string>{"AnimationStopped"}));
    EXPECT_EQ(timeline.current, 0.5f) << "back where the run began";
    EXPECT_FALSE(timeline.playing);
    EXPECT_EQ(audio.plays.size(), 1u) << "the last tick starts no audio";
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(player->GetStartTime(), kMvUnsetValue);
    EXPECT_EQ(player->GetEndTime(), 2.0f) << "the end time stays";
}

TEST_F(AnimPlayerTest, ALoopingRunRestartsSilentlyAndPlaysItsAudioAgain)
{
    player->Play(true, true);
    TickAt(1500);
    session.events.clear();
    // The run reaches 2.5, past 2.0, and starts over. The next report is 0.1 and not 0.6, so the
    // new round counts from this tick and the overshoot of 0.5 is dropped.
    TickAt(1000);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(session.events.empty()) << "no notification at the restart";
    TickAt(100);
    ASSERT_EQ(session.times.size(), 2u);
    EXPECT_FLOAT_EQ(session.times.back(), 0.1f);
    EXPECT_EQ(audio.plays.size(), 2u);
    EXPECT_EQ(audio.stops, 1);
    // PlayRange after a looping Play does not loop.
    player->PlayRange(2.0f, 3.0f);
    TickAt(1100);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimPlayerTest, StopAndPauseWhilePlayingAndWhileIdle)
{
    // With no run in progress, neither call may notify the session or move the timeline.
    player->Stop(false);
    player->Pause();
    EXPECT_TRUE(session.events.empty());
    EXPECT_EQ(timeline.setTimes, 0);

    player->PlayRange(0.0f, 5.0f);
    player->Stop(false);
    // A requested stop is announced as StopAnimation; a run that reaches its end announces
    // AnimationStopped instead.
    EXPECT_EQ(session.events.back(), "StopAnimation");
    EXPECT_FALSE(player->IsPlaying());

    player->PlayRange(0.0f, 5.0f);
    TickAt(300);
    session.events.clear();
    const int setTimes = timeline.setTimes;
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(session.events.empty()) << "a pause tells nobody";
    EXPECT_EQ(timeline.setTimes, setTimes);
    // The pause keeps the position reached, 0.3 after 300 ms, so it can still be read once the run
    // is over.
    EXPECT_FLOAT_EQ(player->GetCurrentTime(), 0.3f);
    EXPECT_FALSE(audio.playing);
    TickAt(300);
    EXPECT_TRUE(session.events.empty()) << "a stray tick after the pause does nothing";
}

TEST_F(AnimPlayerTest, RangesThatAreUnsetOrNotNumbersStartNoRun)
{
    MvStudioAnimPlayer headless(&clock);
    headless.SetSession(&session);
    headless.Play(false, false);
    EXPECT_FALSE(headless.IsPlaying()) << "no timeline and no previous range";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto& range : {std::pair{nan, 1.0f}, std::pair{0.0f, nan}, std::pair{0.0f, inf}, std::pair{-inf, 0.0f}})
    {
        player->PlayRange(range.first, range.second);
        EXPECT_FALSE(player->IsPlaying());
    }
    // The player without a timeline shares this session, so the empty list covers its attempt as
    // well as the four bad ranges.
    EXPECT_TRUE(session.events.empty());
}

TEST_F(AnimPlayerTest, AudioSegmentsPlayExactlyWithoutMovingTheClock)
{
    // The second argument is a length, so the segment ends at 1.0 + 0.25 = 1.25. The pitch comes
    // from the call and not from the speed variable.
    player->PlayAudioSegment(1.0f, 0.25f, 0.5f);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].end, 1.25f);
    EXPECT_EQ(audio.plays[0].pitch, 0.5f);
    EXPECT_TRUE(audio.plays[0].exact);
    EXPECT_FALSE(player->IsPlaying());
    player->StopAudio();
    EXPECT_EQ(audio.stops, 1);
}

TEST(AnimPlayerProcess, GetCreatesUntilShutdown)
{
    MvScopedConsoleEngine engine;
    FakeClock clock;
    MvStudioAnimPlayer::Startup(&clock);
    // The first Get after Startup creates the player. After Shutdown Get answers null until
    // Startup is called again, and IsCurrentlyPlaying has to cope with there being no player.
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(MvStudioAnimPlayer::IsCurrentlyPlaying());
    player->PlayRange(0.0f, 1.0f);
    EXPECT_TRUE(MvStudioAnimPlayer::IsCurrentlyPlaying());
    MvStudioAnimPlayer::Shutdown();
    EXPECT_EQ(MvStudioAnimPlayer::Get(), nullptr);
    EXPECT_FALSE(MvStudioAnimPlayer::IsCurrentlyPlaying());
    MvStudioAnimPlayer::Startup();
    EXPECT_NE(MvStudioAnimPlayer::Get(), nullptr);
    MvStudioAnimPlayer::Shutdown();
}

}  // namespace
}  // namespace MvTesting
