#include "ui/widgets/curveeditor/MvCurveWidget.h"

#include <algorithm>
#include <cmath>

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/MvMessageBox.h"
#include "app/MvOnlineDocumentation.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvAnimController.h"
#include "session/MvCommandExecutor.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/clipboard/MvSessionProxyClipboard.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/curveeditor/MvCurveContextMenuModel.h"
#include "ui/widgets/curveeditor/MvSmoothingPresets.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvCurveWidget, wxWindow);

namespace {

constexpr float kUnset = -2147483648.0f;
constexpr float kFieldLimit = 3.4028235e38f;

struct ToolbarButton
{
    int id;
    const char* label;
    int width;
    const char* tooltip;
    const char* icon;
    bool toggle;
    int spaceBefore;
};

// Order, ids, labels, sizes, tooltips, icons (the two fit icons stay
// swapped) and the spacers before each button.
const ToolbarButton kToolbar[] = {
    {6121, "X", 20, "Cut", "cut", false, 5},
    {6122, "C", 20, "Copy", "copy", false, 2},
    {6123, "V", 20, "Paste", "paste", false, 2},
    {6124, "LT", 20, "Lock Tangents", "locktangent", false, 5},
    {6125, "UT", 20, "Unlock Tangents", "unlocktangent", false, 2},
    {6126, "SV", 20, "Snap red key movement to value grid lines", "snapvalue", true, 7},
    {6127, "ST", 20, "Snap red key movement to time grid lines", "snaptime", true, 2},
    {6129, "FV", 20, "Fit curves in value axis", "fittime", false, 7},
    {6128, "FT", 20, "Fit curves in time axis", "fitvalue", false, 2},
    {6130, "VA", 20, "View all active curves", "viewactive", false, 2},
    {6131, "PK", 20, "Previous key", "previouskey", false, 7},
    {6132, "NK", 20, "Next key", "nextkey", false, 2},
    {6133, "IK", 20, "Insert key at current time", "key_add", false, 2},
    {6134, "Smooth Curves", 100, "Smooth Curves...", "vector", true, 7},
};

struct KeyField
{
    int id;
    const char* tooltip;
    int valueType;
    bool showWhileDisabled;
};

const KeyField kKeyFields[] = {
    {MvCurveKeyFields::kTimeId, "Time", 0, true},
    {MvCurveKeyFields::kValueId, "Value", 1, true},
    {MvCurveKeyFields::kSlopeInId, "Incoming Slope (degrees)", 2, false},
    {MvCurveKeyFields::kSlopeOutId, "Outgoing Slope (degrees)", 2, false},
};

const char* const kSmoothingButtons[] = {"Hamming", "Rectangular", "Triangular", "Open", "Lag", "Lead",
                                         "Only Visible", "OK", "Cancel"};

}  // namespace

MvCurveWidget::MvCurveWidget()
    : MvWidget(nullptr), m_axes(m_timeAxis), m_grid(m_axes), m_view(m_axes, m_grid),
      m_gesture(m_axes, m_grid, m_view, *this), m_clipboard({kClipboardFormat})
{
}

MvCurveWidget::MvCurveWidget(wxWindow* parent, MvWidgetMediator* mediator)
    : MvWidget(mediator), m_axes(m_timeAxis), m_grid(m_axes), m_view(m_axes, m_grid),
      m_gesture(m_axes, m_grid, m_view, *this), m_clipboard({kClipboardFormat})
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE,
           wxPanelNameStr);
    Construct();
}

MvCurveWidget::~MvCurveWidget()
{
    MvTimeManager::UnregisterSubscriber(this, MvCurveGroupTimeAxis::kGroup);
    if (HasCapture())
        wxWindow::ReleaseMouse();
}

