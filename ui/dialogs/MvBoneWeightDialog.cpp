/*
 * Shows name and weight pairs in a grid and reads them back from its cell texts, which are the one
 * place where edits are kept. MvEditDefaultBoneWeights runs the whole exchange: it fills the grid
 * from the current actor, waits for the modal answer and turns the grid into console lines.
 * SetBoneWeights has to come before ShowModal, since the constructor creates a grid without rows.
 */
#include "ui/dialogs/MvBoneWeightDialog.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>

#include "app/MvMessageBox.h"
#include "app/MvStayOnTopSuspension.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/controls/MvGridCellFloatRenderer.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

MvBoneWeightDialog::MvBoneWeightDialog(wxWindow* parent, const wxString& caption)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxSize(300, 500),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER)
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    m_grid = new wxGrid(this, kMvBoneWeightGridId, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_grid->CreateGrid(0, 2);
    main->Add(m_grid, 1, wxEXPAND | wxALL, 5);
    auto* setAllRow = new wxBoxSizer(wxHORIZONTAL);
    setAllRow->Add(new wxButton(this, kMvBoneWeightSetAllId, "Set All"), 0, wxALL, 5);
    main->Add(setAllRow, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kMvBoneWeightOkId, "OK"), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 5);
    main->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    SetSizer(main);

    // wxDialog closes by itself on wxID_OK and wxID_CANCEL. The OK button has an id of its own and
    // needs this handler, while Cancel does not.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kMvBoneWeightOkId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetAll(); }, kMvBoneWeightSetAllId);
    Bind(wxEVT_NAVIGATION_KEY, &MvBoneWeightDialog::OnNavigationKey, this);
}

void MvBoneWeightDialog::SetBoneWeights(const std::vector<MvBoneWeightPair>& pairs)
{
    // The old rows go first, so a second call replaces the list instead of adding to it.
    if (m_grid->GetNumberRows() > 0)
        m_grid->DeleteRows(0, m_grid->GetNumberRows());
    m_grid->AppendRows(static_cast<int>(pairs.size()));
    m_grid->SetRowLabelSize(0);
    m_grid->SetColLabelValue(0, "Bone Name");
    m_grid->SetColLabelValue(1, "Weight");
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const int row = static_cast<int>(i);
        m_grid->SetCellValue(row, 0, MvToDialogText(pairs[i].name));
        m_grid->SetReadOnly(row, 0);
        m_grid->SetCellValue(row, 1, MvFormatBoneWeight(pairs[i].weight));
        // The cell takes over the renderer and the editor, so each row gets new ones and nothing
        // here deletes them.
        m_grid->SetCellRenderer(row, 1, new MvGridCellFloatRenderer(-1, 2));
        m_grid->SetCellEditor(row, 1, new wxGridCellFloatEditor(-1, 2));
    }
    m_grid->AutoSizeColumns(true);
}

std::vector<MvBoneWeightPair> MvBoneWeightDialog::GetBoneWeights() const
{
    std::vector<MvBoneWeightPair> pairs;
    // This reads stored cell texts, so a weight still open in the cell editor counts once the grid
    // has saved it.
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        pairs.push_back({MvFromDialogText(m_grid->GetCellValue(row, 0)),
                         MvParseBoneWeight(MvFromDialogText(m_grid->GetCellValue(row, 1)))});
    return pairs;
}

void MvBoneWeightDialog::OnSetAll()
{
    const std::string answer = MvGetTextFromUser("Enter Value", "Bone Weight", "0");
    // An empty answer fails this test too and leaves the weights as they are.
    if (!MvIsSetAllValue(answer))
        return;
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        m_grid->SetCellValue(row, 1, MvToDialogText(answer));
    m_grid->ForceRefresh();
}

void MvBoneWeightDialog::OnNavigationKey(wxNavigationKeyEvent& event)
{
    // Tab while editing keeps the typed weight.
    if (m_grid->IsCellEditControlEnabled())
    {
        // The value is saved while the editor is still enabled; after that it is hidden and
        // switched off.
        m_grid->SaveEditControlValue();
        m_grid->HideCellEditControl();
        m_grid->DisableCellEditControl();
    }
    // Skipping lets the normal Tab navigation go on.
    event.Skip();
}

void MvEditDefaultBoneWeights(wxWindow* parent)
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!actor || !session)
        return;
    MvBoneWeightDialog dialog(parent, "Select Bone Weights");
    dialog.SetBoneWeights(MvActorBoneWeights(actor));
    // The inner block ends the stay-on-top suspension as soon as the dialog closes, before any
    // command is sent.
    int answer = wxID_CANCEL;
    {
        MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK)
        return;
    // When sending fails, the actor is not marked as modified and the time is not set again.
    if (!MvSendDialogLines(session->GetCommandExecutor(), MvBoneWeightLines(dialog.GetBoneWeights())))
        return;
    MvSessionProxy::SetActorModified(true);
    MvSessionProxy::SetCurrentTime(MvSessionProxy::GetCurrentTimeValue(), true);
}

MV_NAMESPACE_END
