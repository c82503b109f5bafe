#pragma once
// The borderless window that shows one open MvMenu: it paints the rows in
// the palette, follows the pointer and the arrow keys, opens submenus
// beside itself, fits onto the nearest monitor's work area and sends the
// chosen row as wxEVT_COMMAND_MENU_SELECTED. It never takes the focus: a
// handler on the window holding the capture closes the menus on a click
// outside and passes that click on, and one on the focused window forwards
// keys and closes the menus when the focus leaves. A top menu holds the
// keyboard while it is open, so that keys reach the open menus wherever
// the X input focus is.

#include <memory>

#include <wx/popupwin.h>

#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvMenu.h"

class wxDC;

MV_NAMESPACE_BEGIN

class MvPopupMenuWindowHandler;
class MvPopupMenuFocusHandler;
class MvPopupKeyboard;

class MvPopupMenu : public wxPopupWindow
{
public:
    MvPopupMenu(wxWindow* parent, MvMenu* menu);
    ~MvPopupMenu() override;

    void ShowAt(const wxPoint& screenPoint);
    void HidePopup();
    void ResetState();
    void HighlightFirstRow();
    void ForgetOpenSubmenu() { m_openSubmenu = nullptr; }
    MvMenu* GetOpenSubmenu() const { return m_openSubmenu; }
    void PlaceAt(const wxPoint& screenPoint);
    int HitRow(const wxPoint& clientPoint) const;
    void RemoveHandlers();
    // The menu is gone: the popup hides and shows nothing from now on.
    void ForgetMenu();
    MvMenu* GetMenu() const { return m_menu; }

    int GetHighlightedRow() const { return m_highlighted; }
    int GetPreviousRow() const { return m_previous; }
    int GetVisibleRows() const { return m_rows; }
    bool IsOverflow() const { return m_overflow; }
    MvColourFaderRedux& GetFader() { return m_fader; }

    // Paints as the paint handler does into any DC of the client size.
    void PaintTo(wxDC& dc);
    // The key table; false when the key was passed on and nobody took it.
    bool HandleKey(wxKeyEvent& event);
    // Chooses the highlighted row when it can be chosen.
    void ChooseHighlighted();

private:
    friend class MvPopupMenuWindowHandler;
    friend class MvPopupMenuFocusHandler;

    MvArray<MvMenuItem*>* Items() const { return m_menu ? &m_menu->GetItems() : nullptr; }
    MvMenuItem* Row(int row) const;
    void OpenSubmenuOfRow(int row);
    void StartSubmenuFades();
    void SendUpdateUI();
    void HandleOutsideClick(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);
    // A key held for the open menus goes to the newest of them.
    static void HandleKeyOfOpenMenus(wxKeyEvent& event);

    bool m_overflow = false;
    int m_rows = 0;
    int m_highlighted = -1;
    int m_previous = -1;
    MvMenu* m_menu;
    MvMenu* m_openSubmenu = nullptr;
    MvColourFaderRedux m_fader;
    wxWindow* m_captureWindow = nullptr;
    std::unique_ptr<MvPopupMenuWindowHandler> m_windowHandler;
    wxWindow* m_focusWindow = nullptr;
    std::unique_ptr<MvPopupMenuFocusHandler> m_focusHandler;
    std::unique_ptr<MvPopupKeyboard> m_keyboard;
};

MV_NAMESPACE_END
