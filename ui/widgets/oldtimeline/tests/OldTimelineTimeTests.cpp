// The older timeline's time: commands and broadcasts of set times and
// scrubs, the audio scrub rate, the speed menu, the range corrections and
// the scrub bar's mapping.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/oldtimeline/MvOldTimelineRanges.h"
#include "ui/widgets/oldtimeline/MvPlaybackSpeedMenu.h"
#include "ui/widgets/oldtimeline/MvScrubBarGeometry.h"
#include "ui/widgets/oldtimeline/MvScrubFraming.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// The framing holds the engine by reference and its callback writes to broadcasts, so both are
// declared before it: members are built in declaration order and destroyed in reverse.
class ScrubFraming : public ::testing::Test
{
protected:
    // Each test starts at 1.0 s with an animation present and no recorded lines. The command that
    // sets 1.0 is cleared, but the time stays and becomes the -prev of a later scrub.
    ScrubFraming()
    {
        framing.SetAnimationPresent(true);
        framing.SetCurrentTime(1.0f, false, false);
        engine.lines.clear();
    }
    MvRecordingCommandEngine engine;
    std::vector<float> broadcasts;
    MvScrubFraming framing{engine, [this](float time) { broadcasts.push_back(time); }};
};

// The third argument picks the way out: false gives a command and no broadcast, true gives a
// broadcast and no command. The line count still being 1 after the second call shows that 3.0 was
// not commanded.
TEST_F(ScrubFraming, ATypedTimeIsOneCommand)
{
    framing.SetCurrentTime(2.5f, false, false);
    EXPECT_EQ(engine.lines, Lines{"currentTime -new 2.500000"});
    EXPECT_TRUE(broadcasts.empty());
    framing.SetCurrentTime(3.0f, false, true);
    EXPECT_EQ(broadcasts, std::vector<float>{3.0f});
    EXPECT_EQ(engine.lines.size(), 1u);
}

// OnScrubStart has to come before the first step, because it fixes the time that -prev reports.
// The three steps reach listeners at once, and only the last, 2.0, goes into the command, paired
// with the 1.0 of the constructor.
TEST_F(ScrubFraming, AScrubBroadcastsEveryStepAndCommandsOnceAtTheEnd)
{
    framing.OnScrubStart();
    for (float time : {1.25f, 1.5f, 2.0f})
        framing.SetCurrentTime(time, true, false);
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_EQ(broadcasts, (std::vector<float>{1.25f, 1.5f, 2.0f}));
    EXPECT_TRUE(framing.OnScrubEnd());
    EXPECT_EQ(engine.lines, Lines{"currentTime -new 2.000000 -prev 1.000000"});
    EXPECT_FALSE(framing.IsScrubPending());
}

// The detour over 2.0 does not count: only the start and the end are compared, and both are 1.0.
// The pending scrub must still be dropped, or the time typed next would be taken for part of it.
TEST_F(ScrubFraming, AScrubEndingWhereItBeganIssuesNothingAndIsForgotten)
{
    framing.OnScrubStart();
    framing.SetCurrentTime(2.0f, true, false);
    framing.SetCurrentTime(1.0f, true, false);
    framing.OnScrubEnd();
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(framing.IsScrubPending());
    // A time typed afterwards is an undoable command again.
    framing.SetCurrentTime(4.0f, false, false);
    EXPECT_EQ(engine.lines, Lines{"currentTime -new 4.000000"});
}

// The two floats differ by about 0.00000007, yet both print as 0.996661 with six decimals. A
// command would carry the same text for -new and -prev, so an exact comparison of the floats is
// not enough to suppress it.
TEST_F(ScrubFraming, AScrubEndingOnATimeThatPrintsLikeItsStartIssuesNothing)
{
    framing.OnTimeChanged(0.996661f);
    framing.OnScrubStart();
    framing.SetCurrentTime(0.99666107f, true, false);
    framing.OnScrubEnd();
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(framing.IsScrubPending());
}

// Both routes are tried, a typed time and a whole scrub. The end of the scrub must clear the
// pending state even though it issues no command.
TEST_F(ScrubFraming, WithoutAnAnimationNothingIsCommandedAndTheScrubIsForgotten)
{
    framing.SetAnimationPresent(false);
    framing.SetCurrentTime(2.0f, false, false);
    framing.OnScrubStart();
    framing.SetCurrentTime(3.0f, true, false);
    framing.OnScrubEnd();
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(framing.IsScrubPending());
}

