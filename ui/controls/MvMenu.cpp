#include "ui/controls/MvMenu.h"

#include <algorithm>
#include <vector>

#include <wx/dcscreen.h>

#include "app/MvStudioOptions.h"
#include "runtime/core/MvList.h"
#include "ui/controls/MvMenubar.h"
#include "ui/controls/MvPopupMenu.h"

MV_NAMESPACE_BEGIN

namespace
{

struct MenuRegistry
{
    MvList<MvMenu*> allMenus;
    MvList<MvMenu*> openMenus;
    wxFont font;
    MvPopupMenu* activePopup = nullptr;
};

MenuRegistry* g_registry = nullptr;
wxWindow* g_mainWindow = nullptr;
MvMenubar* g_mainMenubar = nullptr;

bool MatchesId(const MvMenuItem& item, const void* key)
{
    return item.GetId() == *static_cast<const int32_t*>(key);
}

bool MatchesLabel(const MvMenuItem& item, const void* key)
{
    return item.GetLabel() == *static_cast<const wxString*>(key);
}

void Erase(MvList<MvMenu*>& list, MvMenu* menu)
{
    auto found = list.Find(menu);
    if (found != list.End())
        list.Erase(found);
}

}  // namespace

MvMenu::MvMenu()
{
    if (g_registry)
        g_registry->allMenus.PushBack(this);
}

MvMenu::~MvMenu()
{
    if (m_popup)
    {
        // A submenu's popup may outlive this menu as a child of its
        // parent's popup: it must not read the rows any more.
        MvPopupMenu* popup = m_popup;
        m_popup = nullptr;
        popup->ForgetMenu();
        popup->Destroy();
    }
    m_menubar = nullptr;
    for (MvMenuItem* item : m_items)
        delete item;
    m_items.Clear();
    if (g_registry)
    {
        if (g_registry->activePopup && !g_registry->activePopup->GetMenu())
            g_registry->activePopup = nullptr;
        Erase(g_registry->openMenus, this);
        Erase(g_registry->allMenus, this);
    }
}

bool MvMenu::AppendItem(int32_t id, const wxString& text, const wxIcon& icon, const wxIcon& disabledIcon)
{
    if (FindItem(id))
        return false;
    MvMenuItem* item = new MvMenuItem;
    const int tab = text.Find('\t');
    if (tab == wxNOT_FOUND)
        item->SetLabel(text);
    else
    {
        item->SetLabel(text.Left(tab));
        item->SetAccelerator(text.Mid(tab + 1));
    }
    item->SetIcon(icon);
    item->SetDisabledIcon(disabledIcon);
    item->SetId(id);
    m_items.PushBack(item);
    return true;
}

bool MvMenu::AppendSubmenu(int32_t id, const wxString& label, MvMenu* submenu)
{
    if (!submenu || FindItem(id))
        return false;
    MvMenuItem* item = new MvMenuItem;
    item->SetLabel(label);
    item->SetId(id);
    item->SetSubmenu(submenu);
    submenu->m_ownedAsSubmenu = true;
    m_items.PushBack(item);
    return true;
}

void MvMenu::AppendSeparator()
{
    MvMenuItem* item = new MvMenuItem;
    item->SetSeparator(true);
    m_items.PushBack(item);
}

MvMenuItem* MvMenu::Find(bool (*matches)(const MvMenuItem&, const void*), const void* key) const
{
    for (MvMenuItem* item : m_items)
    {
        if (matches(*item, key))
            return item;
        if (item->GetSubmenu())
            if (MvMenuItem* found = item->GetSubmenu()->Find(matches, key))
                return found;
    }
    return nullptr;
}

bool MvMenu::Remove(bool (*matches)(const MvMenuItem&, const void*), const void* key)
{
    for (uint32_t i = 0; i < m_items.Length(); ++i)
    {
        MvMenuItem* item = m_items[i];
        if (matches(*item, key))
        {
            if (m_popup && m_popup->GetOpenSubmenu() == item->GetSubmenu())
                m_popup->ForgetOpenSubmenu();
            m_items.Remove(i);
            delete item;
            return true;
        }
        if (item->GetSubmenu() && item->GetSubmenu()->Remove(matches, key))
            return true;
    }
    return false;
}

