/*
 * Draws a small numeric field in its own window and turns wx events into calls on MvTextSpinState,
 * which holds the value, the mode and the typed text. The mouse, key, focus-loss, enable and
 * drag-tick calls return an MvSpinReaction, and Apply turns its flags into capture, focus, fades,
 * timers and the posted event. Painting also feeds input: PaintTo records where the text stands
 * and which string was drawn, and CaretIndexAt reads both at the next mouse event. The boxes are
 * kept in a cached bitmap, so a new value costs only a copy and the text.
 */
#include "ui/controls/MvTextSpinCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>
#include <wx/fontenum.h>

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvTextSpinCtrl, wxWindow);

namespace
{

const MvName kSpinKey("SB");
const MvName kTextKey("TB");

// A fast second press arrives as a double click in place of a press, so the state has to treat
// both as a click on the arrows. Dragging() is true for motion with any button, hence the extra
// test for the left one; plain motion and the wheel end as Other.
MvSpinMouse MouseKind(const wxMouseEvent& event)
{
    if (event.LeftDClick())
        return MvSpinMouse::LeftDoubleClick;
    if (event.LeftDown())
        return MvSpinMouse::LeftDown;
    if (event.LeftUp())
        return MvSpinMouse::LeftUp;
    if (event.Dragging() && event.LeftIsDown())
        return MvSpinMouse::Dragging;
    if (event.Entering())
        return MvSpinMouse::Enter;
    if (event.Leaving())
        return MvSpinMouse::Leave;
    return MvSpinMouse::Other;
}

// The named face where it is installed, else a free one.
wxFont FieldFont()
{
    const wxString face = wxFontEnumerator::IsValidFacename("Lucida Sans Unicode") ? "Lucida Sans Unicode"
                                                                                    : "DejaVu Sans";
    return wxFont(wxFontInfo(7).Family(wxFONTFAMILY_DEFAULT).FaceName(face));
}

}  // namespace

MvTextSpinCtrl::MvTextSpinCtrl(wxWindow* parent, wxWindowID id, float value, float minimum, float maximum,
                               int valueType, const wxPoint& position, const wxSize& size, long style,
                               const MvTickClock* clock)
    : m_state(valueType, minimum, maximum)
{
    // Both timers send their events to this window, so the ids are what separate the caret's blink
    // from the drag's ticks in the bindings below.
    m_dragTimer = std::make_unique<wxTimer>(this, kDragTimerId);
    m_caretTimer = std::make_unique<wxTimer>(this, kCaretTimerId);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS lets Enter and the arrow keys reach the key handler instead of being used for
    // dialog navigation.
    wxWindow::Create(parent, id, position, size, style | wxWANTS_CHARS, wxASCII_STR(wxPanelNameStr));
    m_font = FieldFont();
    m_state.SetValue(value);
    m_fader = std::make_unique<MvColourFaderRedux>(this, clock);
    m_fader->AddColour(kSpinKey, MvPaletteColour(MvPaletteEntry::BaseColour5));
    m_fader->AddColour(kTextKey, MvPaletteColour(MvPaletteEntry::BaseColour8));
    LayoutParts(GetClientSize());

    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutParts(GetClientSize());
        event.Skip();
    });
    Bind(wxEVT_PAINT, &MvTextSpinCtrl::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvTextSpinCtrl::OnMouse, this);
    // wx expects a window that captures the mouse to handle the loss of it. OnCaptureLost returns
    // no reaction for Apply, so the drag timer is stopped here directly.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_state.OnCaptureLost();
        m_dragTimer->Stop();
        Refresh(false);
    });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown());
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        HandleKillFocus();
        event.Skip();
    });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_state.ToggleCaret();
        Refresh(false);
    }, kCaretTimerId);
    // The pointer is asked for at each tick because a pointer held still sends no motion events,
    // while the drag must go on stepping.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { DragStep(ScreenToClient(wxGetMousePosition())); }, kDragTimerId);
}

MvTextSpinCtrl::~MvTextSpinCtrl()
{
    // The default constructor creates no timers, so both pointers can be null here.
    if (m_dragTimer)
        m_dragTimer->Stop();
    if (m_caretTimer)
        m_caretTimer->Stop();
}

