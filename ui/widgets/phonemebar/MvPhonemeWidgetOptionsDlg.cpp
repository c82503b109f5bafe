/*
 * Edits a working copy of the bar's colours and display flags and writes it back on request.
 * Create stores the bar, fills the model from it and only then builds the controls, because the
 * list names and the check boxes' validators come from the model. The two kinds of setting travel
 * differently: a picked colour goes into the model at once, while a check box keeps its value
 * until TransferDataFromWindow copies it over. SyncApply sets the Apply button from what the model
 * answers.
 */
#include "ui/widgets/phonemebar/MvPhonemeWidgetOptionsDlg.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/valgen.h>

#include "session/MvColourMap.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/widgets/phonemebar/MvPhonemeWidget.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvPhonemeWidgetOptionsDlg, wxDialog);

bool MvPhonemeWidgetOptionsDlg::Create(MvPhonemeWidget* bar, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style)
{
    // Must precede Init, which reads through m_bar; with a null bar Init leaves the model as it
    // was constructed.
    m_bar = bar;
    Init();
    // The check boxes' validators are reached recursively, and command events stop at this dialog
    // instead of travelling on to the bar, its parent.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(bar, id, title, position, size, style))
        return false;
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void MvPhonemeWidgetOptionsDlg::Init()
{
    if (m_bar)
        m_model.Init(m_bar->GetEditor().GetColourTable(), m_bar->GetEditor().GetFlags());
}

void MvPhonemeWidgetOptionsDlg::ApplyToWidget()
{
    // The model is handed the editor's own table and flags as targets, so the repaint has to come
    // after ApplyTo to show the new values.
    if (!m_bar)
        return;
    MvPhonemeBarEditor& editor = m_bar->GetEditor();
    m_model.ApplyTo(editor.GetColourTable(), editor.GetFlags());
    m_bar->RepaintAll();
    SyncApply();
}

void MvPhonemeWidgetOptionsDlg::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    SetAutoLayout(true);

    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    main->Add(colourRow, 0, wxALIGN_RIGHT, 0);
    wxArrayString names;
    for (const wxString& name : m_model.GetNames())
        names.Add(name);
    // A list position is used unchanged as the model's colour index, so the list must stay
    // unsorted and in the order of GetNames.
    m_colours = new wxListBox(this, kColourListId, wxDefaultPosition, wxDefaultSize, names);
    if (!names.IsEmpty())
        m_colours->SetSelection(0);
    colourRow->Add(m_colours, 0, wxALL, 5);
    auto* swatchColumn = new wxBoxSizer(wxVERTICAL);
    colourRow->Add(swatchColumn, 0, wxALL, 5);
    m_swatch = new wxStaticBitmap(this, wxID_STATIC, wxBitmap(kSwatchWidth, kSwatchHeight), wxDefaultPosition,
                                  wxSize(kSwatchWidth, kSwatchHeight), wxBORDER_SIMPLE);
    swatchColumn->Add(m_swatch, 0, wxALL, 5);
    swatchColumn->Add(new wxButton(this, kChangeColourId, "Change..."), 0, wxALL, 5);

    MvPhonemeBarDisplayFlags& flags = m_model.GetFlags();
    auto* user = new wxCheckBox(this, wxID_ANY, "Use User-selected Colours");
    // The validator keeps a pointer to the flag itself. It points into m_model, a member, so it
    // stays valid as long as the dialog does.
    user->SetValidator(wxGenericValidator(&flags.useUserColours));
    main->Add(user, 0, wxALL, 5);
    auto* scores = new wxCheckBox(this, wxID_ANY, "Show Confidence Scores");
    scores->SetValidator(wxGenericValidator(&flags.showScores));
    main->Add(scores, 0, wxALL, 5);
    auto* fill = new wxCheckBox(this, wxID_ANY, "Ungrouped phonemes fill the bar");
    fill->SetValidator(wxGenericValidator(&flags.ungroupedPhonsFillBar));
    main->Add(fill, 0, wxALL, 5);
    main->Add(new wxButton(this, kRestoreDefaultsId, "Restore Defaults"), 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    main->Add(buttons, 0, wxEXPAND | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, "&OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    // Stretching spaces centre Cancel and push Apply to the right edge.
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, "&Cancel"), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    m_apply = new wxButton(this, wxID_APPLY, "&Apply");
    buttons->Add(m_apply, 0, wxALL, 5);
    m_apply->Disable();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); }, wxID_APPLY);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestoreDefaults(); }, kRestoreDefaultsId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeColour(); }, kChangeColourId);
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnColourSelected(); }, kColourListId);
    // Bound without an id, so one handler serves all three check boxes; Skip lets other handlers
    // see the event too.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        OnOptionChanged();
        event.Skip();
    });

    // Neither setting a check box nor SetSelection from code sends an event. Apply therefore stays
    // disabled here, and the first swatch has to be drawn by calling the handler directly.
    TransferDataToWindow();
    OnColourSelected();
    Refresh();
}

