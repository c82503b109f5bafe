#pragma once
// "Phoneme Bar Options": the bar's colour rows 1 to 15 in a list with a
// swatch and "Change...", its three display flags as check boxes, "Restore
// Defaults", and OK, Cancel and Apply. It edits a working copy
// (MvPhonemeBarOptionsModel) that OK or Apply writes back into the bar.

#include <wx/dialog.h>

#include "ui/widgets/phonemebar/MvPhonemeBarOptionsModel.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class wxStaticBitmap;

MV_NAMESPACE_BEGIN

class MvPhonemeWidget;

class MvPhonemeWidgetOptionsDlg : public wxDialog
{
public:
    static constexpr int kRestoreDefaultsId = 6215;
    static constexpr int kColourListId = 6217;
    static constexpr int kChangeColourId = 6218;
    static constexpr int kSwatchWidth = 92;
    static constexpr int kSwatchHeight = 20;

    // Uninitialised: no bar, no controls, no window until Create.
    MvPhonemeWidgetOptionsDlg() = default;
    bool Create(MvPhonemeWidget* bar, wxWindowID id, const wxString& title, const wxPoint& position,
                const wxSize& size, long style = wxDEFAULT_DIALOG_STYLE);

    // Copies the bar's rows and flags into the working copy.
    void Init();
    // Writes the working copy into the bar and repaints it.
    void ApplyToWidget();

    MvPhonemeBarOptionsModel& GetModel() { return m_model; }
    wxButton* GetApplyButton() const { return m_apply; }
    wxListBox* GetColourList() const { return m_colours; }

    // The handlers, public for the tests that press the buttons.
    void OnApply();
    void OnRestoreDefaults();
    void OnColourSelected();
    void OnOptionChanged();

private:
    void CreateControls();
    void OnChangeColour();
    void ShowSwatch(const wxColour& colour);
    void SyncApply();

    MvPhonemeWidget* m_bar = nullptr;
    MvPhonemeBarOptionsModel m_model;
    wxButton* m_apply = nullptr;
    wxListBox* m_colours = nullptr;
    wxStaticBitmap* m_swatch = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvPhonemeWidgetOptionsDlg);
};

MV_NAMESPACE_END
