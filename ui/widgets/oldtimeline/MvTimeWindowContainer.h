#pragma once
// The time-window row: minimum animation time, minimum of the range, the
// bar, maximum of the range, maximum animation time. Typing a time and
// pressing Enter applies it; dragging the bar tells the owner (the older
// timeline) the new range.

#include <wx/window.h>

#include "ui/widgets/oldtimeline/MvTimeWindowRanges.h"

class wxBoxSizer;
class wxTextCtrl;

MV_NAMESPACE_BEGIN

class MvTimeWindowCtrl;

class MvTimeWindowContainer : public wxWindow
{
public:
    enum Ids
    {
        kMinAnimId = 6257,
        kMinRangeId = 6258,
        kMaxRangeId = 6259,
        kMaxAnimId = 6260,
    };

    MvTimeWindowContainer() = default;
    MvTimeWindowContainer(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void SetTimeRange(float min, float max, bool push);
    void SetAnimRange(float min, float max, bool push);
    void GetAnimRange(float& min, float& max) const;
    // The fields in the current time format.
    void RefreshTimeFields(int width, int height);
    void OnTimeWindowDragged(float min, float max);
    // Enter in the range fields or the animation fields.
    void OnTimeRangeEntered();
    void OnAnimRangeEntered();

    const MvTimeWindowRanges& GetRanges() const { return m_ranges; }
    MvTimeWindowCtrl* GetBar() const { return m_bar; }
    wxTextCtrl* GetField(int id) const;

private:
    void ShowFields();
    void TellOwner(float min, float max);

    wxBoxSizer* m_sizer = nullptr;
    wxTextCtrl* m_minAnim = nullptr;
    wxTextCtrl* m_minRange = nullptr;
    MvTimeWindowCtrl* m_bar = nullptr;
    wxTextCtrl* m_maxRange = nullptr;
    wxTextCtrl* m_maxAnim = nullptr;
    MvTimeWindowRanges m_ranges;

    wxDECLARE_DYNAMIC_CLASS(MvTimeWindowContainer);
};

// A time in the time-line grid format, and back.
wxString MvFormatTimelineTime(float time);
float MvParseTimelineTime(const wxString& text);

MV_NAMESPACE_END
