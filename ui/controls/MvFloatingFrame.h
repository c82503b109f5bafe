#pragma once
// The frame of a pane floated off a docking manager (a drag of its caption
// or the manager's own Float). It is opaque again once the drag that floated
// it has ended, and F10 docks the pane back where it was docked: under a
// window manager the frame's caption is the manager's title bar, whose
// double click never reaches the studio.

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

    wxByte m_alpha = 255;
};

MV_NAMESPACE_END