void MvCurveWidget::Construct()
{
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    MvTimeManager::RegisterSubscriber(this, MvCurveGroupTimeAxis::kGroup);
    MvTimeManager::SetTimeRange(0.0f, 1.0f, MvCurveGroupTimeAxis::kGroup);
    m_timeColumn.bitmap = wxBitmap(1, 1);
    for (int i = 0; i < 9; ++i)
    {
        auto* button = new MvButton(this, 6135 + i, kSmoothingButtons[i]);
        if (i == 6)
        {
            button->MakeToggle();
            button->SetToolTip("Only smooth the currently visible section of curves");
        }
        button->Hide();
        button->Enable(false);
        m_smoothingButtons.push_back(button);
    }
    BuildToolbar();
    UpdateControlStates();
    wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 'R', kResetViewId},     {wxACCEL_CTRL, 'A', kSelectAllId},
        {wxACCEL_CTRL, WXK_INSERT, kInsertKeyId}, {wxACCEL_CTRL, 'C', kCopyId},
        {wxACCEL_CTRL, 'X', kCutId},           {wxACCEL_CTRL, 'V', kPasteId},
        {wxACCEL_CTRL, 'D', kZeroSlopesId},    {wxACCEL_NORMAL, WXK_SPACE, kPlayStopId},
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(entries)), entries));
    Bind(wxEVT_PAINT, &MvCurveWidget::OnPaint, this);
    Bind(wxEVT_SIZE, &MvCurveWidget::OnSize, this);
    for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                            wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP})
        Bind(type, &MvCurveWidget::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &MvCurveWidget::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvCurveWidget::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &MvCurveWidget::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &MvCurveWidget::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &MvCurveWidget::OnKillFocus, this);
    // Our own ids; every other command travels on to the main window.
    Bind(wxEVT_COMMAND_MENU_SELECTED, &MvCurveWidget::OnCommand, this, kResetViewId, kPasteId);
    Bind(wxEVT_COMMAND_BUTTON_CLICKED, &MvCurveWidget::OnCommand, this, 6121, 6143);
    Bind(wxEVT_COMMAND_TEXT_ENTER, &MvCurveWidget::OnKeyFieldEnter, this, MvCurveKeyFields::kTimeId,
         MvCurveKeyFields::kSlopeOutId);
    Bind(wxEVT_HELP, [](wxHelpEvent&) { MvShowOnlineDocumentation("CurveWidget"); });
    UpdateLayout();
    m_smoothing.UpdateWindowShape();
    ApplyToModels();
}

void MvCurveWidget::BuildToolbar()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->AddSpacer(2);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 2);
    for (const ToolbarButton& entry : kToolbar)
    {
        auto* button = new MvButton(this, entry.id, entry.label, wxDefaultPosition, wxSize(entry.width, 20));
        button->SetToolTip(entry.tooltip);
        MvLoadButtonIcons(button, entry.icon, 16);
        // The label's width depends on the font this desktop gives.
        const wxSize size(std::max(entry.width, button->LeastWidthForLabel()), 20);
        button->SetMinSize(size);
        button->SetSize(size);
        if (entry.toggle)
        {
            button->MakeToggle();
            button->SetToggleValue(entry.id != kSmoothCurvesId);
        }
        row->AddSpacer(entry.spaceBefore);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 1);
        m_buttons.push_back(button);
        if (entry.id == kSnapValueId)
            m_snapValue = button;
        if (entry.id == kSnapTimeId)
            m_snapTime = button;
        if (entry.id == kSmoothCurvesId)
            m_smoothToggle = button;
    }
    row->AddSpacer(7);
    row->AddStretchSpacer();
    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        const KeyField& f = kKeyFields[i];
        auto* field = new MvTextSpinCtrl(this, f.id, 0.0f, -kFieldLimit, kFieldLimit, f.valueType, wxDefaultPosition,
                                         wxSize(50, 16));
        field->SetToolTip(f.tooltip);
        field->SetDrawTextWhenDisabled(f.showWhileDisabled);
        field->Enable(false);
        row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        m_fields[i] = field;
    }
    SetSizer(top);
}

MvButton* MvCurveWidget::GetButton(int id) const
{
    for (MvButton* button : m_buttons)
        if (button->GetId() == id)
            return button;
    for (MvButton* button : m_smoothingButtons)
        if (button->GetId() == id)
            return button;
    return nullptr;
}

void MvCurveWidget::SetAnimController(MvAnimController* controller)
{
    m_adapter.SetController(controller);
    ApplyToModels();
}

void MvCurveWidget::SetEditorController(MvCurveEditorController* controller)
{
    m_controllerOverride = controller;
    ApplyToModels();
}

void MvCurveWidget::SetCommandExecutor(MvCommandExecutor* commands)
{
    m_commands = commands;
    ApplyToModels();
}

MvCurveEditorController* MvCurveWidget::Controller() const
{
    if (m_controllerOverride)
        return m_controllerOverride;
    return m_adapter.GetController() ? const_cast<MvCurveAnimControllerAdapter*>(&m_adapter) : nullptr;
}

