/*
 * Draws the scrub bar and turns left-button mouse events into scrub calls on the parent container.
 * Each pixel-to-time conversion goes through a MvScrubBarGeometry built on demand from the client
 * size and the stored range, so painting, invalidation and mouse handling agree. SetTimeRange
 * refills the grid that PaintTo later draws, while SetCurrentTime only moves the marker. OnMouse
 * manages focus and capture around HandleMouse, which runs the drag itself. m_dragging ties these
 * together: it also decides whether the time label is drawn and counted in the marker's area.
 */
#include "ui/widgets/oldtimeline/MvCurrentTimeCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "app/MvStudioOptions.h"
#include "session/MvSessionProxy.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/oldtimeline/MvCurrentTimeContainer.h"
#include "ui/widgets/oldtimeline/MvTimeWindowContainer.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvCurrentTimeCtrl, wxWindow);

namespace {

// The grid format in which the marker is a block one frame wide; other formats draw a 2-pixel
// line.
constexpr int kFramesFormat = 2;

wxColour Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

float NextFrame(float time)
{
    // A rate of zero or less falls back to 30 to avoid a useless division: at 30 frames a second,
    // 1.0 gives about 1.033.
    const float rate = MvSessionProxy::GetFrameRate();
    return time + 1.0f / (rate > 0.0f ? rate : 30.0f);
}

}  // namespace

MvCurrentTimeCtrl::MvCurrentTimeCtrl(wxWindow* parent)
{
    Create(parent);
}

bool MvCurrentTimeCtrl::Create(wxWindow* parent)
{
    // Keeps the system from erasing the background before a paint, which avoids flicker; PaintTo
    // must therefore fill the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, kId, wxDefaultPosition, wxSize(50, 27), wxBORDER_NONE, "panel"))
        return false;
    Bind(wxEVT_PAINT, &MvCurrentTimeCtrl::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
          wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvCurrentTimeCtrl::OnMouse, this);
    // wxWidgets expects a window that captures the mouse to handle losing it. The button release
    // may never arrive here afterwards.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        // Finish the scrub as a release would, so it leaves its command.
        if (!m_dragging)
            return;
        m_dragging = false;
        if (auto* container = dynamic_cast<MvCurrentTimeContainer*>(GetParent()))
            container->OnScrubEnd();
        Refresh(false);
    });
    return true;
}

MvScrubBarGeometry MvCurrentTimeCtrl::Geometry() const
{
    const wxSize size = GetClientSize();
    return {{0, 0, size.x, size.y}, m_rangeMin, m_rangeMax};
}

void MvCurrentTimeCtrl::SetTimeRange(float min, float max)
{
    m_rangeMin = min;
    m_rangeMax = max;
    const wxSize size = GetClientSize();
    // The new range must be stored before this call, because RebuildGrid reads it from the
    // members.
    RebuildGrid(size.x, size.y);
}

void MvCurrentTimeCtrl::RebuildGrid(int width, int height)
{
    // Cleared first, so an unset range end leaves an empty grid and no stale lines.
    m_grid.Clear();
    if (MvIsTimeSet(m_rangeMin) && MvIsTimeSet(m_rangeMax))
        MvTimeManager::GetTimeGrid(m_grid, MvRect{0, 0, width, height}, 0, MvStudioOptions::GetTimelineGridFormat(),
                                   m_rangeMin, m_rangeMax);
    Refresh(false);
}

// Must cover everything PaintTo draws for the marker and its label, since SetCurrentTime repaints
// nothing else; a pixel missed here would stay behind as a trail.
wxRect MvCurrentTimeCtrl::GetMarkerArea() const
{
    const MvScrubBarGeometry geometry = Geometry();
    if (!geometry.HasRange() || !MvIsTimeSet(m_currentTime) ||
        !geometry.IsMarkerShown(m_currentTime, NextFrame(m_currentTime)))
        return wxRect();
    const int x = geometry.TimeToCoord(m_currentTime);
    // Covers x - 1 to x + 2, which leaves room on both sides for the 2-pixel pen.
    wxRect area(x - 1, 0, 4, geometry.client.height);
    if (MvStudioOptions::GetTimelineGridFormat() == kFramesFormat)
    {
        const MvRect block = geometry.FrameMarker(m_currentTime, MvTimeManager::SnapTime(NextFrame(m_currentTime)));
        area.Union(wxRect(block.x, block.y, block.width + 1, block.height));
    }
    if (m_dragging)
    {
        wxClientDC dc(const_cast<MvCurrentTimeCtrl*>(this));
        // The label has to be measured in the font PaintTo uses, or the area would not fit the
        // drawn text.
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        const wxSize text = dc.GetTextExtent(MvFormatTimelineTime(m_currentTime));
        const int labelX = geometry.LabelX(x, text.x);
        area.Union(wxRect(labelX - 1, 0, text.x + 3, geometry.client.height));
    }
    return area;
}

void MvCurrentTimeCtrl::SetCurrentTime(float time)
{
    // Taken before the time changes, because GetMarkerArea works from m_currentTime.
    const wxRect before = GetMarkerArea();
    m_currentTime = time;
    const wxRect after = GetMarkerArea();
    // Only the old and the new place of the marker are painted again.
    if (!before.IsEmpty())
        RefreshRect(before, false);
    if (!after.IsEmpty())
        RefreshRect(after, false);
}

