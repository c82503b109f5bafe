#include "ui/controls/MvFloatingFrame.h"

#include <gtk/gtk.h>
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
    // The toolkit draws the caption and borders on the frame's one child
    // and takes its presses there in its "button-press-event" handler; the
    // "event" signal comes before that one.
    GtkWidget* decoration = gtk_bin_get_child(GTK_BIN(m_widget));
    if (decoration)
        g_signal_connect(decoration, "event", G_CALLBACK(&MvFloatingFrame::OnCaptionEvent), this);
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

int MvFloatingFrame::OnCaptionEvent(void*, void* gdkEvent, void* frame)
{
    return static_cast<MvFloatingFrame*>(frame)->ProcessCaptionEvent(gdkEvent) ? TRUE : FALSE;
}

bool MvFloatingFrame::ProcessCaptionEvent(const void* gdkEvent)
{
    const GdkEvent* event = static_cast<const GdkEvent*>(gdkEvent);
    GtkWidget* decoration = gtk_bin_get_child(GTK_BIN(m_widget));
    if (!decoration || event->any.window != gtk_widget_get_window(decoration))
        return false;
    if (event->type == GDK_2BUTTON_PRESS && event->button.button == 1 && event->button.y >= 0 &&
        event->button.y < m_miniEdge + m_miniTitle)
    {
        m_dockOnRelease = true;
        return true;
    }
    if (event->type == GDK_BUTTON_RELEASE && m_dockOnRelease)
    {
        // After the toolkit's own release handler: docking destroys this
        // frame.
        m_dockOnRelease = false;
        CallAfter(&MvFloatingFrame::DockBack);
    }
    return false;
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
