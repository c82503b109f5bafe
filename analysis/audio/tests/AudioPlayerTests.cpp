/*
 * Plays a short generated audio through the OpenAL player on a silent device and checks ranges,
 * cursor, pausing and looping as a caller sees them. The fixture starts the library, initializes
 * the player and gives it the audio, so a test begins with a ready player and an empty message
 * list. Playback runs in real time, so cursor checks made after playing use bounds, while those
 * made after setting a paused cursor are exact to one sample. The last test needs a process of its
 * own, because it makes the device fail to open.
 */
#include "analysis/audio/MvAudioPlayer.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioPlayerFactory.h"
#include "analysis/audio/MvAudioPlayerOpenAL.h"
#include "analysis/audio/tests/AudioTestSupport.h"

using namespace KelbruEnt::Mien;
using MvAudioTesting::AudioLibTest;

namespace {

void Wait(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// 48000 samples at 16000 Hz give the three seconds. The subtraction is done in size_t and wraps
// for remainders below 1000; narrowing to 16 bits brings the negative value back, so i = 1 gives
// 131 - 1000 = -869.
MvAudio ThreeSeconds()
{
    std::vector<int16_t> samples(48000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>((i * 131) % 2000 - 1000);
    return MvAudio(16, 16000, 1, static_cast<uint32_t>(samples.size()), samples.data());
}

// OpenAL Soft's null device: plays in real time into nothing. Set before
// the process first touches OpenAL.
class AudioPlayerTest : public AudioLibTest
{
protected:
    void SetUp() override
    {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        // The base class installs the capturing redirector, so it has to run before the player
        // logs its device.
        AudioLibTest::SetUp();
        player.Initialize(nullptr);
        // Drops the line that Initialize logged, so that tests count their own messages from zero.
        messages.clear();
        player.SetSource(&audio);
    }

    // The player is given a pointer to this audio. Declared first, the audio is destroyed after
    // the player.
    MvAudio audio = ThreeSeconds();
    MvAudioPlayerOpenAL player;
};

}  // namespace

TEST(AudioPlayBytes, RangesBecomeWholeSamples)
{
    // At two bytes per sample this is 96000 bytes, or 32000 bytes per second. An odd start byte
    // goes down to a sample boundary and an odd end byte goes up, so no sample is cut in half.
    const uint32_t count = 48000;  // 3 s
    struct Case
    {
        float start;
        float end;
        uint32_t startByte;
        uint32_t endByte;
    } cases[] = {
        {0.00003f, 1.0f, 0, 32000},     // 0.96 -> 0
        {0.0001f, 1.0f, 2, 32000},      // 3.2 -> 3 -> 2
        {1.0f, 1.0f, 32000, 96000},     // empty range: to the end
        {-1.0f, 99.0f, 0, 96000},       // limited to the audio
        {0.5f, 1.00005f, 16000, 32002}, // 32001.6 -> 32001 -> 32002
        {4.0f, 5.0f, 96000, 96000},
    };
    for (const Case& c : cases)
    {
        const MvAudioPlayBytes bytes = MvComputePlayBytes(c.start, c.end, count);
        EXPECT_EQ(bytes.startByte, c.startByte) << c.start << " " << c.end;
        EXPECT_EQ(bytes.endByte, c.endByte) << c.start << " " << c.end;
    }
    // Without samples the end stays at zero, even though the range asks for a full second.
    EXPECT_EQ(MvComputePlayBytes(0.0f, 1.0f, 0).endByte, 0u);
}

TEST_F(AudioPlayerTest, InitialisesOnTheNullDevice)
{
    MvAudioPlayerOpenAL fresh;
    fresh.Initialize(nullptr);
    // The fixture's player is already open and its message cleared, so this one line comes from
    // the second player.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, "msg");
    // A search from the back limited to position 0 can match at the start alone, which makes this
    // a prefix test.
    EXPECT_EQ(messages[0].text.rfind("OpenaL Device: ", 0), 0u);
    EXPECT_NE(messages[0].text.find(" - Spec. Version 1.1"), std::string::npos);
    EXPECT_EQ(fresh.GetVolume(), 0.0f);  // the source plays at 0.75 all the same
    fresh.SetVolume(0.5f);
    EXPECT_EQ(fresh.GetVolume(), 0.5f);
    fresh.SetPitch(1.5f);
    EXPECT_EQ(fresh.GetPitch(), 1.5f);
}

TEST_F(AudioPlayerTest, RangeAndCursor)
{
    // The ends are given in reverse order; the player swaps them.
    player.SetPlayRange(2.0f, 1.0f);
    float start = 0.0f;
    float end = 0.0f;
    player.GetPlayRange(start, end);
    EXPECT_EQ(start, 1.0f);
    EXPECT_EQ(end, 2.0f);

    player.Play(false);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.IsLooping());
    // The cursor is measured from the start of the audio, not of the range, so it begins near 1.0
    // here.
    const float cursor = player.GetPlayCursor();
    EXPECT_GE(cursor, 1.0f);
    EXPECT_LE(cursor, 2.0f);

    player.TogglePause();
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_TRUE(player.SetPlayCursor(1.75f));
    // The position is held in whole samples, so it may differ by up to one sample, 1/16000 s.
    EXPECT_NEAR(player.GetPlayCursor(), 1.75f, 1.0f / 16000.0f);

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());

