#pragma once
// The studio's tabbed area: the toolkit's dockable notebook in the
// palette's tab and dock art, tab colours that fade under the pointer and
// flash on selection (one fader set per tab group), and a docking manager
// beside each page, of which only those of the pages on show accept
// docked panes.

#include <memory>
#include <vector>

#include <wx/window.h>

#include "ui/controls/MvAuiNotebook.h"
#include "ui/controls/MvPageDockManagers.h"
#include "ui/controls/MvTabFaderSet.h"

MV_NAMESPACE_BEGIN

class MvNotebook : public wxWindow
{
public:
    MvNotebook() = default;
    // Null clock: the steady clock (tests pass their own).
    MvNotebook(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE,
               const MvTickClock* clock = nullptr);
    ~MvNotebook() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE,
                const MvTickClock* clock = nullptr);

    // Pages are children of GetNotebook(); the manager (may be null) stays
    // the caller's.
    bool AddPage(wxWindow* page, const wxString& caption, MvAuiManager* dockManager = nullptr, bool select = false,
                 const wxBitmap& bitmap = wxNullBitmap);
    // False for a page that is not here; the window is not destroyed.
    bool RemovePage(wxWindow* page);

    int GetPageCount() const;
    wxWindow* GetPage(int index) const;
    wxString GetPageText(int index) const;
    int SetSelection(int index);
    int GetSelection() const;
    // The first page with exactly that caption, -1 for none.
    int FindPage(const wxString& caption) const;
    MvAuiNotebook* GetNotebook() const { return m_notebook; }

    const MvPageDockManagers& GetPageDockManagers() const { return m_managers; }
    const std::vector<std::unique_ptr<MvTabFaderSet>>& GetTabFaderSets() const { return m_faderSets; }
    // After pages came or went and after a tab drag.
    void RebuildTabFaderSets();

private:
    // Docking on only for the selected page of each tab group.
    void EnableShownManagers();
    void OnEnterTab(wxAuiNotebookEvent& event);
    void OnLeaveTab(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnDragDone(wxAuiNotebookEvent& event);
    void OnSize(wxSizeEvent& event);
    void FadeHovered(wxAuiNotebookEvent& event, bool entered);

    MvPageDockManagers m_managers;
    MvAuiNotebook* m_notebook = nullptr;
    std::vector<std::unique_ptr<MvTabFaderSet>> m_faderSets;
    const MvTickClock* m_clock = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvNotebook);
    wxDECLARE_EVENT_TABLE();
};

MV_NAMESPACE_END
