/*
 * Shows the workspace mode and its options as a row of controls and passes the user's choices on.
 * Mode and options live in the workspace manager: handlers write them there, and the manager's
 * callbacks lay out or update the controls from what it holds. Slider values are read and set
 * through the session proxy, while mapping edits and new combiners go through the model and its
 * command executor. Actor and animation signals decide whether the controls are enabled and which
 * modes the list offers. Placement comes from the model, and in mode 2 it also depends on measured
 * text and on the room in the parent.
 */
#include "workspace/MvMainWorkspaceToolbar.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioOptions.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxySliders.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kUnsetTime = -2147483648.0f;

}  // namespace

MvMainWorkspaceToolbar::MvMainWorkspaceToolbar(wxWindow* parent, wxWindowID id)
{
    // Set before the native window is created, so the toolkit leaves the whole background to the
    // paint handler from the start.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, wxSize(-1, MvMainWorkspaceToolbarModel::kHeight), 0,
           "MvMainWorkspaceToolbar");
    SetMinSize(wxSize(-1, MvMainWorkspaceToolbarModel::kHeight));
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    m_model.SetCommands(&m_commands);
    MvWorkspaceManager::Get().AddContainer(this);

    // Buttons start at the default position, since PlaceControls later moves those that the mode
    // uses.
    const auto button = [this](int id, const char* label, const char* icon, const char* tip) {
        MvButton* made = new MvButton(this, id, label, wxDefaultPosition, wxSize(20, 20));
        MvLoadButtonIcons(made, icon, 16);
        made->SetToolTip(tip);
        return made;
    };
    const int top = MvMainWorkspaceToolbarModel::kTop;
    m_mode = new MvChoice(this, MvWorkspaceModeChoice, wxPoint(MvMainWorkspaceToolbarModel::kModeChoiceX, top),
                          wxSize(120, 20), wxArrayString());
    m_mode->SetToolTip("Select a workspace mode");
    m_autoSelect = button(MvWorkspaceAutoSelectCurves, "SC", "transmit", "Automatically select curves for sliders");
    m_autoSelect->MakeToggle();
    m_autoSelect->SetPosition(wxPoint(MvMainWorkspaceToolbarModel::kAutoSelectX, top));
    m_autoKey = button(MvWorkspaceAutoKey, "AK", "key", "Auto-key");
    m_autoKey->MakeToggle();
    m_phoneme = new MvChoice(this, MvWorkspacePhonemeChoice, wxDefaultPosition, wxSize(160, 20), wxArrayString());
    m_phoneme->SetToolTip("Select phoneme to map");
    m_delete = button(MvWorkspaceDeleteMapping, "De", "delete", "Delete all mapping entries for selected phoneme");
    m_apply = button(MvWorkspaceApplyToMapping, "Ap", "apply", "Apply to mapping");
    m_create = button(MvWorkspaceCreateCombiner, "Cr", "apply", "Create combiner node from sliders");
    m_reset = button(MvWorkspaceResetSliders, "Cl", "reset", "Reset all sliders to their default values");
    // LayoutMode hides just the controls it placed earlier, and on its first run there are none.
    // These must therefore be hidden by hand, or ones the mode does not use would stay visible.
    for (wxWindow* hidden : std::initializer_list<wxWindow*>{m_autoKey, m_phoneme, m_delete, m_apply, m_create, m_reset})
        hidden->Hide();
    // The list must have its rows before LayoutMode, which ends by selecting the row of the
    // current mode.
    FillModes();
    LayoutMode();

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    // Handling the event without doing anything stops the default erase, which would flicker
    // before the buffered paint.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // The room for the phoneme choice depends on the toolbar's own position, so a move can change
    // its width as a resize of the parent does.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        FitToRoom();
    });
    if (parent)
        parent->Bind(wxEVT_SIZE, &MvMainWorkspaceToolbar::OnParentSize, this);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnModeChoice(); }, MvWorkspaceModeChoice);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPhonemeChoice(); }, MvWorkspacePhonemeChoice);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToggle(); }, MvWorkspaceAutoSelectCurves);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToggle(); }, MvWorkspaceAutoKey);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReset(); }, MvWorkspaceResetSliders);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteMapping(); }, MvWorkspaceDeleteMapping);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplyToMapping(); }, MvWorkspaceApplyToMapping);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreateCombiner(); }, MvWorkspaceCreateCombiner);

    // Without a translator the toolbar still works the manager, but hears of no actor or animation
    // change.
    if (MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get())
    {
        m_connections.emplace_back(
            translator->ActorChangedArgsSignal.connect([this](MvActor* actor) { OnActorChanged(actor); }));
        m_connections.emplace_back(
            translator->AnimChangedArgsSignal.connect([this](const MvName&, MvAnim* anim) { OnAnimChanged(anim); }));
    }
}