MvCommandExecutor* MvCurveWidget::Commands() const
{
    if (m_commands)
        return m_commands;
    MvStudioSession* session = MvSessionProxy::GetSession();
    return session ? session->GetCommandExecutor() : nullptr;
}

void MvCurveWidget::ApplyToModels()
{
    MvCurveEditorController* controller = Controller();
    MvCommandExecutor* commands = Commands();
    m_view.SetController(controller);
    m_view.SetActive(m_active);
    m_gesture.SetController(controller);
    m_gesture.SetCommands(commands);
    m_gesture.SetActive(m_active);
    m_gesture.SetCurrentTime(m_currentTime);
    m_gesture.SetSnap(m_snapTime && m_snapTime->GetToggleValue(), m_snapValue && m_snapValue->GetToggleValue());
    m_keyCommands.SetController(controller);
    m_keyCommands.SetCommands(commands);
    m_keyCommands.SetActive(m_active);
}

// ---- layout ----

void MvCurveWidget::UpdateLayout()
{
    const wxSize size = GetClientSize();
    m_layout = MvCurveLayout::Compute(MvRect{0, 0, size.x, size.y}, m_smoothingShown);
    m_axes.SetArea(m_layout.curveArea);
    if (m_smoothingShown)
    {
        m_smoothing.Layout(m_layout.smoothingPanel);
        const MvSmoothingPanelLayout& l = m_smoothing.GetLayout();
        for (size_t i = 0; i < 6; ++i)
            m_smoothingButtons[i]->SetSize(MvToWxRect(l.presets[i]));
        m_smoothingButtons[6]->SetSize(MvToWxRect(l.onlyVisible));
        m_smoothingButtons[7]->SetSize(MvToWxRect(l.ok));
        m_smoothingButtons[8]->SetSize(MvToWxRect(l.cancel));
    }
    if (m_layout.curveArea.width != m_lastWidth)
        m_displayed.ResizePointBuffers(m_layout.curveArea.width);
    m_lastWidth = m_layout.curveArea.width;
    m_grid.Recalculate();
    m_timeColumn.bitmap = wxBitmap(1, std::max(1, m_layout.curveArea.height));
    m_timeColumnSaved = false;
    m_bufferDirty = true;
}

void MvCurveWidget::OnSize(wxSizeEvent& event)
{
    UpdateLayout();
    Layout();
    Refresh(false);
    event.Skip();
}

void MvCurveWidget::RebuildDisplayedCurves()
{
    m_displayed.Rebuild(Controller());
    m_displayed.ResizePointBuffers(m_layout.curveArea.width);
}

// ---- notifications ----

void MvCurveWidget::OnAppShutdown(MvNotificationSender)
{
    MvTimeManager::UnregisterSubscriber(this, MvCurveGroupTimeAxis::kGroup);
}

void MvCurveWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    if (flags & (ADCF_Template | ADCF_Take))
    {
        RebuildDisplayedCurves();
        Redraw(false);
    }
    if (flags & ADCF_AnimationBounds)
        Redraw(false);
}

void MvCurveWidget::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    m_anim = anim;
    m_group = group;
    float min = 0.0f;
    float max = 0.0f;
    MvCurveViewOperations::ValueRangeOfAnim(anim, min, max);
    m_axes.SetValueRange(min, max);
    UpdateControlStates();
    m_grid.Recalculate();
    Redraw(false);
}

void MvCurveWidget::OnAnimCurveSelChanged(MvNotificationSender, const MvArray<MvName>& curves)
{
    m_selectedCurves = curves.Length();
    m_active = m_selectedCurves != 0;
    ApplyToModels();
    if (MvCurveEditorController* controller = Controller())
        controller->UpdatePivotKey();
    RebuildDisplayedCurves();
    UpdateControlStates();
    Redraw(true);
}

void MvCurveWidget::OnRefresh(MvNotificationSender)
{
    UpdateControlStates();
    UpdateKeyFieldsNow(true);
    // At the toolkit's next paint: painting now painted every window of the
    // frame waiting for it (each themed control the update-UI pass touched).
    Redraw(false);
}

void MvCurveWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    m_currentTime = time;
    m_grid.SetCurrentTime(time);
    m_gesture.SetCurrentTime(time);
    if (time != kUnset)
        MoveTimeLine();
}

void MvCurveWidget::OnRecalculateGrid(MvNotificationSender)
{
    m_grid.Recalculate();
    ShowKeyFieldValues();
    Redraw(false);
}

