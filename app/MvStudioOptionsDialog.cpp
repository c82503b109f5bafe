/*
 * Shows the studio options in a modal window and carries the edits back to them. Create makes the
 * window, then CreateControls fills the working copy m_form, builds the controls around it and
 * shows its values through TransferFormToControls. Edits stay in the controls until OnApply
 * gathers them into m_form and passes it on; the font name is the exception, as it goes straight
 * into m_form. OnOk is OnApply followed by closing, and OnRestoreDefaults runs the other way,
 * rewriting m_form and then the controls.
 */
#include "app/MvStudioOptionsDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/sizer.h>

#include "app/MvStayOnTopSuspension.h"
#include "app/MvStudioOptions.h"
#include "session/MvColourMap.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvStudioOptionsDialog, wxDialog);

namespace
{

// Indexed by swatch number, so the order must match m_form.colours and the table of colour options
// behind the form. Entry 1, the zero colour, belongs to m_swatches[1] and button id 6426. The list
// needs an entry for each swatch, because the loop that reads it runs to m_swatches.size().
constexpr const char* kColourButtons[] = {
    "Change Min Value Color...", "Change Zero Color...", "Change Max Value Color...",
    "Change Low Phoneme Confidence Color...", "Change High Phoneme Confidence Color...", "Change Overlay Color...",
    "Change Widget Outline...",
};

constexpr int kAnimationFrameRateMin = MvStudioOptions::kMinDefaultFrameRate;
constexpr int kAnimationFrameRateMax = MvStudioOptions::kMaxDefaultFrameRate;

// The option strings are UTF-8; a plain conversion would read them in the current locale's
// encoding. FromUTF8 gives an empty string for bytes that are not valid UTF-8.
wxString Wide(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

// A label, a stretch and the control on the right.
void AddLabelledRow(wxWindow* parent, wxSizer* sizer, const wxString& label, wxWindow* control)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    row->AddStretchSpacer();
    row->Add(control, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    sizer->Add(row, 0, wxEXPAND);
}

}  // namespace

// One-step construction. The result of Create is dropped here; a caller that needs it uses the
// default constructor and then calls Create itself.
MvStudioOptionsDialog::MvStudioOptionsDialog(wxWindow* parent, wxWindowID id, const wxString& title)
{
    Create(parent, id, title);
}

bool MvStudioOptionsDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title)
{
    // Set before the window is created, so both styles hold from the start. Blocking events keeps
    // the command events of these controls from travelling on to the parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                          "StudioOptionsDialog"))
        return false;
    CreateControls();
    // GetSizer is null until CreateControls has set the sizer, so this cannot move up. Centring
    // comes last because it depends on the fitted size.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void MvStudioOptionsDialog::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->AddSpacer(5);
    m_audioCache = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0, 1024, 100);
    AddLabelledRow(this, top, "Audio cache (MB):", m_audioCache);
    m_frameRate = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                 kAnimationFrameRateMin, kAnimationFrameRateMax, 24);
    AddLabelledRow(this, top, "Default frame rate:", m_frameRate);
    m_coarticulation = new wxCheckBox(this, wxID_ANY, "Use new coarticulation");
    top->Add(m_coarticulation, 0, wxALL, 5);
    m_updates = new wxCheckBox(this, wxID_ANY, "Check for updates on startup");
    top->Add(m_updates, 0, wxALL, 5);
    m_dragDropWarnings = new wxCheckBox(this, wxID_ANY, "Show drag and drop analysis warnings");
    top->Add(m_dragDropWarnings, 0, wxALL, 5);
    const wxString alphabets[] = {"Movara", "SAMPA", "IPA"};
    // The position of a button is the stored value: 0, 1 or 2 goes into phoneticAlphabet
    // unchanged. Reordering the labels would change the meaning of values already stored.
    m_alphabet = new wxRadioBox(this, ID_PhoneticAlphabet, "Phonetic Alphabet", wxDefaultPosition, wxDefaultSize, 3,
                                alphabets, 3, wxRA_SPECIFY_COLS);
    top->Add(m_alphabet, 0, wxALL | wxEXPAND, 5);

    // Filled before the two choices, which take their entries from it. The names are appended in
    // list order and the choices do not sort, so a selection index in a control is also the index
    // into m_form.languages or m_form.encodings.
    m_form = MvFillStudioOptionsForm(MvGetAnalysisLanguageNames());
    m_language = new wxChoice(this, ID_AnalysisLanguage);
    for (const std::string& name : m_form.languages)
        m_language->Append(Wide(name));
    AddLabelledRow(this, top, "Default Analysis Language:", m_language);
    m_encoding = new wxChoice(this, ID_TextEncodingHint);
    for (const std::string& name : m_form.encodings)
        m_encoding->Append(Wide(name));
    AddLabelledRow(this, top, "Default Text Encoding Hint:", m_encoding);

    for (size_t i = 0; i < m_swatches.size(); ++i)
    {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        // A swatch has no bitmap: its background colour is what the user sees and also where the
        // edited colour is kept until it is applied.
        m_swatches[i] = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(70, 20),
                                           wxBORDER_SIMPLE);
        row->Add(m_swatches[i], 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
        const int id = ID_FirstColourButton + static_cast<int>(i);
        // At least 220 pixels, and as wide as its label needs in this font.
        wxButton* button = new wxButton(this, id, kColourButtons[i], wxDefaultPosition, wxDefaultSize, wxBU_LEFT);
        button->SetMinSize(wxSize(std::max(220, button->GetBestSize().x), -1));
        row->Add(button, 1, wxALL, 5);
        top->Add(row, 0, wxEXPAND);
        // The seven buttons share one handler, which works out the swatch from the id.
        Bind(wxEVT_BUTTON, &MvStudioOptionsDialog::OnColourButton, this, id);
    }
    wxBoxSizer* font = new wxBoxSizer(wxHORIZONTAL);
    font->Add(new wxButton(this, ID_ChooseFont, "Choose..."), 0, wxALL, 5);
    m_fontLabel = new wxStaticText(this, wxID_ANY, "Unicode Font: ");
    font->Add(m_fontLabel, 1, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    top->Add(font, 0, wxEXPAND);
    top->Add(new wxButton(this, ID_RestoreDefaults, "&Restore Defaults"), 0, wxALL | wxEXPAND, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    // OK and Apply use the dialog's own ids, so they do nothing beyond the handlers bound below.
    // Cancel has the standard id, which wxDialog handles itself by closing, so it needs no
    // binding.
    buttons->Add(new wxButton(this, ID_OK, "&OK"), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, "&Cancel"), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_Apply, "&Apply"), 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTRE);
    SetSizer(top);

    Bind(wxEVT_BUTTON, &MvStudioOptionsDialog::OnOk, this, ID_OK);
    Bind(wxEVT_BUTTON, &MvStudioOptionsDialog::OnApply, this, ID_Apply);
    Bind(wxEVT_BUTTON, &MvStudioOptionsDialog::OnChooseFont, this, ID_ChooseFont);
    Bind(wxEVT_BUTTON, &MvStudioOptionsDialog::OnRestoreDefaults, this, ID_RestoreDefaults);
    // Must come last, since it writes to each control made above.
    TransferFormToControls();
}