// Cuts each route by which a later event could reach this object: the parent's size event, the
// session signals and the manager's callbacks. The parent can outlive the toolbar, so its binding
// has to be removed explicitly.
MvMainWorkspaceToolbar::~MvMainWorkspaceToolbar()
{
    if (wxWindow* parent = GetParent())
        parent->Unbind(wxEVT_SIZE, &MvMainWorkspaceToolbar::OnParentSize, this);
    m_connections.clear();
    MvWorkspaceManager::Get().RemoveContainer(this);
}

// Translates the ids in the model's placements into widgets. PlaceControls uses the result
// straight away, so each id the model places needs a case here.
wxWindow* MvMainWorkspaceToolbar::GetControl(int id) const
{
    switch (id)
    {
    case MvWorkspaceModeChoice: return m_mode;
    case MvWorkspaceAutoSelectCurves: return m_autoSelect;
    case MvWorkspaceAutoKey: return m_autoKey;
    case MvWorkspacePhonemeChoice: return m_phoneme;
    case MvWorkspaceDeleteMapping: return m_delete;
    case MvWorkspaceApplyToMapping: return m_apply;
    case MvWorkspaceCreateCombiner: return m_create;
    case MvWorkspaceResetSliders: return m_reset;
    default: return nullptr;
    }
}

// Refilling loses the selected row; callers select one again afterwards, through UpdateControls or
// directly in OnAnimChanged.
void MvMainWorkspaceToolbar::FillModes()
{
    m_mode->Clear();
    for (const std::string& name : MvMainWorkspaceToolbarModel::GetModeNames(m_animateAllowed))
        m_mode->Append(wxString::FromUTF8(name));
}

void MvMainWorkspaceToolbar::FillPhonemes()
{
    m_phoneme->Freeze();
    // The selection is kept by row number because the row texts depend on the phonetic alphabet.
    // On the first fill nothing is selected and row 0 is taken.
    const int selection = m_phoneme->GetSelection();
    m_phoneme->Clear();
    for (const std::string& row : MvMainWorkspaceToolbarModel::GetPhonemeRows(MvStudioOptions::GetPhoneticAlphabet()))
        m_phoneme->Append(wxString::FromUTF8(row));
    m_phoneme->SetSelection(selection < 0 ? 0 : selection);
    m_phoneme->Thaw();
}

// Hides the previous mode's controls, then places and updates those of the manager's mode. In mode
// 2 the rows are filled and measured first, because the width of the phoneme choice is computed
// from the widest symbol.
void MvMainWorkspaceToolbar::LayoutMode()
{
    for (wxWindow* control : m_laidOut)
        control->Hide();
    const int mode = MvWorkspaceManager::Get().GetMode();
    if (mode == 2)
    {
        m_phoneme->SetFont(MvFontOrFallback(wxString::FromUTF8(MvStudioOptions::GetUnicodeFontName()), 8));
        FillPhonemes();
        // The face draws the selected row in the toolkit's GUI font.
        wxClientDC dc(m_phoneme);
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        m_symbolWidth = 0;
        for (unsigned int i = 0; i < m_phoneme->GetCount(); ++i)
        {
            const MvChoiceTextParts parts = MvSplitChoiceText(m_phoneme->GetString(i));
            m_symbolWidth = std::max(m_symbolWidth, dc.GetTextExtent(parts.left).x);
        }
    }
    PlaceControls(mode);
    UpdateControls();
}

int MvMainWorkspaceToolbar::GetPhonemeChoiceWidth() const
{
    // Right of the toolbar's place in the main window's row; before the
    // row is laid out, as much as the window is wide.
    const wxWindow* parent = GetParent();
    // With a parent 1000 pixels wide, the toolbar at 300 and the choice starting at 400 within it,
    // 300 pixels remain. Without a parent, 1 << 20 pixels amounts to no limit.
    const int room = parent ? parent->GetClientSize().x - GetPosition().x - MvMainWorkspaceToolbarModel::PhonemeChoiceX()
                            : 1 << 20;
    return MvMainWorkspaceToolbarModel::PhonemeChoiceWidth(m_symbolWidth, room);
}

void MvMainWorkspaceToolbar::PlaceControls(int mode)
{
    // Starts the record of shown controls anew; the next LayoutMode relies on it to know what to
    // hide.
    m_laidOut.clear();
    int width = 0;
    // The model also fills in width, the size the toolbar takes after the loop.
    for (const MvToolbarPlacement& placement :
         MvMainWorkspaceToolbarModel::LayoutMode(mode, width, GetPhonemeChoiceWidth()))
    {
        wxWindow* control = GetControl(placement.id);
        control->SetSize(wxRect(placement.x, MvMainWorkspaceToolbarModel::kTop, placement.width, 20));
        control->Show();
        m_laidOut.push_back(control);
    }
    SetSize(wxSize(width, MvMainWorkspaceToolbarModel::kHeight));
}

