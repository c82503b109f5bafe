#include "ui/controls/MvMenubar.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvMenubar, wxWindow);

MvMenubar::MvMenubar(wxWindow* parent)
{
    Create(parent);
}

bool MvMenubar::Create(wxWindow* parent)
{
    if (!wxWindow::Create(parent, wxID_ANY))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    Bind(wxEVT_PAINT, &MvMenubar::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    Bind(wxEVT_KEY_DOWN, &MvMenubar::OnKeyDown, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvMenubar::OnMouse, this);
    return true;
}

MvMenubar::~MvMenubar()
{
    if (MvMenu::GetMainMenubar() == this)
        MvMenu::SetMainWindow(MvMenu::GetMainWindow(), nullptr);
    if (HasCapture())
        ReleaseMouse();
    for (Entry& entry : m_entries)
        delete entry.menu;
}

int MvMenubar::TitleWidth(const wxString& title) const
{
    wxClientDC dc(const_cast<MvMenubar*>(this));
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetTextExtent(title).x + kTitlePadding;
}

void MvMenubar::LayOutFrom(size_t index)
{
    for (size_t i = index; i < m_entries.size(); ++i)
    {
        Entry& entry = m_entries[i];
        const int x = i == 0 ? kFirstTitleX : m_entries[i - 1].rect.GetRight() + 1;
        entry.rect = wxRect(x, 0, TitleWidth(entry.title), kHeight);
    }
}

bool MvMenubar::AppendMenu(MvMenu* menu, const wxString& title)
{
    if (!menu || IndexOf(title) >= 0)
        return false;
    Entry entry;
    entry.menu = menu;
    entry.title = title;
    m_entries.push_back(entry);
    menu->SetMenubar(this);
    LayOutFrom(m_entries.size() - 1);
    RepaintNow(true);
    return true;
}

bool MvMenubar::InsertScriptMenu(MvMenu* menu, const wxString& title)
{
    if (!menu || IndexOf(title) >= 0)
        return false;
    Entry entry;
    entry.menu = menu;
    entry.title = title;
    entry.removable = true;
    const size_t at = m_entries.empty() ? 0 : m_entries.size() - 1;
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
    menu->SetMenubar(this);
    LayOutFrom(at);
    RepaintNow(true);
    return true;
}

bool MvMenubar::RemoveScriptMenu(const wxString& title)
{
    const int index = IndexOf(title);
    if (index < 0 || !m_entries[static_cast<size_t>(index)].removable)
        return false;
    MvMenu* menu = m_entries[static_cast<size_t>(index)].menu;
    if (MvMenu::IsMenuOpen(menu))
        MvMenu::CloseAllMenus();
    menu->SetMenubar(nullptr);
    m_entries.erase(m_entries.begin() + index);
    LayOutFrom(static_cast<size_t>(index));
    RepaintNow(true);
    return true;
}

int MvMenubar::IndexOf(const wxString& title) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].title == title)
            return static_cast<int>(i);
    return -1;
}

MvMenu* MvMenubar::FindMenu(const wxString& title) const
{
    const int index = IndexOf(title);
    return index < 0 ? nullptr : m_entries[static_cast<size_t>(index)].menu;
}

MvMenu* MvMenubar::MenuAt(const wxPoint& clientPoint) const
{
    for (const Entry& entry : m_entries)
        if (entry.rect.Contains(clientPoint))
            return entry.menu;
    return nullptr;
}

MvMenuItem* MvMenubar::FindItem(int id) const
{
    for (const Entry& entry : m_entries)
        if (MvMenuItem* item = entry.menu->FindItem(id))
            return item;
    return nullptr;
}

void MvMenubar::ApplyUpdateUI(const wxUpdateUIEvent& event)
{
    if (MvMenuItem* item = FindItem(event.GetId()))
        item->SetEnabled(event.GetEnabled());
}

void MvMenubar::ClearHighlight()
{
    for (Entry& entry : m_entries)
        entry.highlighted = false;
    RepaintNow(true);
}

void MvMenubar::RepaintNow(bool erase)
{
    Refresh(erase);
    Update();
}

void MvMenubar::OpenEntry(size_t index)
{
    MvMenu::CloseAllMenus();
    const Entry& entry = m_entries[index];
    MvMenu::Popup(entry.menu, this, ClientToScreen(entry.rect.GetBottomLeft() + wxPoint(0, 1)));
}

void MvMenubar::HandleMouse(wxMouseEvent& event)
{
    for (Entry& entry : m_entries)
        entry.highlighted = false;
    if (event.Entering() && !HasCapture())
        CaptureMouse();
    if ((event.Leaving() || event.LeftUp()) && HasCapture())
        ReleaseMouse();
    const wxPoint point = event.GetPosition();
    // The toolkit sends the second of two quick presses as a double click.
    if (event.LeftDown() || event.LeftDClick())
    {
        if (!HasCapture())
            CaptureMouse();
        bool hit = false;
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            if (!m_entries[i].rect.Contains(point))
                continue;
            hit = true;
            m_entries[i].highlighted = true;
            if (MvMenu::IsMenuOpen(m_entries[i].menu))
                MvMenu::CloseAllMenus();
            else
                OpenEntry(i);
        }
        if (!hit)
            MvMenu::CloseAllMenus();
    }
    else if (event.Moving() || event.LeftIsDown())
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            if (!m_entries[i].rect.Contains(point))
                continue;
            m_entries[i].highlighted = true;
            if (!MvMenu::IsMenuOpen(m_entries[i].menu) && MvMenu::GetOpenMenuCount() != 0)
                OpenEntry(i);
        }
    }
    for (Entry& entry : m_entries)
        if (MvMenu::IsMenuOpen(entry.menu))
            entry.highlighted = true;
    RepaintNow(false);
}

void MvMenubar::HandleKey(int keyCode)
{
    int current = -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].highlighted)
            current = static_cast<int>(i);
    if (current < 0)
        return;
    const int count = static_cast<int>(m_entries.size());
    int target;
    if (keyCode == WXK_LEFT)
        target = current == 0 ? count - 1 : current - 1;
    else if (keyCode == WXK_RIGHT)
        target = current == count - 1 ? 0 : current + 1;
    else
        return;
    if (MvMenu::GetOpenMenuCount() != 0)
    {
        MvMenu::CloseAllMenus();
        m_entries[static_cast<size_t>(current)].highlighted = false;
        m_entries[static_cast<size_t>(target)].highlighted = true;
        OpenEntry(static_cast<size_t>(target));
    }
    RepaintNow(true);
}

void MvMenubar::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientSize());
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    MvFillToolbarFace(dc, client);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    for (const Entry& entry : m_entries)
    {
        if (entry.highlighted)
        {
            wxRect box(entry.rect.x, entry.rect.y + 2, entry.rect.width, entry.rect.height - 4);
            if (MvMenu::IsMenuOpen(entry.menu))
                box.height = entry.rect.GetBottom() - box.y + 1;
            MvFillRectangle(dc, box, MvPaletteColour(MvPaletteEntry::PrimaryColourMedium));
            const wxPen pen = dc.GetPen();
            const wxBrush brush = dc.GetBrush();
            dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour4), 1));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(box);
            dc.SetPen(pen);
            dc.SetBrush(brush);
        }
        const wxSize text = dc.GetTextExtent(entry.title);
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour9));
        dc.DrawText(entry.title, entry.rect.x + entry.rect.width / 2 - text.x / 2,
                    entry.rect.y + entry.rect.height / 2 - text.y / 2);
    }
}

void MvMenubar::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
    event.Skip();
}

MV_NAMESPACE_END
