/*
 * Wraps an inner notebook in a window and keeps two lists in step with it: one dock manager entry
 * per page, in page order, and one fader set per tab control. Adding or removing a page and
 * finishing a tab drag all end in RebuildTabFaderSets, which builds the sets anew and then lets
 * EnableShownManagers walk them to switch docking on for the pages on show. Hover events reach the
 * set of the tab control they came from; a page change switches the managers and flashes the tab.
 */
#include "ui/controls/MvNotebook.h"

#include <wx/sizer.h>

#include "ui/controls/MvStudioAuiDockArtProvider.h"
#include "ui/controls/MvStudioAuiTabArtProvider.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvNotebook, wxWindow);

wxBEGIN_EVENT_TABLE(MvNotebook, wxWindow)
    EVT_AUINOTEBOOK_PAGE_CHANGED(wxID_ANY, MvNotebook::OnPageChanged)
    EVT_AUINOTEBOOK_DRAG_DONE(wxID_ANY, MvNotebook::OnDragDone)
    EVT_SIZE(MvNotebook::OnSize)
wxEND_EVENT_TABLE()

MvNotebook::MvNotebook(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const MvTickClock* clock)
{
    Create(parent, id, position, size, style, clock);
}

MvNotebook::~MvNotebook()
{
    // The sets give their faders back before the tab controls go.
    m_faderSets.clear();
}

// The style goes to the inner notebook only; this window itself is created with none. The page
// methods use m_notebook without a null check, so they may be called only after this has returned
// true.
bool MvNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                        const MvTickClock* clock)
{
    if (!wxWindow::Create(parent, id, position, size, 0, wxPanelNameStr))
        return false;
    // Kept by pointer and handed to each fader set built later, so the clock must outlive those
    // sets.
    m_clock = clock;
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    m_notebook = new MvAuiNotebook(this, id, position, size, style);
    m_notebook->SetArtProvider(new MvStudioAuiTabArtProvider);
    m_notebook->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    m_notebook->GetDockManager().SetArtProvider(new MvStudioAuiDockArtProvider);
    m_notebook->Bind(MV_EVT_AUINOTEBOOK_MOUSE_ENTER_TAB, &MvNotebook::OnEnterTab, this);
    m_notebook->Bind(MV_EVT_AUINOTEBOOK_MOUSE_LEAVE_TAB, &MvNotebook::OnLeaveTab, this);
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_notebook, 1, wxEXPAND);
    SetSizer(sizer);
    SetAutoLayout(true);
    Layout();
    return true;
}

bool MvNotebook::AddPage(wxWindow* page, const wxString& caption, MvAuiManager* dockManager, bool select,
                         const wxBitmap& bitmap)
{
    const bool added = m_notebook->AddPage(page, caption, select, bitmap);
    // Appended only for a page that went in, so that entry i stays the manager of page i. A page
    // change raised during the insertion finds no entry for the new page yet; the rebuild below
    // enables the managers again with the complete list.
    if (added)
        m_managers.Append(dockManager);
    RebuildTabFaderSets();
    return added;
}

bool MvNotebook::RemovePage(wxWindow* page)
{
    // The index has to be taken before the removal, as the page has none afterwards and the
    // manager's entry is found by it.
    const int index = m_notebook->GetPageIndex(page);
    if (index == wxNOT_FOUND || !m_notebook->RemovePage(static_cast<size_t>(index)))
        return false;
    m_managers.RemoveAt(static_cast<uint32_t>(index));
    RebuildTabFaderSets();
    return true;
}

int MvNotebook::GetPageCount() const { return static_cast<int>(m_notebook->GetPageCount()); }
wxWindow* MvNotebook::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_notebook->GetPage(static_cast<size_t>(index)) : nullptr;
}
wxString MvNotebook::GetPageText(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_notebook->GetPageText(static_cast<size_t>(index)) : wxString();
}
int MvNotebook::SetSelection(int index)
{
    // An index out of range leaves the selection as it is and gives -1.
    return index >= 0 && index < GetPageCount() ? m_notebook->SetSelection(static_cast<size_t>(index)) : -1;
}
int MvNotebook::GetSelection() const { return m_notebook->GetSelection(); }

