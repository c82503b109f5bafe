/*
 * Builds a row of camera buttons with a camera choice and keeps it in step with a model that holds
 * the state. User events and camera or actor notifications go to m_model first; Sync then copies
 * the model's entries, selection and enabled flags into the controls. The constructor registers
 * the window as a camera listener and connects it to actor changes, and the destructor undoes
 * both.
 */
#include "OgreSupport/Inc/MvRenderToolbarCommon.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "session/MvCameraManager.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_ABSTRACT_CLASS(MvRenderToolbarCommon, wxWindow);

namespace {

// Space above and below a control: 20 pixels of button need 20 + 2 * 3 = 26 in height.
constexpr int kBorder = 3;

// What differs between the buttons; spacer is the gap in pixels that follows the button in the
// row.
struct ButtonRow
{
    int32_t id;
    const char* label;
    const char* toolTip;
    const char* icon;
    int spacer;
};

constexpr ButtonRow kCreate{kMvRenderToolbarCreateCamera, "CC", "Create a new camera", "createcamera", 2};
constexpr ButtonRow kDelete{kMvRenderToolbarDeleteCamera, "DC", "Delete current camera", "deletecamera", 2};
constexpr ButtonRow kEdit{kMvRenderToolbarEditCamera, "CP", "Edit current camera properties", "editcamera", 2};
constexpr ButtonRow kRenderer{kMvRenderToolbarRendererControls, "RC", "Show renderer controls", "renderercontrols", 5};

}  // namespace

MvRenderToolbarCommon::MvRenderToolbarCommon(MvCameraViewport* viewport, wxWindow* parent, wxWindowID id,
                                             MvCameraDialogLauncher* dialogs)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(-1, kHeight), 0, wxPanelNameStr), m_model(viewport, dialogs)
{
    MvCameraManager::Get().AddListener(this);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // wxAutoBufferedPaintDC in the paint handler requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->SetMinSize(wxSize(-1, kHeight));
    // The window is the parent of the buttons, so wx deletes them with it and the returned
    // pointers are not owned.
    const auto addButton = [this, sizer](const ButtonRow& row, bool toggle) {
        auto* button = new MvButton(this, row.id, wxString::FromUTF8(row.label), wxDefaultPosition, wxSize(20, 20));
        button->SetFlags(false);
        if (toggle)
            button->MakeToggle();
        button->SetToolTip(wxString::FromUTF8(row.toolTip));
        MvLoadButtonIcons(button, row.icon, 16);
        sizer->Add(button, 0, wxTOP | wxBOTTOM, kBorder);
        sizer->AddSpacer(row.spacer);
        return button;
    };
    m_create = addButton(kCreate, false);
    m_delete = addButton(kDelete, false);
    m_edit = addButton(kEdit, false);
    m_choice = new MvChoice(this, kMvRenderToolbarCameraChoice, wxDefaultPosition, wxSize(120, 20), 0, nullptr);
    m_choice->SetToolTip("Select a camera");
    sizer->Add(m_choice, 0, wxTOP | wxBOTTOM, kBorder);
    sizer->AddSpacer(7);
    m_rendererControls = addButton(kRenderer, true);
    // From here the window owns the sizer and deletes it.
    SetSizer(sizer);

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    // Swallows the erase event, since PaintTo fills the whole client area; a separate erase could
    // flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        // Skip lets other size handlers see the event as well.
        event.Skip();
    });
    // The ids limit each handler to its own control. Sync follows the camera commands because they
    // can change the entries, the selection and the enabled flags.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.CreateCamera(); Sync(); }, kMvRenderToolbarCreateCamera);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.DeleteCamera(); Sync(); }, kMvRenderToolbarDeleteCamera);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.EditCamera(); Sync(); }, kMvRenderToolbarEditCamera);
    // No Sync here: the toggle value is only passed on to a callback and changes nothing the
    // controls show.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.RendererControlsToggled(m_rendererControls->GetToggleValue()); },
         kMvRenderToolbarRendererControls);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_model.Choose(m_choice->GetSelection()); Sync(); },
         kMvRenderToolbarCameraChoice);

    m_model.RefreshCameraList();
    m_model.UpdateControls();
    Sync();
    Layout();

    // The translator may be destroyed already or not exist; the toolbar then gets no actor changes
    // from it. The slot captures this, so the connection is kept for the destructor to drop.
    if (!MvWidgetMessageTranslator::IsDestroyed())
        if (MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get())
            m_connections.emplace_back(
                translator->ActorChangedArgsSignal.connect([this](MvActor* actor) { OnActorChanged(actor); }));
    // The signal tells only of later changes, so the current actor is fetched once. With a null
    // actor the list shows just the default camera entry and the camera controls are disabled.
    OnActorChanged(MvSessionProxy::GetCurrentActor());
}