void MvTextSpinCtrl::LayoutParts(const wxSize& client)
{
    const wxRect r(client);
    // GetRight is the last pixel inside, so a client 60 wide gives a spin box over x 46 to 58 and
    // a text box over 0 to 49. The two overlap by four pixels, and PaintFace relies on drawing the
    // text box second.
    m_spinArea = wxRect(r.GetRight() - 13, r.GetTop(), 13, r.height);
    m_textArea = wxRect(r.GetLeft(), r.GetTop(), r.width - 10, r.height);
}

// The timeline sets all its fields at each move of the current time: only
// a field whose shown text changes repaints.
void MvTextSpinCtrl::SetValue(float value)
{
    // A change smaller than the shown precision is stored without a repaint: for type 2, going
    // from 1.001 to 1.004 shows "1.00" both times.
    const wxString shown = m_state.GetValueText();
    m_state.SetValue(value);
    if (m_state.GetValueText() != shown)
        Refresh(false);
}

void MvTextSpinCtrl::SetTimeNoSnap(float value)
{
    const wxString shown = m_state.GetValueText();
    m_state.SetTimeNoSnap(value);
    if (m_state.GetValueText() != shown)
        Refresh(false);
}

bool MvTextSpinCtrl::Enable(bool enable)
{
    // The update-UI pass enables the fields again and again: only a change
    // fades and repaints.
    if (enable == IsThisEnabled())
        return false;
    // The state is reset first: disabling drops an edit or a drag and stops both timers before the
    // window itself stops taking input.
    Apply(m_state.OnEnable(enable));
    return wxWindow::Enable(enable);
}

// The order matters in two places. Each stop comes before its start, so a reaction with both
// leaves the timer running, and starting a timer that already runs restarts its interval, which is
// how a key press keeps the caret steady.
void MvTextSpinCtrl::Apply(const MvSpinReaction& reaction)
{
    if (reaction.capture && !HasCapture())
        CaptureMouse();
    if (reaction.focus)
        SetFocus();
    if (reaction.spinFade)
        m_fader->FadeColour(kSpinKey, MvPaletteColour(reaction.spinFade->colour), reaction.spinFade->milliseconds);
    if (reaction.textFade)
        m_fader->FadeColour(kTextKey, MvPaletteColour(reaction.textFade->colour), reaction.textFade->milliseconds);
    if (reaction.stopDragTimer)
        m_dragTimer->Stop();
    if (reaction.startDragTimer)
        m_dragTimer->Start(kDragMilliseconds, wxTIMER_CONTINUOUS);
    if (reaction.stopCaretTimer)
        m_caretTimer->Stop();
    if (reaction.startCaretTimer)
        m_caretTimer->Start(kCaretMilliseconds, wxTIMER_CONTINUOUS);
    if (reaction.post)
    {
        // Posted: the receiver's work never runs inside our handler.
        wxCommandEvent* event = new wxCommandEvent(wxEVT_COMMAND_TEXT_ENTER, GetId());
        // QueueEvent takes ownership of the event, so it is not deleted here. It carries no value;
        // the receiver reads GetValue when the event is delivered.
        GetEventHandler()->QueueEvent(event);
    }
    if (reaction.release && HasCapture())
        ReleaseMouse();
    if (reaction.repaint)
        Refresh(false);
}

int MvTextSpinCtrl::CaretIndexAt(const wxPoint& point)
{
    if (point.x >= m_textRect.GetLeft() && point.x <= m_textRect.GetRight() && !m_textRect.Contains(point))
        return -1;  // above or below the text; the state keeps the caret in the text
    // At rest PaintTo only notes the string, so the first hit test after a paint measures it here
    // and later ones reuse the result. The extents are running widths from the start of the text.
    // Without a painted face there is no bitmap to measure in, and the list stays empty.
    if (m_extents.empty() && !m_extentsOf.empty() && m_face.IsOk())
    {
        // Measured as painted: in a picture like the paint's buffer.
        wxMemoryDC measure(m_face);
        measure.SetFont(m_font);
        wxArrayInt extents;
        measure.GetPartialTextExtents(m_extentsOf, extents);
        m_extents.assign(extents.begin(), extents.end());
    }
    return MvSpinHitIndex(point.x, m_textRect.GetLeft(), m_extents);
}

