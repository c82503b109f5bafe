/*
 * Edits the function of one face-graph link, with a live plot and a text describing it. The combo
 * box and the grid hold the edited state: updates read them through ChosenFunction and ReadRows
 * and ask the model for plot input, description or command. Choosing a function refills the grid
 * first, then the plot and the text, which read it; editing a cell updates only the latter two. No
 * command is sent before OnOK.
 */
#include "ui/dialogs/MvLinkFnEditDlg.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "ui/controls/MvGridCellFloatRenderer.h"
#include "ui/dialogs/MvDialogCommandLine.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/widgets/facegraph/MvFunctionEditor.h"

MV_NAMESPACE_BEGIN

MvLinkFnEditDlg::MvLinkFnEditDlg(wxWindow* parent, MvFaceGraph* graph, const std::string& first,
                                 const std::string& second, MvCommandExecutor* commands)
    : wxDialog(parent, wxID_ANY, "Edit link function", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                   wxFULL_REPAINT_ON_RESIZE),
      m_commands(commands), m_model(graph)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_description = new wxStaticText(this, kDescriptionId, "node -> other node");
    sizer->Add(m_description, 0, wxEXPAND | wxALL, 5);
    m_function = new wxComboBox(this, kFunctionId, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                wxCB_READONLY);
    sizer->Add(m_function, 0, wxEXPAND | wxALL, 5);
    m_preview = new MvFunctionEditor(this, wxID_ANY, wxDefaultPosition, wxSize(300, 300));
    sizer->Add(m_preview, 3, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_grid = new wxGrid(this, kGridId, wxDefaultPosition, wxSize(300, 100), wxBORDER_STATIC);
    m_grid->CreateGrid(0, 2);
    m_grid->SetColLabelValue(0, "Name");
    m_grid->SetColLabelValue(1, "Value");
    m_grid->SetColSize(0, 95);
    // The two columns take 95 + 201 = 296 of the grid's initial 300 pixels.
    m_grid->SetColSize(1, 300 - 95 - 4);
    m_grid->SetRowLabelSize(0);
    m_grid->SetColLabelSize(20);
    m_grid->SetColFormatFloat(1, -1, 2);
    sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kOkId, "OK"), 1, wxALL, 5);
    buttons->Add(new wxButton(this, kCancelId, "Cancel"), 1, wxALL, 5);
    sizer->Add(buttons, 0, wxEXPAND);
    SetSizer(sizer);

    m_function->Freeze();
    for (const std::string& name : MvLinkFnEditModel::GetOfferedFunctions())
        m_function->Append(MvToDialogText(name));
    m_function->Thaw();
    if (m_function->GetCount() > 0)
        m_function->SetSelection(0);
    // Shows the first offered function until SetLink applies the model's initial choice.
    FillGrid(ChosenFunction());
    UpdatePreview();
    Fit();

    m_function->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnFunctionChanged(); });
    m_grid->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent&) { OnCellChanged(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kOkId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // EndModal may be called only while the dialog runs modally; otherwise just the return
        // code is set for the caller to read.
        if (IsModal())
            EndModal(wxID_CANCEL);
        else
            SetReturnCode(wxID_CANCEL);
    }, kCancelId);
    // The toolkit's Escape looks for a wxID_CANCEL button.
    SetEscapeId(kCancelId);
    // Comes last, since it needs the filled combo box, the grid and the preview, and it decides
    // whether editing is enabled.
    SetLink(first, second);
}

std::string MvLinkFnEditDlg::ChosenFunction() const
{
    const int selected = m_function->GetSelection();
    return selected == wxNOT_FOUND ? std::string() : MvFromDialogText(m_function->GetString(static_cast<unsigned>(selected)));
}

std::vector<MvLinkFnParamRow> MvLinkFnEditDlg::ReadRows() const
{
    std::vector<MvLinkFnParamRow> rows;
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        rows.push_back({MvFromDialogText(m_grid->GetCellValue(row, 0)), MvFromDialogText(m_grid->GetCellValue(row, 1))});
    return rows;
}

