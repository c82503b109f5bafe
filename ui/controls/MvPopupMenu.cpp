/*
 * Carries a menu window from showing to hiding and turns mouse and key input into a lit row, an
 * open submenu or a sent command. ShowAt resets and places the window, then pushes one event
 * handler on the capture window and one on the focused window; HidePopup, ForgetMenu and the
 * destructor take them off again. Mouse events, forwarded keys and grabbed keys all work on the
 * same highlighted and previous row, which painting and hit testing read back. The list of open
 * menus and the active popup are kept by MvMenu and shared by all popups, so the order in which a
 * popup leaves them matters. The menu pointer may become null while the window lives on, which is
 * why so many methods test it first.
 */
#include "ui/controls/MvPopupMenu.h"

#include <wx/dcbuffer.h>
#include <wx/app.h>
#include <wx/recguard.h>
#include <wx/utils.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvMenubar.h"
#include "ui/controls/MvPopupKeyboard.h"
#include "ui/controls/MvPopupMenuGeometry.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace
{

// The name is built on the first call, so it exists whenever it is asked for, whatever order the
// program's globals are constructed in.
const MvName& BorderFade()
{
    static const MvName name("border");
    return name;
}

const MvName& SubmenuBorderFade()
{
    static const MvName name("submenu_border");
    return name;
}

const MvName& SubmenuInteriorFade()
{
    static const MvName name("submenu_interior");
    return name;
}

wxColour Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

// The window itself counts as inside, and a null window does not, so ShowAt also moves the focus
// when nothing has it. The climb does not stop at top-level windows: a dialog whose parent chain
// reaches the ancestor is inside too.
bool IsInside(const wxWindow* window, const wxWindow* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

// A button other than these three counts as up.
bool IsButtonDown(const wxMouseState& state, int button)
{
    return button == wxMOUSE_BTN_LEFT     ? state.LeftIsDown()
           : button == wxMOUSE_BTN_MIDDLE ? state.MiddleIsDown()
           : button == wxMOUSE_BTN_RIGHT  ? state.RightIsDown()
                                          : false;
}

// Whatever is neither a left nor a middle press becomes a right release, which is correct only
// while the window handler binds just the three plain presses.
wxEventType ReleaseOf(wxEventType press)
{
    return press == wxEVT_LEFT_DOWN ? wxEVT_LEFT_UP : press == wxEVT_MIDDLE_DOWN ? wxEVT_MIDDLE_UP : wxEVT_RIGHT_UP;
}

// A forwarded key that comes back to the focus handler is not sent again.
wxRecursionGuardFlag g_forwardingKey;

}  // namespace

// Closes the menus on a press outside the popup and hands that press to
// the window under the pointer.
class MvPopupMenuWindowHandler : public wxEvtHandler
{
public:
    explicit MvPopupMenuWindowHandler(MvPopupMenu* popup) : m_popup(popup)
    {
        Bind(wxEVT_LEFT_DOWN, &MvPopupMenuWindowHandler::OnPress, this);
        Bind(wxEVT_RIGHT_DOWN, &MvPopupMenuWindowHandler::OnPress, this);
        Bind(wxEVT_MIDDLE_DOWN, &MvPopupMenuWindowHandler::OnPress, this);
    }

private:
    void OnPress(wxMouseEvent& event) { m_popup->HandleOutsideClick(event); }
    // Not owned: the popup owns this handler and takes it off the window before either of them is
    // destroyed.
    MvPopupMenu* m_popup;
};

// Forwards keys from the focused window and closes the menus when the focus
// leaves for a window outside the popup.
class MvPopupMenuFocusHandler : public wxEvtHandler
{
public:
    explicit MvPopupMenuFocusHandler(MvPopupMenu* popup) : m_popup(popup)
    {
        Bind(wxEVT_KILL_FOCUS, &MvPopupMenuFocusHandler::OnKillFocus, this);
        Bind(wxEVT_KEY_DOWN, &MvPopupMenuFocusHandler::OnKey, this);
    }

private:
    void OnKillFocus(wxFocusEvent& event)
    {
        // Skipped first, so the window that loses the focus still does its own focus work
        // whichever way this method returns.
        event.Skip();
        // Focus going to the popup, or to a window whose parent chain reaches it, has not left the
        // menus.
        for (wxWindow* window = event.GetWindow(); window; window = window->GetParent())
            if (window == m_popup)
                return;
        // Without a window manager the keyboard follows the pointer, and a
        // menu shown under it takes the keyboard from the main window at
        // once; only the pointer tells that case apart.
        if (!event.GetWindow() && PointerIsOverAnOpenMenu())
            return;
        MvMenu::CloseAllMenus();
    }
    static bool PointerIsOverAnOpenMenu()
    {
        const wxPoint pointer = wxGetMousePosition();
        for (int i = 0; i < MvMenu::GetOpenMenuCount(); ++i)
        {
            // A menu can be in the open list without a popup, or with a hidden one; neither counts
            // as being under the pointer.
            const MvPopupMenu* popup = MvMenu::GetOpenMenu(i)->GetPopup();
            if (popup && popup->IsShown() && popup->GetScreenRect().Contains(pointer))
                return true;
        }
        return false;
    }
    void OnKey(wxKeyEvent& event)
    {
        // One flag serves the focus handlers of all popups. HandleKey may pass Left or Right to
        // the menubar, and if that key travels back here it is skipped on to the window instead of
        // going round again.
        wxRecursionGuard guard(g_forwardingKey);
        if (guard.IsInside())
        {
            event.Skip();
            return;
        }
        // The key is not skipped, so the focused window does not act on it while a menu is open.
        // False means that the menu is gone or that the menubar did not want the key.
        if (!m_popup->HandleKey(event))
            MvMenu::CloseAllMenus();
    }
    MvPopupMenu* m_popup;
};

MvPopupMenu::MvPopupMenu(wxWindow* parent, MvMenu* menu)
    : wxPopupWindow(parent, wxBORDER_NONE), m_menu(menu), m_fader(static_cast<wxWindow*>(this))
{
    // The buffered paint DC used in OnPaint requires this style. Together with the empty erase
    // handler below it leaves all drawing to PaintTo, so no cleared background flashes between two
    // paints.
    SetBackgroundStyle(wxBG_STYLE_CUSTOM);
    m_fader.AddColour(BorderFade(), Palette(MvPaletteEntry::BaseColour4));
    m_fader.AddColour(SubmenuBorderFade(), Palette(MvPaletteEntry::PrimaryColourDark));
    m_fader.AddColour(SubmenuInteriorFade(), Palette(MvPaletteEntry::PrimaryColourMedium));
    Bind(wxEVT_PAINT, &MvPopupMenu::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // Nothing needs undoing when the capture is lost, but the toolkit asserts if a window that
    // captures the mouse leaves this event unhandled.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    Bind(wxEVT_IDLE, &MvPopupMenu::OnIdle, this);
    Bind(wxEVT_KEY_DOWN, &MvPopupMenu::OnKeyDown, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvPopupMenu::OnMouse, this);
}

MvPopupMenu::~MvPopupMenu()
{
    // The keeper points at this window, so it goes first, while the window is still whole. The
    // pushed handlers must then leave their windows before the members that own them are
    // destroyed, or those windows would keep dangling pointers in their handler chains.
    m_keyboard.reset();
    if (MvMenu::GetActivePopup() == this)
        MvMenu::SetActivePopup(nullptr);
    RemoveHandlers();
    // The toolkit does not allow a window to be destroyed while it holds the mouse.
    if (HasCapture())
        ReleaseMouse();
    if (m_menu)
        m_menu->ForgetPopup();
}

// Does the destructor's teardown but keeps the window. With the menu pointer null, ShowAt, OnMouse
// and HandleKey return at once and Row finds nothing, so late events do no harm to the freed menu.
void MvPopupMenu::ForgetMenu()
{
    m_keyboard.reset();
    if (MvMenu::GetActivePopup() == this)
        MvMenu::SetActivePopup(nullptr);
    RemoveHandlers();
    if (HasCapture())
        ReleaseMouse();
    m_menu = nullptr;
    m_openSubmenu = nullptr;
    Hide();
}

// Gives null for no menu, for -1 and for an index past the end, so callers can pass the
// highlighted or previous row without checking it.
MvMenuItem* MvPopupMenu::Row(int row) const
{
    MvArray<MvMenuItem*>* items = Items();
    if (!items || row < 0 || row >= static_cast<int>(items->Length()))
        return nullptr;
    return (*items)[row];
}

void MvPopupMenu::ShowAt(const wxPoint& screenPoint)
{
    if (!m_menu)
        return;
    ResetState();
    // Shown again while open (a second right click in a view): its handlers
    // leave the windows first, as a handler pushed twice makes a loop of
    // the window's handler chain, and the next event never returns.
    RemoveHandlers();
    // The outside-click handler and the capture in OnIdle must be on the same window: the first
    // child when there is one, otherwise the popup.
    m_captureWindow = GetChildren().empty() ? static_cast<wxWindow*>(this) : GetChildren().front();
    // Fitted while still hidden: the toolkit then maps the window once, at
    // its final place and size, and its first paint is for that geometry.
    PlaceAt(screenPoint);
    // Moving the focus again when it is in the main window already (a
    // submenu opening) would take it from the window the open menus
    // listen to, and their focus handler would close them all. Taking it
    // can raise the main window (right after a dialog closed): taken before
    // the popup maps, so that with no window manager the popup still comes
    // above it and gets the clicks meant for it.
    wxWindow* main = MvMenu::GetMainWindow();
    if (main && !IsInside(wxWindow::FindFocus(), main))
        main->SetFocus();
    Show();
    Raise();
    if (!m_windowHandler)
        m_windowHandler = std::make_unique<MvPopupMenuWindowHandler>(this);
    m_captureWindow->PushEventHandler(m_windowHandler.get());
    // Asked only after Show and Raise, since either may move the focus, and the handler has to sit
    // on the window that really has it.
    m_focusWindow = wxWindow::FindFocus();
    // When the popup itself has the focus, its own key binding already receives the keys, and a
    // second handler would only compete with it.
    if (m_focusWindow == this)
        m_focusWindow = nullptr;
    if (m_focusWindow)
    {
        if (!m_focusHandler)
            m_focusHandler = std::make_unique<MvPopupMenuFocusHandler>(this);
        m_focusWindow->PushEventHandler(m_focusHandler.get());
    }
    // The keyboard goes to the main window, whose focused window the keys
    // were forwarded from: held there, its focus does not move.
    if (!m_keyboard && !MvMenu::IsOpenMenuWindow(GetParent()))
        m_keyboard = std::make_unique<MvPopupKeyboard>(this, main, &MvPopupMenu::HandleKeyOfOpenMenus);
    // Each colour is first sent to its resting value with a time of 0, so that a fade still
    // running from an earlier showing is not carried into this one.
    m_fader.FadeColour(BorderFade(), Palette(MvPaletteEntry::BaseColour4), 0);
    m_fader.FadeColour(BorderFade(), Palette(MvPaletteEntry::PrimaryColourMedium), 100,
                       Palette(MvPaletteEntry::BaseColour4), 250);
    m_fader.FadeColour(SubmenuBorderFade(), Palette(MvPaletteEntry::PrimaryColourDark), 0);
    m_fader.FadeColour(SubmenuInteriorFade(), Palette(MvPaletteEntry::PrimaryColourMedium), 0);
    SendUpdateUI();
}

// Sends an update event for each row through the popup's handler chain, so owners can refresh the
// rows before they are seen and again during idle time.
void MvPopupMenu::SendUpdateUI()
{
    MvArray<MvMenuItem*>* items = Items();
    if (!items)
        return;
    // Owners may change the rows' flags, not the rows.
    for (uint32_t i = 0; i < items->Length(); ++i)
    {
        wxUpdateUIEvent update((*items)[i]->GetId());
        update.SetEventObject(this);
        GetEventHandler()->ProcessEvent(update);
        // A handler may destroy the menu, which clears the pointer through ForgetMenu; the row
        // array belonged to that menu and must not be read again.
        if (!m_menu)
            return;
    }
}

// Finds the work area nearest to the point, fits the window into it and works out how many rows
// can be seen. With no usable monitor or no menu the row count stays 0 and no rows are painted.
void MvPopupMenu::PlaceAt(const wxPoint& screenPoint)
{
    m_overflow = false;
    m_rows = 0;
    const std::optional<wxRect> workArea = MvNearestWorkArea(MvCurrentMonitors(), screenPoint);
    if (!workArea || !m_menu)
        return;
    MvPopupFitInput input;
    input.point = screenPoint;
    input.size = GetSize();
    input.workArea = *workArea;
    input.barMenu = m_menu->GetMenubar() != nullptr;
    // The bar's height is needed when the menu does not fit below and is placed above the bar
    // instead.
    input.barClientHeight = m_menu->GetMenubar() ? m_menu->GetMenubar()->GetClientSize().y : 0;
    input.rightToLeft = wxTheApp && wxTheApp->GetLayoutDirection() == wxLayout_RightToLeft;
    wxRect parentRect;
    const bool submenu = MvMenu::IsOpenMenuWindow(GetParent());
    if (submenu)
        parentRect = GetParent()->GetScreenRect();
    const MvPopupPlace place = MvPlacePopup(input, submenu ? &parentRect : nullptr);
    // The toolkit keeps a window at its minimum size: the fitted size is it.
    SetMinSize(place.size);
    SetSize(place.position.x, place.position.y, place.size.x, place.size.y, wxSIZE_AUTO);
    // The size is read back from the window rather than taken from the placement, so the row count
    // matches what the toolkit really gave.
    const MvPopupRows rows = MvFitPopupRows(GetSize().y, static_cast<int>(m_menu->GetItems().Length()));
    m_rows = rows.rows;
    m_overflow = rows.overflow;
}

// The previous row is passed on so that a pointer in the margin can still count as being on a
// submenu's row; OnMouse has to update it before it calls this.
int MvPopupMenu::HitRow(const wxPoint& clientPoint) const
{
    if (!m_menu)
        return -1;
    return MvPopupHitRow(clientPoint, GetClientSize(), m_overflow, m_menu->GetItems(), m_previous);
}

void MvPopupMenu::ResetState()
{
    m_highlighted = -1;
    m_previous = -1;
    if (m_openSubmenu)
        m_openSubmenu->ResetPopupState();
    m_openSubmenu = nullptr;
}

// Update paints at once instead of waiting for the next paint event. When no row can be selected
// the result is -1 and nothing is lit.
void MvPopupMenu::HighlightFirstRow()
{
    if (!m_menu)
        return;
    m_highlighted = MvFirstSelectableRow(m_menu->GetItems());
    Refresh(false);
    Update();
}

void MvPopupMenu::HidePopup()
{
    if (MvMenu::GetActivePopup() == this)
    {
        MvMenu::SetActivePopup(nullptr);
        // A closing submenu makes its parent popup active again, so the parent's idle handler
        // resumes looking after the mouse. The cast is valid only because IsOpenMenuWindow has
        // just answered for that parent.
        if (MvMenu::IsOpenMenuWindow(GetParent()))
        {
            MvPopupMenu* parent = static_cast<MvPopupMenu*>(GetParent());
            parent->ForgetOpenSubmenu();
            MvMenu::SetActivePopup(parent);
        }
    }
    m_keyboard.reset();
    if (HasCapture())
        ReleaseMouse();
    // The capture may be on a child instead of the popup. If both are the same window, the release
    // above has already made this test false.
    if (m_captureWindow && m_captureWindow->HasCapture())
        m_captureWindow->ReleaseMouse();
    Hide();
    RemoveHandlers();
    if (m_openSubmenu)
        m_openSubmenu->ResetPopupState();
    m_openSubmenu = nullptr;
}

// Can be called again without effect, because each window pointer is cleared once its handler is
// off; ShowAt relies on this. The handler objects are kept for the next showing.
void MvPopupMenu::RemoveHandlers()
{
    if (m_captureWindow)
    {
        // A handler the window no longer has is simply pushed again next time.
        if (m_windowHandler)
            m_captureWindow->RemoveEventHandler(m_windowHandler.get());
        if (m_captureWindow->HasCapture())
            m_captureWindow->ReleaseMouse();
        m_captureWindow = nullptr;
    }
    if (m_focusWindow)
    {
        if (m_focusHandler)
            m_focusWindow->RemoveEventHandler(m_focusHandler.get());
        m_focusWindow = nullptr;
    }
}

void MvPopupMenu::StartSubmenuFades()
{
    m_fader.FadeColour(SubmenuBorderFade(), Palette(MvPaletteEntry::PrimaryColourLight), 150,
                       Palette(MvPaletteEntry::PrimaryColourDark), 200);
    m_fader.FadeColour(SubmenuInteriorFade(), Palette(MvPaletteEntry::PrimaryColourVeryLight), 200,
                       Palette(MvPaletteEntry::PrimaryColourMedium), 400);
}

// GetRight is the last column inside the window, so the submenu starts on top of that column: a
// popup at x 100 and 200 wide opens it at x 299. The result may be null, and callers test it.
void MvPopupMenu::OpenSubmenuOfRow(int row)
{
    MvMenuItem* item = Row(row);
    if (!item || !item->GetSubmenu())
        return;
    const wxRect screen = GetScreenRect();
    MvMenu* submenu = item->GetSubmenu();
    m_openSubmenu = MvMenu::Popup(submenu, this, wxPoint(screen.GetRight(), screen.GetTop() + MvMenu::kRowHeight * row));
}

void MvPopupMenu::ChooseHighlighted()
{
    MvMenuItem* item = Row(m_highlighted);
    if (!item || !item->IsChoosable())
        return;
    // Copied before the menus close, so nothing is read from the item afterwards.
    const int id = item->GetId();
    MvMenu::ClearMainMenubarHighlight();
    // The menus close and give the mouse back before the command runs: a
    // dialog it opens must get the user's clicks. Closing only hides this
    // window, so it still routes the command.
    MvMenu::CloseAllMenus();
    wxCommandEvent command(wxEVT_COMMAND_MENU_SELECTED, id);
    command.SetEventObject(this);
    GetEventHandler()->ProcessEvent(command);
}

// Draws from back to front: icon gutter and row area, overflow bands, rows, then the border. Only
// the rows that PlaceAt found room for are drawn.
void MvPopupMenu::PaintTo(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const int w = client.x;
    const int h = client.y;
    dc.SetBackground(wxBrush(Palette(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    dc.SetFont(MvMenu::GetMenuFont());
    MvFillRectangle(dc, wxRect(0, 0, 27, h), Palette(MvPaletteEntry::PrimaryColourMedium));
    // Covers the gutter's last column and stops one short of the right edge, where the border
    // goes. For a width of 200 it fills columns 26 to 198.
    MvFillRectangle(dc, wxRect(26, 0, w - 27, h), Palette(MvPaletteEntry::BaseColour1));
    if (m_overflow)
    {
        MvFillRectangle(dc, wxRect(27, 0, w - 27, kMvPopupOverflowBand), *wxRED);
        MvFillRectangle(dc, wxRect(27, h - kMvPopupOverflowBand, w - 27, kMvPopupOverflowBand), *wxRED);
    }
    MvArray<MvMenuItem*>* items = Items();
    const int count = items ? static_cast<int>(items->Length()) : 0;
    const wxIcon& check = MvMenuItem::GetCheckIcon();
    for (int i = 0; i < m_rows && i < count; ++i)
    {
        const MvMenuItem& item = *(*items)[i];
        // Rows start below the upper band when there is one; MvPopupHitRow takes off the same
        // band, and the two must stay in step.
        const int y = MvMenu::kRowHeight * i + (m_overflow ? kMvPopupOverflowBand : 0);
        const wxRect row(27, y, w - 27, MvMenu::kRowHeight);
        if (!item.IsCheckable())
        {
            const wxIcon& icon = item.IsEnabled() ? item.GetIcon() : item.GetDisabledIcon();
            // Icons are centred on column 13 and nine pixels into the row: a 16 by 16 icon is
            // drawn at x 5 and y + 1.
            if (icon.IsOk())
                dc.DrawIcon(icon, 13 - icon.GetWidth() / 2, y + 9 - icon.GetHeight() / 2);
        }
        else if (item.IsChecked() && check.IsOk())
            dc.DrawIcon(check, 13 - check.GetWidth() / 2, y + 9 - check.GetHeight() / 2);
        if (item.IsSeparator())
        {
            MvFillRectangle(dc, wxRect(32, y + 8, w, 3), Palette(MvPaletteEntry::PrimaryColourDark));
            continue;
        }
        const bool enabled = item.IsEnabled();
        if (enabled && i == m_highlighted)
            MvFillRectangle(dc, row, Palette(MvPaletteEntry::UITextHighlightColour));
        dc.SetTextForeground(Palette(enabled ? MvPaletteEntry::BaseColour9 : MvPaletteEntry::BaseColour4));
        dc.DrawText(item.GetLabel(), 32, y + 3);
        if (!item.GetAccelerator().empty())
        {
            // Aligned to the right edge: with a width of 200 and a text 40 wide it starts at 199 -
            // 40 - 5 = 154.
            const int accelerator = dc.GetTextExtent(item.GetAccelerator()).x;
            dc.DrawText(item.GetAccelerator(), (w - 1) - accelerator - 5, y + 3);
        }
        if (item.GetSubmenu())
        {
            // The arrow has three looks: grey for a disabled row, the fading colours for the lit
            // row, and fixed colours for the others. Only the lit row reads the fader.
            wxColour pen = Palette(MvPaletteEntry::BaseColour4);
            wxColour brush = pen;
            if (enabled && i == m_highlighted)
            {
                pen = m_fader.GetColour(SubmenuBorderFade());
                brush = m_fader.GetColour(SubmenuInteriorFade());
            }
            else if (enabled)
            {
                pen = Palette(MvPaletteEntry::PrimaryColourDark);
                brush = Palette(MvPaletteEntry::PrimaryColourMedium);
            }
            const wxPoint arrow[3] = {{w - 13, y + 6}, {w - 13, y + 14}, {w - 5, y + 10}};
            dc.SetPen(wxPen(pen, 1));
            dc.SetBrush(wxBrush(brush));
            dc.DrawPolygon(3, arrow);
        }
    }
    // Drawn last, or the fills above would cover parts of the border.
    dc.SetPen(wxPen(m_fader.GetColour(BorderFade()), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, w, h);
}

void MvPopupMenu::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvPopupMenu::OnMouse(wxMouseEvent& event)
{
    if (!IsShown() || !m_menu)
        return;
    if (event.Entering())
    {
        MvMenu::SetActivePopup(this);
        // With the mouse captured, the popup also hears of moves past its edge, which the end of
        // this method needs.
        if (!HasCapture())
            CaptureMouse();
        return;
    }
    if (event.Leaving())
    {
        MvMenu::SetActivePopup(this);
        if (HasCapture())
            ReleaseMouse();
        m_previous = m_highlighted;
        MvMenuItem* lit = Row(m_highlighted);
        // A row with a submenu stays lit, so the user still sees which row the submenu belongs to
        // while the pointer crosses over to it.
        if (!lit || !lit->GetSubmenu())
            m_highlighted = -1;
        Refresh(false);
        Update();
        return;
    }
    const wxPoint point = event.GetPosition();
    const bool inside = wxRect(GetClientSize()).Contains(point);
    if ((event.Moving() || event.Dragging() || event.LeftIsDown()) && inside)
    {
        if (!HasCapture())
            CaptureMouse();
        // Must come before HitRow, which falls back on the previous row when the pointer is in the
        // margin.
        m_previous = m_highlighted;
        m_highlighted = -1;
        const int row = HitRow(point);
        MvMenuItem* previous = Row(m_previous);
        // Moving from row 2 with its submenu open to row 4 gives previous 2 and row 4: the old
        // submenu is closed here, and the null pointer then lets row 4 open its own.
        if (m_previous != -1 && m_previous != row && previous && previous->GetSubmenu() && m_openSubmenu)
        {
            // Kept in a local, because hiding the submenu's popup can clear the member through
            // ForgetOpenSubmenu.
            MvMenu* submenu = m_openSubmenu;
            submenu->ResetPopupState();
            MvMenu::CloseMenusFrom(submenu);
            m_openSubmenu = nullptr;
        }
        if (row != -1)
        {
            MvMenuItem* item = Row(row);
            // Further moves within the same row neither restart the fades nor open the submenu
            // again. The item needs no null test, since HitRow gives only -1 or a valid index.
            if (item->IsEnabled() && item->GetSubmenu() && row != m_previous)
            {
                StartSubmenuFades();
                if (!m_openSubmenu)
                    OpenSubmenuOfRow(row);
            }
            m_highlighted = row;
        }
        Refresh(false);
        Update();
    }
    // No press is asked for, so pressing elsewhere, dragging onto a row and letting go chooses it
    // too.
    if (event.LeftUp() && inside)
    {
        ChooseHighlighted();
        return;
    }
    // Moving means that no button is down, so a drag that leaves the popup keeps the capture until
    // the button is released.
    if (event.Moving() && !inside && HasCapture())
        ReleaseMouse();
}

bool MvPopupMenu::HandleKey(wxKeyEvent& event)
{
    if (!m_menu)
        return false;
    MvArray<MvMenuItem*>& items = m_menu->GetItems();
    MvMenubar* bar = m_menu->GetMenubar();
    switch (event.GetKeyCode())
    {
    // With nothing choosable lit, the key is still used up and the menu stays open.
    case WXK_RETURN:
        ChooseHighlighted();
        return true;
    // Closes the whole chain of menus, not just the submenu that got the key.
    case WXK_ESCAPE:
        MvMenu::HideAllMenus();
        MvMenu::ClearMainMenubarHighlight();
        MvMenu::ClearOpenMenus();
        return true;
    // A menu hanging from the bar leaves the key to the bar. A submenu closes itself and makes its
    // parent active; for any other popup the key is used up without effect.
    case WXK_LEFT:
        if (bar && GetParent() == bar)
            return bar->GetEventHandler()->ProcessEvent(event);
        if (MvMenu::IsOpenMenuWindow(GetParent()))
        {
            MvPopupMenu* parent = static_cast<MvPopupMenu*>(GetParent());
            MvMenu::CloseMenusFrom(m_menu);
            parent->ForgetOpenSubmenu();
            MvMenu::SetActivePopup(parent);
        }
        return true;
    case WXK_RIGHT:
    {
        MvMenuItem* item = Row(m_highlighted);
        // With no row lit, or one that can be chosen, there is no submenu to enter, so the key
        // goes to the bar if the menu has one.
        if (!item || item->IsChoosable())
        {
            if (bar)
                return bar->GetEventHandler()->ProcessEvent(event);
            return true;
        }
        if (item->IsSelectable() && item->GetSubmenu() && m_highlighted != m_previous)
        {
            StartSubmenuFades();
            if (!m_openSubmenu)
            {
                OpenSubmenuOfRow(m_highlighted);
                // A submenu opened by key gets its first row lit, so the arrow keys can carry on
                // in it; one opened by the pointer does not.
                if (m_openSubmenu)
                    m_openSubmenu->HighlightFirstItem();
            }
        }
        return true;
    }
    case WXK_UP:
    case WXK_DOWN:
        m_previous = m_highlighted;
        m_highlighted = MvStepPopupHighlight(items, m_highlighted, event.GetKeyCode() == WXK_UP ? -1 : 1);
        Refresh(false);
        Update();
        return true;
    // Other keys are used up, so typing does not reach the window behind the menu.
    default:
        return true;
    }
}

void MvPopupMenu::OnKeyDown(wxKeyEvent& event)
{
    if (!HandleKey(event))
        event.Skip();
}

// Static, because the keeper belongs to the top menu while the key is meant for the newest one,
// the last in the open list. The menus also close when that popup is hidden or refuses the key.
void MvPopupMenu::HandleKeyOfOpenMenus(wxKeyEvent& event)
{
    const int open = MvMenu::GetOpenMenuCount();
    MvPopupMenu* newest = open > 0 ? MvMenu::GetOpenMenu(open - 1)->GetPopup() : nullptr;
    if (newest && newest->IsShown() && newest->HandleKey(event))
        return;
    MvMenu::CloseAllMenus();
}

// Does the recurring work of an open popup: row updates, another try for the keyboard, and moving
// the mouse capture. IsShown is asked again after each step, since an update handler may close the
// menu.
void MvPopupMenu::OnIdle(wxIdleEvent& event)
{
    if (wxUpdateUIEvent::CanUpdate(this) && IsShown())
        SendUpdateUI();
    if (m_keyboard && IsShown())
        m_keyboard->Grab();
    // Only the active popup manages the capture, or the popups of an open chain would take the
    // mouse from each other.
    if (MvMenu::GetActivePopup() != this)
        return;
    event.Skip();
    if (!IsShown() || !m_captureWindow)
        return;
    // While the pointer is outside, the capture window holds the mouse, so a press anywhere
    // reaches HandleOutsideClick. Inside, it lets go and mouse events take their normal way.
    const bool inside = wxRect(GetClientSize()).Contains(ScreenToClient(wxGetMousePosition()));
    if (inside && m_captureWindow->HasCapture())
        m_captureWindow->ReleaseMouse();
    else if (!inside && !m_captureWindow->HasCapture())
        m_captureWindow->CaptureMouse();
}

void MvPopupMenu::HandleOutsideClick(wxMouseEvent& event)
{
    wxWindow* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    // A press within the window that got it is no outside click and goes on to its normal
    // handling.
    if (!window || window->HitTest(event.GetPosition()) != wxHT_WINDOW_OUTSIDE)
    {
        event.Skip();
        return;
    }
    // The event copy, the screen point and the top menu are all taken before the menus close:
    // closing hides the window the point is relative to and empties the open list.
    wxMouseEvent copy(event);
    const wxPoint screen = window->ClientToScreen(event.GetPosition());
    MvMenu* top = MvMenu::GetOpenMenuCount() != 0 ? MvMenu::GetOpenMenu(0) : nullptr;
    MvMenubar* bar = top ? top->GetMenubar() : nullptr;
    MvMenu::HideAllMenus();
    MvMenu::ClearMainMenubarHighlight();
    MvMenu::ClearOpenMenus();
    // Looked up only after the menus are hidden, or the search could find one of them instead of
    // the window beneath. Null means the press was on none of the program's windows, so closing is
    // all it does.
    wxWindow* target = wxFindWindowAtPoint(screen);
    if (!target)
        return;
    // A press on the open menu's own title closes it: handed on, the bar
    // would see a closed menu's title pressed and open it again.
    if (bar && target == bar && bar->MenuAt(bar->ScreenToClient(screen)) == top)
        return;
    // The position must be relative to the new window: screen point (500, 300) in a window whose
    // client area starts at (450, 280) becomes (50, 20).
    copy.SetPosition(target->ScreenToClient(screen));
    copy.SetEventObject(target);
    // The press acts after this event, as if posted; by then its release
    // has usually come and gone, and a window that takes the mouse on a
    // press would keep it and swallow the next click: a press whose button
    // is up again is followed by its release.
    target->CallAfter([target, copy] {
        wxMouseEvent press(copy);
        target->GetEventHandler()->ProcessEvent(press);
        // Still held down: the real release is yet to come, and sending one here would give the
        // window two.
        if (IsButtonDown(wxGetMouseState(), copy.GetButton()))
            return;
        wxMouseEvent release(copy);
        release.SetEventType(ReleaseOf(copy.GetEventType()));
        release.SetLeftDown(false);
        release.SetMiddleDown(false);
        release.SetRightDown(false);
        target->GetEventHandler()->ProcessEvent(release);
    });
}

MV_NAMESPACE_END
