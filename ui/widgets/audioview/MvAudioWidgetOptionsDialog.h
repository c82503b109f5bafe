#pragma once
// "Audio View Options": the audio view's wheel zoom factor, time axis and
// text colour ("General"), the waveform's colours ("Waveform"), and the
// spectrogram's window, colours, reversal and gamma ("Spectral"). It edits
// a copy of the view's values; Apply and OK write them into the view,
// Restore defaults only into the copy.

#include <functional>

#include <wx/colourdata.h>
#include <wx/dialog.h>

#include "ui/widgets/audioview/MvAudioViewOptionsValues.h"

class wxButton;
class wxListBox;
class wxStaticBitmap;

MV_NAMESPACE_BEGIN

class MvAudioWidget;

class MvAudioWidgetOptionsDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(MvAudioWidgetOptionsDialog);

public:
    // Runs a colour dialog over the data and returns how it ended (wxID_OK
    // or wxID_CANCEL); the toolkit's colour dialog unless tests set another.
    using ColourPicker = std::function<int(wxWindow* parent, wxColourData& data)>;

    enum ControlId
    {
        ID_Apply = 6087,
        ID_RestoreDefaults = 6088,
        ID_ChangeTextColour = 6089,
        ID_ChangeWaveformColour = 6090,
        ID_ChangeSpectralColour = 6091,
        ID_TextColourList = 6092,
        ID_WaveformColourList = 6093,
        ID_SpectralColourList = 6094,
        ID_CheckBox = 6095,
        ID_ZoomSlider = 6096,
        ID_GammaSlider = 6098,
        ID_WindowLengthChoice = 6099,
        ID_WindowFunctionChoice = 6100,
        ID_Static = 5105,
    };

    MvAudioWidgetOptionsDialog() = default;
    MvAudioWidgetOptionsDialog(MvAudioWidget* view, wxWindowID id, const wxString& title, const wxPoint& position,
                               const wxSize& size, long style);
    bool Create(MvAudioWidget* view, wxWindowID id, const wxString& title, const wxPoint& position,
                const wxSize& size, long style);

    const MvAudioViewOptionsValues& GetValues() const { return m_values; }
    wxButton* GetApplyButton() const { return m_apply; }
    // Picks a colour in the toolkit's colour dialog over the studio's
    // custom colours; the colour changes only when the dialog ends with OK,
    // the custom colours are kept either way.
    void PickColour(MvColour& colour);
    void SetColourPicker(ColourPicker picker) { m_pickColour = std::move(picker); }

private:
    void CreateControls();
    void ShowSwatch(wxStaticBitmap* swatch, const MvColour& colour);
    // The colour an entry of a list stands for; null without a selection.
    MvColour* SelectedTextColour();
    MvColour* SelectedWaveformColour();
    MvColour* SelectedSpectralColour();
    void ShowSelectedSwatches();

    void OnApply(wxCommandEvent& event);
    void OnRestoreDefaults(wxCommandEvent& event);
    void OnChangeColour(wxCommandEvent& event);
    void OnListSelection(wxCommandEvent& event);
    void OnValueChanged(wxCommandEvent& event);

    MvAudioWidget* m_view = nullptr;
    wxButton* m_apply = nullptr;
    MvAudioViewOptionsValues m_values;
    wxListBox* m_spectralList = nullptr;
    wxStaticBitmap* m_spectralSwatch = nullptr;
    wxListBox* m_waveformList = nullptr;
    wxStaticBitmap* m_waveformSwatch = nullptr;
    wxListBox* m_textList = nullptr;
    wxStaticBitmap* m_textSwatch = nullptr;
    ColourPicker m_pickColour;
};

MV_NAMESPACE_END
