#pragma once
// The text field of the choosers: while the focus stays in it, Up, Down,
// Page Up and Page Down go to its parent (which moves its list), Enter
// becomes a text-enter event without a line break, and Escape ends the
// parent modal dialog with Cancel. Its owner does the narrowing.

#include "ui/controls/MvTextControlThatForwardsMouseWheelToParent.h"

MV_NAMESPACE_BEGIN

class MvAutocompleteTextCtrl : public MvTextControlThatForwardsMouseWheelToParent
{
public:
    MvAutocompleteTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = 0);

    // Public for the tests that press keys.
    void OnKeyDown(wxKeyEvent& event);

private:
    wxDECLARE_ABSTRACT_CLASS(MvAutocompleteTextCtrl);
};

MV_NAMESPACE_END