void MvMainWorkspaceToolbar::OnParentSize(wxSizeEvent& event)
{
    // Lets the parent's own size handling run as well.
    event.Skip();
    FitToRoom();
}

void MvMainWorkspaceToolbar::FitToRoom()
{
    const int mode = MvWorkspaceManager::Get().GetMode();
    // Moves and resizes come in quick succession, so the controls are placed again only if the
    // computed width differs from the present one.
    if (mode == 2 && m_phoneme->GetSize().x != GetPhonemeChoiceWidth())
        PlaceControls(mode);
}

void MvMainWorkspaceToolbar::UpdateControls()
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    const int row = MvMainWorkspaceToolbarModel::RowOfMode(manager.GetMode(), m_animateAllowed);
    // A mode without a row in the list leaves the selection as it was.
    if (row >= 0 && row < static_cast<int>(m_mode->GetCount()))
        m_mode->SetSelection(row);
    m_autoSelect->SetToggleValue(manager.GetAutoSelectCurves());
    m_autoKey->SetToggleValue(manager.GetAutoKey());
    // Until an actor is announced m_actor is null, so the toolbar starts with its controls
    // disabled.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_mode, m_autoSelect, m_autoKey, m_phoneme, m_delete,
                                                             m_apply, m_create, m_reset})
        control->Enable(m_actor != nullptr);
    Refresh(false);
}

// Sends the mode of the selected row to the manager. Which mode a row stands for depends on
// m_animateAllowed, so that flag must match the one the list was last filled with.
void MvMainWorkspaceToolbar::ApplyModeFromChoice()
{
    const int row = m_mode->GetSelection();
    if (row < 0)
        return;
    MvWorkspaceManager::Get().SetMode(MvMainWorkspaceToolbarModel::ModeOfRow(row, m_animateAllowed), true);
}

void MvMainWorkspaceToolbar::OnActorChanged(MvActor* actor)
{
    // The pointer is borrowed, never deleted here, and is replaced at each actor change; null
    // disables the controls.
    m_actor = actor;
    ApplyModeFromChoice();
    UpdateControls();
}

// Lets the model decide, from the animation's presence, the stored option and the current mode,
// what the list offers and whether mode 0 is set or stored. The flag changes right before the
// refill to keep rows and modes in step, and the selection comes last because the refill cleared
// it.
void MvMainWorkspaceToolbar::OnAnimChanged(MvAnim* anim)
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    const MvWorkspaceModeUpdate update =
        MvMainWorkspaceToolbarModel::OnAnimChanged(anim != nullptr, MvStudioOptions::GetWorkspaceMode(), manager.GetMode());
    m_animateAllowed = update.animateAllowed;
    FillModes();
    if (update.setAnimateMode)
        manager.SetMode(0, true);
    if (update.storeAnimateOption)
        MvStudioOptions::SetWorkspaceMode(0);
    m_mode->SetSelection(update.selection);
}

void MvMainWorkspaceToolbar::OnModeChoice()
{
    ApplyModeFromChoice();
    // Stores what the manager now holds rather than the row, so with no row selected the current
    // mode is stored.
    MvStudioOptions::SetWorkspaceMode(MvWorkspaceManager::Get().GetMode());
}

void MvMainWorkspaceToolbar::OnToggle()
{
    // The manager takes both options in one call, so the toggle that was not pressed is sent along
    // with its present value.
    MvWorkspaceManager::Get().SetOptions(m_autoKey->GetToggleValue(), m_autoSelect->GetToggleValue());
}

void MvMainWorkspaceToolbar::ReevaluateAndRefresh()
{
    // In mode 0 this evaluation is skipped and the session is just refreshed.
    if (MvWorkspaceManager::Get().GetMode() != 0)
        MvSessionProxy::EvaluateAtTime(kUnsetTime);
    MvSessionProxy::Refresh();
}

MvSliderValues MvMainWorkspaceToolbar::SliderValues() const
{
    MvSliderValues values;
    MvCompiledFaceGraph* compiled = nullptr;
    if (!MvSessionProxy::GetCompiledFaceGraph(compiled) || !compiled)
        return values;
    for (uint32_t i = 0; i < compiled->names.Length(); ++i)
    {
        // A node for which the proxy delivers no value is listed with 0. Without a compiled graph
        // the list is empty.
        float value = 0.0f;
        MvSessionProxy::GetFaceGraphNodeSliderValue(compiled->names[i], value);
        values.emplace_back(compiled->names[i].GetAsCstr(), value);
    }
    return values;
}