void MvLinkFnEditDlg::FillGrid(const std::string& function)
{
    m_grid->BeginBatch();
    // Rows are deleted and made again, since the next function may have another number of
    // parameters.
    if (m_grid->GetNumberRows() > 0)
        m_grid->DeleteRows(0, m_grid->GetNumberRows());
    const std::vector<MvLinkFnParamRow> rows = m_model.GetRows(function);
    if (!rows.empty())
        m_grid->AppendRows(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const int row = static_cast<int>(i);
        m_grid->SetCellValue(row, 0, MvToDialogText(rows[i].name));
        m_grid->SetReadOnly(row, 0);
        m_grid->SetCellValue(row, 1, MvToDialogText(rows[i].value));
        // The grid takes over the editor, so each cell gets its own new one and nothing is deleted
        // here. Width -1 sets no minimum, and 2 is the number of decimals.
        m_grid->SetCellEditor(row, 1, new wxGridCellFloatEditor(-1, 2));
    }
    m_grid->EndBatch();
}

void MvLinkFnEditDlg::SetLink(const std::string& first, const std::string& second)
{
    const bool linked = m_model.SetLink(first, second);
    if (linked)
    {
        m_preview->SetAxisNames(MvName(m_model.GetDestinationName().c_str()), MvName(m_model.GetSourceName().c_str()));
        // The index counts in the order of GetOfferedFunctions, in which the combo box was filled.
        // SetSelection sends no wxEVT_COMBOBOX, so the change is handled by hand.
        m_function->SetSelection(m_model.GetInitialChoice());
        OnFunctionChanged();
    }
    // Needed for the case without a link, where OnFunctionChanged did not run.
    UpdateDescription();
    EnableEditing(linked);
}

void MvLinkFnEditDlg::EnableEditing(bool enable)
{
    m_preview->Enable(enable);
    m_function->Enable(enable);
    m_grid->EnableEditing(enable);
    // Replaces the function given to the preview earlier with null and no parameters.
    if (!enable)
        m_preview->SetLinkFunction(nullptr, MvArray<float>());
    Refresh();
}

void MvLinkFnEditDlg::OnFunctionChanged()
{
    FillGrid(ChosenFunction());
    UpdatePreview();
    UpdateDescription();
}

void MvLinkFnEditDlg::OnCellChanged()
{
    UpdatePreview();
    UpdateDescription();
}

void MvLinkFnEditDlg::UpdatePreview()
{
    const MvLinkFnPlotInput input = m_model.GetPlotInput(ChosenFunction(), ReadRows());
    // Without a function the preview is left as it was; without ranges below, only its ranges are.
    if (!input.function)
        return;
    if (input.hasRanges)
        m_preview->SetRanges(input.xMin, input.xMax, input.yMin, input.yMax);
    MvArray<float> parameters;
    for (float value : input.parameters)
        parameters.PushBack(value);
    m_preview->SetLinkFunction(input.function, parameters);
    m_preview->Refresh();
}

void MvLinkFnEditDlg::UpdateDescription()
{
    m_description->SetLabel(MvToDialogText(m_model.GetDescription(ChosenFunction(), ReadRows())));
    // Fits only when the text is wider than the window, so an edit whose description still has
    // room does not resize it.
    if (m_description->GetBestSize().GetWidth() > GetClientSize().GetWidth())
    {
        Layout();
        Fit();
    }
}

void MvLinkFnEditDlg::OnOK()
{
    // Text in an open cell editor is not yet in the cell; without this step ReadRows would return
    // the old value and OK would lose the last edit.
    if (m_grid->IsCellEditControlEnabled())
    {
        m_grid->SaveEditControlValue();
        m_grid->DisableCellEditControl();
    }
    // The model may give no command; then nothing is sent, and the result is wxID_OK all the same.
    if (const std::optional<std::string> line = m_model.BuildCommand(ChosenFunction(), ReadRows()))
        MvSendDialogLines(m_commands, {MvDialogCommandLine(line->c_str())});
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

MV_NAMESPACE_END