void MvCurveWidget::OnNotifyTimeChange()
{
    m_grid.Recalculate();
    if (IsShownOnScreen())
        Redraw(true);
    else
        m_bufferDirty = true;
}

float MvCurveWidget::GetMinimumTime() { return m_anim ? m_anim->GetStartTime() - 0.1f : 0.0f; }

float MvCurveWidget::GetMaximumTime() { return m_anim ? m_anim->GetEndTime() + 0.1f : 0.0f; }

// ---- controls ----

void MvCurveWidget::UpdateControlStates()
{
    if (!m_fields[0])
        return;
    MvCurveEditorController* controller = Controller();
    const bool anySelected = m_active && controller && controller->GetNumSelectedKeys() > 0;
    const auto enable = [this](int id, bool on) {
        if (MvButton* button = GetButton(id))
            button->Enable(on);
    };
    enable(kCutButtonId, anySelected);
    enable(kCopyButtonId, anySelected);
    // The cached answer: the clipboard is asked on focus and menus only.
    enable(kPasteButtonId, m_clipboard.Offers(kClipboardFormat));
    enable(kLockButtonId, anySelected);
    enable(kUnlockButtonId, anySelected);
    for (size_t i = 5; i < m_buttons.size(); ++i)
        m_buttons[i]->Enable(m_active);
    for (MvTextSpinCtrl* field : m_fields)
        field->Enable(anySelected);
    enable(kViewActiveId, m_anim && controller);
}

void MvCurveWidget::ShowSmoothingPanel(bool shown)
{
    m_smoothingShown = shown;
    if (m_smoothToggle)
        m_smoothToggle->SetToggleValue(shown);
    for (MvButton* button : m_smoothingButtons)
    {
        button->Show(shown);
        button->Enable(shown);
    }
    UpdateLayout();
    Redraw(false);
}

void MvCurveWidget::ShowKeyFieldValues()
{
    if (!m_fields[0])
        return;
    m_fields[0]->SetTimeNoSnap(m_fieldValues.time);
    m_fields[1]->SetValue(m_fieldValues.value);
    m_fields[2]->SetValue(MvCurveKeyFields::SlopeToDegrees(m_fieldValues.slopeIn));
    m_fields[3]->SetValue(MvCurveKeyFields::SlopeToDegrees(m_fieldValues.slopeOut));
}

void MvCurveWidget::UpdateKeyFieldsNow(bool forced)
{
    if (!m_fields[0])
        return;
    MvCurveKeyFields::Situation situation;
    MvCurveEditorController* controller = Controller();
    situation.usable = controller && controller->IsValid() && m_active;
    situation.playing = MvStudioAnimPlayer::IsCurrentlyPlaying();
    situation.fieldsEnabled = m_fields[0]->IsEnabled();
    const wxWindow* focus = wxWindow::FindFocus();
    for (const MvTextSpinCtrl* field : m_fields)
        situation.focusInField = situation.focusInField || focus == field;
    situation.forced = forced;
    situation.pointerTime = m_gesture.GetPointerTime();
    situation.pointerValue = m_gesture.GetPointerValue();
    if (MvCurveKeyFields::Compute(controller, situation, m_fieldValues))
        ShowKeyFieldValues();
}

void MvCurveWidget::ReadKeyFieldValues(MvCurveKeyFieldValues& values) const
{
    values.time = m_fields[0]->GetValue();
    values.value = m_fields[1]->GetValue();
    values.slopeIn = MvCurveKeyFields::DegreesToSlope(m_fields[2]->GetValue());
    values.slopeOut = MvCurveKeyFields::DegreesToSlope(m_fields[3]->GetValue());
}

void MvCurveWidget::OnKeyFieldEnter(wxCommandEvent& event)
{
    if (!Controller())
        return;
    ReadKeyFieldValues(m_fieldValues);
    const std::string line = MvCurveKeyFields::EnterCommand(Controller(), event.GetId(), m_fieldValues);
    if (!line.empty())
        m_gesture.Issue(line);
}

// ---- commands ----

void MvCurveWidget::CopyKeys()
{
    MvSessionProxy::CopySelectedKeys();
    m_clipboard.Refresh();
    UpdateControlStates();
}

