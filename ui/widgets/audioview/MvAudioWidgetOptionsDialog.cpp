/*
 * Lets the user edit the audio view's options on a working copy, m_values, that reaches the view
 * only through Apply or OK. Sliders, check boxes and choices are tied to fields of the copy by
 * validators, so their values move only when data is transferred to or from the window. Colours
 * bypass the validators: the picker writes them straight into the copy, and a swatch shows the one
 * selected in its list. Create must fill the copy before it builds the controls, since they take
 * their starting values from it. Every edit enables the Apply button, and applying disables it
 * again.
 */
#include "ui/widgets/audioview/MvAudioWidgetOptionsDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include "session/MvColourMap.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/widgets/audioview/MvAudioWidget.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kBorder = 5;
// Used for the bitmap and for the control that shows it, so that the swatch is filled exactly.
const wxSize kSwatchSize(92, 20);
// 175 pixels wide; GTK needs its own height for a slider.
const wxSize kSliderSize(175, -1);

// The enum value is the index into the array. The result refers into the given values, so writing
// through it edits the working copy.
MvColour& ColourOf(MvAudioViewOptionsValues& values, MvAudioViewColour which)
{
    return values.colours[static_cast<size_t>(which)];
}

// Maps a list row to its colour, so the order must match the texts given to the waveform list in
// CreateControls: row 2, "Grid color", has to be WaveformGrid.
constexpr MvAudioViewColour kWaveformEntries[] = {
    MvAudioViewColour::WaveformBackground, MvAudioViewColour::WaveformPlot, MvAudioViewColour::WaveformGrid,
    MvAudioViewColour::WaveformThresholdLine, MvAudioViewColour::WaveformZeroAxis};
// Follows the same rule for the spectral list: row 0 is the low energy colour and row 1 the high
// one.
constexpr MvAudioViewColour kSpectralEntries[] = {MvAudioViewColour::LowEnergy, MvAudioViewColour::HighEnergy};

wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString array;
    for (const char* text : texts)
        array.Add(text);
    return array;
}

// A list and, beside it, a swatch above its "Change color..." button.
wxBoxSizer* ColourRow(wxWindow* parent, wxListBox*& list, int listId, const wxArrayString& entries,
                      wxStaticBitmap*& swatch, int buttonId)
{
    // The list and the swatch are handed back through the reference parameters, and the parent
    // window owns them. The row itself belongs to nobody until the caller puts it into a sizer or
    // window.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    list = new wxListBox(parent, listId, wxDefaultPosition, wxDefaultSize, entries, wxLB_SINGLE);
    row->Add(list, 0, wxALL, kBorder);
    auto* column = new wxBoxSizer(wxVERTICAL);
    swatch = new wxStaticBitmap(parent, MvAudioWidgetOptionsDialog::ID_Static, wxBitmap(kSwatchSize), wxDefaultPosition,
                                kSwatchSize);
    column->Add(swatch, 0, wxALL, kBorder);
    column->Add(new wxButton(parent, buttonId, "&Change color..."), 0, wxALL, kBorder);
    row->Add(column, 0, wxALL, kBorder);
    return row;
}

// Used unless another picker is set. The dialog's data is copied back whatever the answer, so
// custom colours defined before a cancel are not lost; the caller has to check the answer before
// it takes the chosen colour.
int RunColourDialog(wxWindow* parent, wxColourData& data)
{
    wxColourDialog dialog(parent, &data);
    MvTearoffWindow::SuspendStayOnTop();
    const int answer = dialog.ShowModal();
    MvTearoffWindow::RestoreStayOnTop();
    data = dialog.GetColourData();
    return answer;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MvAudioWidgetOptionsDialog, wxDialog);

MvAudioWidgetOptionsDialog::MvAudioWidgetOptionsDialog(MvAudioWidget* view, wxWindowID id, const wxString& title,
                                                       const wxPoint& position, const wxSize& size, long style)
{
    Create(view, id, title, position, size, style);
}

