#pragma once
// "Movara Studio Options": the modal dialog over the studio options form.
// Apply and OK write the form into the options in memory; Cancel applies
// nothing (but Restore Defaults has already reset its two console
// variables).

#include <array>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/MvStudioOptionsForm.h"

MV_NAMESPACE_BEGIN

class MvStudioOptionsDialog : public wxDialog
{
public:
    enum Id
    {
        ID_FirstColourButton = 6425,  // to 6431, in the swatch order
        ID_PhoneticAlphabet = 6432,
        ID_AnalysisLanguage = 6433,
        ID_TextEncodingHint = 6434,
        ID_RestoreDefaults = 6435,
        ID_OK = 6436,
        ID_Apply = 6437,
        ID_ChooseFont = 6438
    };

    MvStudioOptionsDialog() = default;
    explicit MvStudioOptionsDialog(wxWindow* parent, wxWindowID id = wxID_ANY,
                                   const wxString& title = "Movara Studio Options");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "Movara Studio Options");

    // The controls as the form says, and back.
    void TransferFormToControls();
    void TransferControlsToForm();
    const MvStudioOptionsForm& GetForm() const { return m_form; }

    void OnOk(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnColourButton(wxCommandEvent& event);
    void OnChooseFont(wxCommandEvent& event);
    void OnRestoreDefaults(wxCommandEvent& event);

private:
    void CreateControls();
    void UpdateFontLabel();

    MvStudioOptionsForm m_form;
    std::array<wxStaticBitmap*, 7> m_swatches{};
    wxRadioBox* m_alphabet = nullptr;
    wxChoice* m_language = nullptr;
    wxChoice* m_encoding = nullptr;
    wxStaticText* m_fontLabel = nullptr;
    wxSpinCtrl* m_audioCache = nullptr;
    wxSpinCtrl* m_frameRate = nullptr;
    wxCheckBox* m_coarticulation = nullptr;
    wxCheckBox* m_updates = nullptr;
    wxCheckBox* m_dragDropWarnings = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvStudioOptionsDialog);
};

MV_NAMESPACE_END