void MvCurveWidget::RunCommand(int id)
{
    MvCurveEditorController* controller = Controller();
    switch (id)
    {
        case kResetViewId:
            m_view.ResetView();
            Redraw(false);
            break;
        case kSelectAllId:
            m_keyCommands.SelectAll();
            break;
        case kLockTangentsId:
        case kLockButtonId:
        case kUnlockTangentsId:
        case kUnlockButtonId:
            if (m_keyCommands.SetTangentsLocked(id == kLockTangentsId || id == kLockButtonId))
                Redraw(false);
            break;
        case kDeleteKeysId:
            if (m_keyCommands.DeleteSelectedKeys())
                UpdateControlStates();
            break;
        case kZeroSlopesId:
        {
            const auto confirm = m_confirm ? m_confirm : [](const std::string& caption, const std::string& text) {
                return MvMessageBox(text, caption, MBS_YesNo | MBS_IconQuestion) == MBR_Yes;
            };
            if (m_keyCommands.ZeroSlopes(confirm))
                Redraw(false);
            break;
        }
        case kInsertModeId:
            m_gesture.EnterInsertMode();
            if (m_gesture.GetMode() == MvCurveMouseMode::InsertKey)
                SetCursor(wxCursor(wxCURSOR_HAND));
            break;
        case kCopyId:
        case kCopyButtonId:
            CopyKeys();
            break;
        case kCutId:
        case kCutButtonId:
            if (controller && controller->IsValid() && m_active)
            {
                CopyKeys();
                m_keyCommands.RemoveSelectionAfterCopy();
            }
            break;
        case kPasteId:
        case kPasteButtonId:
            m_clipboard.Refresh();
            if (MvSessionProxy::PasteKeys())
                Redraw(false);
            break;
        case kFitTimeId:
            m_view.FitTime();
            break;
        case kFitValueId:
            m_view.FitValue(m_displayed);
            Redraw(false);
            break;
        case kViewActiveId:
            if (controller && GetMediator())
            {
                MvArray<MvName> names;
                for (const MvName& name : m_keyCommands.ActiveCurveNames(m_currentTime))
                    names.PushBack(name);
                GetMediator()->OnAnimCurveSelChanged(nullptr, names);
            }
            break;
        case kPreviousKeyId:
        case kNextKeyId:
        {
            float time = 0.0f;
            const bool found = id == kNextKeyId ? m_keyCommands.FindNextKeyTime(m_currentTime, time)
                                                : m_keyCommands.FindPreviousKeyTime(m_currentTime, time);
            if (found)
                BroadcastTime(time, false);
            break;
        }
        case kInsertKeyId:
            m_keyCommands.InsertKeyAtTime(m_currentTime);
            break;
        case kSmoothCurvesId:
            ShowSmoothingPanel(!m_smoothingShown);
            break;
        case MvSmoothingPanelModel::kOnlyVisibleId:
            m_smoothing.SetOnlyVisible(m_smoothingButtons[6]->GetToggleValue());
            Redraw(false);
            break;
        case MvSmoothingPanelModel::kOkId:
            ApplySmoothing();
            break;
        case MvSmoothingPanelModel::kCancelId:
            ShowSmoothingPanel(false);
            break;
        default:
            if (m_smoothing.ApplyPreset(id))
                Redraw(false);
            break;
    }
}

void MvCurveWidget::OnCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == kSnapValueId || id == kSnapTimeId)
    {
        ApplyToModels();
        return;
    }
    RunCommand(id);
}

void MvCurveWidget::ApplySmoothing()
{
    MvString group;
    MvString anim;
    MvArray<MvName> curves;
    MvSessionProxy::GetSelectedAnimGroup(group);
    MvSessionProxy::GetSelectedAnim(anim);
    MvSessionProxy::GetSelectedAnimCurves(curves);
    std::vector<std::string> names;
    for (const MvName& name : curves)
        names.emplace_back(name.GetAsString().GetData());
    float tmin = 0.0f;
    float tmax = 0.0f;
    m_timeAxis.GetTimeRange(tmin, tmax);
    const std::string line =
        MvBuildSmoothingCommand(group.GetData(), anim.GetData(), names, m_smoothing.CommandValues(tmin, tmax));
    if (!line.empty())
        m_gesture.Issue(line);
    else
        MvSessionProxy::GetHost().PrintStatusError(
            MvString("The selected animation or curve names cannot be put into a smooth command."));
    ShowSmoothingPanel(false);
}