void MvPhonemeWidgetOptionsDlg::SyncApply()
{
    // The button is null until CreateControls has run.
    if (m_apply)
        m_apply->Enable(m_model.IsApplyEnabled());
}

void MvPhonemeWidgetOptionsDlg::OnOptionChanged()
{
    m_model.OnOptionChanged();
    SyncApply();
}

void MvPhonemeWidgetOptionsDlg::OnApply()
{
    // Without the transfer the model would still hold the old flags when ApplyToWidget writes it
    // out. A failed check leaves the bar untouched.
    if (!Validate() || !TransferDataFromWindow())
        return;
    ApplyToWidget();
}

void MvPhonemeWidgetOptionsDlg::OnRestoreDefaults()
{
    if (m_bar)
        m_model.RestoreDefaults(m_bar->GetEditor().GetColourTable());
    // The check boxes and the swatch hold copies of model values, so both are loaded again after
    // the reset.
    TransferDataToWindow();
    OnColourSelected();
    Refresh();
}

void MvPhonemeWidgetOptionsDlg::ShowSwatch(const wxColour& colour)
{
    if (!m_swatch)
        return;
    wxBitmap image(kSwatchWidth, kSwatchHeight);
    {
        // The inner scope ends the device context first, which releases the bitmap before the
        // control takes it.
        wxMemoryDC dc(image);
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }
    m_swatch->SetBackgroundColour(colour);
    m_swatch->SetBitmap(image);
    m_swatch->Refresh();
}

void MvPhonemeWidgetOptionsDlg::OnColourSelected()
{
    if (!m_colours)
        return;
    const int selected = m_colours->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    ShowSwatch(m_model.GetColour(static_cast<size_t>(selected)));
}

void MvPhonemeWidgetOptionsDlg::OnChangeColour()
{
    const int selected = m_colours ? m_colours->GetSelection() : wxNOT_FOUND;
    if (selected == wxNOT_FOUND)
        return;
    const auto k = static_cast<size_t>(selected);
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(m_model.GetColour(k));
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    const auto count = static_cast<int>(MvColourMap::GetNumCustomColours());
    // Stops at the shorter of the program's list and the picker's fixed number of slots; a null
    // list gives no passes, and slots not marked valid stay unset.
    for (int i = 0; custom && i < count && i < wxColourData::NUM_CUSTOM; ++i)
        if (custom[i].valid)
            data.SetCustomColour(i, wxColour(custom[i].red, custom[i].green, custom[i].blue, custom[i].alpha));
    wxColourDialog dialog(this, &data);
    MvTearoffWindow::SuspendStayOnTop();
    // The answer is stored so that RestoreStayOnTop runs after OK and Cancel alike; skipping it
    // would leave the suspension in force.
    const bool chosen = dialog.ShowModal() == wxID_OK;
    MvTearoffWindow::RestoreStayOnTop();
    if (chosen)
        m_model.SetColour(k, dialog.GetColourData().GetColour());
    // Custom colours edited in the picker are kept whatever the answer.
    for (int i = 0; custom && i < count && i < wxColourData::NUM_CUSTOM; ++i)
    {
        const wxColour colour = dialog.GetColourData().GetCustomColour(i);
        if (colour.IsOk())
            custom[i] = MvRgbaColour(colour.Red(), colour.Green(), colour.Blue(), colour.Alpha());
    }
    ShowSwatch(m_model.GetColour(k));
    m_model.OnOptionChanged();
    SyncApply();
    Refresh();
}

MV_NAMESPACE_END
