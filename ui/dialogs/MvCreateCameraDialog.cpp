/*
 * Shows the form for creating or editing a camera: the constructor fills the controls from the
 * model's initial fields, and the commit button reads them back and hands them to the model's
 * Commit, which decides whether the dialog may end. The bone list is usable only while the attach
 * box is ticked. Its header is no control but a strip the dialog paints above the list, so the
 * dialog tracks the mouse over it itself. The strip's rectangle derives from the list's and has to
 * be recomputed after a layout.
 */
#include "ui/dialogs/MvCreateCameraDialog.h"

#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MvStudioOptions.h"
#include "runtime/actor/MvActor.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/dialogs/MvBoneListControl.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kIntegerFormat = 3;
constexpr int kTwoDecimals = 2;

// The stretch spacer pushes the field to the right edge. That needs the row to be added with
// wxEXPAND; at its natural width there would be no space to share out.
void AddRow(wxWindow* parent, wxSizer* sizer, const char* label, wxWindow* field)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->AddStretchSpacer();
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(row, 0, wxEXPAND);
}

}  // namespace

MvCreateCameraDialog::MvCreateCameraDialog(MvCameraViewport* sender, wxWindow* parent, MvActor* actor,
                                           const MvCamera* edited)
    : wxDialog(parent, wxID_ANY, edited ? "Edit Camera" : "Create Camera", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_sender(sender), m_actor(actor), m_model(edited)
{
    m_errorBox = [](const std::string& message) {
        wxMessageBox(MvToDialogText(message), MvCameraDialogModel::kErrorCaption, wxOK | wxICON_ERROR | wxCENTRE);
    };
    // wxAutoBufferedPaintDC requires this style, and OnPaint clears the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    const MvCameraFields fields = m_model.GetInitialFields();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_name = new wxTextCtrl(this, kNameId, MvToDialogText(fields.name), wxDefaultPosition, wxSize(100, 20),
                            wxBORDER_SIMPLE);
    m_name->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    m_name->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour8));
    m_name->SetFont(MvFontOrFallback(MvToDialogText(MvStudioOptions::GetUnicodeFontName()), 8));
    AddRow(this, sizer, "Camera Name:", m_name);
    m_fov = new MvTextSpinCtrl(this, wxID_ANY, static_cast<float>(fields.fov), MvCameraDialogModel::kMinFov,
                               MvCameraDialogModel::kMaxFov, kIntegerFormat, wxDefaultPosition, wxSize(100, 20));
    AddRow(this, sizer, "FOV (degrees):", m_fov);
    m_near = new MvTextSpinCtrl(this, wxID_ANY, static_cast<float>(fields.nearClip), MvCameraDialogModel::kMinNear,
                                MvCameraDialogModel::kMaxNear, kTwoDecimals, wxDefaultPosition, wxSize(100, 20));
    AddRow(this, sizer, "Near Clip Dist.:", m_near);
    m_far = new MvTextSpinCtrl(this, wxID_ANY, static_cast<float>(fields.farClip), MvCameraDialogModel::kMinFar,
                               MvCameraDialogModel::kMaxFar, kTwoDecimals, wxDefaultPosition, wxSize(100, 20));
    AddRow(this, sizer, "Far Clip Dist.:", m_far);
    m_fixedAspect = new wxCheckBox(this, wxID_ANY, "Use Fixed Aspect Ratio");
    m_fixedAspect->SetValue(fields.fixedAspect);
    sizer->Add(m_fixedAspect, 0, wxEXPAND | wxALL, 5);
    m_attach = new wxCheckBox(this, kAttachId, "Attach To Bone");
    m_attach->SetValue(fields.attachToBone);
    sizer->Add(m_attach, 0, wxEXPAND | wxALL, 5);
    // Makes room for the painted header: this gap and the list's 5 pixel border hold the 16 pixel
    // strip that PlaceHeader puts directly above the list.
    sizer->Add(0, 18);
    m_bones = new MvBoneListControl(this, kBonesId);
    sizer->Add(m_bones, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new MvButton(this, kCommitId, edited ? "Apply" : "Create", wxDefaultPosition, wxSize(60, 20)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new MvButton(this, kCancelId, "Cancel", wxDefaultPosition, wxSize(60, 20)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizerAndFit(sizer);
    SetMinSize(GetSize());
    CentreOnParent();

    // The bones must be in the list before FindString can look for the camera's bone, and the
    // header comes after the layout because it needs the list's rectangle.
    FillBones();
    m_bones->Enable(fields.attachToBone);
    if (fields.attachToBone && edited)
        m_bones->SelectAndShow(m_bones->GetModel().FindString(fields.bone));
    PlaceHeader();

    m_attach->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAttachToggled(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommit(); }, kCommitId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, kCancelId);
    // The toolkit's Escape looks for a wxID_CANCEL button, which the
    // studio's own buttons are not.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Only a bare Escape cancels. Other keys must be skipped, since one swallowed in this hook
        // would not reach the name field.
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            OnCancel();
        else
            event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Layout has to move the list before PlaceHeader reads its rectangle, or the header would
        // stay at the old position.
        Layout();
        PlaceHeader();
        event.Skip();
    });
    Bind(wxEVT_PAINT, &MvCreateCameraDialog::OnPaint, this);
    for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEAVE_WINDOW})
        Bind(type, &MvCreateCameraDialog::OnMouse, this);
    // The capture is already gone when this arrives, so ReleaseMouse must not be called. Clearing
    // both flags keeps the header from staying drawn as pressed.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_hovered = m_pressed = false;
        Refresh();
    });
}

