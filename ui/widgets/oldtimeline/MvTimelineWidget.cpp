/*
 * Connects the three rows to the mediator, the time manager and the animation player. A new actor
 * or animation leads to UpdateTimeRange, which resets the rows' ranges. A dragged time window goes
 * out through OnTimeWindowChanged, and OnNotifyTimeChange reads the group's range back into
 * m_rangeMin and m_rangeMax and on to the rows. Scrubbing goes through m_time, which decides
 * whether a new time is taken. The row pointers are null until Create has run, which is why many
 * handlers test one before use.
 */
#include "ui/widgets/oldtimeline/MvTimelineWidget.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/sizer.h>

#include "app/MvOnlineDocumentation.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonWordList.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvTimeManager.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/oldtimeline/MvBottomButtonContainer.h"
#include "ui/widgets/oldtimeline/MvCurrentTimeContainer.h"
#include "ui/widgets/oldtimeline/MvOldTimelineRanges.h"
#include "ui/widgets/oldtimeline/MvTimeWindowContainer.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvTimelineWidget, wxWindow);

// m_time is handed m_commands while being constructed, so m_commands must stay declared before it
// in the class.
MvTimelineWidget::MvTimelineWidget()
    : MvWidget(nullptr), m_time(m_commands, [this](float time) { Broadcast(time); })
{
}

MvTimelineWidget::MvTimelineWidget(wxWindow* parent, MvWidgetMediator* mediator)
    : MvWidget(mediator), m_time(m_commands, [this](float time) { Broadcast(time); })
{
    // The widget joins the mediator before its rows exist. A notification arriving in between
    // finds null row pointers, which UpdateTimeRange, OnTimeChanged and OnRecalculateGrid test
    // for.
    if (mediator)
        mediator->AddWidget(this);
    Create(parent);
}

MvTimelineWidget::~MvTimelineWidget()
{
    // A negative group means not registered, which is also the state OnAppShutdown leaves behind.
    if (m_timeGroup >= 0)
        MvTimeManager::UnregisterSubscriber(this, m_timeGroup);
    if (MvWidgetMediator* mediator = GetMediator())
        mediator->RemoveWidget(this);
}

bool MvTimelineWidget::Create(wxWindow* parent)
{
    if (!wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE, "panel"))
        return false;
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'R', kResetRangeId}, {wxACCEL_NORMAL, WXK_SPACE, kPlayStopId}};
    SetAcceleratorTable(wxAcceleratorTable(2, keys));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // Creation order is the default tab order in wxWidgets; the order of the sizer calls below is
    // what puts this row at the bottom.
    m_timeWindowRow = new MvTimeWindowContainer(this, kTimeWindowRowId);
    m_currentTimeRow = new MvCurrentTimeContainer(this, kCurrentTimeRowId);
    m_transportRow = new MvBottomButtonContainer(this, wxID_ANY);
    sizer->Add(m_currentTimeRow, 0, wxEXPAND);
    sizer->Add(m_transportRow, 0, wxEXPAND);
    sizer->Add(m_timeWindowRow, 0, wxEXPAND);
    SetSizer(sizer);
    // SetSizer turns automatic layout on. It is turned off again because the size handler calls
    // LayOutRows, which also has to refresh the rows after placing them.
    SetAutoLayout(false);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) { LayOutRows(event.GetSize().x, event.GetSize().y); });
    // The manual's section, from the online documentation like the other views.
    Bind(wxEVT_HELP, [](wxHelpEvent&) { MvShowOnlineDocumentation("Scrub Bar, Timeline, Command Line"); });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { UpdateTimeRange(); }, kResetRangeId);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_transportRow->OnPlayClicked(); }, kPlayCommandId);
    // Space (6041) goes on up to the main window's play/stop command.
    wxWindow::Layout();
    return true;
}

void MvTimelineWidget::LayOutRows(int width, int height)
{
    if (GetSizer())
        GetSizer()->SetDimension(0, 0, width, height);
    // Create makes the three rows together, so testing one pointer covers the others, here and in
    // the other methods.
    if (m_timeWindowRow)
    {
        m_timeWindowRow->RefreshTimeFields(width, height);
        m_currentTimeRow->OnOwnerResized(width, height);
    }
}

void MvTimelineWidget::Broadcast(float time)
{
    if (MvWidgetMediator* mediator = GetMediator())
        mediator->OnTimeChanged(nullptr, time, true);
}