// Does the real construction and returns false if the window cannot be created, in which case no
// controls exist. The given size is only a start, as the dialog is fitted to its contents.
bool MvAudioWidgetOptionsDialog::Create(MvAudioWidget* view, wxWindowID id, const wxString& title,
                                        const wxPoint& position, const wxSize& size, long style)
{
    m_view = view;
    // Without a view the copy keeps its own initial values, and Apply later changes nothing
    // outside the dialog.
    if (m_view)
        m_values = MvAudioViewOptionsValues::FromSettings(m_view->GetSettings());
    // The recursive style lets validation and transfers reach the controls inside the notebook
    // pages, which are not direct children. Blocking events matters because the handlers skip
    // theirs, which would otherwise climb to the parent view.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(view, id, title, position, size, style, "dialog"))
        return false;
    CreateControls();
    GetSizer()->Fit(this);
    // Makes the fitted size the smallest one as well, so no control can be cut off.
    GetSizer()->SetSizeHints(this);
    Layout();
    Centre(wxBOTH);

    // Bound after the controls were built and filled, so setting them up cannot enable the Apply
    // button.
    Bind(wxEVT_BUTTON, &MvAudioWidgetOptionsDialog::OnApply, this, ID_Apply);
    Bind(wxEVT_BUTTON, &MvAudioWidgetOptionsDialog::OnRestoreDefaults, this, ID_RestoreDefaults);
    // Binds a whole range of ids, both ends included, so the waveform button's id has to lie
    // between these two. The lists and the two choices below are bound in the same way.
    Bind(wxEVT_BUTTON, &MvAudioWidgetOptionsDialog::OnChangeColour, this, ID_ChangeTextColour, ID_ChangeSpectralColour);
    Bind(wxEVT_LISTBOX, &MvAudioWidgetOptionsDialog::OnListSelection, this, ID_TextColourList, ID_SpectralColourList);
    // Both check boxes, on the General and the Spectral page, share this id, so one binding serves
    // them.
    Bind(wxEVT_CHECKBOX, &MvAudioWidgetOptionsDialog::OnValueChanged, this, ID_CheckBox);
    Bind(wxEVT_SLIDER, &MvAudioWidgetOptionsDialog::OnValueChanged, this, ID_ZoomSlider);
    Bind(wxEVT_SLIDER, &MvAudioWidgetOptionsDialog::OnValueChanged, this, ID_GammaSlider);
    Bind(wxEVT_CHOICE, &MvAudioWidgetOptionsDialog::OnValueChanged, this, ID_WindowLengthChoice,
         ID_WindowFunctionChoice);
    return true;
}