MvRenderToolbarCommon::~MvRenderToolbarCommon()
{
    // Without this the camera manager would keep a pointer to a destroyed window.
    MvCameraManager::Get().RemoveListener(this);
    m_connections.clear();
}

void MvRenderToolbarCommon::SetCameraSelectionCallback(MvRenderToolbarCommonModel::CameraSelectionCallback callback)
{
    m_model.SetCameraSelectionCallback(std::move(callback));
}

void MvRenderToolbarCommon::SetRendererControlsCallback(MvRenderToolbarCommonModel::RendererControlsCallback callback)
{
    m_model.SetRendererControlsCallback(std::move(callback));
}

// False means the name was not in the list. The model has then moved to the default camera entry,
// so Sync is needed in both cases.
bool MvRenderToolbarCommon::SelectCamera(const MvName& name)
{
    const bool found = m_model.SelectCamera(name);
    Sync();
    return found;
}

void MvRenderToolbarCommon::OnActorChanged(MvActor* actor)
{
    m_model.OnActorChanged(actor);
    Sync();
}

void MvRenderToolbarCommon::OnCameraAdded(const MvName&, MvCameraViewport*, bool)
{
    m_model.OnCameraListChanged();
    Sync();
}

// No Sync yet: the list is rebuilt and shown in OnCameraPostRemove, once the camera is gone.
void MvRenderToolbarCommon::OnCameraPreRemove(const MvName&, MvCameraViewport*)
{
    m_model.OnCameraPreRemove();
}

void MvRenderToolbarCommon::OnCameraPostRemove(const MvName&, MvCameraViewport*)
{
    m_model.OnCameraPostRemove();
    Sync();
}

void MvRenderToolbarCommon::OnCameraChanged(const MvName&, MvCameraViewport*)
{
    m_model.OnCameraListChanged();
    Sync();
}

void MvRenderToolbarCommon::OnCameraPropertiesChanged(const MvName&, const MvName&, MvCameraViewport*)
{
    m_model.OnCameraListChanged();
    Sync();
}

// Ids without a button give null, among them kMvRenderToolbarCameraChoice, which belongs to the
// choice.
MvButton* MvRenderToolbarCommon::GetButton(int32_t id) const
{
    switch (id)
    {
    case kMvRenderToolbarCreateCamera: return m_create;
    case kMvRenderToolbarDeleteCamera: return m_delete;
    case kMvRenderToolbarEditCamera: return m_edit;
    case kMvRenderToolbarRendererControls: return m_rendererControls;
    default: return nullptr;
    }
}

// Works on whichever wxDC it is given, so drawing does not depend on a paint event.
void MvRenderToolbarCommon::PaintTo(wxDC& dc)
{
    const wxRect client(wxPoint(0, 0), GetClientSize());
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    MvDrawToolbarBackground(dc, client);
}

void MvRenderToolbarCommon::Sync()
{
    // Nothing can be filled until the constructor has made the choice.
    if (!m_choice)
        return;
    const std::vector<std::string>& entries = m_model.GetEntries();
    // Refilled only when the entries differ from those last shown, so an open or selected choice
    // is not disturbed by each notification. Freeze and Thaw hold back redrawing between Clear and
    // the last Append.
    if (entries != m_shownEntries)
    {
        m_choice->Freeze();
        m_choice->Clear();
        for (const std::string& entry : entries)
            m_choice->Append(wxString::FromUTF8(entry));
        m_choice->Thaw();
        m_shownEntries = entries;
    }
    // Compared with the control itself, not a remembered row. If the user picks row 2 and the
    // model falls back to row 0, the control still says 2 and is set back to 0 here.
    if (m_choice->GetSelection() != m_model.GetSelection())
        m_choice->SetSelection(m_model.GetSelection());
    const MvRenderToolbarCommonControls& controls = m_model.GetControls();
    m_create->Enable(controls.createCamera);
    m_delete->Enable(controls.deleteCamera);
    m_edit->Enable(controls.editCamera);
    m_choice->Enable(controls.cameraChoice);
    m_rendererControls->Enable(controls.rendererControls);
    Refresh(false);
}

MV_NAMESPACE_END
