/*
 * Shows the phoneme symbols in a list and lets the user confirm one. A selection passes its text
 * to the choices object, which finds the phoneme; only then are the example shown and OK enabled.
 * Double-click and the OK button both end in OnOK, which checks the choice again.
 */
#include "ui/widgets/phonemebar/MvChangePhonemeDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/MvStudioOptions.h"
#include "ui/controls/MvUnicodeFont.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvChangePhonemeDialog, wxDialog);

MvChangePhonemeDialog::MvChangePhonemeDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Change phoneme", wxDefaultPosition, wxSize(175, 500)),
      m_choices(MvStudioOptions::GetPhoneticAlphabet())
{
    // The stored face is "Lucida Sans Unicode"; a free face stands in where
    // it is missing.
    wxFont font(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Lucida Sans Unicode");
    // A font can be valid and still have another face substituted for the missing one, so the face
    // name is compared too.
    if (!font.IsOk() || font.GetFaceName() != "Lucida Sans Unicode")
        font = MvUnicodeFont(8, wxFONTWEIGHT_NORMAL);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    wxArrayString items;
    for (const wxString& item : m_choices.GetItems())
        items.Add(item);
    // Already in sorted order.
    m_list = new wxListBox(this, kListId, wxDefaultPosition, wxDefaultSize, items);
    m_list->SetFont(font);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    m_example = new wxStaticText(this, wxID_ANY, wxString());
    sizer->Add(m_example, 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_ok = new wxButton(this, kOkId, "OK");
    m_ok->SetDefault();
    m_ok->Disable();
    buttons->Add(m_ok, 0, wxALL, 5);
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    buttons->Add(cancel, 0, wxALL, 5);
    sizer->Add(buttons, 0, 0, 0);
    Layout();
    // GTK selects a list's first row when the list takes the focus: the
    // focus starts on Cancel, so nothing is chosen until the user picks.
    cancel->SetFocus();

    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnPhonemeSelected(); }, kListId);
    // The selection is handled first, so that OnOK finds the double-clicked phoneme as the choice.
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        OnPhonemeSelected();
        OnOK();
    }, kListId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kOkId);
}

void MvChangePhonemeDialog::OnPhonemeSelected()
{
    const int selected = m_list->GetSelection();
    // When nothing is selected or no symbol matches, the earlier choice, example and button state
    // stay as they are.
    if (selected == wxNOT_FOUND || !m_choices.SelectText(m_list->GetString(static_cast<unsigned>(selected))))
        return;
    m_example->SetLabel(m_choices.GetExample());
    m_ok->Enable();
}

void MvChangePhonemeDialog::OnOK()
{
    if (!m_choices.HasChoice())
        return;
    // EndModal may only be called while the dialog runs modally; otherwise just the return code is
    // set and the dialog stays open.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

MV_NAMESPACE_END
