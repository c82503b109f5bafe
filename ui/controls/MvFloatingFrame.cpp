#include "ui/controls/MvFloatingFrame.h"

#include <wx/utils.h>

MV_NAMESPACE_BEGIN

MvFloatingFrame::MvFloatingFrame(wxWindow* parent, wxAuiManager* owner, const wxAuiPaneInfo& pane)
    : wxAuiFloatingFrame(parent, owner, pane)
{
    // The key hook, not an accelerator: the toolkit hands a floating
    // frame's keys on to the main window, whose own F10 would take it first.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F10 && event.GetModifiers() == wxMOD_NONE)
            DockBack();
        else
            event.Skip();
    });
    Bind(wxEVT_IDLE, &MvFloatingFrame::OnIdle, this);
}

void MvFloatingFrame::DockBack()
{
    wxAuiManager* owner = GetOwnerManager();
    if (!owner)
        return;
    wxAuiPaneInfoArray& panes = owner->GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes.Item(i).frame == this)
        {
            // Out of this frame's own manager first: it would lay the pane
            // out again in the frame it has left.
            GetAuiManager().DetachPane(panes.Item(i).window);
            panes.Item(i).Dock();
            owner->Update();
            return;
        }
}

bool MvFloatingFrame::SetTransparent(wxByte alpha)
{
    m_alpha = alpha;
    return wxAuiFloatingFrame::SetTransparent(alpha);
}

void MvFloatingFrame::OnIdle(wxIdleEvent& event)
{
    // The manager makes the frame translucent while a drag moves it, and
    // opaque again only when the frame's own move handling saw the drag
    // end; a drag of a docked caption the manager drives itself can end
    // without that, leaving every control of the pane drawn faded.
    if (m_alpha != 255 && !wxGetMouseState().LeftIsDown())
        SetTransparent(255);
    event.Skip();
}

MV_NAMESPACE_END
