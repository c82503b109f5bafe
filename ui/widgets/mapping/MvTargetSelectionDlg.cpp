/*
 * Lets the user choose a class filter, a node name and a target type, with the lists and checks
 * supplied by the selection model. Changing the filter refills the names. OK stores the name only
 * if the model accepts it, and the caller reads the name and type after the dialog has closed.
 */
#include "ui/widgets/mapping/MvTargetSelectionDlg.h"

#include <wx/combobox.h>

#include "app/MvMessageBox.h"

MV_NAMESPACE_BEGIN

MvTargetSelectionDlg::MvTargetSelectionDlg(wxWindow* parent, const MvPhonemeMap* map, const MvFaceGraph* graph)
    : wxDialog(parent, wxID_ANY, MvTargetSelectionModel::kTitle, wxDefaultPosition,
               wxSize(MvTargetSelectionModel::kWidth, MvTargetSelectionModel::kHeight),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_model(map, graph)
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    m_filter = new wxChoice(this, kFilterId);
    m_names = new wxComboBox(this, kNameId, wxString());
    m_types = new wxChoice(this, kTypeId);
    for (const std::string& filter : m_model.GetFilters())
        m_filter->Append(wxString::FromUTF8(filter));
    for (const std::string& type : MvTargetSelectionModel::GetTypeChoices())
        m_types->Append(wxString::FromUTF8(type));
    // Selecting from code raises no choice event, so m_type keeps its initial 0, the basic type,
    // which matches this first entry.
    m_types->SetSelection(0);
    if (m_model.HasFilters())
    {
        m_filter->SetSelection(0);
        // Called directly for the same reason: the selection above does not trigger the filter
        // handler.
        FillNames();
    }
    else
    {
        // Without a face graph there is nothing to filter, but a name can still be typed.
        m_filter->Disable();
    }
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_filter, m_names, m_types})
        column->Add(control, 0, wxEXPAND | wxALL, 5);
    column->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    m_names->SetFocus();

    Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        FillNames();
        event.Skip();
    }, kFilterId);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // The list position is not the type value, so it goes through the model's conversion.
        m_type = MvTargetSelectionModel::GetTypeOfChoice(m_types->GetSelection());
    }, kTypeId);
    Bind(wxEVT_BUTTON, &MvTargetSelectionDlg::OnOk, this, wxID_OK);
}

void MvTargetSelectionDlg::FillNames()
{
    m_names->Clear();
    const int selection = m_filter->GetSelection();
    // With no filter selected the name list stays empty.
    if (selection < 0)
        return;
    for (const std::string& name : m_model.GetNames(m_filter->GetString(static_cast<unsigned>(selection)).utf8_string()))
        m_names->Append(wxString::FromUTF8(name));
}

void MvTargetSelectionDlg::OnOk(wxCommandEvent&)
{
    const std::string name = m_names->GetValue().utf8_string();
    std::string message;
    if (!m_model.Accept(name, message))
    {
        MvMessageBox(message, "Message", MBS_OK);
        // Returning without EndModal keeps the dialog open so that another name can be entered. An
        // empty name is accepted here and later ignored by AddTarget.
        return;
    }
    m_name = name;
    EndModal(wxID_OK);
}

MV_NAMESPACE_END