// Builds three pages and the button rows, then fills them from m_values. The validators keep
// pointers to its fields, so the copy has to live as long as the controls, and it does as a member
// of the dialog.
void MvAudioWidgetOptionsDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    SetAutoLayout(true);
    // At least 425 x 220, and as large as the pages need in this font.
    auto* notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
    top->Add(notebook, 0, wxALIGN_CENTER | wxALL, kBorder);

    // General.
    auto* general = new wxPanel(notebook, wxID_ANY);
    auto* generalSizer = new wxBoxSizer(wxVERTICAL);
    general->SetSizer(generalSizer);
    auto* grid = new wxGridSizer(2, 2, 0, 0);
    grid->Add(new wxStaticText(general, ID_Static, "Mouse wheel zoom factor"), 0, wxALL, kBorder);
    grid->Add(new wxSlider(general, ID_ZoomSlider, m_values.zoomSlider, MvAudioViewOptionsValues::kMinZoomSlider,
                           MvAudioViewOptionsValues::kMaxZoomSlider, wxDefaultPosition, kSliderSize, wxSL_HORIZONTAL,
                           wxGenericValidator(&m_values.zoomSlider)),
              0, wxALL, kBorder);
    grid->Add(new wxCheckBox(general, ID_CheckBox, "Time axis on top", wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_values.timeAxisOnTop)),
              0, wxALL, kBorder);
    generalSizer->Add(grid, 0, wxALIGN_CENTER | wxALL, kBorder);
    generalSizer->Add(ColourRow(general, m_textList, ID_TextColourList, Texts({"Text color"}), m_textSwatch,
                                ID_ChangeTextColour),
                      0, wxALL, kBorder);
    notebook->AddPage(general, "General", true);

    // Waveform.
    auto* waveform = new wxPanel(notebook, wxID_ANY);
    // These texts stand in the same order as kWaveformEntries, which turns the selected row into a
    // colour.
    auto* waveformSizer = ColourRow(waveform, m_waveformList, ID_WaveformColourList,
                                    Texts({"Background color", "Plot color", "Grid color", "Threshold line color",
                                           "Zero axis color"}),
                                    m_waveformSwatch, ID_ChangeWaveformColour);
    waveform->SetSizer(waveformSizer);
    notebook->AddPage(waveform, "Waveform");

    // Spectral.
    auto* spectral = new wxPanel(notebook, wxID_ANY);
    auto* spectralSizer = new wxBoxSizer(wxHORIZONTAL);
    spectral->SetSizer(spectralSizer);
    auto* window = new wxBoxSizer(wxVERTICAL);
    window->Add(new wxStaticText(spectral, ID_Static, "Window length"), 0, wxALL, kBorder);
    // What is stored is the row, not the length. Each row doubles the one before, so row i means
    // 16 << i: row 5 is 512 and row 10 is 16384. A new entry at the front would shift the meaning
    // of every stored index.
    window->Add(new wxChoice(spectral, ID_WindowLengthChoice, wxDefaultPosition, wxDefaultSize,
                             Texts({"16", "32", "64", "128", "256", "512", "1024", "2048", "4096", "8192", "16384"}), 0,
                             wxGenericValidator(&m_values.windowLengthIndex)),
                0, wxALL, kBorder);
    window->Add(new wxStaticText(spectral, ID_Static, "Window function"), 0, wxALL, kBorder);
    // The selected row is stored as the window function's number, so the order of these texts is
    // fixed by that numbering.
    window->Add(new wxChoice(spectral, ID_WindowFunctionChoice, wxDefaultPosition, wxDefaultSize,
                             Texts({"WT_Bartlett", "WT_Blackman", "WT_BlackmanHarris", "WT_Hamming", "WT_Hann",
                                    "WT_Rectangle", "WT_Welch"}),
                             0, wxGenericValidator(&m_values.windowFunction)),
                0, wxALL, kBorder);
    spectralSizer->Add(window, 0, wxALL, kBorder);
    auto* colours = new wxBoxSizer(wxVERTICAL);
    colours->Add(ColourRow(spectral, m_spectralList, ID_SpectralColourList,
                           Texts({"Low energy color", "High energy color"}), m_spectralSwatch, ID_ChangeSpectralColour),
                 0, wxALL, kBorder);
    colours->Add(new wxCheckBox(spectral, ID_CheckBox, "Reverse spectral colors", wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_values.reverseSpectralColours)),
                 0, wxALL, kBorder);
    auto* gamma = new wxBoxSizer(wxHORIZONTAL);
    gamma->Add(new wxStaticText(spectral, ID_Static, "Color gamma"), 0, wxALL, kBorder);
    gamma->Add(new wxSlider(spectral, ID_GammaSlider, m_values.gammaSlider, MvAudioViewOptionsValues::kMinGammaSlider,
                            MvAudioViewOptionsValues::kMaxGammaSlider, wxDefaultPosition, kSliderSize,
                            wxSL_HORIZONTAL, wxGenericValidator(&m_values.gammaSlider)),
               0, wxALL, kBorder);
    colours->Add(gamma, 0, wxALL, kBorder);
    spectralSizer->Add(colours, 0, wxALL, kBorder);
    notebook->AddPage(spectral, "Spectral");
    // IncTo raises width and height separately: a page that needs 460 x 200 makes the result 460 x
    // 220. All pages then fit without a change of size between tabs.
    wxSize pages(425, 220);
    for (wxWindow* page : {general, waveform, spectral})
        pages.IncTo(page->GetSizer()->GetMinSize());
    // The size so far is that of a page; the notebook adds the room for its tabs and borders.
    notebook->SetMinSize(notebook->CalcSizeFromPage(pages));

    auto* restore = new wxBoxSizer(wxHORIZONTAL);
    // The rows sit at the right; inside a horizontal row only vertical
    // alignment means anything to the toolkit.
    restore->Add(new wxButton(this, ID_RestoreDefaults, "&Restore defaults"), 0, wxALL, kBorder);
    top->Add(restore, 0, wxALIGN_RIGHT | wxALL, kBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "&OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, kBorder);
    buttons->Add(new wxButton(this, wxID_CANCEL, "&Cancel"), 0, wxALL, kBorder);
    m_apply = new wxButton(this, ID_Apply, "&Apply");
    // Nothing has been edited yet. The handlers that enable it use m_apply without a test, so it
    // has to exist before they are bound.
    m_apply->Disable();
    buttons->Add(m_apply, 0, wxALL, kBorder);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kBorder);

    // Copies the working values into the controls through their validators. The choices need this
    // most, as they were created without a selection.
    TransferDataToWindow();
    // A list may have no row selected yet, so each swatch starts with the colour of its list's
    // first entry instead of asking for the selection.
    ShowSwatch(m_textSwatch, ColourOf(m_values, MvAudioViewColour::Text));
    ShowSwatch(m_waveformSwatch, ColourOf(m_values, MvAudioViewColour::WaveformBackground));
    ShowSwatch(m_spectralSwatch, ColourOf(m_values, MvAudioViewColour::LowEnergy));
}