void MvStudioOptionsDialog::TransferFormToControls()
{
    for (size_t i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->SetBackgroundColour(m_form.colours[i]);
    m_alphabet->SetSelection(m_form.phoneticAlphabet);
    // With -1 the choice keeps the selection it has, which on the first call is none.
    if (m_form.languageSelection >= 0)
        m_language->SetSelection(m_form.languageSelection);
    if (m_form.encodingSelection >= 0)
        m_encoding->SetSelection(m_form.encodingSelection);
    m_audioCache->SetValue(m_form.audioCacheMegabytes);
    m_frameRate->SetValue(m_form.defaultFrameRate);
    m_coarticulation->SetValue(m_form.useNewCoarticulation);
    m_updates->SetValue(m_form.checkForUpdatesOnStartup);
    m_dragDropWarnings->SetValue(m_form.showDragAndDropAnalysisWarnings);
    UpdateFontLabel();
    Refresh();
}

// The reverse of TransferFormToControls, except for the font name, which m_form already holds. A
// choice without a selection returns wxNOT_FOUND, which is -1, the form's own mark for none.
void MvStudioOptionsDialog::TransferControlsToForm()
{
    for (size_t i = 0; i < m_swatches.size(); ++i)
        m_form.colours[i] = m_swatches[i]->GetBackgroundColour();
    m_form.phoneticAlphabet = m_alphabet->GetSelection();
    m_form.languageSelection = m_language->GetSelection();
    m_form.encodingSelection = m_encoding->GetSelection();
    m_form.audioCacheMegabytes = m_audioCache->GetValue();
    m_form.defaultFrameRate = m_frameRate->GetValue();
    m_form.useNewCoarticulation = m_coarticulation->GetValue();
    m_form.checkForUpdatesOnStartup = m_updates->GetValue();
    m_form.showDragAndDropAnalysisWarnings = m_dragDropWarnings->GetValue();
}

void MvStudioOptionsDialog::UpdateFontLabel()
{
    m_fontLabel->SetLabel(wxString::Format("Unicode Font: %s", Wide(m_form.unicodeFontName)));
}

void MvStudioOptionsDialog::OnApply(wxCommandEvent&)
{
    TransferControlsToForm();
    MvApplyStudioOptionsForm(m_form);
}

void MvStudioOptionsDialog::OnOk(wxCommandEvent& event)
{
    // The options are written before the modal loop ends, so they are already up to date when
    // ShowModal returns to the caller.
    OnApply(event);
    EndModal(wxID_OK);
}

void MvStudioOptionsDialog::OnColourButton(wxCommandEvent& event)
{
    // Id 6428 gives 6428 - 6425 = 3, the low phoneme confidence swatch. The check below keeps an
    // id outside the range from indexing past the array.
    const int index = event.GetId() - ID_FirstColourButton;
    if (index < 0 || index >= static_cast<int>(m_swatches.size()))
        return;
    wxColour colour = m_swatches[index]->GetBackgroundColour();
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(colour);
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    // The wx dialog has NUM_CUSTOM slots and the colour map has a count of its own; the smaller
    // one bounds both the copy in and the copy back.
    const int count = static_cast<int>(std::min<uint32_t>(MvColourMap::GetNumCustomColours(), wxColourData::NUM_CUSTOM));
    for (int i = 0; i < count; ++i)
        data.SetCustomColour(i, wxColour(custom[i].red, custom[i].green, custom[i].blue));
    wxColourDialog dialog(this, &data);
    {
        // The suspension lasts just for this block, so it has ended before the results are read.
        MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
        if (dialog.ShowModal() == wxID_OK)
            colour = dialog.GetColourData().GetColour();
    }
    // The custom colours are kept whether the dialog was confirmed or not.
    for (int i = 0; i < count; ++i)
    {
        const wxColour kept = dialog.GetColourData().GetCustomColour(i);
        if (kept.IsOk())
            custom[i] = MvRgbaColour(kept.Red(), kept.Green(), kept.Blue());
    }
    // After a cancel, colour is still the swatch's own, so this changes nothing. The options see a
    // new colour only on Apply or OK.
    m_swatches[index]->SetBackgroundColour(colour);
    Refresh();
}

void MvStudioOptionsDialog::OnChooseFont(wxCommandEvent&)
{
    // The size and family only give the font dialog a starting point. Of the chosen font just the
    // face name is kept, so a different size or weight picked there has no effect.
    const wxFont start(wxFontInfo(8).Family(wxFONTFAMILY_DEFAULT).FaceName(Wide(m_form.unicodeFontName)));
    const wxFont chosen = wxGetFontFromUser(this, start, wxEmptyString);
    // A cancelled font dialog returns an invalid font, and the name stays as it was.
    if (!chosen.IsOk())
        return;
    m_form.unicodeFontName = std::string(chosen.GetFaceName().utf8_str());
    UpdateFontLabel();
}

void MvStudioOptionsDialog::OnRestoreDefaults(wxCommandEvent&)
{
    // Changes m_form first and then shows it; unapplied edits in the controls are overwritten, not
    // gathered.
    MvRestoreStudioOptionsDefaults(m_form);
    TransferFormToControls();
}

MV_NAMESPACE_END
