/*
 * Creates the drop button's window; the full constructor runs the default one first, for the
 * variant and fade timer, then Create.
 */
#include "ui/controls/MvDropButton.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_DROP_BUTTON_DROPDOWN, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(MvDropButton, wxWindow);

MvDropButton::MvDropButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                           const wxSize& size, long style)
    : MvDropButton()
{
    Create(parent, id, label, position, size, style);
}

bool MvDropButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                          const wxSize& size, long style)
{
    // Its paint handler draws through a buffered paint DC.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!CreateWindow(parent, id, label, position, size, style))
        return false;
    // Bound without Skip, so no default erase runs ahead of the buffered paint; a failed creation
    // returns before this.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    return true;
}

MV_NAMESPACE_END
