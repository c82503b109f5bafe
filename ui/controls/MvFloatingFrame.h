#pragma once
// The frame of a pane floated off a docking manager (a drag of its caption
// or the manager's own Float). It is opaque again once the drag that floated
// it has ended, and F10 or a double click on its caption docks the pane back
// where it was docked. The caption is the toolkit's own (no window manager
// frames the frame), and the toolkit's move code keeps its presses: the
// double click is taken before them.

#include <wx/aui/framemanager.h>
#include <wx/aui/floatpane.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvFloatingFrame : public wxAuiFloatingFrame
{
public:
    MvFloatingFrame(wxWindow* parent, wxAuiManager* owner, const wxAuiPaneInfo& pane);

    // Docks the pane back into its manager where it was docked; the manager
    // then destroys this frame.
    void DockBack();

    bool SetTransparent(wxByte alpha) override;
    bool IsOpaque() const { return m_alpha == 255; }

private:
    void OnIdle(wxIdleEvent& event);
    // The GTK "event" handler of the widget that holds the caption (it runs
    // before the toolkit's own handlers): true when the event is taken.
    static int OnCaptionEvent(void* widget, void* gdkEvent, void* frame);
    bool ProcessCaptionEvent(const void* gdkEvent);

    wxByte m_alpha = 255;
    // The caption was double-clicked: the pane docks back once the button
    // is up and the toolkit's move code has let the pointer go.
    bool m_dockOnRelease = false;
};

MV_NAMESPACE_END
