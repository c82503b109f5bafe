// The audio player widget over a recording player: the back-end choice by
// g_audiosystem, the source following the selection, and the pitch rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/audio/MvAudio.h"
#include "console/MvConsoleVariable.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvStudioAudioCache.h"
#include "ui/widgets/audioplayer/MvAudioPlayerWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

namespace {

using namespace KelbruEnt::Mien;

// Stands in for a real back end. It logs the calls whose order matters and keeps the other values
// in public fields, which the tests read and, for the source and the playing flag, also set
// directly.
class RecordingPlayer : public MvAudioPlayer
{
public:
    explicit RecordingPlayer(std::vector<std::string>* log) : m_log(log) {}
    void Initialize(void*) override { m_log->push_back("init"); }
    MvAudio* GetSource() override { return source; }
    void SetSource(MvAudio* audio) override
    {
        // The log tells only whether there was audio. A test that cares which audio it was has to
        // look at the source field.
        source = audio;
        m_log->push_back(audio ? "source" : "no source");
    }
    void GetPlayRange(float& start, float& end) override
    {
        start = rangeStart;
        end = rangeEnd;
    }
    void SetPlayRange(float start, float end) override
    {
        rangeStart = start;
        rangeEnd = end;
    }
    float GetVolume() override { return 1.0f; }
    void SetVolume(float) override {}
    float GetPitch() override { return pitch; }
    void SetPitch(float value) override { pitch = value; }
    void Play(bool) override
    {
        playing = true;
        m_log->push_back("play");
    }
    void TogglePause() override {}
    void Stop() override
    {
        playing = false;
        m_log->push_back("stop");
    }
    bool IsPlaying() override { return playing; }
    bool IsLooping() override { return false; }
    float GetPlayCursor() override { return 0.0f; }
    bool SetPlayCursor(float) override { return true; }

    MvAudio* source = nullptr;
    float rangeStart = 0.0f;
    float rangeEnd = 0.0f;
    // Starts at a value that none of the pitch checks expects, so a missing SetPitch call makes
    // them fail.
    float pitch = 0.0f;
    bool playing = false;

private:
    // Belongs to the fixture, so the entries outlive this player and a test can compare the calls
    // of two successive players in one list.
    std::vector<std::string>* m_log;
};

// Gives each test its own console, mediator and widget, with a factory that makes recording
// players instead of real ones.
class AudioPlayerWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both variables must exist before the widget does, because its constructor looks up
        // g_playbackspeed and keeps the pointer. g_audiosystem is looked up later, when a player
        // is needed.
        MvVM::RegisterConsoleVariable(MvString("g_audiosystem"), MvString("openal"), 0);
        MvVM::RegisterConsoleVariable(MvString("g_playbackspeed"), MvString("1.0"), 0);
        widget = new MvAudioPlayerWidget(&mediator, [this](const char* name) {
            made.push_back(name);
            // Only the newest player is remembered here. The widget code owns it and deletes it in
            // ResetAudioPlayer, so this pointer must not be used between a reset and the next
            // creation.
            player = new RecordingPlayer(&log);
            return player;
        });
    }
    void TearDown() override
    {
        // The destructor also deletes the shared player, so the next test starts without one. This
        // happens while the log and the console are still alive, since members are destroyed after
        // TearDown.
        delete widget;
        MvStudioAudioCache::Destroy();
    }
    bool HasLine(const std::string& line) const
    {
        const auto texts = engine.view.Texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    void SetVariable(const char* name, const char* value)
    {
        MvVM::FindConsoleVariable(MvString(name))->SetString(MvString(value));
    }

    MvTesting::MvScopedConsoleEngine engine;
    MvWidgetMediator mediator;
    MvAudioPlayerWidget* widget = nullptr;
    RecordingPlayer* player = nullptr;
    std::vector<std::string> made;
    std::vector<std::string> log;
};

