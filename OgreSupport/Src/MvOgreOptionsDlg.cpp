/*
 * Shows a modal dialog for four corner colours and three rendering switches, on top of an
 * MvOgreOptionsModel. Chosen colours go into the model at once, while the check boxes are read
 * into it by FromControls only on Apply and OK. Apply sends from within the open dialog; OK just
 * closes it, and ShowModalFor then calls OnOk on the model.
 */
#include "OgreSupport/Inc/MvOgreOptionsDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "session/MvColourMap.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/controls/MvTearoffWindow.h"

MV_NAMESPACE_BEGIN

namespace {

wxColour ToWx(const MvRgbaColour& colour)
{
    return wxColour(colour.red, colour.green, colour.blue, colour.alpha);
}

// Handed to the model as its send function; without a session the settings are dropped silently.
void SendToStudio(const MvRendererSettings& settings)
{
    if (MvStudioSession* session = MvSessionProxy::GetSession())
        session->OnRendererSettingsChanged(nullptr, settings);
}

}  // namespace

MvOgreOptionsDlg::MvOgreOptionsDlg(wxWindow* parent)
    : wxDialog(parent, MvOgreOptionsModel::kDialogId, MvOgreOptionsModel::kTitle, wxDefaultPosition, wxSize(400, 300)),
      m_model(SendToStudio)
{
    // Without a session the model keeps the defaults its own constructor loaded.
    if (MvStudioSession* session = MvSessionProxy::GetSession()) {
        MvRendererSettings current;
        session->OnGetRendererSettings(nullptr, current);
        m_model.Load(current);
    }
    // Blocking keeps command events from travelling on to the parent window, and the recursive
    // flag extends validation to nested children.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* corners = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString names;
    // Rows follow the order of kCornerNames, so a row number serves directly as the model's colour
    // index.
    for (const char* name : MvOgreOptionsModel::kCornerNames)
        names.Add(name);
    m_list = new wxListBox(this, MvOgreOptionsModel::kCornerListId, wxDefaultPosition, wxDefaultSize, names, wxLB_SINGLE);
    // A row is selected from the start, so the first ShowSwatch has a valid index.
    m_list->SetSelection(0);
    // All four corners in view without scrolling: a row is about a line and
    // its padding high.
    m_list->SetMinSize(wxSize(-1, 4 * (m_list->GetCharHeight() + 12)));
    corners->Add(m_list, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* swatchColumn = new wxBoxSizer(wxVERTICAL);
    m_swatch = new wxStaticBitmap(this, wxID_ANY, wxBitmap(92, 20), wxDefaultPosition, wxSize(92, 20), wxSIMPLE_BORDER);
    swatchColumn->Add(m_swatch, 0, wxALL, 5);
    swatchColumn->Add(new wxButton(this, MvOgreOptionsModel::kChangeColourId, "Change..."), 0, wxALL, 5);
    corners->Add(swatchColumn, 0, wxALL, 0);
    main->Add(corners, 0, wxEXPAND | wxALL, 0);

    const char* labels[3] = {"Use Solid Wireframe", "Use Gradient Background", "Animate Camera Transitions"};
    for (int i = 0; i < 3; ++i) {
        m_checks[i] = new wxCheckBox(this, wxID_ANY, labels[i]);
        main->Add(m_checks[i], 0, wxALL, 5);
        // The new value stays in the control until FromControls reads it. m_apply is created
        // further down, which is fine because the handler runs only on a later click.
        m_checks[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
            m_model.OnCheckBox();
            m_apply->Enable(m_model.IsApplyEnabled());
            event.Skip();
        });
    }
    main->Add(new wxButton(this, MvOgreOptionsModel::kRestoreDefaultsId, "Restore Defaults"), 0, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = new wxButton(this, wxID_OK, "&OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, "&Cancel"), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    m_apply = new wxButton(this, wxID_APPLY, "&Apply");
    m_apply->Disable();
    buttons->Add(m_apply, 0, wxALL, 5);
    main->Add(buttons, 0, wxEXPAND | wxALL, 5);

    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSwatch(); }, MvOgreOptionsModel::kCornerListId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, MvOgreOptionsModel::kChangeColourId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The model changes first and the controls are filled from it. Nothing is sent yet: that
        // takes Apply or OK.
        m_model.OnRestoreDefaults();
        ToControls();
        m_apply->Enable(m_model.IsApplyEnabled());
        ShowSwatch();
        Refresh();
    }, MvOgreOptionsModel::kRestoreDefaultsId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Without this step OnApply would send the switches as they were before the latest clicks.
        FromControls();
        m_model.OnApply();
        m_apply->Enable(m_model.IsApplyEnabled());
    }, wxID_APPLY);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The model must hold the box values before the dialog ends, since ShowModalFor works on
        // the model alone.
        FromControls();
        EndModal(wxID_OK);
    }, wxID_OK);

    ToControls();
    ShowSwatch();
    SetSizerAndFit(main);
    SetMinSize(GetSize());
    Centre(wxBOTH);
}