void MvMainWorkspaceToolbar::OnPhonemeChoice()
{
    MvPhonemeMap map;
    if (!m_actor || !MvSessionProxy::GetPhonemeMap(map))
        return;
    const int row = m_phoneme->GetSelection();
    // Cleared first, or nodes that are not targets of the map would keep values from an earlier
    // choice or from the user.
    MvSessionProxy::ClearFaceGraphNodeSliderValues();
    for (uint32_t i = 0; i < map.GetNumTargets(); ++i)
    {
        // Rows leave out silence, id 0, so row 0 is phoneme 1 and row 4 is phoneme 5. With no row
        // selected each target is set to 0.
        const float amount = row < 0 ? 0.0f : map.GetMappingAmount(static_cast<MvPhoneme>(row + 1), i);
        MvSessionProxy::SetFaceGraphNodeSliderValue(map.GetTarget(i).name, amount, RO_Replace);
    }
    ReevaluateAndRefresh();
    MvWorkspaceManager::Get().NotifyValuesChanged();
}

void MvMainWorkspaceToolbar::OnReset()
{
    if (!m_actor)
        return;
    MvSessionProxy::ClearFaceGraphNodeSliderValues();
    // Evaluated before the manager is notified, so listeners do not meet results of the old slider
    // values. ReevaluateAndRefresh alone would not do, as it skips evaluation in mode 0.
    MvSessionProxy::EvaluateAtTime(kUnsetTime);
    MvWorkspaceManager::Get().NotifyValuesChanged();
    ReevaluateAndRefresh();
}

void MvMainWorkspaceToolbar::OnDeleteMapping()
{
    if (!m_actor)
        return;
    MvSessionProxy::ClearFaceGraphNodeSliderValues();
    MvSessionProxy::EvaluateAtTime(kUnsetTime);
    // The row and the alphabet together tell the model which phoneme is meant, as its rows are
    // built for that alphabet.
    m_model.DeleteMapping(m_phoneme->GetSelection(), MvStudioOptions::GetPhoneticAlphabet());
    MvWorkspaceManager::Get().NotifyValuesChanged();
    ReevaluateAndRefresh();
}

void MvMainWorkspaceToolbar::OnApplyToMapping()
{
    // The slider values are collected before the model runs, so it works from a snapshot and does
    // not read the session's sliders itself.
    if (m_actor)
        m_model.ApplyToMapping(m_phoneme->GetSelection(), MvStudioOptions::GetPhoneticAlphabet(), SliderValues());
}

void MvMainWorkspaceToolbar::OnCreateCombiner()
{
    if (!m_actor)
        return;
    // Keeps tear-off windows from covering the prompt. The restore follows directly, ahead of the
    // early return for an empty name.
    MvTearoffWindow::SuspendStayOnTop();
    const std::string name = MvGetTextFromUser("Enter new node's name:", "Name New Node", "");
    MvTearoffWindow::RestoreStayOnTop();
    // The prompt answers Cancel as an empty text, so only OK with a name acts.
    if (name.empty())
        return;
    // The model is told whether the name is taken, and its outcome carries any message to show. A
    // caption alone does not end the method; the created flag decides that.
    const bool exists = m_actor->GetFaceGraph().FindNode(MvName(name.c_str())) != nullptr;
    const MvCombinerOutcome outcome = m_model.CreateCombiner(name, false, exists, SliderValues());
    if (!outcome.caption.empty())
        MvMessageBox(outcome.message, outcome.caption, MBS_OK | MBS_IconExclamation | MBS_Centre);
    if (!outcome.created || !m_createNode)
        return;
    // Looked up again by name, because the node came into being through the model. The dialog
    // opens only if the graph now has it.
    if (MvFaceGraphNode* node = m_actor->GetFaceGraph().FindNode(MvName(name.c_str())))
        m_createNode(m_actor, node);
}

void MvMainWorkspaceToolbar::OnWorkspaceModeChanged(int32_t)
{
    // The argument is not needed, since LayoutMode asks the manager for the mode. A mode set
    // elsewhere thus reaches the toolbar the same way as one chosen here.
    LayoutMode();
}

void MvMainWorkspaceToolbar::OnWorkspaceOptionsChanged(bool, bool)
{
    UpdateControls();
}

void MvMainWorkspaceToolbar::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientSize());
    MvFillRectangle(dc, client, MvPaletteColour(MvPaletteEntry::UIFaceColour));
    MvFillRectangle(dc, client, MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIToolbarShadowColour), 1));
    // DrawLine leaves out its end point, hence the + 1: at a width of 200, GetRight() is 199 and
    // the line covers pixels 0 to 199. GetBottom() is the last row inside the client area.
    dc.DrawLine(client.x, client.GetBottom(), client.GetRight() + 1, client.GetBottom());
}

MV_NAMESPACE_END