void MvAudioWidgetOptionsDialog::ShowSwatch(wxStaticBitmap* swatch, const MvColour& colour)
{
    const wxColour shown(colour.GetRedByte(), colour.GetGreenByte(), colour.GetBlueByte());
    wxBitmap bitmap(kSwatchSize);
    {
        // The inner block ends the DC's life and so releases the bitmap before the control takes
        // it; a bitmap still selected into a DC must not be used elsewhere.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(shown));
        dc.Clear();
    }
    swatch->SetBackgroundColour(shown);
    swatch->SetBitmap(bitmap);
}

// Returns a pointer into the working copy, or null when the list's only row is not selected.
MvColour* MvAudioWidgetOptionsDialog::SelectedTextColour()
{
    return m_textList->GetSelection() == 0 ? &ColourOf(m_values, MvAudioViewColour::Text) : nullptr;
}

MvColour* MvAudioWidgetOptionsDialog::SelectedWaveformColour()
{
    const int selection = m_waveformList->GetSelection();
    // With no selection the list reports -1, which the first test catches; the second guards the
    // table if the list ever gets more rows than it has.
    if (selection < 0 || selection >= static_cast<int>(std::size(kWaveformEntries)))
        return nullptr;
    return &ColourOf(m_values, kWaveformEntries[selection]);
}

MvColour* MvAudioWidgetOptionsDialog::SelectedSpectralColour()
{
    const int selection = m_spectralList->GetSelection();
    if (selection < 0 || selection >= static_cast<int>(std::size(kSpectralEntries)))
        return nullptr;
    return &ColourOf(m_values, kSpectralEntries[selection]);
}

// Updates only the swatches whose list has a selection. The others keep the colour they show.
void MvAudioWidgetOptionsDialog::ShowSelectedSwatches()
{
    if (MvColour* colour = SelectedTextColour())
        ShowSwatch(m_textSwatch, *colour);
    if (MvColour* colour = SelectedWaveformColour())
        ShowSwatch(m_waveformSwatch, *colour);
    if (MvColour* colour = SelectedSpectralColour())
        ShowSwatch(m_spectralSwatch, *colour);
}

