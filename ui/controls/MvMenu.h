#pragma once
// The studio's own menu model: rows with optional submenus, shown in an
// MvPopupMenu, and the process-wide registry of every menu, the chain of
// open menus (a top menu, then each submenu opened below it), the menu
// font and the active popup. A chosen row reaches its window as an
// ordinary wxEVT_COMMAND_MENU_SELECTED with the row's id.
//
// Ids are unique within a menu together with its submenus: the search
// that refuses a duplicate only goes downwards. Rows taken out of a menu
// are destroyed together with the submenus they open.

#include <cstdint>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/string.h>

#include "runtime/core/MvArray.h"
#include "ui/controls/MvMenuItem.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvMenubar;
class MvPopupMenu;

class MvMenu
{
public:
    static constexpr int kRowHeight = 18;
    static constexpr int kTextPadding = 20;
    static constexpr int kIconColumnAndMargins = 37;
    static constexpr int kFontPointSize = 8;

    MvMenu();
    virtual ~MvMenu();
    MvMenu(const MvMenu&) = delete;
    MvMenu& operator=(const MvMenu&) = delete;

    // The text's part before the first TAB is the label, the rest the
    // accelerator text. False when the id is found here or below.
    bool AppendItem(int32_t id, const wxString& text, const wxIcon& icon = wxNullIcon,
                    const wxIcon& disabledIcon = wxNullIcon);
    // False for a found id or a null submenu; the row owns the submenu.
    bool AppendSubmenu(int32_t id, const wxString& label, MvMenu* submenu);
    void AppendSeparator();

    // Depth first in display order, a row before its submenu.
    MvMenuItem* FindItem(int32_t id) const;
    MvMenuItem* FindItemByLabel(const wxString& label) const;
    bool RemoveItem(int32_t id);
    bool RemoveItemByLabel(const wxString& label);
    // This menu's own last separator; submenus are not searched.
    bool RemoveLastSeparator();
    bool EnableItem(int32_t id, bool enable);
    // Also makes the row checkable.
    bool CheckItem(int32_t id, bool check);
    void Clear();

    // Shared with the popup: changed in place, never replaced.
    MvArray<MvMenuItem*>& GetItems() { return m_items; }
    const MvArray<MvMenuItem*>& GetItems() const { return m_items; }

    MvPopupMenu* GetPopup() const { return m_popup; }
    void HidePopup();
    void ResetPopupState();
    void HighlightFirstItem();
    // Forgets the popup without destroying it.
    void DetachPopup();

    // This menu's and every submenu's.
    void SetMenubar(MvMenubar* bar);
    MvMenubar* GetMenubar() const { return m_menubar; }
    bool IsOwnedAsSubmenu() const { return m_ownedAsSubmenu; }

    // Label followed by accelerator text, widest + 20 + 37; 18 per row + 2.
    wxSize MeasurePopup() const;
    // Sizes, creates when needed and shows the popup at the screen point.
    void ShowPopup(wxWindow* parent, const wxPoint& screenPoint);

    // The registry. Harmless before InitMenuSystem and after
    // ShutdownMenuSystem: nothing happens, queries answer false, 0 or null.
    static void InitMenuSystem();
    static void ShutdownMenuSystem();
    static bool IsMenuSystemRunning();
    static MvMenu* Popup(MvMenu* menu, wxWindow* parent, const wxPoint& screenPoint);
    static int GetOpenMenuCount();
    // The open menus from the top menu down.
    static MvMenu* GetOpenMenu(int index);
    static int GetMenuCount();
    static bool IsMenuOpen(const MvMenu* menu);
    static bool IsOpenMenuWindow(const wxWindow* window);
    static void HideAllMenus();
    static void ClearOpenMenus();
    // HideAllMenus then ClearOpenMenus.
    static void CloseAllMenus();
    static void CloseMenusFrom(MvMenu* menu);
    static const wxFont& GetMenuFont();
    static void SetMenuFont(const wxFont& font);
    static void SetActivePopup(MvPopupMenu* popup);
    static MvPopupMenu* GetActivePopup();

    // The window that takes the focus while a menu is open and whose menu
    // bar loses its highlight when a menu closes: the main window sets
    // itself and its bar (a test frame stands in for it).
    static void SetMainWindow(wxWindow* window, MvMenubar* bar);
    static wxWindow* GetMainWindow();
    static MvMenubar* GetMainMenubar();
    // Clears the main menu bar's highlight; nothing without one.
    static void ClearMainMenubarHighlight();

private:
    friend class MvPopupMenu;
    void ForgetPopup() { m_popup = nullptr; }
    MvMenuItem* Find(bool (*matches)(const MvMenuItem&, const void*), const void* key) const;
    bool Remove(bool (*matches)(const MvMenuItem&, const void*), const void* key);

    MvArray<MvMenuItem*> m_items;
    MvPopupMenu* m_popup = nullptr;
    MvMenubar* m_menubar = nullptr;
    bool m_ownedAsSubmenu = false;
};

MV_NAMESPACE_END
