/*
 * Turns mouse movement over the notebook's tab controls into enter and leave events for single
 * tabs. WatchTabCtrl binds the mouse handlers, which find the tab under the pointer and pass it to
 * one hover tracker shared by all watched controls. The change the tracker returns goes out as at
 * most two events. Tabs are given by their index in their own control, with negative numbers for
 * none.
 */
#include "ui/controls/MvAuiNotebook.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_AUINOTEBOOK_MOUSE_ENTER_TAB, wxAuiNotebookEvent);
wxDEFINE_EVENT(MV_EVT_AUINOTEBOOK_MOUSE_LEAVE_TAB, wxAuiNotebookEvent);

wxAuiTabCtrl* MvAuiNotebook::GetTabCtrlFromTabFrame(wxWindow* tabFrame)
{
    if (!tabFrame)
        return nullptr;
    // The tab controls are the notebook's own children; each belongs to one
    // tab frame. The toolkit's class information does not know the tab
    // control, so the language's cast tells them.
    for (wxWindow* child : GetChildren())
        if (wxAuiTabCtrl* tabCtrl = dynamic_cast<wxAuiTabCtrl*>(child))
            if (GetTabFrameFromTabCtrl(tabCtrl) == tabFrame)
                return tabCtrl;
    return nullptr;
}

void MvAuiNotebook::WatchTabCtrl(wxAuiTabCtrl* tabCtrl)
{
    if (!tabCtrl)
        return;
    // Controls the toolkit destroyed (after drags) drop out, with their hover.
    std::vector<wxWeakRef<wxAuiTabCtrl>> live;
    std::set<const void*> controls;
    bool watched = false;
    for (const wxWeakRef<wxAuiTabCtrl>& known : m_watched)
        if (known)
        {
            live.push_back(known);
            controls.insert(known.get());
            watched = watched || known.get() == tabCtrl;
        }
    m_watched.swap(live);
    m_hover.KeepOnly(controls);
    if (watched)
        return;
    m_watched.emplace_back(tabCtrl);
    // The captured pointer is good whenever the handler runs, as the handler is bound to that very
    // control. Skip lets the toolkit's own handlers see the event too.
    tabCtrl->Bind(wxEVT_MOTION, [this, tabCtrl](wxMouseEvent& event) {
        TabPointerMoved(tabCtrl, event.GetPosition());
        event.Skip();
    });
    tabCtrl->Bind(wxEVT_LEAVE_WINDOW, [this, tabCtrl](wxMouseEvent& event) {
        TabPointerLeft(tabCtrl);
        event.Skip();
    });
}

void MvAuiNotebook::TabPointerMoved(wxAuiTabCtrl* tabCtrl, const wxPoint& point)
{
    wxWindow* hit = nullptr;
    // A point that is on no tab gives -1, so nothing is announced as entered.
    const int tab = tabCtrl->TabHitTest(point.x, point.y, &hit) && hit ? tabCtrl->GetIdxFromWindow(hit) : -1;
    Announce(tabCtrl, m_hover.Move(tabCtrl, tab));
}

void MvAuiNotebook::TabPointerLeft(wxAuiTabCtrl* tabCtrl) { Announce(tabCtrl, m_hover.Leave(tabCtrl)); }

void MvAuiNotebook::Announce(wxAuiTabCtrl* tabCtrl, const MvTabHoverChange& change)
{
    // The leave goes first, and its handlers have finished before the enter is sent, as events are
    // processed at once.
    if (change.left >= 0)
        Send(MV_EVT_AUINOTEBOOK_MOUSE_LEAVE_TAB, tabCtrl, change.left);
    if (change.entered >= 0)
        Send(MV_EVT_AUINOTEBOOK_MOUSE_ENTER_TAB, tabCtrl, change.entered);
}

void MvAuiNotebook::Send(wxEventType type, wxAuiTabCtrl* tabCtrl, int tab)
{
    wxAuiNotebookEvent event(type, GetId());
    event.SetEventObject(tabCtrl);
    event.SetSelection(tab);
    ProcessWindowEvent(event);
}

MV_NAMESPACE_END
