/*
 * Runs a themed button as a window: toolkit events come in, the state object decides, and this
 * code carries the decision out. A mouse event is reduced to a small enum and given to the state,
 * whose reaction lists what to do about the fade, the capture, the repaint and the command to
 * send. Painting collects the state, colours, icons and any running fade into one structure for
 * the painter. The colours, timer and handlers exist only after CreateWindow has succeeded, so it
 * must come before any mouse input.
 */
#include "ui/controls/MvThemedButtonWindow.h"

#include <wx/dcbuffer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "session/MvStudioAnimPlayer.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace
{

MvButtonMouse MouseKind(const wxMouseEvent& event)
{
    // Motion, wheel, middle and right button events match none of these tests and end up as Other.
    if (event.Entering())
        return MvButtonMouse::Enter;
    if (event.Leaving())
        return MvButtonMouse::Leave;
    if (event.LeftDClick())
        return MvButtonMouse::LeftDoubleClick;
    if (event.LeftDown())
        return MvButtonMouse::LeftDown;
    if (event.LeftUp())
        return MvButtonMouse::LeftUp;
    return MvButtonMouse::Other;
}

}  // namespace

MvThemedButtonWindow::~MvThemedButtonWindow()
{
    // The timer is null when the window was never created, or when its creation failed.
    if (m_fadeTimer)
        m_fadeTimer->Stop();
}

bool MvThemedButtonWindow::CreateWindow(wxWindow* parent, wxWindowID id, const wxString& label,
                                        const wxPoint& position, const wxSize& size, long style)
{
    // Both kinds paint their whole area through a buffer: set before the
    // window exists, as the buffered paint requires.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // On failure neither the timer nor any handler has been set up.
    if (!wxWindow::Create(parent, id, position, size, style, wxASCII_STR(wxPanelNameStr)))
        return false;
    m_label = label;
    LoadColours();
    // Must follow LoadColours, which sets the current face. The highlight starts out equal to the
    // face, and a highlight colour given before this call is overwritten here.
    m_highlight = m_currentFace;
    // The timer reports to this window under the id from the constructor; the binding of
    // OnFadeTick below uses the same id, so the two must stay equal.
    m_fadeTimer = std::make_unique<wxTimer>(this, m_timerId);
    Bind(wxEVT_PAINT, &MvThemedButtonWindow::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent&) { LoadColours(); });
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                                   wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK,
                                   wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvThemedButtonWindow::OnMouse, this);
    Bind(wxEVT_TIMER, &MvThemedButtonWindow::OnFadeTick, this, m_timerId);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvThemedButtonWindow::OnCaptureLost, this);
    return true;
}

bool MvThemedButtonWindow::ParentIsFace() const
{
    // Compares colours, not window kinds: any parent whose background equals the face colour
    // counts, and a button without a parent does not.
    return GetParent() && GetParent()->GetBackgroundColour() == MvPaletteColour(MvPaletteEntry::UIFaceColour);
}

void MvThemedButtonWindow::LoadColours()
{
    m_colours = MvButtonColours::For(ParentIsFace());
    // A highlighted button keeps its highlight through a colour change; SetHighlighted(false)
    // later picks up the new face from m_colours.
    if (!m_state.IsHighlighted())
        m_currentFace = m_colours.face;
    Refresh();
}

void MvThemedButtonWindow::SetToggleValue(bool value)
{
    m_state.SetToggleValue(value);
    Refresh();
}

bool MvThemedButtonWindow::Enable(bool enable)
{
    // The update-UI pass enables the tools again and again: repaint only a change.
    const bool changed = wxWindow::Enable(enable);
    if (changed)
        Refresh();
    return changed;
}

void MvThemedButtonWindow::SetHighlighted(bool highlighted)
{
    m_state.SetHighlighted(highlighted);
    // The highlight brush is copied at this moment, so a colour given to SetHighlightColour while
    // the button is highlighted shows only after the next SetHighlighted(true).
    m_currentFace = highlighted ? m_highlight : m_colours.face;
    Refresh();
}

void MvThemedButtonWindow::StoreIcon(const wxIcon& icon, bool disabled, bool repaint)
{
    (disabled ? m_disabledIcon : m_icon) = icon;
    if (repaint)
        Refresh();
}

int MvThemedButtonWindow::LeastWidthForLabel() const
{
    int width = 0;
    int height = 0;
    // Measured in the font of the colour set, not in the window's own font. A disabled icon alone
    // still counts as an icon below, but then contributes a width of 0.
    GetTextExtent(m_label, &width, &height, nullptr, nullptr, &m_colours.font);
    return MvLeastButtonWidthForLabel(m_state.GetVariant(), width, m_label.length(),
                                      m_icon.IsOk() || m_disabledIcon.IsOk(), m_icon.IsOk() ? m_icon.GetWidth() : 0);
}