// Leaves the old group before joining the new one, so the widget is in one group at most. The
// early return avoids registering twice, and a negative group only unregisters.
void MvTimelineWidget::SetTimeGroup(int group)
{
    if (group == m_timeGroup)
        return;
    if (m_timeGroup >= 0)
        MvTimeManager::UnregisterSubscriber(this, m_timeGroup);
    m_timeGroup = group;
    if (group >= 0)
        MvTimeManager::RegisterSubscriber(this, group);
}

void MvTimelineWidget::ShowPlaying()
{
    if (m_transportRow)
        m_transportRow->SetPlaying(true);
}

void MvTimelineWidget::ShowStopped()
{
    if (m_transportRow)
        m_transportRow->SetPlaying(false);
}

// With an animation, its times and its phonemes decide the full range. Without one, the times and
// ranges in the rows are set to unset. Also run by Ctrl+R, to go back to the full range.
void MvTimelineWidget::UpdateTimeRange()
{
    if (!m_timeWindowRow)
        return;
    if (m_anim)
    {
        MvOldTimelineAnimTimes times;
        times.start = m_anim->GetStartTime();
        times.end = m_anim->GetEndTime();
        const MvPhonWordList& phonemes = m_anim->GetPhonWordList();
        // Guards the two lookups below: an empty list has no entry 0, and its last index would
        // come out as -1.
        times.hasPhonemes = phonemes.GetNumPhonemes() > 0;
        if (times.hasPhonemes)
        {
            times.firstPhonemeStart = phonemes.GetPhonemeStartTime(0);
            times.lastPhonemeEnd = phonemes.GetPhonemeEndTime(static_cast<int32_t>(phonemes.GetNumPhonemes()) - 1);
        }
        const auto [min, max] = MvOldTimelineAnimRange(times);
        m_timeWindowRow->SetAnimRange(min, max, true);
        m_currentTimeRow->SetTimeRange(min, max);
        // The full range goes to group 0, while a dragged window goes to m_timeGroup in
        // OnTimeWindowChanged.
        MvTimeManager::SetTimeRange(min, max, 0);
        return;
    }
    m_timeWindowRow->SetTimeRange(kMvUnsetTime, kMvUnsetTime, true);
    m_timeWindowRow->SetAnimRange(kMvUnsetTime, kMvUnsetTime, true);
    m_currentTimeRow->SetTimeRange(kMvUnsetTime, kMvUnsetTime);
    m_currentTimeRow->SetCurrentTime(kMvUnsetTime);
    m_transportRow->EnableControls(kMvUnsetTime, kMvUnsetTime);
    m_transportRow->SetCurrentTimeText(kMvUnsetTime);
}

// The arguments go only to the time manager. The rows get the stored range here, and the new one
// when OnNotifyTimeChange reads it back from the manager.
void MvTimelineWidget::OnTimeWindowChanged(float min, float max)
{
    m_currentTimeRow->SetTimeRange(m_rangeMin, m_rangeMax);
    m_transportRow->EnableControls(m_rangeMin, m_rangeMax);
    m_currentTimeRow->RefreshBar();
    MvTimeManager::SetTimeRange(min, max, m_timeGroup);
}

// The time text changes even when m_time turns the new time down. When m_time returns true, a
// short piece of audio is played, provided there is a player and the rows exist.
void MvTimelineWidget::SetCurrentTime(float time, bool scrubbing, bool direct)
{
    if (m_transportRow)
        m_transportRow->SetCurrentTimeText(time);
    if (!m_time.SetCurrentTime(time, scrubbing, direct))
        return;
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get();
    if (!player || !m_currentTimeRow)
        return;
    // The length of the piece depends on how much time one pixel covers, and its rate on the step
    // from the previous time within group 0's range. The time is read back from m_time, not taken
    // from the argument.
    const float duration = MvAudioScrubDuration(m_currentTimeRow->GetTimePerPixel());
    const int32_t rate = MvAudioScrubRate(m_time.GetCurrentTime(), m_time.GetPreviousTime(),
                                          MvTimeManager::GetMinimumTime(0), MvTimeManager::GetMaximumTime(0));
    player->PlayAudioSegment(m_time.GetCurrentTime(), duration, static_cast<float>(rate));
}

// The audio is stopped first, while m_time still has the scrub open.
void MvTimelineWidget::OnScrubEnd()
{
    if (m_time.IsAudioScrubbing())
        StopPlayback();
    m_time.OnScrubEnd();
}

void MvTimelineWidget::Play(bool loop)
{
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get())
        player->Play(loop, false);
}

