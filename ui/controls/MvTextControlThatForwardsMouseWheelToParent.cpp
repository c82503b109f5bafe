/*
 * Binds the wheel and the left double click to one handler that passes them to the parent's event
 * handler.
 */
#include "ui/controls/MvTextControlThatForwardsMouseWheelToParent.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_ABSTRACT_CLASS(MvTextControlThatForwardsMouseWheelToParent, wxTextCtrl);

MvTextControlThatForwardsMouseWheelToParent::MvTextControlThatForwardsMouseWheelToParent(
    wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position, const wxSize& size, long style,
    const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, position, size, style, validator, name)
{
    // The handler does not call Skip, so the text control's own scrolling and double-click
    // selection do not run.
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { ForwardToParent(event); });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { ForwardToParent(event); });
}

void MvTextControlThatForwardsMouseWheelToParent::ForwardToParent(const wxMouseEvent& event)
{
    if (!GetParent())
        return;
    // The mouse position in the copy stays relative to this control, not the parent.
    wxMouseEvent copy(event);
    copy.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(copy);
}

MV_NAMESPACE_END