    // A range starting before the audio reads its cursor from the audio's start.
    player.SetPlayRange(-1.0f, 99.0f);
    player.Play(false);
    player.TogglePause();
    EXPECT_GE(player.GetPlayCursor(), 0.0f);
    // Half a second of slack, because real time passes between Play and the pause.
    EXPECT_LT(player.GetPlayCursor(), 0.5f);
    ASSERT_TRUE(player.SetPlayCursor(2.5f));
    EXPECT_NEAR(player.GetPlayCursor(), 2.5f, 1.0f / 16000.0f);
}

TEST_F(AudioPlayerTest, RangeSetWhilePausedWaitsForTheNextRebuild)
{
    player.SetPlayRange(1.0f, 2.0f);
    player.Play(false);
    player.TogglePause();
    player.SetPlayRange(0.0f, 0.5f);
    float start = 0.0f;
    float end = 0.0f;
    player.GetPlayRange(start, end);
    // The range reads back as new at once, although the buffer in use still covers 1 to 2 seconds.
    EXPECT_EQ(start, 0.0f);
    EXPECT_EQ(end, 0.5f);
    EXPECT_GE(player.GetPlayCursor(), 1.0f);  // still the old buffer

    // Playing again, the same call does rebuild the buffer, and the cursor moves into the new
    // range.
    player.TogglePause();
    player.SetPlayRange(0.0f, 0.5f);
    EXPECT_LT(player.GetPlayCursor(), 0.5f);
}

TEST_F(AudioPlayerTest, LoopingSurvivesPauses)
{
    player.SetPlayRange(0.0f, 0.05f);
    player.Play(false);
    // Without looping the 0.05 s range ends by itself. Polling for up to 5 s tolerates a slow
    // machine and ends early on a fast one.
    for (int waited = 0; waited < 5000 && player.IsPlaying(); waited += 10)
        Wait(10);
    EXPECT_FALSE(player.IsPlaying());

    player.Play(true);
    player.TogglePause();
    player.TogglePause();
    // Long enough for six passes over the range. Had the pause and resume lost the loop, playback
    // would be over by now.
    Wait(300);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsLooping());
    const float cursor = player.GetPlayCursor();
    EXPECT_GE(cursor, 0.0f);
    EXPECT_LE(cursor, 0.05f);

    player.Stop();
    EXPECT_FALSE(player.IsLooping());
}

TEST_F(AudioPlayerTest, NullSourceBuffersNothing)
{
    // Takes away the fixture's audio. Setting a range and playing must then work without a source
    // and without a warning.
    player.SetSource(nullptr);
    player.SetPlayRange(0.0f, 1.0f);
    player.Play(false);
    EXPECT_EQ(player.GetSource(), nullptr);
    EXPECT_EQ(CountLevel("warn"), 0u);
}

TEST_F(AudioPlayerTest, TheDirectSoundChoiceFallsBackToOpenAL)
{
    struct Case
    {
        const char* choice;
        size_t warnings;
    } cases[] = {{"openal", 0}, {"directsound", 1}, {"xaudio", 1}};
    for (const Case& c : cases)
    {
        // Cleared for each case, so after the loop just the messages of "xaudio" remain. The text
        // check below relies on that case being last.
        messages.clear();
        MvAudioPlayer* made = MvCreateAudioPlayer(c.choice);
        EXPECT_NE(dynamic_cast<MvAudioPlayerOpenAL*>(made), nullptr);
        EXPECT_EQ(CountLevel("warn"), c.warnings) << c.choice;
        // The factory function returns a new player that the caller has to delete.
        delete made;
    }
    EXPECT_TRUE(HasMessage("warn", "WARNING: Unknown audio system \"xaudio\"; using OpenAL instead."));
}

TEST(AudioPlayerWithoutDevice, WarnsAndStaysSilent)
{
    // A fresh process, so that OpenAL meets the missing driver first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so its findings come back through the exit code: 0 if
    // the player stayed silent and both warning lines matched. The player sits in an inner block
    // because std::exit does not destroy locals; this way it is gone before the library shuts
    // down.
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_DRIVERS", "no_such_driver", 1);
            MvTesting::MvScopedCoreRuntime runtime;
            std::vector<MvAudioTesting::Message> messages;
            MvAudioLibStartup(nullptr, new MvAudioTesting::CapturingRedirector(&messages));
            messages.clear();
            MvAudio audio = ThreeSeconds();
            bool silent = true;
            {
                MvAudioPlayerOpenAL player;
                player.Initialize(nullptr);
                player.SetSource(&audio);
                player.SetPlayRange(0.0f, 1.0f);
                player.SetVolume(0.5f);
                player.Play(true);
                player.TogglePause();
                silent = !player.IsPlaying() && player.GetPlayCursor() == 0.0f && !player.SetPlayCursor(0.5f);
                player.Stop();
            }
            const bool warned =
                messages.size() == 2 && messages[0].level == "warn" &&
                messages[0].text == "MvAudioPlayerOpenAL::Initialize -> alcOpenDevice failed!" &&
                messages[1].text == "Make sure your sound card and drivers are installed properly and that no other "
                                    "application has the audio focus.";
            MvAudioLibShutdown();
            std::exit(silent && warned ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