void MvTextSpinCtrl::HandleMouse(MvSpinMouse mouse, const wxPoint& point)
{
    // One step of a time field is a fraction of a second set by the frame rate, so the current
    // rate is fetched before each event that may step the value. HasCapture is read before Apply,
    // so a first press still reports no capture.
    m_state.SetFrameRate(MvSessionProxy::GetFrameRate());
    Apply(m_state.OnMouse(mouse, point, HasCapture(), m_spinArea, m_textArea, CaretIndexAt(point)));
}

void MvTextSpinCtrl::OnMouse(wxMouseEvent& event) { HandleMouse(MouseKind(event), event.GetPosition()); }

void MvTextSpinCtrl::DragStep(const wxPoint& pointer)
{
    m_state.SetFrameRate(MvSessionProxy::GetFrameRate());
    Apply(m_state.OnDragTick(pointer));
}

void MvTextSpinCtrl::HandleKey(int keyCode, bool shift, bool ctrl)
{
    Apply(m_state.OnKey(keyCode, shift, ctrl, m_caretTimer->IsRunning()));
}

void MvTextSpinCtrl::HandleKillFocus() { Apply(m_state.OnKillFocus()); }

void MvTextSpinCtrl::OnPaint(wxPaintEvent&)
{
    // Laid out with no room (a pane split off a notebook, before its
    // editor's row is laid out again), the toolkit still draws the field:
    // a buffer of no width put the whole window's drawing in error.
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
    {
        // A paint handler must create a paint DC even when it draws nothing; on Windows the area
        // would otherwise stay invalid and be painted again and again.
        wxPaintDC dc(this);
        return;
    }
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

// Uses the areas set by LayoutParts, which depend on the size alone, so the size in the key is
// enough to cover them. The border comes last, over the edges of both boxes.
void MvTextSpinCtrl::PaintFace(wxDC& dc, const Face& face) const
{
    const wxRect client(face.size);
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face.spin));
    dc.DrawRoundedRectangle(m_spinArea, 3);
    if (face.enabled)
    {
        const wxColour arrow = MvPaletteColour(MvPaletteEntry::PrimaryColourDark);
        dc.SetPen(wxPen(arrow, 1));
        dc.SetBrush(wxBrush(arrow));
        const wxPoint up[3] = {wxPoint(0, 3), wxPoint(3, 0), wxPoint(6, 3)};
        const wxPoint down[3] = {wxPoint(0, 0), wxPoint(3, 3), wxPoint(6, 0)};
        // The arrow is 7 pixels wide and starts 5 into the spin box, which centres it in the 9
        // columns the text box leaves uncovered: for a width of 60, x 51 to 57 within 50 to 58.
        dc.DrawPolygon(3, up, m_spinArea.GetLeft() + 5, m_spinArea.GetTop() + 3);
        dc.DrawPolygon(3, down, m_spinArea.GetLeft() + 5, m_spinArea.GetBottom() - 6);
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face.text));
    dc.DrawRoundedRectangle(m_textArea, 3);
    dc.SetPen(wxPen(MvPaletteColour(face.active ? MvPaletteEntry::AccentColourVeryLight : MvPaletteEntry::BaseColour3), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(client, 3);
}

void MvTextSpinCtrl::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientSize());
    if (client.IsEmpty())
        return;
    LayoutParts(client.GetSize());
    const bool enabled = IsEnabled();
    // A press or an edit keeps the border lit even after the pointer has left the field.
    const bool active = (m_state.IsHovered() && enabled) || m_state.GetMode() != MvSpinMode::Idle;
    // The face (background, spin and text boxes, arrows, border) stays
    // while the text changes, as the time field's does at every move of
    // the current time: it is drawn once and copied.
    const Face face{client.GetSize(), m_fader->GetColour(kSpinKey), m_fader->GetColour(kTextKey), enabled, active};
    // The fader's current colours are part of the key, so the face is drawn anew whenever a fade
    // has changed one of them.
    if (!m_face.IsOk() || !(face == m_faceKey))
    {
        m_face = wxBitmap(client.GetSize());
        wxMemoryDC picture(m_face);
        PaintFace(picture, face);
        m_faceKey = face;
    }
    {
        // The inner scope ends the memory DC at once: a bitmap can be selected into only one DC at
        // a time, and CaretIndexAt selects this one too.
        wxMemoryDC picture(m_face);
        dc.Blit(0, 0, client.width, client.height, &picture, 0, 0);
    }
    dc.SetFont(m_font);

    if (!enabled && !m_drawTextWhenDisabled)
        return;
    const wxColour text = MvPaletteColour(enabled ? MvPaletteEntry::BaseColour1 : MvPaletteEntry::BaseColour2);
    wxArrayInt extents;
    if (m_state.GetMode() != MvSpinMode::Editing)
    {
        const wxString shown = m_state.GetValueText() + m_units;
        // The characters' extents are looked up when a click needs them:
        // the time field shows a new text at every move of the time.
        m_extents.clear();
        m_extentsOf = shown;
        const wxSize extent = dc.GetTextExtent(shown);
        // Centres the text: an extent of 30 by 11 in a box of 50 by 18 at the origin starts at x
        // 10, y 3. CaretIndexAt counts from this left edge.
        m_textRect = wxRect(m_textArea.x + (m_textArea.width - extent.x) / 2,
                            m_textArea.y + (m_textArea.height - extent.y) / 2, extent.x, extent.y);
        wxDCClipper clip(dc, m_textArea);
        dc.SetTextForeground(text);
        dc.DrawText(shown, m_textRect.GetTopLeft());
        return;
    }
    const wxString& edit = m_state.GetEditText();
    const wxString shown = edit + m_units;
    // While editing, the extents are measured at each paint, units included. A click on the units
    // therefore gives an index past the typed text, which the state clamps.
    dc.GetPartialTextExtents(shown, extents);
    m_extents.assign(extents.begin(), extents.end());
    m_extentsOf = shown;
    const wxSize extent = dc.GetTextExtent(shown);
    const int textHeight = m_textArea.height - 2;
    m_textRect = wxRect(m_textArea.x + (m_textArea.width - extent.x) / 2, m_textArea.y + 1, extent.x, textHeight);
    wxDCClipper clip(dc, m_textArea.Inflate(1, 0));
    const int y = m_textRect.y + (textHeight - extent.y) / 2;
    const auto widthOf = [&dc](const wxString& part) { return part.empty() ? 0 : dc.GetTextExtent(part).x; };
    int x = m_textRect.x;
    dc.SetTextForeground(text);
    if (!m_state.HasSelection())
    {
        dc.DrawText(edit, x, y);
        x += widthOf(edit);
    }
    else
    {
        // The anchor can lie on either side of the caret. With "12.50", anchor 4 and caret 1, the
        // parts are "1", "2.5" and "0", drawn one after another with x moved on by each width.
        const int start = std::min(m_state.GetAnchor(), m_state.GetCaret());
        const int end = std::max(m_state.GetAnchor(), m_state.GetCaret());
        const wxString before = edit.Left(start);
        const wxString selected = edit.Mid(start, end - start);
        const wxString after = edit.Mid(end);
        dc.DrawText(before, x, y);
        x += widthOf(before);
        const wxColour accent = MvPaletteColour(MvPaletteEntry::AccentColourMedium);
        dc.SetPen(wxPen(accent, 1));
        dc.SetBrush(wxBrush(accent));
        dc.DrawRectangle(x, m_textRect.y, widthOf(selected), m_textRect.height);
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(selected, x, y);
        x += widthOf(selected);
        dc.SetTextForeground(text);
        dc.DrawText(after, x, y);
        x += widthOf(after);
    }
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour4));
    dc.DrawText(m_units, x, y);
    if (m_state.IsCaretVisible())
    {
        // No exclusive-or drawing here: the caret is a plain line in the
        // text colour, which a white line over the light box would not show.
        const int caretX = m_textRect.x + widthOf(edit.Left(std::max(0, m_state.GetCaret())));
        // The caret stands at the width of the text before it, measured from the same left edge as
        // the text, so it needs no x from the drawing above.
        dc.SetPen(wxPen(text, 2));
        dc.DrawLine(caretX, m_textRect.GetTop(), caretX, m_textRect.GetBottom());
    }
}

MV_NAMESPACE_END
