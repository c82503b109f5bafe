/*
 * Puts a themed scroll bar on screen by linking toolkit events to a window-free state object.
 * Mouse events and repeat ticks go into the state, which answers with a reaction that Apply
 * carries out; position changes leave as scroll events through Announce. Painting runs the other
 * way, reading rectangles from the state and the hover colours from a fader. The timers and the
 * fader exist only after Create has succeeded, so painting and mouse handling need that call
 * first.
 */
#include "ui/controls/MvScrollBar.h"

#include <wx/dcbuffer.h>
#include <wx/scrolbar.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvScrollBar, wxWindow);

namespace
{

const MvName kFaceLight("faceLight");
const MvName kFaceDark("faceDark");
const MvName kGlyphFill("glyphFill");
const MvName kGlyphOutline("glyphOutline");

struct FadeKey
{
    // A reference, so the name must outlive the table; the constants above are initialised before
    // it, being earlier in the same source.
    const MvName& name;
    MvPaletteEntry rest;
    MvPaletteEntry hover;
};

const FadeKey kFadeKeys[] = {
    {kFaceLight, MvPaletteEntry::BaseColour4, MvPaletteEntry::PrimaryColourLight},
    {kFaceDark, MvPaletteEntry::BaseColour2, MvPaletteEntry::BaseColour3},
    {kGlyphFill, MvPaletteEntry::BaseColour8, MvPaletteEntry::PrimaryColourLight},
    {kGlyphOutline, MvPaletteEntry::BaseColour5, MvPaletteEntry::PrimaryColourLight},
};

// Reduces a toolkit event to the kind the state understands; the first match wins. A double click
// counts as a press because the toolkit sends it in place of the second press, and fast clicking
// would otherwise lose steps.
MvScrollMouse MouseKind(const wxMouseEvent& event)
{
    if (event.LeftDown() || event.LeftDClick())
        return MvScrollMouse::LeftDown;
    if (event.LeftUp())
        return MvScrollMouse::LeftUp;
    if (event.Dragging() && event.LeftIsDown())
        return MvScrollMouse::Dragging;
    if (event.Moving())
        return MvScrollMouse::Motion;
    if (event.Leaving())
        return MvScrollMouse::Leave;
    if (event.Entering())
        return MvScrollMouse::Enter;
    return MvScrollMouse::Other;
}

}  // namespace

MvScrollBar::MvScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const MvTickClock* clock)
    : m_state((style & wxSB_HORIZONTAL) == 0)
{
    Create(parent, id, position, size, style, clock);
}

MvScrollBar::~MvScrollBar()
{
    if (m_delayTimer)
        m_delayTimer->Stop();
    if (m_repeatTimer)
        m_repeatTimer->Stop();
}

bool MvScrollBar::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const MvTickClock* clock)
{
    // Starting afresh lets the style decide the orientation after the default constructor too,
    // which assumes a vertical bar. The values go back to unset, so the first placement is not
    // announced.
    m_state = MvScrollBarState((style & wxSB_HORIZONTAL) == 0);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxSize barSize(size.x == -1 ? MvScrollBarState::kButtonLength : size.x, size.y);
    if (!wxWindow::Create(parent, id, position, barSize, 0, wxASCII_STR(wxPanelNameStr)))
        return false;
    m_delayTimer = std::make_unique<wxTimer>(this, kDelayTimerId);
    m_repeatTimer = std::make_unique<wxTimer>(this, kRepeatTimerId);
    m_fader = std::make_unique<MvColourFaderRedux>(this, clock);
    for (const FadeKey& key : kFadeKeys)
        m_fader->AddColour(key.name, MvPaletteColour(key.rest));
    m_state.Layout(wxRect(GetClientSize()));

    Bind(wxEVT_PAINT, &MvScrollBar::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &MvScrollBar::OnSize, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvScrollBar::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvScrollBar::OnCaptureLost, this);
    // The one-shot delay hands over to the steady timer. A held button steps at 0 ms, then at 250
    // + 50 = 300 ms, 350 ms and so on.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_repeatTimer->Start(kRepeatMilliseconds, wxTIMER_CONTINUOUS); },
         kDelayTimerId);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Repeat(); }, kRepeatTimerId);
    return true;
}