void MvTimelineWidget::StopPlayback()
{
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get();
    if (!player)
        return;
    if (player->IsPlaying())
        player->Stop(false);
    // Called even when the player is not playing, because scrubbing starts audio segments without
    // Play.
    player->StopAudio();
}

void MvTimelineWidget::SetLoop(bool loop)
{
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get())
        player->SetLoop(loop);
}

void MvTimelineWidget::OnAppShutdown(MvNotificationSender)
{
    if (m_timeGroup >= 0)
        MvTimeManager::UnregisterSubscriber(this, m_timeGroup);
    // Keeps the destructor and SetTimeGroup from unregistering a second time.
    m_timeGroup = -1;
}

void MvTimelineWidget::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    m_actor = actor;
    // The old animation is dropped before UpdateTimeRange, which therefore clears the rows until
    // OnAnimChanged brings a new one.
    m_anim = nullptr;
    m_time.SetAnimationPresent(false);
    UpdateTimeRange();
}

void MvTimelineWidget::OnAnimChanged(MvNotificationSender, const MvName&, MvAnim* anim)
{
    m_anim = anim;
    // m_time needs both an actor and an animation, whereas UpdateTimeRange looks at the animation
    // alone.
    m_time.SetAnimationPresent(m_actor && m_anim);
    UpdateTimeRange();
    Refresh(false);
}

void MvTimelineWidget::OnRefresh(MvNotificationSender)
{
    Refresh(false);
}

// m_time is kept up to date even before the rows exist.
void MvTimelineWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    m_time.OnTimeChanged(time);
    if (!m_currentTimeRow)
        return;
    m_currentTimeRow->SetCurrentTime(time);
    m_transportRow->SetCurrentTimeText(time);
}

void MvTimelineWidget::OnRecalculateGrid(MvNotificationSender)
{
    if (!m_timeWindowRow)
        return;
    const wxSize size = GetClientSize();
    m_timeWindowRow->RefreshTimeFields(size.x, size.y);
    m_currentTimeRow->OnOwnerResized(size.x, size.y);
}

void MvTimelineWidget::OnNotifyTimeChange()
{
    // Without an animation the notification is ignored, so the rows keep the unset times from
    // UpdateTimeRange.
    if (!m_anim || !m_timeWindowRow)
        return;
    MvTimeManager::GetTimeRange(m_rangeMin, m_rangeMax, m_timeGroup);
    m_timeWindowRow->SetTimeRange(m_rangeMin, m_rangeMax, true);
    m_currentTimeRow->SetTimeRange(m_rangeMin, m_rangeMax);
    m_transportRow->EnableControls(m_rangeMin, m_rangeMax);
}

// More than a getter: if the animation starts before the row's animation range, the row is
// widened. A row at 1 to 5 and a start of 0 give 0 to 5.
float MvTimelineWidget::GetMinimumTime()
{
    // The largest float, so this widget cannot lower a minimum taken over several values.
    if (!m_anim)
        return 3.4028235e38f;
    const float start = m_anim->GetStartTime();
    if (m_timeWindowRow)
    {
        float min = 0.0f;
        float max = 0.0f;
        m_timeWindowRow->GetAnimRange(min, max);
        if (start < min)
        {
            m_timeWindowRow->SetAnimRange(start, max, true);
            Refresh(false);
        }
    }
    return start;
}

// Mirrors GetMinimumTime at the other end: a row at 0 to 5 and an end of 8 give 0 to 8.
float MvTimelineWidget::GetMaximumTime()
{
    // The smallest normal positive float, so any ordinary end time above zero beats it in a
    // maximum.
    if (!m_anim)
        return 1.1754944e-38f;
    const float end = m_anim->GetEndTime();
    if (m_timeWindowRow)
    {
        float min = 0.0f;
        float max = 0.0f;
        m_timeWindowRow->GetAnimRange(min, max);
        if (end > max)
        {
            m_timeWindowRow->SetAnimRange(min, end, true);
            Refresh(false);
        }
    }
    return end;
}

// min and max are passed by reference and can be adjusted in place against the row's animation
// range and the current range. Before the rows exist they are left as proposed.
void MvTimelineWidget::VerifyPendingTimeChange(float& min, float& max)
{
    if (!m_timeWindowRow)
        return;
    float animMin = 0.0f;
    float animMax = 0.0f;
    m_timeWindowRow->GetAnimRange(animMin, animMax);
    MvVerifyOldTimelineRange(min, max, animMin, animMax, m_rangeMin, m_rangeMax);
}

MV_NAMESPACE_END
