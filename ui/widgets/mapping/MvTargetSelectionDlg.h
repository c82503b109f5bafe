#pragma once
// Picks the name and type of a new mapping target: a node of the face
// graph (filtered by class, optionally root nodes only) or a typed name.

#include <string>

#include <wx/wx.h>

#include "ui/widgets/mapping/MvTargetSelectionModel.h"

class wxComboBox;

MV_NAMESPACE_BEGIN

class MvTargetSelectionDlg : public wxDialog
{
public:
    enum Ids
    {
        kFilterId = 6195,
        kNameId = 6196,
        kTypeId = 6197,
    };

    MvTargetSelectionDlg(wxWindow* parent, const MvPhonemeMap* map, const MvFaceGraph* graph);

    const std::string& GetChosenName() const { return m_name; }
    int GetChosenType() const { return m_type; }

private:
    void FillNames();
    void OnOk(wxCommandEvent& event);

    MvTargetSelectionModel m_model;
    wxChoice* m_filter = nullptr;
    wxComboBox* m_names = nullptr;
    wxChoice* m_types = nullptr;
    std::string m_name;
    int m_type = 0;
};

MV_NAMESPACE_END
