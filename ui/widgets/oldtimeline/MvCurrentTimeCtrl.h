#pragma once
// The scrub bar: the time grid of the visible range and the current-time
// marker; pressing and dragging on it sets the current time. Moving the
// marker repaints only where it was and where it is now.

#include <wx/window.h>

#include "runtime/core/MvArray.h"
#include "session/MvTimeGridLine.h"
#include "ui/widgets/oldtimeline/MvScrubBarGeometry.h"

MV_NAMESPACE_BEGIN

class MvCurrentTimeCtrl : public wxWindow
{
public:
    static constexpr int kId = 5108;

    MvCurrentTimeCtrl() = default;
    explicit MvCurrentTimeCtrl(wxWindow* parent);
    bool Create(wxWindow* parent);

    void SetTimeRange(float min, float max);
    void SetCurrentTime(float time);
    float GetCurrentTime() const { return m_currentTime; }
    float GetTimePerPixel() const;
    void RebuildGrid(int width, int height);
    bool IsDragging() const { return m_dragging; }

    void PaintTo(wxDC& dc);
    void HandleMouse(const wxMouseEvent& event);
    // Where the marker and its label are drawn now (empty without one).
    wxRect GetMarkerArea() const;
    const MvArray<MvTimeGridLine>& GetGrid() const { return m_grid; }

private:
    MvScrubBarGeometry Geometry() const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    float m_rangeMin = kMvUnsetTime;
    float m_rangeMax = kMvUnsetTime;
    float m_currentTime = kMvUnsetTime;
    MvArray<MvTimeGridLine> m_grid;
    bool m_dragging = false;

    wxDECLARE_DYNAMIC_CLASS(MvCurrentTimeCtrl);
};

MV_NAMESPACE_END