void MvScrollBar::SetScrollbar(int position, int thumbSize, int range, int pageSize, int lineSize)
{
    const std::vector<int32_t> changes = m_state.SetScrollbar(position, thumbSize, range, pageSize, lineSize);
    for (const int32_t change : changes)
        Announce(change);
    m_state.Layout(wxRect(GetClientSize()));
    // Needed even without a move, since a new range or thumb size alone changes the thumb.
    Refresh(false);
}

void MvScrollBar::SetThumbPosition(int position)
{
    int32_t change = 0;
    if (m_state.SetThumbPosition(position, &change))
        Announce(change);
}

// Tells listeners about a move, synchronously: their handlers have run when this returns. The
// event's position field carries old minus new, so going from 10 to 13 sends -3; the new position
// comes from GetThumbPosition.
void MvScrollBar::Announce(int change)
{
    // Drawn in the same frame as the content its listeners scroll. Updating
    // the bar at once would paint all the damage of its top-level window,
    // here the listener's content half way through a change (a log view
    // drew an earlier line where the new one was).
    Refresh(false);
    wxScrollEvent event(wxEVT_SCROLL_CHANGED, GetId(), change, GetOrientation());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

bool MvScrollBar::IsRepeating() const
{
    return (m_delayTimer && m_delayTimer->IsRunning()) || (m_repeatTimer && m_repeatTimer->IsRunning());
}

void MvScrollBar::FadeTo(bool hover)
{
    for (const FadeKey& key : kFadeKeys)
        m_fader->FadeColour(key.name, MvPaletteColour(hover ? key.hover : key.rest),
                            hover ? kHoverMilliseconds : kRestMilliseconds);
}

// Carries out a reaction from the state, whose own values have changed before this runs. Listeners
// are told after capture and timers are settled, so a handler that calls IsRepeating gets the
// current answer.
void MvScrollBar::Apply(const MvScrollReaction& reaction)
{
    if (reaction.focus)
        SetFocus();
    // The toolkit asserts on a second capture by the same window and on a release without one,
    // hence the HasCapture tests.
    if (reaction.capture && !HasCapture())
        CaptureMouse();
    if (reaction.release && HasCapture())
        ReleaseMouse();
    if (reaction.stopTimers)
    {
        m_delayTimer->Stop();
        m_repeatTimer->Stop();
    }
    if (reaction.startDelay)
        m_delayTimer->StartOnce(kRepeatDelayMilliseconds);
    if (reaction.fadeHover)
        FadeTo(true);
    if (reaction.fadeRest)
        FadeTo(false);
    for (const int32_t change : reaction.changes)
        Announce(change);
    if (reaction.repaint)
        Refresh(false);
}

void MvScrollBar::HandleMouse(MvScrollMouse mouse, const wxPoint& point, int rotation)
{
    const bool inside = wxRect(GetClientSize()).Contains(point);
    Apply(m_state.OnMouse(mouse, point, HasCapture(), inside, rotation));
}

void MvScrollBar::Repeat() { Apply(m_state.OnRepeat()); }

void MvScrollBar::OnMouse(wxMouseEvent& event)
{
    HandleMouse(MouseKind(event), event.GetPosition(), event.GetWheelRotation());
}

void MvScrollBar::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so there is nothing to release. No button-up can be counted on
    // either, so the press and the timers have to end here or the bar could go on scrolling.
    m_state.OnCaptureLost();
    m_delayTimer->Stop();
    m_repeatTimer->Stop();
}

void MvScrollBar::OnSize(wxSizeEvent& event)
{
    m_state.Layout(wxRect(GetClientSize()));
    Refresh(false);
    event.Skip();
}

void MvScrollBar::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvScrollBar::PaintTo(wxDC& dc)
{
    // Neighbouring parts share a one-pixel border line, so the order matters: the track lies under
    // the thumb, and the buttons come last to draw over both ends.
    m_state.Layout(wxRect(GetClientSize()));
    DrawTrack(dc);
    DrawThumb(dc);
    DrawEndButton(dc);
    DrawStartButton(dc);
}