// The unset marker is not a time, so it is stopped on the broadcast route and on the command route
// alike.
TEST_F(ScrubFraming, UnsetTimesAreNeitherCommandedNorBroadcast)
{
    framing.SetCurrentTime(kMvUnsetTime, false, true);
    framing.SetCurrentTime(kMvUnsetTime, false, false);
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_TRUE(broadcasts.empty());
}

// The return value tells the caller whether to play audio. It needs both the scrubbing flag and
// the option, so the same 2.0 gives true, then false when typed, then false with the option off;
// the scrub's end follows the option too.
TEST_F(ScrubFraming, AudioOnlyWhileScrubbingWithAudioScrubbingOn)
{
    EXPECT_TRUE(framing.SetCurrentTime(2.0f, true, false));
    EXPECT_FALSE(framing.SetCurrentTime(2.0f, false, false));
    framing.SetAudioScrubbing(false);
    EXPECT_FALSE(framing.SetCurrentTime(2.0f, true, false));
    EXPECT_FALSE(framing.OnScrubEnd());
}

// The extent is 10 s, so a move of 0.5 is 5 percent and gives rate 6, 0.25 is 2.5 percent and
// gives 3, and no move still gives 1. The rows sit between whole percents, away from rounding at
// the steps.
TEST(AudioScrub, RateByShareOfTheExtent)
{
    const std::pair<float, int> rows[] = {{0.5f, 6}, {0.45f, 5}, {0.35f, 4}, {0.25f, 3},
                                           {0.15f, 2}, {0.05f, 1}, {0.0f, 1}};
    for (const auto& [moved, rate] : rows)
    {
        EXPECT_EQ(MvAudioScrubRate(1.0f + moved, 1.0f, 0.0f, 10.0f), rate) << moved;
        // Swapping the two times gives the same rate: the distance counts, not the direction.
        EXPECT_EQ(MvAudioScrubRate(1.0f, 1.0f + moved, 0.0f, 10.0f), rate) << moved;
    }
    // An extent of zero width leaves nothing to take a share of, and the rate falls back to 1.
    EXPECT_EQ(MvAudioScrubRate(5.0f, 0.0f, 1.0f, 1.0f), 1);
    // Short durations are raised to 0.2, longer ones pass unchanged.
    EXPECT_FLOAT_EQ(MvAudioScrubDuration(0.01f), 0.2f);
    EXPECT_FLOAT_EQ(MvAudioScrubDuration(0.5f), 0.5f);
}

TEST(PlaybackSpeedMenu, ItemsChecksAndCommands)
{
    const auto& items = MvPlaybackSpeedItems();
    const char* labels[] = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(items[i].id, 6261 + static_cast<int>(i));
        EXPECT_STREQ(items[i].label, labels[i]);
        EXPECT_EQ(MvCheckedPlaybackSpeedItem(true, items[i].speed), items[i].id);
    }
    // A speed between two items checks none of them, and with the first argument false even 1.0,
    // which is on the menu, checks nothing.
    EXPECT_EQ(MvCheckedPlaybackSpeedItem(true, 0.8f), -1);
    EXPECT_EQ(MvCheckedPlaybackSpeedItem(false, 1.0f), -1);
    // An id outside the menu, 6270, is still accepted and sets normal speed.
    const std::pair<int, const char*> commands[] = {
        {6261, "set -name \"g_playbackspeed\" -value \"0.5\""},
        {6262, "set -name \"g_playbackspeed\" -value \"0.75\""},
        {6263, "set -name \"g_playbackspeed\" -value \"1.0\""},
        {6264, "set -name \"g_playbackspeed\" -value \"1.5\""},
        {6265, "set -name \"g_playbackspeed\" -value \"2.0\""},
        {6270, "set -name \"g_playbackspeed\" -value \"1.0\""},
    };
    for (const auto& [id, line] : commands)
    {
        MvRecordingCommandEngine engine;
        EXPECT_TRUE(MvSelectPlaybackSpeed(engine, id));
        EXPECT_EQ(engine.lines, Lines{line}) << id;
    }
}

