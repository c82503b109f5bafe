/*
 * Edits link colours and display switches on a model and hands them over only on Apply or OK. The
 * constructor builds the controls and points each check box at one of the model's shown flags,
 * while the list selection picks the function whose colour ShowSwatch paints and OnChange edits.
 * Each edit asks the model again whether Apply is enabled. ApplyAndRepaint is the one step that
 * commits the model and redraws the canvas; the colour picker's custom colours bypass it.
 */
#include "ui/widgets/facegraphpanels/MvFaceGraphWidgetOptionsDlg.h"

#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>

#include "session/MvColourMap.h"
#include "ui/controls/MvTearoffWindow.h"

MV_NAMESPACE_BEGIN

namespace {

// Carries red, green and blue only; the alpha value is dropped and the wxColour is opaque.
wxColour ToWx(const MvRgbaColour& colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

}  // namespace

MvFaceGraphWidgetOptionsDlg::MvFaceGraphWidgetOptionsDlg(wxWindow* canvas, MvFaceGraphCanvasFlags& flags)
    : wxDialog(canvas, MvFaceGraphOptionsModel::kDialogId, MvFaceGraphOptionsModel::kTitle, wxDefaultPosition,
               wxSize(400, 300)),
      m_canvas(canvas), m_model(flags)
{
    // Blocking events keeps this dialog's command events from propagating to its parent, the
    // canvas.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    main->Add(new wxStaticText(this, wxID_STATIC, "Link Function Colors"), 0, wxALL, 5);
    wxBoxSizer* colours = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString names;
    for (const std::string& name : m_model.GetFunctionNames())
        names.Add(wxString::FromUTF8(name));
    m_list = new wxListBox(this, 6176, wxDefaultPosition, wxDefaultSize, names, wxLB_SINGLE);
    // With no names nothing is selected and GetSelection gives -1, which ShowSwatch and OnChange
    // both test before they use it as an index.
    if (!names.IsEmpty())
        m_list->SetSelection(0);
    colours->Add(m_list, 2, wxEXPAND | wxALL, 5);
    wxBoxSizer* swatchColumn = new wxBoxSizer(wxVERTICAL);
    m_swatch = new wxStaticBitmap(this, 6177, wxBitmap(92, 20), wxDefaultPosition, wxSize(92, 20), wxSIMPLE_BORDER);
    swatchColumn->Add(m_swatch, 0, wxALL, 5);
    swatchColumn->Add(new wxButton(this, 6178, "Change..."), 0, wxALL, 5);
    colours->Add(swatchColumn, 1, wxALL, 5);
    main->Add(colours, 0, wxALIGN_RIGHT | wxALL, 0);
    // Has to be a reference: the check box handlers keep pointers into these flags, which last as
    // long as m_model, whereas a local copy would be gone after the constructor.
    MvFaceGraphCanvasFlags& shown = m_model.GetShownFlags();
    const char* labels[4] = {"Interactive Mode", "Draw Bezier links", "Animate node transitions",
                             "Draw only selected node links"};
    bool* values[4] = {&shown.interactiveMode, &shown.bezierLinks, &shown.animatedTransitions,
                       &shown.drawOnlySelectedNodeLinks};
    for (int i = 0; i < 4; ++i)
    {
        m_checks[i] = new wxCheckBox(this, 6179 + i, labels[i]);
        m_checks[i]->SetValue(*values[i]);
        main->Add(m_checks[i], 0, wxALL, 5);
        // Captures the one pointer and the index by value, since the values array is local to the
        // constructor. The ids run from 6179 to 6182 in the order of the labels.
        Bind(wxEVT_CHECKBOX, [this, value = values[i], i](wxCommandEvent&) {
            *value = m_checks[i]->GetValue();
            m_model.FlagChanged();
            m_apply->Enable(m_model.IsApplyEnabled());
        }, 6179 + i);
    }
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = new wxButton(this, wxID_OK, "&OK");
    ok->SetDefault();
    // Left, centre and right, as a horizontal sizer places them with spacers.
    buttons->Add(ok, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, "&Cancel"), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    m_apply = new wxButton(this, wxID_APPLY, "&Apply");
    m_apply->Disable();
    buttons->Add(m_apply, 0, wxALL, 5);
    main->Add(buttons, 1, wxEXPAND | wxALL, 5);

    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSwatch(); }, 6176);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, 6178);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ApplyAndRepaint();
        m_apply->Disable();
        Refresh();
    }, wxID_APPLY);
    // The event is not skipped, so this handler closes the dialog itself. Cancel has no handler
    // here: wxWidgets' own ends the dialog, and the model is not applied.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ApplyAndRepaint();
        EndModal(wxID_OK);
    }, wxID_OK);
    ShowSwatch();
    SetSizerAndFit(main);
    Centre(wxBOTH);
}

void MvFaceGraphWidgetOptionsDlg::ShowSwatch()
{
    const int selection = m_list->GetSelection();
    if (selection < 0)
        return;
    // The swatch is a bitmap of the colour: GTK paints a static bitmap over
    // its background.
    const wxColour colour = ToWx(m_model.GetColour(static_cast<size_t>(selection)));
    wxBitmap bitmap(92, 20);
    {
        // The inner block ends the memory DC, which releases the bitmap before the swatch takes
        // it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }
    m_swatch->SetBackgroundColour(colour);
    m_swatch->SetBitmap(bitmap);
    m_swatch->Refresh();
}

void MvFaceGraphWidgetOptionsDlg::OnChange()
{
    const int selection = m_list->GetSelection();
    if (selection < 0)
        return;
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(ToWx(m_model.GetColour(static_cast<size_t>(selection))));
    // May be null, in which case both loops over the custom colours do nothing.
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    for (uint32_t i = 0; custom && i < MvColourMap::GetNumCustomColours(); ++i)
        data.SetCustomColour(static_cast<int>(i), ToWx(custom[i]));
    wxColourDialog dialog(this, &data);
    MvTearoffWindow::SuspendStayOnTop();
    const bool accepted = dialog.ShowModal() == wxID_OK;
    MvTearoffWindow::RestoreStayOnTop();
    // Refers to data inside the dialog object, which lives until this function returns, so it can
    // still be read after the dialog has closed.
    const wxColourData& answer = dialog.GetColourData();
    if (accepted)
    {
        const wxColour chosen = answer.GetColour();
        m_model.SetColour(static_cast<size_t>(selection), MvRgbaColour(chosen.Red(), chosen.Green(), chosen.Blue()));
    }
    // The custom colours are kept whatever the answer.
    for (uint32_t i = 0; custom && i < MvColourMap::GetNumCustomColours(); ++i)
    {
        // Written straight into the colour map's array and not through the model, so cancelling
        // the options dialog does not undo it. A slot without a valid colour leaves the stored one
        // as it was.
        const wxColour colour = answer.GetCustomColour(static_cast<int>(i));
        if (colour.IsOk())
            custom[i] = MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
    }
    ShowSwatch();
    m_apply->Enable(m_model.IsApplyEnabled());
    Refresh();
}

// The model is applied before the repaint is requested, so that the canvas redraws with the new
// settings.
void MvFaceGraphWidgetOptionsDlg::ApplyAndRepaint()
{
    m_model.Apply();
    if (m_canvas)
        m_canvas->Refresh(false);
}

MV_NAMESPACE_END