MvMenuItem* MvMenu::FindItem(int32_t id) const
{
    return Find(MatchesId, &id);
}

MvMenuItem* MvMenu::FindItemByLabel(const wxString& label) const
{
    return Find(MatchesLabel, &label);
}

bool MvMenu::RemoveItem(int32_t id)
{
    return Remove(MatchesId, &id);
}

bool MvMenu::RemoveItemByLabel(const wxString& label)
{
    return Remove(MatchesLabel, &label);
}

bool MvMenu::RemoveLastSeparator()
{
    for (uint32_t i = m_items.Length(); i-- > 0;)
    {
        if (!m_items[i]->IsSeparator())
            continue;
        MvMenuItem* item = m_items[i];
        m_items.Remove(i);
        delete item;
        return true;
    }
    return false;
}

bool MvMenu::EnableItem(int32_t id, bool enable)
{
    MvMenuItem* item = FindItem(id);
    if (!item)
        return false;
    item->SetEnabled(enable);
    return true;
}

bool MvMenu::CheckItem(int32_t id, bool check)
{
    MvMenuItem* item = FindItem(id);
    if (!item)
        return false;
    item->SetCheckable(true);
    item->SetChecked(check);
    return true;
}

void MvMenu::Clear()
{
    if (m_popup)
        m_popup->ForgetOpenSubmenu();
    // Taken out first: a submenu's destruction must not see these rows.
    MvArray<MvMenuItem*> rows;
    rows.Swap(m_items);
    for (MvMenuItem* item : rows)
        delete item;
}

void MvMenu::HidePopup()
{
    if (m_popup)
        m_popup->HidePopup();
}

void MvMenu::ResetPopupState()
{
    if (m_popup)
        m_popup->ResetState();
}

void MvMenu::HighlightFirstItem()
{
    if (m_popup)
        m_popup->HighlightFirstRow();
}

void MvMenu::DetachPopup()
{
    if (m_popup)
        m_popup->ForgetMenu();
    m_popup = nullptr;
}

void MvMenu::SetMenubar(MvMenubar* bar)
{
    m_menubar = bar;
    for (MvMenuItem* item : m_items)
        if (item->GetSubmenu())
            item->GetSubmenu()->SetMenubar(bar);
}

wxSize MvMenu::MeasurePopup() const
{
    wxScreenDC dc;
    dc.SetFont(GetMenuFont());
    int widest = 0;
    bool any = false;
    for (const MvMenuItem* item : m_items)
    {
        const wxSize extent = dc.GetTextExtent(item->GetLabel() + item->GetAccelerator());
        widest = std::max(widest, extent.x + kTextPadding);
        any = true;
    }
    return wxSize((any ? widest : 0) + kIconColumnAndMargins,
                  kRowHeight * static_cast<int>(m_items.Length()) + 2);
}

void MvMenu::ShowPopup(wxWindow* parent, const wxPoint& screenPoint)
{
    const wxSize size = MeasurePopup();
    if (!m_popup)
        m_popup = new MvPopupMenu(parent, this);
    m_popup->SetMinSize(size);
    m_popup->SetSize(screenPoint.x, screenPoint.y, size.x, size.y);
    m_popup->Move(screenPoint);
    if (IsMenuOpen(this))
        return;
    m_popup->ShowAt(screenPoint);
}