void MvCurveWidget::ShowContextMenu(const wxPoint& point)
{
    MvCurveEditorController* controller = Controller();
    if (!controller)
        return;
    m_clipboard.Refresh();
    if (!m_menu)
        m_menu = std::make_unique<MvMenu>();
    m_menu->Clear();
    for (const MvCurveMenuItem& item :
         MvCurveContextMenuModel::Build(m_axes, *controller, Commands(), point.x, point.y,
                                        m_clipboard.Offers(kClipboardFormat)))
    {
        if (item.id == 0)
        {
            m_menu->AppendSeparator();
            continue;
        }
        m_menu->AppendItem(item.id, wxString::FromUTF8(item.text.c_str()));
        m_menu->EnableItem(item.id, item.enabled);
    }
    MvMenu::Popup(m_menu.get(), this, ClientToScreen(point));
}

// ---- mouse and keys ----

MvCurveMouse MvCurveWidget::Mouse(const wxMouseEvent& event) const
{
    MvCurveMouse mouse;
    mouse.x = event.GetX();
    mouse.y = event.GetY();
    mouse.shift = event.ShiftDown();
    mouse.ctrl = event.ControlDown();
    mouse.alt = event.AltDown();
    mouse.left = event.LeftIsDown();
    mouse.middle = event.MiddleIsDown();
    mouse.right = event.RightIsDown();
    return mouse;
}

bool MvCurveWidget::InToolbar(const wxPoint& point) const
{
    return MvToWxRect(m_layout.toolbar).Contains(point);
}

bool MvCurveWidget::HandleSmoothingPanelMouse(MvSmoothingMouse kind, const wxMouseEvent& event)
{
    if (!m_smoothingShown)
        return false;
    const MvSmoothingMouseResult result = m_smoothing.HandleMouse(kind, event.GetX(), event.GetY(), HasCapture());
    if (result.capture)
        CaptureMouse();
    if (result.release)
        ReleaseMouse();
    if (result.redraw)
        Redraw(true);
    return result.handled;
}

void MvCurveWidget::OnMouse(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    const MvCurveMouse mouse = Mouse(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
    {
        SetFocus();
        if (InToolbar(point) || HandleSmoothingPanelMouse(MvSmoothingMouse::LeftDown, event))
            return;
        SetCursor(wxCursor(wxCURSOR_ARROW));
        m_gesture.OnLeftDown(mouse);
    }
    else if (type == wxEVT_LEFT_UP)
    {
        if ((InToolbar(point) && m_gesture.GetMode() == MvCurveMouseMode::None) ||
            HandleSmoothingPanelMouse(MvSmoothingMouse::LeftUp, event))
            return;
        m_gesture.OnLeftUp(mouse);
    }
    else if (type == wxEVT_MOTION)
    {
        if (event.LeftIsDown() && HandleSmoothingPanelMouse(MvSmoothingMouse::Drag, event))
            return;
        m_gesture.OnMotion(mouse);
    }
    else if (type == wxEVT_MIDDLE_DOWN)
    {
        if (event.ControlDown() && !event.ShiftDown())
            SetFocus();
        m_gesture.OnMiddleDown(mouse);
    }
    else if (type == wxEVT_MIDDLE_UP)
        m_gesture.OnMiddleUp(mouse);
    else if (type == wxEVT_RIGHT_DOWN)
        m_gesture.OnRightDown(mouse);
    else if (type == wxEVT_RIGHT_UP)
    {
        if (HandleSmoothingPanelMouse(MvSmoothingMouse::RightUp, event))
            return;
        if (m_gesture.OnRightUp(mouse) && !InToolbar(point))
            ShowContextMenu(point);
    }
}

void MvCurveWidget::OnWheel(wxMouseEvent& event)
{
    if (m_view.OnWheel(event.GetWheelRotation(), event.ShiftDown(), event.ControlDown(), event.AltDown(),
                       event.GetX(), event.GetY()))
        Redraw(false);
}

void MvCurveWidget::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_smoothing.StopDragging();
    m_gesture.OnCaptureLost();
}

void MvCurveWidget::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE)
        RunCommand(kDeleteKeysId);
    else if (event.GetKeyCode() == WXK_INSERT)
        RunCommand(kInsertModeId);
    else
        event.Skip();
}

void MvCurveWidget::OnSetFocus(wxFocusEvent& event)
{
    m_gesture.Reset();
    m_focus = true;
    // The one place besides menus and pastes where the clipboard is asked.
    m_clipboard.Refresh();
    UpdateControlStates();
    Redraw(false);
    event.Skip();
}

