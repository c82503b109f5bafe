#pragma once
// The older timeline: the scrub bar, the transport row and the time-window
// row. Scripts and plug-ins create it by its class name, "MvTimelineWidget";
// nothing in the studio itself does. It follows the selected animation and
// one time group, and everything undoable leaves it as a console command.

#include <memory>

#include <wx/window.h>

#include "session/MvTimeSubscriber.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/oldtimeline/MvScrubFraming.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvBottomButtonContainer;
class MvCurrentTimeContainer;
class MvTimeWindowContainer;

class MvTimelineWidget : public wxWindow, public MvWidget, public MvTimeSubscriber
{
public:
    enum Ids
    {
        kTimeWindowRowId = 6283,
        kCurrentTimeRowId = 6284,
        kResetRangeId = 6254,
        kPlayCommandId = 6255,
        kPlayStopId = 6041,
    };

    // By class name: no parent, no mediator, no window until Create.
    MvTimelineWidget();
    MvTimelineWidget(wxWindow* parent, MvWidgetMediator* mediator);
    // Unregisters from the mediator and from its time group.
    ~MvTimelineWidget() override;
    bool Create(wxWindow* parent);

    void SetTimeGroup(int group);
    int GetTimeGroup() const { return m_timeGroup; }
    void SetAudioScrubbing(bool on) { m_time.SetAudioScrubbing(on); }
    float GetTimeRangeMin() const { return m_rangeMin; }
    float GetTimeRangeMax() const { return m_rangeMax; }
    float GetCurrentTime() const { return m_time.GetCurrentTime(); }
    void ShowPlaying();
    void ShowStopped();

    // What the rows ask of their owner.
    void OnTimeWindowChanged(float min, float max);
    void OnScrubStart() { m_time.OnScrubStart(); }
    void SetCurrentTime(float time, bool scrubbing, bool direct);
    void OnScrubEnd();
    void Play(bool loop);
    void StopPlayback();
    void SetLoop(bool loop);
    void UpdateTimeRange();

    void OnAppShutdown(MvNotificationSender sender) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnRefresh(MvNotificationSender sender) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnRecalculateGrid(MvNotificationSender sender) override;

    void OnNotifyTimeChange() override;
    float GetMinimumTime() override;
    float GetMaximumTime() override;
    int32_t GetPriority() override { return 1; }
    void VerifyPendingTimeChange(float& min, float& max) override;

    MvTimeWindowContainer* GetTimeWindowRow() const { return m_timeWindowRow; }
    MvCurrentTimeContainer* GetCurrentTimeRow() const { return m_currentTimeRow; }
    MvBottomButtonContainer* GetTransportRow() const { return m_transportRow; }
    const MvScrubFraming& GetScrubFraming() const { return m_time; }

private:
    void Broadcast(float time);
    void LayOutRows(int width, int height);

    MvActor* m_actor = nullptr;
    MvTimeWindowContainer* m_timeWindowRow = nullptr;
    MvCurrentTimeContainer* m_currentTimeRow = nullptr;
    MvBottomButtonContainer* m_transportRow = nullptr;
    MvAnim* m_anim = nullptr;
    int m_timeGroup = -1;
    float m_rangeMin = kMvUnsetTime;
    float m_rangeMax = kMvUnsetTime;
    MvSessionCommandExecutor m_commands;
    MvScrubFraming m_time;

    wxDECLARE_DYNAMIC_CLASS(MvTimelineWidget);
};

MV_NAMESPACE_END
