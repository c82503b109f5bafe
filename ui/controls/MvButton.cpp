/*
 * Implements the button's two-step creation and its label: the full constructor runs the default
 * one, then Create.
 */
#include "ui/controls/MvButton.h"

#include <wx/button.h>

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvButton, wxWindow);

MvButton::MvButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                   const wxSize& size, long style)
    : MvButton()
{
    Create(parent, id, label, position, size, style);
}

bool MvButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                      const wxSize& size, long style)
{
    // Only a size of -1 both ways is replaced by the standard button size; (100, -1) is passed on
    // unchanged.
    return CreateWindow(parent, id, label, position, size == wxDefaultSize ? wxButton::GetDefaultSize() : size,
                        style);
}

void MvButton::SetLabel(const wxString& label)
{
    StoreLabel(label);
    Refresh();
}

MV_NAMESPACE_END