void MvCurveWidget::OnKillFocus(wxFocusEvent& event)
{
    m_focus = false;
    Redraw(false);
    event.Skip();
}

// ---- painting ----

MvCurvePaintScene MvCurveWidget::Scene()
{
    MvCurvePaintScene scene;
    const wxSize size = GetClientSize();
    scene.client = MvRect{0, 0, size.x, size.y};
    scene.layout = &m_layout;
    scene.axes = &m_axes;
    scene.grid = &m_grid;
    scene.controller = Controller();
    scene.displayed = &m_displayed;
    scene.active = m_active;
    scene.focus = m_focus;
    scene.mode = m_gesture.GetMode();
    scene.band = m_gesture.GetBand();
    scene.currentTime = m_currentTime;
    scene.smoothing = m_smoothingShown ? &m_smoothing : nullptr;
    scene.timeColumn = &m_timeColumn;
    return scene;
}

void MvCurveWidget::Render(wxDC& dc)
{
    m_painter.Paint(dc, Scene());
    m_timeColumnSaved = m_currentTime != kUnset && m_active && Controller() && Controller()->IsValid();
}

void MvCurveWidget::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!m_backBuffer.IsOk() || m_backBuffer.GetWidth() != size.x || m_backBuffer.GetHeight() != size.y)
    {
        m_backBuffer = wxBitmap(size.x, size.y);
        m_bufferDirty = true;
    }
    wxMemoryDC buffer(m_backBuffer);
    if (m_bufferDirty)
    {
        Render(buffer);
        m_bufferDirty = false;
        ++m_fullPaints;
    }
    // Only what was invalidated is copied: a time-line move refreshes two
    // one-pixel columns.
    for (wxRegionIterator it(MvPaintDamage(*this)); it; ++it)
    {
        const wxRect r = it.GetRect();
        dc.Blit(r.x, r.y, r.width, r.height, &buffer, r.x, r.y);
    }
}

void MvCurveWidget::MoveTimeLine()
{
    if (m_bufferDirty || !m_backBuffer.IsOk() || !m_timeColumnSaved || m_layout.curveArea.height <= 0)
    {
        Redraw(false);
        return;
    }
    const wxRect area = MvToWxRect(m_layout.curveArea);
    wxMemoryDC buffer(m_backBuffer);
    const int oldX = m_timeColumn.x;
    MvRestorePixelColumn(buffer, m_timeColumn);
    const int x = m_axes.TimeToX(m_currentTime);
    MvSavePixelColumn(buffer, area, x, m_timeColumn);
    MvDrawCurrentTimeLine(buffer, area, x);
    buffer.SelectObject(wxNullBitmap);
    RefreshRect(wxRect(oldX, area.y, 1, area.height), false);
    RefreshRect(wxRect(x, area.y, 1, area.height), false);
}

// ---- the gesture's requests ----

void MvCurveWidget::Redraw(bool now)
{
    m_bufferDirty = true;
    Refresh(false);
    if (now)
        Update();
}

void MvCurveWidget::CaptureMouse()
{
    if (!HasCapture())
        wxWindow::CaptureMouse();
}

void MvCurveWidget::ReleaseMouse()
{
    if (HasCapture())
        wxWindow::ReleaseMouse();
}

void MvCurveWidget::BroadcastRefresh()
{
    if (GetMediator())
        GetMediator()->OnRefresh(this);
}

void MvCurveWidget::BroadcastTime(float time, bool fromEditor)
{
    if (GetMediator())
        GetMediator()->OnTimeChanged(fromEditor ? this : nullptr, time, true);
    else if (!fromEditor)
        OnTimeChanged(nullptr, time, true);
}

void MvCurveWidget::BroadcastStopAnimation()
{
    if (GetMediator())
        GetMediator()->OnStopAnimation(nullptr);
}

void MvCurveWidget::ShowPivotInKeyFields()
{
    MvCurveEditorController* controller = Controller();
    int32_t curve, key;
    if (!controller || !controller->GetPivotKey(curve, key))
        return;
    float in, out;
    controller->GetKey(curve, key, m_fieldValues.time, m_fieldValues.value, in, out);
    ShowKeyFieldValues();
}

void MvCurveWidget::UpdateKeyFields() { UpdateKeyFieldsNow(false); }

MV_NAMESPACE_END