float MvCurrentTimeCtrl::GetTimePerPixel() const
{
    const MvScrubBarGeometry geometry = Geometry();
    // The time between two neighbouring pixels: a range of 0 to 10 over 500 pixels gives 0.02. A
    // bar without width gives 0, as both calls then return the range's start.
    return geometry.CoordToTime(1) - geometry.CoordToTime(0);
}

void MvCurrentTimeCtrl::PaintTo(wxDC& dc)
{
    const MvScrubBarGeometry geometry = Geometry();
    const wxRect r(GetClientSize());
    const bool rangeSet = MvIsTimeSet(m_rangeMin) && MvIsTimeSet(m_rangeMax);
    MvFillRectangle(dc, r, Palette(rangeSet ? MvPaletteEntry::UIShadowColour : MvPaletteEntry::UIFaceColour));
    dc.GradientFillLinear(wxRect(r.x, r.y, r.width, 3), Palette(MvPaletteEntry::UIShadowColour),
                          Palette(MvPaletteEntry::PrimaryColourDark), wxSOUTH);
    dc.GradientFillLinear(wxRect(r.x, r.GetBottom() - 3, r.width, 4), Palette(MvPaletteEntry::PrimaryColourDark),
                          Palette(MvPaletteEntry::UIHighlightColour), wxSOUTH);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour)));
    // DrawLine leaves out its end point, hence the + 1 to reach the last row.
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom() + 1);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour)));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom() + 1);
    // Without a range or a current time only the empty frame is drawn, with no grid.
    if (!rangeSet || !MvIsTimeSet(m_currentTime) || !geometry.HasRange())
        return;

    const int format = MvStudioOptions::GetTimelineGridFormat();
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // Shared by the drag label and the grid labels below, so the grid's text changes colour during
    // a drag too.
    wxColour text = Palette(MvPaletteEntry::BaseColour5);
    const float next = NextFrame(m_currentTime);
    if (geometry.IsMarkerShown(m_currentTime, next))
    {
        const int x = geometry.TimeToCoord(m_currentTime);
        const wxColour marker = Palette(MvPaletteEntry::PrimaryColourDark);
        if (format == kFramesFormat)
        {
            const MvRect block = geometry.FrameMarker(m_currentTime, MvTimeManager::SnapTime(next));
            dc.SetPen(wxPen(marker));
            dc.SetBrush(wxBrush(marker));
            dc.DrawRectangle(block.x, block.y, block.width, block.height);
        }
        else
        {
            dc.SetPen(wxPen(marker, 2));
            dc.DrawLine(x, r.GetTop(), x, r.GetBottom());
        }
        if (m_dragging)
        {
            text = Palette(MvPaletteEntry::BaseColour9);
            const wxString label = MvFormatTimelineTime(m_currentTime);
            const wxSize extent = dc.GetTextExtent(label);
            dc.SetTextForeground(text);
            dc.DrawText(label, geometry.LabelX(x, extent.x), r.GetBottom() - extent.y + 2);
        }
    }
    // The grid comes after the marker, so its lines and labels stay readable on top of the frame
    // block.
    dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour3)));
    dc.SetTextForeground(text);
    for (uint32_t i = 0; i < m_grid.Length(); ++i)
    {
        const MvTimeGridLine& line = m_grid[i];
        if (line.time < m_rangeMin || line.time > m_rangeMax)
            continue;
        const int x = geometry.TimeToCoord(line.time);
        // A tick fills the lower half: in a bar 27 pixels high it runs from row 26 up to row 14,
        // the end point at 13 being left out.
        dc.DrawLine(x, r.GetBottom(), x, r.GetBottom() - r.height / 2);
        dc.DrawText(wxString::FromUTF8(line.label.GetData()), x, r.GetTop());
    }
}

void MvCurrentTimeCtrl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvCurrentTimeCtrl::HandleMouse(const wxMouseEvent& event)
{
    auto* container = dynamic_cast<MvCurrentTimeContainer*>(GetParent());
    if (event.LeftDown())
    {
        // Announced before the time changes, so the receiver can still record the time from before
        // the press.
        if (container)
            container->OnScrubStart();
        m_dragging = true;
        Refresh(false);
    }
    // Press, drag and release each set the time, so a plain click sends OnScrub twice before
    // OnScrubEnd. The second press of a double click arrives as a different event and starts no
    // scrub.
    const bool scrubEvent = event.LeftDown() || event.LeftUp() || (event.Dragging() && event.LeftIsDown());
    if (m_dragging && scrubEvent)
    {
        const float time =
            Geometry().ScrubTime(event.GetX(), [](float t) { return MvTimeManager::SnapTime(t); });
        SetCurrentTime(time);
        // Paints the marker at once, ahead of whatever work OnScrub causes.
        Update();
        if (container)
            container->OnScrub(m_currentTime);
    }
    // Runs after the release position was sent above, so the scrub ends on its final time.
    if (m_dragging && event.LeftUp())
    {
        m_dragging = false;
        if (container)
            container->OnScrubEnd();
        // A full repaint removes the drag label, which GetMarkerArea stops counting once
        // m_dragging is false.
        Refresh(false);
    }
}

void MvCurrentTimeCtrl::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        SetFocus();
        // Capture keeps the drag going when the pointer leaves the bar; ScrubTime then clamps to
        // the range.
        if (!HasCapture())
            CaptureMouse();
    }
    HandleMouse(event);
    if (event.LeftUp() && HasCapture())
        ReleaseMouse();
}

MV_NAMESPACE_END