// SetValue raises no check box event, so filling the boxes does not enable Apply.
void MvOgreOptionsDlg::ToControls()
{
    m_checks[0]->SetValue(m_model.useSolidWireframe);
    m_checks[1]->SetValue(m_model.useGradientBackground);
    m_checks[2]->SetValue(m_model.animateCameraTransitions);
}

void MvOgreOptionsDlg::FromControls()
{
    m_model.useSolidWireframe = m_checks[0]->GetValue();
    m_model.useGradientBackground = m_checks[1]->GetValue();
    m_model.animateCameraTransitions = m_checks[2]->GetValue();
}

void MvOgreOptionsDlg::ShowSwatch()
{
    // Without a selected row GetSelection gives -1, for which the model answers red.
    const wxColour colour = ToWx(m_model.GetColourForIndex(m_list->GetSelection()));
    // GTK paints a static bitmap over its background: the swatch is a
    // bitmap of the colour.
    wxBitmap bitmap(92, 20);
    {
        // The inner scope destroys the device context and so releases the bitmap before the
        // control takes it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }
    m_swatch->SetBackgroundColour(colour);
    m_swatch->SetBitmap(bitmap);
    m_swatch->Refresh();
}

void MvOgreOptionsDlg::OnChange()
{
    const int selection = m_list->GetSelection();
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(ToWx(m_model.GetColourForIndex(selection)));
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    // custom may be null, so both loops test it. This one offers the stored colours to the dialog,
    // and the one after the answer copies them back.
    for (uint32_t i = 0; custom && i < MvColourMap::GetNumCustomColours(); ++i)
        data.SetCustomColour(static_cast<int>(i), ToWx(custom[i]));
    wxColourDialog dialog(this, &data);
    MvTearoffWindow::SuspendStayOnTop();
    const bool accepted = dialog.ShowModal() == wxID_OK;
    // Placed directly after ShowModal, so a cancelled dialog is followed by the restore as well.
    MvTearoffWindow::RestoreStayOnTop();
    const wxColourData& answer = dialog.GetColourData();
    const wxColour chosen = answer.GetColour();
    m_model.OnColourChosen(selection, accepted, MvRgbaColour(chosen.Red(), chosen.Green(), chosen.Blue()));
    // The custom colours are kept whatever the answer.
    for (uint32_t i = 0; custom && i < MvColourMap::GetNumCustomColours(); ++i) {
        const wxColour colour = answer.GetCustomColour(static_cast<int>(i));
        // A slot the dialog leaves unset gives an invalid colour, and the stored one is kept.
        if (colour.IsOk())
            custom[i] = MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
    }
    ShowSwatch();
    m_apply->Enable(m_model.IsApplyEnabled());
    Refresh();
}

// Runs the dialog from the stack, so the model is read before the function ends. Cancel sends
// nothing, but what Apply has sent earlier stays in force.
void MvOgreOptionsDlg::ShowModalFor(wxWindow* parent)
{
    MvOgreOptionsDlg dialog(parent);
    MvTearoffWindow::SuspendStayOnTop();
    if (dialog.ShowModal() == wxID_OK)
        dialog.GetModel().OnOk();
    MvTearoffWindow::RestoreStayOnTop();
}

MV_NAMESPACE_END