int MvNotebook::FindPage(const wxString& caption) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_notebook->GetPageText(static_cast<size_t>(i)) == caption)
            return i;
    return -1;
}

void MvNotebook::EnableShownManagers()
{
    // Everything goes off first, so a page that has just been hidden loses docking without being
    // tracked. With four pages and two tab groups showing pages 0 and 3, the managers of 1 and 2
    // stay off.
    m_managers.DisableAll();
    for (const std::unique_ptr<MvTabFaderSet>& set : m_faderSets)
    {
        wxAuiTabCtrl* tabCtrl = set->GetTabCtrl();
        if (!tabCtrl)
            continue;
        const int active = tabCtrl->GetActivePage();
        // The active tab's index counts within its own group, while the managers are listed by
        // notebook index, so the way leads through the page window: tab 0 of a second group may be
        // notebook page 3. A window the notebook doesn't know gives -1, which EnableFor ignores.
        if (active >= 0)
            m_managers.EnableFor(m_notebook->GetPageIndex(tabCtrl->GetWindowFromIdx(static_cast<size_t>(active))));
    }
}

void MvNotebook::RebuildTabFaderSets()
{
    // The old sets must let go of their tab controls before new sets are made for the same ones.
    m_faderSets.clear();
    wxAuiPaneInfoArray& panes = m_notebook->GetDockManager().GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        // The toolkit's notebook keeps a placeholder pane of this name, which holds no tab
        // control.
        if (panes[i].name == "dummy")
            continue;
        wxAuiTabCtrl* tabCtrl = m_notebook->GetTabCtrlFromTabFrame(panes[i].window);
        if (!tabCtrl)
            continue;
        m_notebook->WatchTabCtrl(tabCtrl);
        m_faderSets.push_back(std::make_unique<MvTabFaderSet>(tabCtrl, m_clock));
    }
    // Has to follow the loop, because it finds the tab groups through the new sets.
    EnableShownManagers();
    Refresh(true);
}

void MvNotebook::FadeHovered(wxAuiNotebookEvent& event, bool entered)
{
    // The event object is the tab control under the pointer, not the notebook, and the selection
    // is an index within that control. It is therefore checked against the control's own page
    // count.
    wxAuiTabCtrl* tabCtrl = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    const int tab = event.GetSelection();
    if (!tabCtrl || tab < 0 || static_cast<size_t>(tab) >= tabCtrl->GetPageCount())
        return;
    const wxString caption = tabCtrl->GetPage(static_cast<size_t>(tab)).caption;
    for (const std::unique_ptr<MvTabFaderSet>& set : m_faderSets)
        if (set->GetTabCtrl() == tabCtrl)
        {
            if (entered)
                set->FadeTab(caption, MvPaletteColour(MvPaletteEntry::AccentColourMedium),
                             MvPaletteColour(MvPaletteEntry::PrimaryColourMedium), 100);
            else
                set->FadeTab(caption, MvPaletteColour(MvPaletteEntry::AccentColourLight),
                             MvPaletteColour(MvPaletteEntry::PrimaryColourDark), 200);
        }
}

void MvNotebook::OnEnterTab(wxAuiNotebookEvent& event) { FadeHovered(event, true); }
void MvNotebook::OnLeaveTab(wxAuiNotebookEvent& event) { FadeHovered(event, false); }

void MvNotebook::OnPageChanged(wxAuiNotebookEvent& event)
{
    // Comes before the early return, so docking is brought up to date even when the event names no
    // page.
    EnableShownManagers();
    wxWindow* page = GetPage(event.GetSelection());
    if (!page)
        return;
    const wxString caption = m_notebook->GetPageText(static_cast<size_t>(event.GetSelection()));
    // Only the tab group that has the page flashes; the others keep their colours.
    for (const std::unique_ptr<MvTabFaderSet>& set : m_faderSets)
        if (set->Holds(page))
            set->FlashTab(caption);
}

void MvNotebook::OnDragDone(wxAuiNotebookEvent& event)
{
    // A drag can move a tab to another group, or create or empty a group, so the sets no longer
    // match the tab controls.
    RebuildTabFaderSets();
    event.Skip();
}

void MvNotebook::OnSize(wxSizeEvent&) { Layout(); }

MV_NAMESPACE_END