void MvScrollBar::DrawTrack(wxDC& dc)
{
    const wxRect& track = m_state.GetTrack();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UIWorkspaceColour)));
    dc.DrawRectangle(track);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(track);
}

void MvScrollBar::DrawButton(wxDC& dc, const wxRect& button, bool end)
{
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour), 1));
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour2)));
    dc.DrawRectangle(button);
    const bool vertical = m_state.IsVertical();
    // Triangle corners relative to the button, fitted to 16 by 16 pixels. In a vertical bar 200
    // high the end button starts at y 184, so its tip lands at 184 + 10 = 194.
    wxPoint glyph[3];
    if (end)
    {
        if (vertical)
            glyph[0] = wxPoint(4, 6), glyph[1] = wxPoint(12, 6), glyph[2] = wxPoint(8, 10);
        else
            glyph[0] = wxPoint(6, 4), glyph[1] = wxPoint(6, 12), glyph[2] = wxPoint(10, 8);
    }
    else
    {
        if (vertical)
            glyph[0] = wxPoint(4, 9), glyph[1] = wxPoint(12, 9), glyph[2] = wxPoint(8, 5);
        else
            glyph[0] = wxPoint(9, 4), glyph[1] = wxPoint(9, 12), glyph[2] = wxPoint(5, 8);
    }
    dc.SetPen(wxPen(m_fader->GetColour(kGlyphOutline), 1));
    dc.SetBrush(wxBrush(m_fader->GetColour(kGlyphFill)));
    dc.DrawPolygon(3, glyph, button.x, button.y);
}

void MvScrollBar::DrawEndButton(wxDC& dc) { DrawButton(dc, m_state.GetEndButton(), true); }

void MvScrollBar::DrawStartButton(wxDC& dc) { DrawButton(dc, m_state.GetStartButton(), false); }

void MvScrollBar::DrawThumb(wxDC& dc)
{
    // Nothing to scroll: no thumb.
    if (!m_state.HasThumb())
        return;
    const wxRect& thumb = m_state.GetThumb();
    // A vertical bar squeezed to zero width gets a thumb without area.
    if (thumb.width <= 0 || thumb.height <= 0)
        return;
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour), 1));
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour2)));
    dc.DrawRectangle(thumb);
    const wxPen light(m_fader->GetColour(kFaceLight), 1);
    const wxPen dark(m_fader->GetColour(kFaceDark), 1);
    if (m_state.IsVertical())
    {
        // Four light and dark line pairs fill m - 4 to m + 3. With the thumb from 60 to 100, m is
        // 80 and the lines run from 76 to 83.
        const int m = (thumb.GetTop() + thumb.GetBottom()) / 2;
        for (const int y : {m - 4, m - 2, m, m + 2})
        {
            dc.SetPen(light);
            dc.DrawLine(thumb.GetLeft() + 5, y, thumb.GetRight() - 4, y);
            dc.SetPen(dark);
            dc.DrawLine(thumb.GetLeft() + 5, y + 1, thumb.GetRight() - 4, y + 1);
        }
    }
    else
    {
        const int m = (thumb.GetLeft() + thumb.GetRight()) / 2;
        for (const int x : {m - 4, m - 2, m, m + 2})
        {
            dc.SetPen(light);
            dc.DrawLine(x, thumb.GetTop() + 5, x, thumb.GetBottom() - 4);
            dc.SetPen(dark);
            dc.DrawLine(x + 1, thumb.GetTop() + 5, x + 1, thumb.GetBottom() - 4);
        }
    }
}

MvScrollBarFrame MvCreateScrollBarFrame(wxWindow* owner, wxWindowID verticalId, wxWindowID horizontalId)
{
    MvScrollBarFrame frame;
    // The owner, as parent window, deletes the three children; the frame only holds pointers,
    // which must not be used once the owner is gone.
    frame.vertical = new MvScrollBar(owner, verticalId, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    frame.horizontal = new MvScrollBar(owner, horizontalId, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    frame.corner = new wxWindow(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR(wxPanelNameStr));
    frame.corner->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    frame.vertical->Hide();
    frame.horizontal->Hide();
    frame.corner->Hide();
    return frame;
}

MV_NAMESPACE_END