void MvThemedButtonWindow::PaintTo(wxDC& dc)
{
    MvButtonPaint paint;
    paint.state = &m_state;
    paint.client = wxRect(GetClientSize());
    paint.enabled = IsEnabled();
    paint.parentIsFace = ParentIsFace();
    // Without a parent the button's own face stands in for the background.
    paint.background = GetParent() ? GetParent()->GetBackgroundColour() : m_colours.face.GetColour();
    paint.currentFace = m_currentFace;
    paint.colours = m_colours;
    // Once the fade has finished the field stays unset, so the last repaint after a fade shows the
    // button without a fade colour.
    if (m_fade && !m_fade->IsFinished())
        paint.fade = m_fade->GetColour();
    paint.label = m_label;
    paint.icon = m_icon;
    paint.disabledIcon = m_disabledIcon;
    MvPaintButton(dc, paint);
}

void MvThemedButtonWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvThemedButtonWindow::HandleMouse(MvButtonMouse mouse, int x)
{
    // The last argument is the rightmost client pixel: a button 80 wide passes 79.
    const MvButtonReaction reaction =
        m_state.OnMouse(mouse, MvStudioAnimPlayer::IsCurrentlyPlaying(), HasCapture(), x, GetClientSize().x - 1);
    // Dropping comes before starting, so a reaction that asks for both ends with a fresh fade and
    // a running timer.
    if (reaction.dropFade)
    {
        m_fadeTimer->Stop();
        m_fade.reset();
    }
    if (reaction.capture)
        CaptureMouse();
    if (reaction.release)
        ReleaseMouse();
    if (reaction.startFade)
    {
        const MvPaletteEntry target = reaction.fadeTarget == MvButtonFadeTarget::ToggledFace
                                          ? MvPaletteEntry::PrimaryColourLight
                                          : MvPaletteEntry::UIFaceColour;
        // Replaces a fade that may still be running. At 200 ms with a tick of 5 ms, a fade has
        // nominally 40 ticks.
        m_fade = std::make_unique<MvColourCrossFade>(MvPaletteColour(MvPaletteEntry::PrimaryColourMedium),
                                                     MvPaletteColour(target), kFadeMilliseconds);
        m_fadeTimer->Start(kFadeTickMilliseconds);
    }
    const bool drop = m_state.GetVariant() == MvButtonVariant::Drop;
    // The push button repaints before it sends; the drop button after.
    if (!drop && reaction.repaint)
    {
        Refresh();
        if (reaction.updateNow)
            Update();
    }
    // The handler may close the window that holds the button.
    wxWeakRef<wxWindow> alive(this);
    // The handlers run inside this call, before it returns. No member may be touched afterwards
    // until the weak reference has been checked, since it turns null when the window is destroyed.
    Send(reaction.event);
    if (!alive)
        return;
    if (drop && reaction.repaint)
    {
        Refresh();
        if (reaction.updateNow)
            Update();
    }
    // A click's handler may run a modal dialog, which disables this window:
    // the pointer left it meanwhile and the toolkit sent no leave.
    if (reaction.event != MvButtonEvent::None && m_state.IsHovered() && !PointerIsInside())
        HandleMouse(MvButtonMouse::Leave);
}

bool MvThemedButtonWindow::PointerIsInside() const
{
    // Both sides are in screen coordinates. A hidden button reports false, so after a click that
    // hid it the hover is dropped as well.
    return IsShownOnScreen() && GetScreenRect().Contains(wxGetMousePosition());
}

// The event is not skipped, so the toolkit's default handling does not follow.
void MvThemedButtonWindow::OnMouse(wxMouseEvent& event) { HandleMouse(MouseKind(event), event.GetX()); }

void MvThemedButtonWindow::Send(MvButtonEvent event)
{
    wxEventType type = wxEVT_NULL;
    switch (event)
    {
    // Leaves before a command is built, so the null type above is not sent.
    case MvButtonEvent::None:
        return;
    case MvButtonEvent::Click:
        type = wxEVT_COMMAND_BUTTON_CLICKED;
        break;
    case MvButtonEvent::MenuCommand:
        type = wxEVT_COMMAND_MENU_SELECTED;
        break;
    case MvButtonEvent::DropDown:
        type = MV_EVT_DROP_BUTTON_DROPDOWN;
        break;
    }
    wxCommandEvent command(type, GetId());
    command.SetEventObject(this);
    // A command event that the button's own handlers leave unhandled travels up to the parent
    // windows, which tell the buttons apart by the id and object set above.
    GetEventHandler()->ProcessEvent(command);
}

void MvThemedButtonWindow::OnFadeTick(wxTimerEvent&)
{
    // The timer is not stopped during playback: ticks pass without effect, and the fade is taken
    // up again at the first tick after it.
    if (MvStudioAnimPlayer::IsCurrentlyPlaying() || !m_fade)
        return;
    m_fade->Update();
    // The refresh still follows the stop; it is the one that paints the button without the fade.
    if (m_fade->IsFinished())
        m_fadeTimer->Stop();
    Refresh(true);
}

void MvThemedButtonWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The toolkit requires a window that captures the mouse to handle this event. The capture is
    // already gone here, so only the state is told and nothing is released.
    m_state.OnCaptureLost();
    Refresh();
    Update();
}

MV_NAMESPACE_END