// Edits the given colour in place when the user confirms. As it belongs to the working copy, the
// view doesn't change until the values are applied.
void MvAudioWidgetOptionsDialog::PickColour(MvColour& colour)
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(wxColour(colour.GetRedByte(), colour.GetGreenByte(), colour.GetBlueByte()));
    // The custom colours are shared through MvColourMap and so outlast this dialog. If there are
    // none, the pointer test in both loops skips them.
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    // Only entries marked valid are passed on. wxColourData has 16 custom slots, so
    // kNumCustomColours must not exceed that.
    for (uint32_t i = 0; custom && i < MvColourMap::kNumCustomColours; ++i)
        if (custom[i].valid)
            data.SetCustomColour(static_cast<int>(i), wxColour(custom[i].red, custom[i].green, custom[i].blue));
    // A replacement picker has to keep the same contract: write its result into data and return
    // wxID_OK to have the colour taken.
    const int answer = m_pickColour ? m_pickColour(this, data) : RunColourDialog(this, data);
    const wxColourData& result = data;
    if (answer == wxID_OK)
    {
        const wxColour chosen = result.GetColour();
        colour = MvColour(chosen.Red(), chosen.Green(), chosen.Blue());
    }
    // Runs after a cancel too, so custom colours the user mixed are kept even when the choice
    // itself is dropped. Slots that were left unset are passed over.
    for (uint32_t i = 0; custom && i < MvColourMap::kNumCustomColours; ++i)
    {
        const wxColour kept = result.GetCustomColour(static_cast<int>(i));
        if (kept.IsOk())
            custom[i] = MvRgbaColour(kept.Red(), kept.Green(), kept.Blue());
    }
}

void MvAudioWidgetOptionsDialog::OnApply(wxCommandEvent& event)
{
    Validate();
    // Brings the values of sliders, check boxes and choices into m_values, which must happen
    // before the view gets them. The colours are there already.
    TransferDataFromWindow();
    if (m_view)
        m_view->ApplyOptions(m_values);
    m_apply->Disable();
    event.Skip();
}

void MvAudioWidgetOptionsDialog::OnRestoreDefaults(wxCommandEvent& event)
{
    // Resets only the working copy. The view keeps its settings until Apply or OK, so a cancel
    // still drops the defaults.
    m_values.RestoreDefaults();
    Validate();
    // The controls must show the restored values now; otherwise the next transfer from the window
    // would write the old ones back over them.
    TransferDataToWindow();
    ShowSelectedSwatches();
    m_apply->Enable();
    Refresh(false);
    event.Skip();
}

// Finds the colour and swatch that belong to the pressed button. With nothing selected in the list
// the colour is null and no picker opens.
void MvAudioWidgetOptionsDialog::OnChangeColour(wxCommandEvent& event)
{
    MvColour* colour = nullptr;
    wxStaticBitmap* swatch = nullptr;
    switch (event.GetId())
    {
    case ID_ChangeTextColour:
        colour = SelectedTextColour();
        swatch = m_textSwatch;
        break;
    case ID_ChangeWaveformColour:
        colour = SelectedWaveformColour();
        swatch = m_waveformSwatch;
        break;
    // The bound range leaves the spectral button for this case.
    default:
        colour = SelectedSpectralColour();
        swatch = m_spectralSwatch;
        break;
    }
    if (colour)
    {
        PickColour(*colour);
        ShowSwatch(swatch, *colour);
    }
    m_apply->Enable();
    Refresh();
    event.Skip();
}

// One handler serves the lists bound to it, so it updates the swatches without asking which list
// changed. Selecting a row edits nothing, so Apply is left as it is.
void MvAudioWidgetOptionsDialog::OnListSelection(wxCommandEvent& event)
{
    ShowSelectedSwatches();
    Refresh(false);
    event.Skip();
}

// Doesn't read the new value, which stays in its control until the next transfer; it only records
// that there is something to apply.
void MvAudioWidgetOptionsDialog::OnValueChanged(wxCommandEvent& event)
{
    m_apply->Enable();
    event.Skip();
}

MV_NAMESPACE_END
