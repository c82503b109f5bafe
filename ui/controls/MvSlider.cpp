/*
 * Carries out in a real window what the slider's state object decides. Mouse events are reduced to
 * three kinds and passed to the state, and the reaction that comes back is turned into capture, a
 * repaint and two events. Painting asks the same state for its x positions, so drawing and
 * dragging share one range and one pair of margins.
 */
#include "ui/controls/MvSlider.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcbuffer.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvSlider, wxWindow);

MvSlider::MvSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum, const wxPoint& position,
                   const wxSize& size, long)
    : m_state(value, minimum, maximum)
{
    // With this style the system leaves the background alone, so the buffered paint covers the
    // window in one step without flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindow::Create(parent, id, position, size, 0, wxASCII_STR(wxPanelNameStr));
    Bind(wxEVT_PAINT, &MvSlider::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvSlider::OnMouse, this);
    // wxWidgets expects a window that captures the mouse to handle this event. There is nothing to
    // undo, since HandleMouse asks HasCapture() afresh and keeps no flag of its own.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

void MvSlider::SetValue(int value)
{
    m_state.SetValue(value);
    // Repaints at once and sends no event, so a handler of the slider's events can call this
    // without setting off another.
    Refresh(false);
    Update();
}

void MvSlider::SetRange(int minimum, int maximum)
{
    m_state.SetRange(minimum, maximum);
    Refresh(false);
    Update();
}

void MvSlider::HandleMouse(MvSliderMouse mouse, int x, bool leftDown)
{
    // The state has already stored the new value when this returns; what follows makes the window
    // catch up.
    const MvSliderReaction reaction = m_state.OnMouse(mouse, x, leftDown, HasCapture(), GetClientSize().x);
    if (reaction.capture && !HasCapture())
        CaptureMouse();
    if (reaction.release && HasCapture())
        ReleaseMouse();
    if (!reaction.send)
        return;
    // The repaint comes before the events, so the new position is on screen even if a handler
    // takes long.
    Refresh(false);
    Update();
    wxScrollEvent track(wxEVT_SCROLL_THUMBTRACK, GetId(), reaction.value, 0);
    track.SetEventObject(this);
    GetEventHandler()->ProcessEvent(track);
    wxCommandEvent updated(wxEVT_COMMAND_SLIDER_UPDATED, GetId());
    updated.SetInt(reaction.value);
    updated.SetEventObject(this);
    GetEventHandler()->ProcessEvent(updated);
}

void MvSlider::OnMouse(wxMouseEvent& event)
{
    // The second press of a quick pair arrives as a double click, not as a button down, so it has
    // to count as a press too or it would not start a drag.
    const MvSliderMouse mouse = event.LeftDown() || event.LeftDClick() ? MvSliderMouse::LeftDown
                                : event.LeftUp()                      ? MvSliderMouse::LeftUp
                                                                      : MvSliderMouse::Other;
    HandleMouse(mouse, event.GetX(), event.LeftIsDown());
}

void MvSlider::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvSlider::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientSize());
    const int width = client.width;
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    const int x0 = m_state.ValueToX(m_state.AnchorValue(), width);
    const int xv = m_state.CanConvert(width) ? m_state.ValueToX(m_state.GetValue(), width) : x0;
    const wxColour bar = m_state.BarColour(m_colours);

    // Both corner points belong to the rectangle: with a client 104 wide and margins of 2 the
    // track covers x 2 to 101, the 100 pixels that values are spread over.
    const wxRect track(wxPoint(client.GetLeft() + m_state.GetLeftMargin(), client.GetTop() + 5),
                       wxPoint(client.GetRight() - m_state.GetRightMargin(), client.GetBottom() - 5));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour), 2));
    dc.SetBrush(wxBrush(IsEnabled() ? m_colours.zero : MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.DrawRectangle(track);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawLine(track.GetBottomLeft(), track.GetTopLeft());
    dc.DrawLine(track.GetTopLeft(), track.GetTopRight());
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIHighlightColour), 2));
    dc.DrawLine(track.GetBottomLeft(), track.GetBottomRight());
    dc.DrawLine(track.GetBottomRight(), track.GetTopRight());

    // Left of the anchor the bar runs backwards.
    const int barLeft = std::min(x0, xv);
    // In a client 104 wide with the range -50 to 50, the value -25 gives x0 = 52 and xv = 27, so
    // the bar starts at 27 and is 25 wide.
    const int barWidth = std::abs(xv - x0);
    if (barWidth > 0 && track.height > 2)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(bar));
        dc.DrawRectangle(barLeft, track.GetTop() + 1, barWidth, track.height - 2);
    }
    // Drawn after the bar, which would otherwise cover the mark.
    dc.SetPen(wxPen(m_colours.overlay, 1));
    dc.DrawLine(x0, track.GetTop(), x0, track.GetBottom());

    const wxRect thumb(wxPoint(xv - m_state.GetLeftMargin(), client.GetTop() + 1),
                       wxPoint(xv + m_state.GetRightMargin(), client.GetBottom() - 1));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIHighlightColour), 2));
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.DrawRectangle(thumb);
    // The black line goes over the wider shadow line, leaving part of the shadow visible beside
    // it.
    for (const wxPen& pen : {wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour), 2), wxPen(*wxBLACK, 1)})
    {
        dc.SetPen(pen);
        dc.DrawLine(thumb.GetBottomLeft(), thumb.GetBottomRight());
        dc.DrawLine(thumb.GetBottomRight(), thumb.GetTopRight());
    }
}

MV_NAMESPACE_END