// The minimum never lies above 0, so 0.5..3 becomes 0..3, while a negative start is kept. Phonemes
// can only widen the result: -0.25..3.5 extends it at both ends, 0.75..2 lies inside and changes
// nothing.
TEST(OldTimelineRanges, AnimationRangeFromTimesAndPhonemes)
{
    struct Row
    {
        MvOldTimelineAnimTimes times;
        float min;
        float max;
    };
    const Row rows[] = {
        {{0.5f, 3.0f, false, 0.0f, 0.0f}, 0.0f, 3.0f},
        {{-1.0f, 3.0f, false, 0.0f, 0.0f}, -1.0f, 3.0f},
        {{0.5f, 3.0f, true, -0.25f, 3.5f}, -0.25f, 3.5f},
        {{0.5f, 3.0f, true, 0.75f, 2.0f}, 0.0f, 3.0f},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MvOldTimelineAnimRange(row.times), std::make_pair(row.min, row.max));
}

TEST(OldTimelineRanges, PendingRangeCasesByTable)
{
    // Animation 0..10, current range 2..6.
    struct Row
    {
        float min;
        float max;
        float expectedMin;
        float expectedMax;
    };
    // Ends outside the animation are clamped to it. When one end is clamped, the other may not
    // shrink the current range: -1..5 gives 0..6, not 0..5, and 3..11 gives 2..10, not 3..10.
    const Row rows[] = {
        {-1.0f, 11.0f, 0.0f, 10.0f},  // 1
        {-1.0f, 5.0f, 0.0f, 6.0f},    // 2: the pan shrank the maximum
        {-1.0f, 7.0f, 0.0f, 7.0f},    // 3
        {3.0f, 11.0f, 2.0f, 10.0f},   // 4
        {1.0f, 11.0f, 1.0f, 10.0f},   // 5
        {1.0f, 9.0f, 1.0f, 9.0f},     // inside
    };
    for (const Row& row : rows)
    {
        // The check corrects its first two arguments in place, so it works on copies and the row
        // stays intact for the messages.
        float min = row.min;
        float max = row.max;
        MvVerifyOldTimelineRange(min, max, 0.0f, 10.0f, 2.0f, 6.0f);
        EXPECT_EQ(min, row.expectedMin) << row.min << " " << row.max;
        EXPECT_EQ(max, row.expectedMax) << row.min << " " << row.max;
    }
}

TEST(ScrubBar, MappingMarkerAndLabel)
{
    // 400 pixels over 4 s make 100 pixels a second, which all the numbers below rest on.
    MvScrubBarGeometry bar{{0, 0, 400, 27}, 0.0f, 4.0f};
    EXPECT_EQ(bar.TimeToCoord(1.0f), 100);
    EXPECT_FLOAT_EQ(bar.CoordToTime(300), 3.0f);
    const auto snap = [](float t) { return std::round(t * 30.0f) / 30.0f; };
    // Positions outside the bar are held to its ends. Pixel 101 is 1.01 s, or 30.3 frames, which
    // snaps to frame 30 and so to 1.0 s.
    EXPECT_FLOAT_EQ(bar.ScrubTime(-50, snap), 0.0f);
    EXPECT_FLOAT_EQ(bar.ScrubTime(900, snap), 4.0f);
    EXPECT_NEAR(bar.ScrubTime(101, snap), 1.0f, 1e-6);
    // Frames at 30 per second are 3.33 pixels: the block is 3 wide; at
    // 1000 frames per second it is still 2.
    EXPECT_EQ(bar.FrameMarker(1.0f, 1.0f + 1.0f / 30.0f).width, 3);
    EXPECT_EQ(bar.FrameMarker(1.0f, 1.001f).width, 2);
    // The marker is shown when its span touches the range: starting exactly at the end counts, and
    // so does a span that covers the whole range with both ends outside.
    EXPECT_TRUE(bar.IsMarkerShown(4.0f, 4.1f));
    EXPECT_TRUE(bar.IsMarkerShown(-0.01f, 0.02f));
    EXPECT_FALSE(bar.IsMarkerShown(4.1f, 4.2f));
    EXPECT_TRUE(bar.IsMarkerShown(-1.0f, 5.0f));
    // The label stands one pixel right of the marker while it fits. At 360 it would run from 361
    // to 401 on a 400 pixel bar, so it moves to the left side: 360 - 40 - 2 = 318.
    EXPECT_EQ(bar.LabelX(100, 40), 101);
    EXPECT_EQ(bar.LabelX(360, 40), 318);
    // A bar with a size but no times maps each time asked for here to 0 instead of dividing by a
    // missing range.
    MvScrubBarGeometry unset;
    unset.client = {0, 0, 400, 27};
    EXPECT_FALSE(unset.HasRange());
    EXPECT_EQ(unset.TimeToCoord(1.0f), 0);
}

}  // namespace
