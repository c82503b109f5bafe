#pragma once
// "Edit link function": the link between two nodes, its function chosen
// among the offered ones, its parameters in a grid, a preview of the curve
// and the formula with the values put in. OK sends one "graph -editlink"
// line (MvLinkFnEditModel); without a link it sends nothing.

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "ui/dialogs/MvLinkFnEditModel.h"

class wxComboBox;
class wxGrid;
class wxGridEvent;
class wxStaticText;

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvFunctionEditor;

class MvLinkFnEditDlg : public wxDialog
{
public:
    enum Ids
    {
        kFunctionId = 6413,
        kGridId = 6414,
        kOkId = 6415,
        kCancelId = 6416,
        kDescriptionId = 6418
    };

    MvLinkFnEditDlg(wxWindow* parent, MvFaceGraph* graph, const std::string& first, const std::string& second,
                    MvCommandExecutor* commands);
    virtual void SetLink(const std::string& first, const std::string& second);

    wxComboBox* GetFunctionChoice() const { return m_function; }
    wxGrid* GetGrid() const { return m_grid; }
    wxStaticText* GetDescription() const { return m_description; }
    MvFunctionEditor* GetPreview() const { return m_preview; }
    // The handlers, public for the tests.
    void OnFunctionChanged();
    void OnCellChanged();
    void OnOK();

private:
    std::string ChosenFunction() const;
    std::vector<MvLinkFnParamRow> ReadRows() const;
    void FillGrid(const std::string& function);
    void UpdatePreview();
    void UpdateDescription();
    void EnableEditing(bool enable);

    MvCommandExecutor* m_commands;
    MvLinkFnEditModel m_model;
    wxStaticText* m_description = nullptr;
    wxComboBox* m_function = nullptr;
    MvFunctionEditor* m_preview = nullptr;
    wxGrid* m_grid = nullptr;
};

MV_NAMESPACE_END
