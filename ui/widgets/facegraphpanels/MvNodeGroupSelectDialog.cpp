/*
 * Stacks a prompt, a combo box filled with the given group names and OK and Cancel buttons, and
 * returns the combo box text, whether picked or typed.
 */
#include "ui/widgets/facegraphpanels/MvNodeGroupSelectDialog.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

MV_NAMESPACE_BEGIN

MvNodeGroupSelectDialog::MvNodeGroupSelectDialog(wxWindow* parent, wxWindowID id,
                                                 const std::vector<std::string>& groups)
    : wxDialog(parent, id, kTitle)
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, kPrompt), 0, wxEXPAND | wxALL, 5);
    wxArrayString names;
    for (const std::string& group : groups)
        names.Add(wxString::FromUTF8(group));
    // The box starts empty and has no read-only style, so names outside the list can be typed.
    m_combo = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(350, -1), names);
    column->Add(m_combo, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    // Sizes the window to its contents, so it comes after the last Add.
    SetSizerAndFit(column);
    m_combo->SetFocus();
}

std::string MvNodeGroupSelectDialog::GetValue() const
{
    return m_combo->GetValue().utf8_string();
}

MV_NAMESPACE_END
