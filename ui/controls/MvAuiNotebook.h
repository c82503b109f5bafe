#pragma once
// The toolkit's dockable notebook with what the themed notebook needs
// beyond it: the tab control of a tab group's pane window, its own docking
// manager, and events when the pointer enters or leaves a tab (sent as
// notebook events whose object is the tab control and whose selection is
// the tab's index in it).

#include <set>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/weakref.h>

#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvTabHoverTracker.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_AUINOTEBOOK_MOUSE_ENTER_TAB, wxAuiNotebookEvent);
wxDECLARE_EVENT(MV_EVT_AUINOTEBOOK_MOUSE_LEAVE_TAB, wxAuiNotebookEvent);

class MvAuiNotebook : public wxAuiNotebook
{
public:
    MvAuiNotebook(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
        : wxAuiNotebook(parent, id, position, size, style)
    {
        // Damage inside a page (an editor's playhead) meets none of the
        // notebook's own borders: its docking manager draws nothing then.
        m_mgr.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) { MvTakePaintOfChildDamage(*this, event); });
    }

    // The tab control shown in a tab group's pane window, or null.
    wxAuiTabCtrl* GetTabCtrlFromTabFrame(wxWindow* tabFrame);
    wxAuiManager& GetDockManager() { return m_mgr; }
    // Starts sending the enter and leave events for the control's tabs
    // (once per control, however often asked).
    void WatchTabCtrl(wxAuiTabCtrl* tabCtrl);
    // A pointer move over a tab control, as its motion handler passes it.
    void TabPointerMoved(wxAuiTabCtrl* tabCtrl, const wxPoint& point);
    void TabPointerLeft(wxAuiTabCtrl* tabCtrl);

private:
    void Send(wxEventType type, wxAuiTabCtrl* tabCtrl, int tab);
    void Announce(wxAuiTabCtrl* tabCtrl, const MvTabHoverChange& change);

    MvTabHoverTracker m_hover;
    std::vector<wxWeakRef<wxAuiTabCtrl>> m_watched;
};

MV_NAMESPACE_END
