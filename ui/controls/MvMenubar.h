#pragma once
// The main window's owner-drawn menu bar: titles side by side from x 8,
// each as wide as its text plus 20, the open title's menu shown as a popup
// right below it. Moving along the bar while a menu is open switches
// menus; Left and Right from the popups move to the neighbour title.
// Scripts insert their menus before the last title and may remove only
// those; the bar owns its menus and gives a removed one back.

#include <wx/window.h>

#include "runtime/core/MvArray.h"
#include "ui/controls/MvMenu.h"

class wxDC;

MV_NAMESPACE_BEGIN

class MvMenubar : public wxWindow
{
public:
    static constexpr int kHeight = 22;
    static constexpr int kFirstTitleX = 8;
    static constexpr int kTitlePadding = 20;

    struct Entry
    {
        MvMenu* menu = nullptr;
        wxString title;
        wxRect rect;
        bool highlighted = false;
        bool removable = false;
    };

    MvMenubar() = default;
    explicit MvMenubar(wxWindow* parent);
    ~MvMenubar() override;
    bool Create(wxWindow* parent);

    bool AppendMenu(MvMenu* menu, const wxString& title);
    bool InsertScriptMenu(MvMenu* menu, const wxString& title);
    // Only an entry a script added; its menu goes back to the caller.
    bool RemoveScriptMenu(const wxString& title);
    int IndexOf(const wxString& title) const;
    MvMenu* FindMenu(const wxString& title) const;
    // The menu of the title under the point of the bar, null between titles.
    MvMenu* MenuAt(const wxPoint& clientPoint) const;
    MvMenuItem* FindItem(int id) const;
    void ApplyUpdateUI(const wxUpdateUIEvent& event);
    void ClearHighlight();

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& GetEntry(int index) const { return m_entries[static_cast<size_t>(index)]; }

    // Paints as the paint handler does into any DC of the client size.
    void PaintTo(wxDC& dc);
    // The mouse and key rules, for the toolkit's handlers and for tests.
    void HandleMouse(wxMouseEvent& event);
    void HandleKey(int keyCode);

private:
    int TitleWidth(const wxString& title) const;
    void LayOutFrom(size_t index);
    void OpenEntry(size_t index);
    void RepaintNow(bool erase);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event) { HandleMouse(event); }
    void OnKeyDown(wxKeyEvent& event) { HandleKey(event.GetKeyCode()); }

    // Entries are few and the order is the display order.
    std::vector<Entry> m_entries;

    wxDECLARE_DYNAMIC_CLASS(MvMenubar);
};

MV_NAMESPACE_END
