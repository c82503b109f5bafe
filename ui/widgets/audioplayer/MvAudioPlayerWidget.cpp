/*
 * Creates the process-wide player on first use and routes animation changes, play requests and
 * stop requests to it. OnAnimChanged, PlayAudio and StopAudio each begin with EnsurePlayer and
 * give up if there is still no player. ResetAudioPlayer deletes the shared player, so the next of
 * these calls builds another from the current g_audiosystem value and hands it the remembered
 * animation's audio.
 */
#include "ui/widgets/audioplayer/MvAudioPlayerWidget.h"

#include <cstring>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioPlayerFactory.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvStudioAudioCache.h"

MV_NAMESPACE_BEGIN

namespace {

// The one player of the process, shared by every instance of the widget.
MvAudioPlayer* g_player = nullptr;
bool g_playerInitialized = false;

}  // namespace

MvAudioPlayerWidget::MvAudioPlayerWidget(MvWidgetMediator* mediator, MvAudioPlayerWidgetFactory factory)
    : MvWidget(mediator), m_factory(std::move(factory))
{
    // Looked up once and kept, while the value is read at each normal playback. PlayAudio allows
    // for a null pointer here and then uses a pitch of 1.
    m_playbackSpeed = MvVM::FindConsoleVariable(MvString("g_playbackspeed"));
}

MvAudioPlayerWidget::~MvAudioPlayerWidget() { ResetAudioPlayer(); }

void MvAudioPlayerWidget::ResetAudioPlayer()
{
    // Deleting null does nothing, so this may run before a player exists. The pointer and the flag
    // are cleared together, or the next player would never be initialised.
    delete g_player;
    g_player = nullptr;
    g_playerInitialized = false;
}

bool MvAudioPlayerWidget::IsPlaying() { return g_player && g_player->IsPlaying(); }

void MvAudioPlayerWidget::EnsurePlayer()
{
    // The variable is read only while there is no player, so a new value has no effect on an
    // existing one until ResetAudioPlayer runs.
    if (!g_player)
    {
        MvConsoleVariable* system = MvVM::FindConsoleVariable(MvString("g_audiosystem"));
        if (!system)
            return;
        // Compared exactly: "DirectSound" is no back end.
        const char* name = system->GetString().GetData();
        if (std::strcmp(name, "directsound") == 0)
        {
            g_player = m_factory ? m_factory(name) : MvCreateAudioPlayer(name);
            MvConsoleMsg("Using DirectSound.");
        }
        else if (std::strcmp(name, "openal") == 0)
        {
            g_player = m_factory ? m_factory(name) : MvCreateAudioPlayer(name);
            MvConsoleMsg("Using OpenAL.");
        }
        else
        {
            MvConsoleError("Invalid g_audiosystem specified!");
            return;
        }
    }
    if (g_player && !g_playerInitialized)
    {
        // No native window here: the back end needs none.
        g_player->Initialize(nullptr);
        // Set before OnAnimChanged, which calls EnsurePlayer again. With the flag still false the
        // two would call each other without end.
        g_playerInitialized = true;
        OnAnimChanged(nullptr, MvName(), m_currentAnim);
    }
}

void MvAudioPlayerWidget::OnAnimChanged(MvNotificationSender, const MvName&, MvAnim* anim)
{
    m_currentAnim = anim;
    EnsurePlayer();
    if (!g_player)
        return;
    // Stays null for no animation or one without editor-only data, which clears the player's
    // previous source.
    MvAudio* audio = nullptr;
    if (anim && anim->GetEditorOnlyData())
        audio = MvStudioAudioCache::Get()->GetAudio(anim->GetEditorOnlyData()->GetAudioId());
    g_player->SetSource(audio);
}

void MvAudioPlayerWidget::PlayAudio(MvWidget*, float start, float end, float speed, bool snippet, bool loop)
{
    EnsurePlayer();
    if (!g_player)
        return;
    m_snippetMode = snippet;
    if (MvAudio* source = g_player->GetSource(); source && snippet)
    {
        // 16000 samples give 1.0, so a snippet from 0.5 to 1.1 is refused and one from 0.0 to 1.0
        // is accepted. Without a source there is no range check.
        const float duration = static_cast<float>(source->GetNumSamples()) / 16000.0f;
        if (start < 0.0f || end > duration)
            return;
    }
    g_player->SetPlayRange(start, end);
    float pitch = speed;
    // Normal playback ignores the speed argument and follows g_playbackspeed, with zero and
    // negative values replaced by 1.
    if (!snippet)
    {
        pitch = 1.0f;
        if (m_playbackSpeed)
        {
            pitch = m_playbackSpeed->GetFloat();
            if (pitch <= 0.0f)
                pitch = 1.0f;
        }
    }
    g_player->SetPitch(pitch);
    g_player->Play(loop);
}

void MvAudioPlayerWidget::StopAudio(MvWidget*)
{
    EnsurePlayer();
    if (!g_player)
        return;
    g_player->Stop();
    m_snippetMode = false;
}

MV_NAMESPACE_END
