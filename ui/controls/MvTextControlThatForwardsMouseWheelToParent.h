#pragma once
// A text control whose mouse wheel and left double click go to its parent
// instead: the studio's text views scroll their container with the wheel.

#include <wx/textctrl.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvTextControlThatForwardsMouseWheelToParent : public wxTextCtrl
{
public:
    MvTextControlThatForwardsMouseWheelToParent() = default;
    MvTextControlThatForwardsMouseWheelToParent(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                                                const wxPoint& position = wxDefaultPosition,
                                                const wxSize& size = wxDefaultSize, long style = 0,
                                                const wxValidator& validator = wxDefaultValidator,
                                                const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

    // A copy of the event, from this control, to the parent; the event
    // itself is consumed.
    void ForwardToParent(const wxMouseEvent& event);

private:
    wxDECLARE_ABSTRACT_CLASS(MvTextControlThatForwardsMouseWheelToParent);
};

MV_NAMESPACE_END
