#pragma once
// The older timeline's transport row: loop, rewind and play (its arrow
// opens the playback-speed menu) and the current-time field.

#include <memory>

#include <wx/icon.h>
#include <wx/window.h>

#include "ui/widgets/oldtimeline/MvOldTimelineTime.h"

class wxTextCtrl;

MV_NAMESPACE_BEGIN

class MvButton;
class MvDropButton;
class MvMenu;

class MvBottomButtonContainer : public wxWindow
{
public:
    enum Ids
    {
        kLoopId = 6266,
        kRewindId = 6267,
        kPlayId = 6268,
        kTimeFieldId = 6269,
    };

    MvBottomButtonContainer();
    MvBottomButtonContainer(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0);
    ~MvBottomButtonContainer() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void EnableControls(float min, float max);
    void SetCurrentTimeText(float time);
    void SetPlaying(bool playing);
    bool IsPlaying() const { return m_playing; }

    // The handlers (tests call them as the events would).
    void OnCurrentTimeEntered();
    void OnPlayClicked();
    void OnLoopClicked();
    // Fills the speed menu as it would open now.
    MvMenu& FillSpeedMenu();
    void OnSpeedMenu();
    void OnSpeedSelected(int id);

    MvButton* GetLoopButton() const { return m_loop; }
    MvButton* GetRewindButton() const { return m_rewind; }
    MvDropButton* GetPlayButton() const { return m_play; }
    wxTextCtrl* GetTimeField() const { return m_timeField; }

private:
    bool m_playing = false;
    MvButton* m_loop = nullptr;
    MvButton* m_rewind = nullptr;
    MvDropButton* m_play = nullptr;
    std::unique_ptr<MvMenu> m_speedMenu;
    wxIcon m_playIcon;
    wxIcon m_playDisabledIcon;
    wxIcon m_stopIcon;
    wxIcon m_stopDisabledIcon;
    wxTextCtrl* m_timeField = nullptr;
    float m_currentTime = kMvUnsetTime;

    wxDECLARE_DYNAMIC_CLASS(MvBottomButtonContainer);
};

MV_NAMESPACE_END