TEST_F(AudioPlayerWidgetTest, BackEndNamesAreExactAndAChangeTakesEffectAtTheNextUse)
{
    // The capitals match neither accepted name, so the factory is not called.
    SetVariable("g_audiosystem", "DirectSound");
    widget->PlayAudio(nullptr, 0.0f, 1.0f, 1.0f, false, false);
    widget->StopAudio(nullptr);
    EXPECT_TRUE(made.empty());
    const auto texts = engine.view.Texts();
    // PlayAudio and StopAudio each try to create a player once, and each failed try reports the
    // error, which makes two lines.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Invalid g_audiosystem specified!"), 2);

    SetVariable("g_audiosystem", "openal");
    widget->OnAnimChanged(nullptr, MvName(), nullptr);
    EXPECT_TRUE(HasLine("Using OpenAL."));
    SetVariable("g_audiosystem", "directsound");
    // Changing the variable leaves the OpenAL player in place as far as EnsurePlayer is concerned.
    // The explicit reset is what makes the next PlayAudio read the new name.
    MvAudioPlayerWidget::ResetAudioPlayer();
    widget->PlayAudio(nullptr, 0.0f, 1.0f, 1.0f, false, false);
    EXPECT_TRUE(HasLine("Using DirectSound."));
    EXPECT_EQ(made, (std::vector<std::string>{"openal", "directsound"}));
    // A new player is initialised and given the current animation's audio first.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "no source", "no source", "init", "no source", "play"}));
}

TEST_F(AudioPlayerWidgetTest, NormalPlaybackFollowsThePlaybackSpeedAndSnippetsTheirOwn)
{
    // The texts \"0\" and \"-3\" fall back to 1. The 7.0 passed as speed below must not show up in
    // any result.
    const std::pair<const char*, float> speeds[] = {{"2.0", 2.0f}, {"0", 1.0f}, {"-3", 1.0f}, {"0.5", 0.5f}};
    for (const auto& [text, pitch] : speeds)
    {
        SetVariable("g_playbackspeed", text);
        widget->PlayAudio(nullptr, 0.0f, 1.0f, 7.0f, false, false);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->pitch, pitch) << text;
        EXPECT_FALSE(widget->IsSnippetMode());
    }
    // A playback speed of zero would give a pitch of 1 in normal playback, so the 3.0 found below
    // can only come from the snippet's own speed.
    SetVariable("g_playbackspeed", "0");
    widget->PlayAudio(nullptr, 0.0f, 0.1f, 3.0f, true, false);
    EXPECT_EQ(player->pitch, 3.0f);
    EXPECT_TRUE(widget->IsSnippetMode());
    widget->StopAudio(nullptr);
    EXPECT_FALSE(widget->IsSnippetMode());
    EXPECT_FALSE(MvAudioPlayerWidget::IsPlaying());
}

TEST_F(AudioPlayerWidgetTest, SourceIsTheSelectedAnimationsCachedAudioAndSnippetsStayInside)
{
    MvAnim anim;
    anim.CreateEditorOnlyData();
    anim.GetEditorOnlyData()->SetAudioId(12345);  // not in the cache
    widget->OnAnimChanged(nullptr, MvName("Default"), &anim);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->source, nullptr);
    widget->PlayAudio(nullptr, -1.0f, 0.5f, 1.0f, true, false);  // no source: plays, reports nothing
    EXPECT_TRUE(player->playing);
    widget->StopAudio(nullptr);

    // One second of audio as the source.
    MvAudio audio;
    // With 16000 samples the widget computes a duration of exactly 1.0, which the ranges below are
    // chosen around.
    std::vector<int16_t> samples(16000, 0);
    audio = MvAudio(16, 16000, 1, 16000, samples.data());
    // Set on the player directly, without the cache, because PlayAudio takes the duration from
    // whatever GetSource returns.
    player->source = &audio;
    const struct
    {
        float start;
        float end;
        // The first range fails at its start and the second at its end. The third touches both
        // limits and plays, since the widget's comparisons are strict.
        bool plays;
    } snippets[] = {{-0.1f, 0.5f, false}, {0.5f, 1.1f, false}, {0.0f, 1.0f, true}};
    for (const auto& s : snippets)
    {
        // A refused snippet does not touch the flag, so a true left from before would look like a
        // play.
        player->playing = false;
        widget->PlayAudio(nullptr, s.start, s.end, 1.0f, true, false);
        EXPECT_EQ(player->playing, s.plays) << s.start << " " << s.end;
    }
    // The audio is a local of this test, while the player lives until TearDown. Clearing the
    // pointer keeps it from dangling in between.
    player->source = nullptr;
}

}  // namespace
