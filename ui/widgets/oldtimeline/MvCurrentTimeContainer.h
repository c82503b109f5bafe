/*
 * Holds one MvCurrentTimeCtrl, which finds this window by a dynamic_cast of its parent and, over a
 * drag, calls OnScrubStart once, OnScrub for each step and OnScrubEnd last.
 */
#pragma once
// The scrub bar's row: it forwards the bar's scrub to its owner, the older
// timeline.

#include <wx/window.h>

#include "ui/widgets/oldtimeline/MvOldTimelineTime.h"

MV_NAMESPACE_BEGIN

class MvCurrentTimeCtrl;

class MvCurrentTimeContainer : public wxWindow
{
public:
    MvCurrentTimeContainer() = default;
    MvCurrentTimeContainer(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void SetTimeRange(float min, float max);
    void SetCurrentTime(float time);
    float GetTimePerPixel() const;
    void RefreshBar();
    void OnOwnerResized(int width, int height);
    void OnScrubStart();
    void OnScrub(float time);
    void OnScrubEnd();
    MvCurrentTimeCtrl* GetBar() const { return m_bar; }

private:
    // Null in a default-constructed container, so GetBar can return null.
    MvCurrentTimeCtrl* m_bar = nullptr;
    // Starts as "no time" instead of 0, because 0 is a real time on the timeline.
    float m_currentTime = kMvUnsetTime;

    wxDECLARE_DYNAMIC_CLASS(MvCurrentTimeContainer);
};

MV_NAMESPACE_END
