/*
 * Runs a dialog that narrows a list of names as text is typed and returns the selected rows
 * together with that text. The filter object holds the entries and the list box mirrors them, so
 * row numbers pass between the two as they are. Opening the dialog fills the filter, each edit
 * filters and refills the list, and OK collects the results in Validate.
 */
#include "ui/dialogs/MvAnimCurveNameFilterSelectDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/dialogs/MvAutocompleteTextCtrl.h"
#include "ui/dialogs/MvDialogLists.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvListKeys.h"

MV_NAMESPACE_BEGIN

namespace {

MvListKey KeyOf(int code)
{
    switch (code)
    {
    case WXK_UP: return MvListKey::Up;
    case WXK_DOWN: return MvListKey::Down;
    case WXK_PAGEUP: return MvListKey::PageUp;
    case WXK_PAGEDOWN: return MvListKey::PageDown;
    default: return MvListKey::Other;
    }
}

}  // namespace

// The actor pointer is stored here and handed to the filter in InitDialog, so the actor must still
// exist when the dialog is shown.
MvAnimCurveNameFilterSelectDlg::MvAnimCurveNameFilterSelectDlg(wxWindow* parent, MvActor* actor)
    : wxDialog(parent, wxID_ANY, "Select Node to Drive, or Type New Curve Name"), m_actor(actor)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_text = new MvAutocompleteTextCtrl(this, kTextId);
    m_text->SetBackgroundColour(*wxWHITE);
    m_text->SetForegroundColour(*wxBLACK);
    sizer->Add(m_text, 0, wxEXPAND | wxALL, 2);
    // The entries come sorted, so the list keeps the order it is given.
    m_list = new wxListBox(this, kListId, wxDefaultPosition, wxSize(-1, 300), 0, nullptr,
                           wxLB_EXTENDED | wxBORDER_SIMPLE);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 2);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT, 0);
    SetSizerAndFit(sizer);

    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTextChanged(); });
    m_text->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        // Enter in the text field is replayed as a press of OK, so it takes the same path through
        // Validate as the button.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(this);
        ProcessWindowEvent(ok);
    });
    Bind(wxEVT_KEY_DOWN, &MvAnimCurveNameFilterSelectDlg::OnKey, this);
}

void MvAnimCurveNameFilterSelectDlg::InitDialog()
{
    wxDialog::InitDialog();
    m_filter.Fill(m_actor);
    // Applies text that was set before the dialog opened, so the first list already matches it.
    m_filter.SetFilter(MvFromDialogText(m_text->GetValue()));
    Refill();
    m_text->SetFocus();
}

void MvAnimCurveNameFilterSelectDlg::OnTextChanged()
{
    m_filter.SetFilter(MvFromDialogText(m_text->GetValue()));
    Refill();
}

void MvAnimCurveNameFilterSelectDlg::Refill()
{
    MvFillListBox(*m_list, m_filter.GetItems());
    // In a multiple-selection list wxNOT_FOUND clears everything, and each later SetSelection adds
    // a row. The rows are positions in the items just filled in, so the fill must come first.
    m_list->SetSelection(wxNOT_FOUND);
    for (int32_t index : m_filter.GetRefillSelection())
        m_list->SetSelection(index);
}

void MvAnimCurveNameFilterSelectDlg::OnKey(wxKeyEvent& event)
{
    const MvListKey key = KeyOf(event.GetKeyCode());
    if (key == MvListKey::Other)
    {
        // Keys that do not move the selection go on to their default handling; the four list keys
        // are consumed here.
        event.Skip();
        return;
    }
    wxArrayInt selections;
    m_list->GetSelections(selections);
    std::vector<int32_t> selected(selections.begin(), selections.end());
    // Shift and Control have the same effect here, as both set the one flag. The old selection is
    // read before DeselectAll wipes it.
    const std::vector<int32_t> after = MvMoveMultipleSelection(static_cast<int32_t>(m_list->GetCount()), selected, key,
                                                               event.ShiftDown() || event.ControlDown());
    m_list->DeselectAll();
    for (int32_t index : after)
        m_list->SetSelection(index);
}

bool MvAnimCurveNameFilterSelectDlg::Validate()
{
    wxArrayInt selections;
    m_list->GetSelections(selections);
    // Results are stored before the base class validates, so they are refreshed even if that call
    // returns false.
    m_results = m_filter.GetResults(std::vector<int32_t>(selections.begin(), selections.end()),
                                    MvFromDialogText(m_text->GetValue()));
    return wxDialog::Validate();
}

MV_NAMESPACE_END
