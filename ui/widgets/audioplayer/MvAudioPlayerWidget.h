#pragma once
// The windowless widget that owns audio playback: it picks the back end
// from g_audiosystem, keeps the player's source on the selected animation's
// audio, and plays or stops a range when the animation player asks.

#include <functional>

#include "analysis/audio/MvAudioPlayer.h"
#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvConsoleVariable;

// Makes a player for an audio-system name (the caller owns it).
using MvAudioPlayerWidgetFactory = std::function<MvAudioPlayer*(const char* audioSystem)>;

class MvAudioPlayerWidget : public MvWidget
{
public:
    // Without a factory the platform's players are made.
    explicit MvAudioPlayerWidget(MvWidgetMediator* mediator, MvAudioPlayerWidgetFactory factory = nullptr);
    ~MvAudioPlayerWidget() override;

    void OnAppStartup(MvNotificationSender) override {}
    void OnActorChanged(MvNotificationSender, MvActor*) override {}
    void OnTimeChanged(MvNotificationSender, float, bool) override {}
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;

    virtual void PlayAudio(MvWidget* sender, float start, float end, float speed, bool snippet, bool loop);
    virtual void StopAudio(MvWidget* sender);

    static bool IsPlaying();
    // The on-change callback of g_audiosystem: the next use makes a player
    // of the newly chosen kind.
    static void ResetAudioPlayer();

    bool IsSnippetMode() const { return m_snippetMode; }

private:
    void EnsurePlayer();

    MvAudioPlayerWidgetFactory m_factory;
    bool m_snippetMode = false;
    MvAnim* m_currentAnim = nullptr;
    // g_playbackspeed as registered when the widget was made.
    MvConsoleVariable* m_playbackSpeed = nullptr;
};

MV_NAMESPACE_END