void MvCreateCameraDialog::OnCancel()
{
    // EndModal is valid only while the dialog runs modally. Otherwise just the return code is
    // recorded, and the window is not hidden here.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        SetReturnCode(wxID_CANCEL);
}

// Without an actor the list is emptied. The names go into the list's model, so RowsChanged has to
// follow to update the control.
void MvCreateCameraDialog::FillBones()
{
    std::vector<std::string> bones;
    if (m_actor)
        for (uint32_t i = 0; i < m_actor->GetNumRefBones(); ++i)
            bones.emplace_back(m_actor->GetRefBone(i).GetNameAsCstr());
    m_bones->GetModel().SetBones(std::move(bones));
    m_bones->RowsChanged();
}

void MvCreateCameraDialog::PlaceHeader()
{
    // GetRect is in the dialog's client coordinates, as are painting and mouse positions, so the
    // header needs no conversion. A list starting at y = 220 gets a header starting at 204.
    const wxRect list = m_bones->GetRect();
    m_header = wxRect(list.GetLeft(), list.GetTop() - 16, list.GetWidth(), 16);
    Refresh();
}

void MvCreateCameraDialog::OnAttachToggled()
{
    // A disabled list also makes the header inert, since OnMouse and OnHeaderClicked test
    // IsEnabled first.
    m_bones->Enable(m_attach->GetValue());
    Refresh();
}

void MvCreateCameraDialog::OnHeaderClicked()
{
    if (!m_bones->IsEnabled())
        return;
    m_bones->GetModel().CycleSortMode();
    m_bones->RowsChanged();
    // Read after the sort and the row update, so the index fits the new order; a negative one
    // means no selection.
    if (m_bones->GetModel().GetSelection() >= 0)
        m_bones->SelectAndShow(m_bones->GetModel().GetSelection());
    Refresh();
}

MvCameraFields MvCreateCameraDialog::ReadFields() const
{
    MvCameraFields fields;
    fields.name = MvFromDialogText(m_name->GetValue());
    fields.fov = m_fov->GetValue();
    fields.nearClip = m_near->GetValue();
    fields.farClip = m_far->GetValue();
    fields.fixedAspect = m_fixedAspect->GetValue();
    fields.attachToBone = m_attach->GetValue();
    // An unticked box yields an empty bone name even if a row is still selected.
    fields.bone = fields.attachToBone ? m_bones->GetModel().GetSelectedBone() : std::string();
    return fields;
}

void MvCreateCameraDialog::OnCommit()
{
    std::vector<std::string> messages;
    // A refused commit leaves the dialog open with its fields untouched, so the user can correct
    // them and try again.
    if (!m_model.Commit(ReadFields(), m_sender, messages))
    {
        for (const std::string& message : messages)
            m_errorBox(message);
        return;
    }
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

void MvCreateCameraDialog::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    const MvPaletteEntry fill = m_pressed ? MvPaletteEntry::UIShadowColour
                                          : (m_hovered ? MvPaletteEntry::UIHighlightColour : MvPaletteEntry::UIFaceColour);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour)));
    dc.SetBrush(wxBrush(MvPaletteColour(fill)));
    dc.DrawRectangle(m_header);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour9));
    dc.DrawText("Bones", m_header.GetLeft() + 10, m_header.GetTop() + 2);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour9)));
    // For a header at left 5, top 204 and width 190, GetRight is 194, so x is 185 and y is 210.
    // The ascending mark then runs from (185,210) and (189,210) down to (187,214), a V; descending
    // turns it over, and other modes get three bars.
    const int x = m_header.GetRight() - 9;
    const int y = m_header.GetTop() + 6;
    switch (m_bones->GetModel().GetSortMode())
    {
    case MvBoneSortMode::Ascending:
        dc.DrawLine(x, y, x + 2, y + 4);
        dc.DrawLine(x + 4, y, x + 2, y + 4);
        break;
    case MvBoneSortMode::Descending:
        dc.DrawLine(x, y + 4, x + 2, y);
        dc.DrawLine(x + 4, y + 4, x + 2, y);
        break;
    default:
        for (int line : {0, 2, 4})
            dc.DrawLine(x, y + line, x + 5, y + line);
    }
}

void MvCreateCameraDialog::OnMouse(wxMouseEvent& event)
{
    if (!m_bones->IsEnabled())
        return;
    const bool inside = m_header.Contains(event.GetPosition());
    if (event.Moving() || event.Dragging())
    {
        const bool hovered = inside;
        // While captured, the pressed look follows the pointer: dragging off the header lifts it
        // and dragging back presses it again.
        const bool pressed = HasCapture() ? inside : m_pressed;
        if (hovered != m_hovered || pressed != m_pressed)
        {
            m_hovered = hovered;
            m_pressed = pressed;
            Refresh();
        }
    }
    else if (event.LeftDown() && inside)
    {
        // With the capture, the button release arrives here even if the pointer has left the
        // dialog by then.
        CaptureMouse();
        m_pressed = true;
        Refresh();
    }
    else if (event.LeftUp())
    {
        // Releasing a capture the window does not hold is an error in wxWidgets, hence the test.
        if (HasCapture())
            ReleaseMouse();
        m_pressed = false;
        if (inside)
            OnHeaderClicked();
        Refresh();
    }
    else if (event.Leaving() && !HasCapture())
    {
        // A leave during a captured drag is ignored, because motion events still arrive and keep
        // the flags current.
        m_hovered = m_pressed = false;
        Refresh();
    }
}

MV_NAMESPACE_END
