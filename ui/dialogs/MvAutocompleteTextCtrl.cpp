/*
 * Sorts key presses into three groups: list keys are handed to the parent, Enter and Escape become
 * dialog actions, and the rest is skipped so that the native field edits its text. Keys of the
 * first two groups are not skipped, so the field never acts on them itself.
 */
#include "ui/dialogs/MvAutocompleteTextCtrl.h"

#include <wx/dialog.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_ABSTRACT_CLASS(MvAutocompleteTextCtrl, MvTextControlThatForwardsMouseWheelToParent);

MvAutocompleteTextCtrl::MvAutocompleteTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                               const wxPoint& position, const wxSize& size, long style)
    // GTK has no rich-edit style; one line that keeps Enter to itself.
    : MvTextControlThatForwardsMouseWheelToParent(parent, id, value, position, size, style | wxTE_PROCESS_ENTER)
{
    // This replaces the whole style, so the Enter flag has to be named again or it would be lost.
    SetWindowStyle(wxBORDER_SIMPLE | wxTE_PROCESS_ENTER);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour8));
    Bind(wxEVT_KEY_DOWN, &MvAutocompleteTextCtrl::OnKeyDown, this);
    // GTK also reports Enter as a character: swallowed here as well, so no
    // line break ever reaches the text.
    Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER)
            event.Skip();
    });
}

void MvAutocompleteTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_UP:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        if (wxWindow* parent = GetParent())
        {
            // The parent gets a copy that names this field as its source; the original stays
            // unskipped, so the caret does not move.
            wxKeyEvent copy(event);
            copy.SetEventObject(this);
            parent->GetEventHandler()->ProcessEvent(copy);
        }
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    {
        // QueueEvent takes ownership of the heap event and delivers it later, so a handler that
        // closes the dialog does not run inside this key handler.
        auto* enter = new wxCommandEvent(wxEVT_TEXT_ENTER, GetId());
        enter->SetEventObject(this);
        enter->SetString(GetValue());
        GetEventHandler()->QueueEvent(enter);
        return;
    }
    case WXK_ESCAPE:
        if (auto* dialog = wxDynamicCast(GetParent(), wxDialog); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else if (dialog)
            dialog->SetReturnCode(wxID_CANCEL);
        return;
    default:
        event.Skip();
    }
}

MV_NAMESPACE_END