void MvMenu::InitMenuSystem()
{
    if (g_registry)
        return;
    g_registry = new MenuRegistry;
    g_registry->font = wxFont(kFontPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                              wxString::FromUTF8(MvStudioOptions::GetUnicodeFontName().c_str()));
    if (!g_registry->font.IsOk())
        g_registry->font = wxFont(kFontPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

void MvMenu::ShutdownMenuSystem()
{
    if (!g_registry)
        return;
    g_registry->activePopup = nullptr;
    CloseAllMenus();
    for (MvMenu* menu : g_registry->allMenus)
        menu->DetachPopup();
    delete g_registry;
    g_registry = nullptr;
}

bool MvMenu::IsMenuSystemRunning()
{
    return g_registry != nullptr;
}

MvMenu* MvMenu::Popup(MvMenu* menu, wxWindow* parent, const wxPoint& screenPoint)
{
    if (!g_registry || !menu)
        return nullptr;
    if (!IsMenuOpen(menu) && g_registry->openMenus.Find(menu) == g_registry->openMenus.End())
        g_registry->openMenus.PushBack(menu);
    menu->ShowPopup(parent, screenPoint);
    return menu;
}

int MvMenu::GetOpenMenuCount()
{
    return g_registry ? static_cast<int>(g_registry->openMenus.GetCount()) : 0;
}

MvMenu* MvMenu::GetOpenMenu(int index)
{
    if (!g_registry || index < 0)
        return nullptr;
    for (MvMenu* menu : g_registry->openMenus)
        if (index-- == 0)
            return menu;
    return nullptr;
}

int MvMenu::GetMenuCount()
{
    return g_registry ? static_cast<int>(g_registry->allMenus.GetCount()) : 0;
}

bool MvMenu::IsMenuOpen(const MvMenu* menu)
{
    if (!g_registry || !menu)
        return false;
    MvMenu* key = const_cast<MvMenu*>(menu);
    return g_registry->openMenus.Find(key) != g_registry->openMenus.End() && menu->m_popup &&
           menu->m_popup->IsShown();
}

bool MvMenu::IsOpenMenuWindow(const wxWindow* window)
{
    if (!g_registry || !window)
        return false;
    for (const MvMenu* menu : g_registry->openMenus)
        if (menu->m_popup && static_cast<const wxWindow*>(menu->m_popup) == window)
            return true;
    return false;
}

void MvMenu::HideAllMenus()
{
    if (!g_registry)
        return;
    // Hiding may change the list's neighbours' state, not the list.
    std::vector<MvMenu*> open;
    for (MvMenu* menu : g_registry->openMenus)
        open.push_back(menu);
    for (MvMenu* menu : open)
        menu->HidePopup();
    g_registry->activePopup = nullptr;
}

void MvMenu::ClearOpenMenus()
{
    if (!g_registry)
        return;
    for (MvMenu* menu : g_registry->openMenus)
        menu->ResetPopupState();
    g_registry->openMenus.Clear();
}

void MvMenu::CloseAllMenus()
{
    HideAllMenus();
    ClearOpenMenus();
}

void MvMenu::CloseMenusFrom(MvMenu* menu)
{
    if (!g_registry || !menu)
        return;
    std::vector<MvMenu*> chain{menu};
    for (MvMenu* current = menu; current->m_popup;)
    {
        MvMenu* next = current->m_popup->GetOpenSubmenu();
        if (!next || !IsMenuOpen(next) || std::find(chain.begin(), chain.end(), next) != chain.end())
            break;
        chain.push_back(next);
        current = next;
    }
    for (MvMenu* closing : chain)
    {
        closing->HidePopup();
        Erase(g_registry->openMenus, closing);
    }
}

const wxFont& MvMenu::GetMenuFont()
{
    static const wxFont none;
    return g_registry ? g_registry->font : none;
}

void MvMenu::SetMenuFont(const wxFont& font)
{
    if (g_registry)
        g_registry->font = font;
}

void MvMenu::SetActivePopup(MvPopupMenu* popup)
{
    if (g_registry)
        g_registry->activePopup = popup;
}

MvPopupMenu* MvMenu::GetActivePopup()
{
    return g_registry ? g_registry->activePopup : nullptr;
}

void MvMenu::SetMainWindow(wxWindow* window, MvMenubar* bar)
{
    g_mainWindow = window;
    g_mainMenubar = bar;
}

wxWindow* MvMenu::GetMainWindow()
{
    return g_mainWindow;
}

MvMenubar* MvMenu::GetMainMenubar()
{
    return g_mainMenubar;
}

void MvMenu::ClearMainMenubarHighlight()
{
    if (g_mainWindow && g_mainMenubar)
        g_mainMenubar->ClearHighlight();
}

MV_NAMESPACE_END
