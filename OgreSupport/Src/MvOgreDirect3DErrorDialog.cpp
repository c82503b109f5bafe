/*
 * Builds a message dialog with wrapped text and one default OK button, whose handler ends a
 * ShowModal call with wxID_OK.
 */
#include "OgreSupport/Inc/MvOgreDirect3DErrorDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

MV_NAMESPACE_BEGIN

MvOgreDirect3DErrorDialog::MvOgreDirect3DErrorDialog(wxWindow* parent, const wxString& message, const wxString& caption)
    : wxDialog(parent, wxID_ANY, caption)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY, message);
    // Wrapping must come before SetSizerAndFit, which sizes the dialog to the text as it then
    // stands.
    text->Wrap(GetCharWidth() * 60);
    sizer->Add(text, 0, wxALL, 10);
    auto* ok = new wxButton(this, kOkButtonId, "OK");
    ok->SetDefault();
    sizer->Add(ok, 0, wxALIGN_RIGHT | wxALL, 10);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kOkButtonId);
    SetSizerAndFit(sizer);
    Centre(wxBOTH);
}

MV_NAMESPACE_END
