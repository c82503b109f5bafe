/*
 * Joins the timeline's model, mouse and layout to a wxWidgets window, its controls and the
 * session. User input arrives as wx events and goes to the model, the session or out as command
 * lines. Session changes come in as translator signals, and the handlers bring fields, grid and
 * picture up to date. The visible range is shared with the time manager's group 0: the widget
 * hands its own changes over and takes the group's range when the group refuses or notifies. The
 * actor and animation pointers are whatever the last signal delivered; null means none is loaded.
 */
#include "ui/widgets/timeline/MvNewTimelineWidget.h"

#include <wx/accel.h>
#include <wx/fontenum.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "app/MvMessageBox.h"
#include "app/MvOnlineDocumentation.h"
#include "app/MvStudioOptions.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPreviewAnimationSettings.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvAnimController.h"
#include "session/MvClipboardArchive.h"
#include "session/MvCommandLineValue.h"
#include "session/MvRenderAssetAnimationInfo.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFrameRate.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/clipboard/MvSessionProxyClipboard.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "ui/widgets/timeline/MvNewTimelineCommands.h"

MV_NAMESPACE_BEGIN

namespace {

// The largest finite float, used with both signs, so the time and range fields get no practical
// limit of their own; the model's range rules do the limiting.
constexpr float kFieldLimit = 3.4028235e38f;
constexpr int32_t kTimeField = 0;
constexpr int32_t kIntegerField = 3;

// One named colour of the picture with its resting and its highlighted palette entry. The name is
// the key shared with the mouse code and the fader.
struct FaderColour
{
    const char* name;
    MvPaletteEntry normal;
    MvPaletteEntry hover;
};

// The constructor registers the names with their normal colour, and FadeColour searches this
// table, so a colour missing here can neither be drawn from the fader nor fade.
const FaderColour kFaderColours[] = {
    {"FN_TranslateTop", MvPaletteEntry::BaseColour3, MvPaletteEntry::BaseColour4},
    {"FN_TranslateBottom", MvPaletteEntry::BaseColour2, MvPaletteEntry::BaseColour1},
    {"FN_TranslateGlyph", MvPaletteEntry::BaseColour5, MvPaletteEntry::AccentColourVeryLight},
    {"FN_WindowLeftTop", MvPaletteEntry::BaseColour3, MvPaletteEntry::BaseColour4},
    {"FN_WindowLeftBottom", MvPaletteEntry::BaseColour2, MvPaletteEntry::BaseColour1},
    {"FN_WindowRightTop", MvPaletteEntry::BaseColour3, MvPaletteEntry::BaseColour4},
    {"FN_WindowRightBottom", MvPaletteEntry::BaseColour2, MvPaletteEntry::BaseColour1},
    {"FN_WindowBodyTop", MvPaletteEntry::BaseColour3, MvPaletteEntry::BaseColour4},
    {"FN_WindowBodyBottom", MvPaletteEntry::BaseColour2, MvPaletteEntry::BaseColour1},
    {"FN_WindowBodyBarTop", MvPaletteEntry::PrimaryColourMedium, MvPaletteEntry::PrimaryColourLight},
    {"FN_WindowBodyBarBottom", MvPaletteEntry::PrimaryColourVeryDark, MvPaletteEntry::PrimaryColourMedium},
};

// What CreateControls needs for one button, and the layout slot LayOut puts it in.
struct ButtonSpec
{
    int id;
    const char* label;
    const char* icon;
    int iconSize;
    bool toggle;
    const char* tooltip;
    MvTimelineSlot slot;
};

// The order matters twice: GetButton takes id minus ID_LoopFromCursor as the index, and LayOut
// pairs button i with row i. A new button therefore needs its id and its row at the same place in
// the run from ID_LoopFromCursor to ID_LoopPreview.
const ButtonSpec kButtons[] = {
    {MvNewTimelineWidget::ID_LoopFromCursor, "o", "loop", 16, true, "Loop from Cursor", MvTimelineSlot::LoopFromCursor},
    {MvNewTimelineWidget::ID_Rewind, "<<", "rewind", 18, false, "Rewind", MvTimelineSlot::Rewind},
    {MvNewTimelineWidget::ID_PreviousFrame, "|<", "previous", 18, false, "Previous Frame", MvTimelineSlot::PreviousFrame},
    {MvNewTimelineWidget::ID_Stop, "#", "stop", 18, false, "Stop", MvTimelineSlot::Stop},
    {MvNewTimelineWidget::ID_PlayPause, ">", "play", 18, false, "Play/Pause", MvTimelineSlot::PlayPause},
    {MvNewTimelineWidget::ID_NextFrame, ">|", "next", 18, false, "Next Frame", MvTimelineSlot::NextFrame},
    {MvNewTimelineWidget::ID_FastForward, ">>", "fastforward", 18, false, "Fast Forward", MvTimelineSlot::FastForward},
    {MvNewTimelineWidget::ID_SnapToFrame, "S", "magnet", 14, true, "Snap To Frame", MvTimelineSlot::SnapToFrame},
    {MvNewTimelineWidget::ID_LoopPreview, "L", "loop", 16, true, "Loop Preview Animation", MvTimelineSlot::LoopPreview},
};

wxRect ToWx(const MvRect& r)
{
    return wxRect(r.x, r.y, r.width, r.height);
}

const wxColour& Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

// Names the kind of a wx event for the mouse code. The right button and the middle double click
// have no kind of their own and end as DoubleClick, which starts and ends no gesture. The second
// press of a left double click is reported that way too, so it does not begin a scrub.
MvTimelineMouseKind KindOf(const wxMouseEvent& event)
{
    if (event.LeftDClick())
        return MvTimelineMouseKind::DoubleClick;
    if (event.LeftDown())
        return MvTimelineMouseKind::LeftDown;
    if (event.LeftUp())
        return MvTimelineMouseKind::LeftUp;
    if (event.MiddleDown())
        return MvTimelineMouseKind::MiddleDown;
    if (event.MiddleUp())
        return MvTimelineMouseKind::MiddleUp;
    if (event.GetEventType() == wxEVT_MOUSEWHEEL)
        return MvTimelineMouseKind::Wheel;
    if (event.Entering())
        return MvTimelineMouseKind::Enter;
    if (event.Leaving())
        return MvTimelineMouseKind::Leave;
    if (event.Moving() || event.Dragging())
        return MvTimelineMouseKind::Motion;
    return MvTimelineMouseKind::DoubleClick;
}

// Asks whether the first face is installed and names a fallback itself, instead of leaving the
// substitute to the system.
wxFont LabelFont()
{
    const wxString face =
        wxFontEnumerator::IsValidFacename("Lucida Sans Unicode") ? "Lucida Sans Unicode" : "DejaVu Sans";
    return wxFont(wxFontInfo(7).Family(wxFONTFAMILY_DEFAULT).FaceName(face));
}

// The result points into the given array, so it is good only while that array lives and is not
// changed. Null when no entry has the name; the first one wins when several do.
MvRenderAssetAnimationInfo* FindInfo(MvArray<MvRenderAssetAnimationInfo>& info, const MvString& name)
{
    for (uint32_t i = 0; i < info.Length(); ++i)
        if (info[i].name == name)
            return &info[i];
    return nullptr;
}

// Asks the session afresh at each call, so the list follows the loaded asset. Empty without a
// session.
MvArray<MvRenderAssetAnimationInfo> RenderAssetAnimations()
{
    MvArray<MvRenderAssetAnimationInfo> info;
    if (MvStudioSession* session = MvSessionProxy::GetSession())
        session->OnGetRenderAssetAnimationInfo(nullptr, info);
    return info;
}

}  // namespace

// The model holds this relay instead of an engine. Without a target the command is not run and the
// answer is false, the same as for a failed one.
bool MvNewTimelineWidget::Commands::ExecuteCommand(const MvString& line)
{
    MvCommandExecutor* target = Target();
    return target && target->ExecuteCommand(line);
}

bool MvNewTimelineWidget::Commands::LastCommandSucceeded() const
{
    MvCommandExecutor* target = Target();
    return target && target->LastCommandSucceeded();
}

bool MvNewTimelineWidget::Commands::CanUndo() const
{
    MvCommandExecutor* target = Target();
    return target && target->CanUndo();
}

void MvNewTimelineWidget::Commands::FlushUndoRedo()
{
    if (MvCommandExecutor* target = Target())
        target->FlushUndoRedo();
}

// An engine given to the constructor wins. Otherwise the session is asked at each call, so a
// session that appears or changes after the widget was built is still found.
MvCommandExecutor* MvNewTimelineWidget::Commands::Target() const
{
    if (m_given)
        return m_given;
    MvStudioSession* session = MvSessionProxy::GetSession();
    return session ? session->GetCommandExecutor() : nullptr;
}

MvNewTimelineWidget::MvNewTimelineWidget(wxWindow* parent, MvAnimController* controller,
                                         MvCommandExecutor* commands, const MvTickClock* clock)
    : m_controller(controller), m_commands(commands), m_model(&m_commands), m_mouse(m_model, m_layout, *this),
      m_clipboard({kMvClipboardFormatEventTemplate, kMvClipboardFormatAnim})
{
    // With this style wxWidgets leaves the background to the paint handler, which has to cover the
    // whole window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxWANTS_CHARS);
    // The result is remembered, because the shutdown signal and the destructor may both want to
    // unregister and only one of them must.
    m_registered = MvTimeManager::RegisterSubscriber(this, 0);
    ConnectSignals();

    // These keys arrive as menu events with the given ids. ID_PlayStop gets no Bind below, so its
    // event travels on to the parent windows, as wx command events do.
    const wxAcceleratorEntry keys[] = {
        wxAcceleratorEntry(wxACCEL_CTRL, 'R', ID_ResetRanges),  wxAcceleratorEntry(wxACCEL_NORMAL, WXK_SPACE, ID_PlayStop),
        wxAcceleratorEntry(wxACCEL_NORMAL, WXK_DELETE, ID_RemoveKeys), wxAcceleratorEntry(wxACCEL_CTRL, 'C', ID_Copy),
        wxAcceleratorEntry(wxACCEL_CTRL, 'X', ID_Cut),           wxAcceleratorEntry(wxACCEL_CTRL, 'V', ID_Paste),
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));

    SetBackgroundColour(Palette(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(Palette(MvPaletteEntry::BaseColour9));
    m_labelFont = LabelFont();
    // A fade repaints the picture, not just the screen from the back buffer.
    m_fader = std::make_unique<MvColourFaderRedux>([this] { RepaintAll(); }, clock);
    // The colours must be known to the fader before the first hover or paint asks for them.
    for (const FaderColour& colour : kFaderColours)
        m_fader->AddColour(MvName(colour.name), Palette(colour.normal));
    // The controls must exist before the next two calls, which use their pointers unchecked. The
    // size event is bound further down for the same reason: its handler lays the controls out.
    CreateControls();
    UpdateEnabledStates();
    LayOut();

    Bind(wxEVT_PAINT, &MvNewTimelineWidget::OnPaint, this);
    // Doing nothing, and not skipping, stops the default erase, which would flicker before each
    // paint.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &MvNewTimelineWidget::OnSize, this);
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                             wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION,
                             wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvNewTimelineWidget::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvNewTimelineWidget::OnMouseCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, &MvNewTimelineWidget::OnSetFocus, this);
    Bind(wxEVT_MENU_OPEN, &MvNewTimelineWidget::OnMenuOpen, this);
    // Not skipped, so a key press ends here and no character event follows. The accelerators above
    // are handled separately and still work.
    Bind(wxEVT_KEY_DOWN, [](wxKeyEvent&) {});
    Bind(wxEVT_KILL_FOCUS, [](wxFocusEvent&) {});
    Bind(wxEVT_MENU, &MvNewTimelineWidget::OnResetRanges, this, ID_ResetRanges);
    Bind(wxEVT_MENU, &MvNewTimelineWidget::OnRemoveKeys, this, ID_RemoveKeys);
    Bind(wxEVT_MENU, &MvNewTimelineWidget::OnCut, this, ID_Cut);
    Bind(wxEVT_MENU, &MvNewTimelineWidget::OnCopy, this, ID_Copy);
    Bind(wxEVT_MENU, &MvNewTimelineWidget::OnPaste, this, ID_Paste);
    Bind(wxEVT_HELP, &MvNewTimelineWidget::OnHelp, this);
    for (int id : {ID_MinimumExtent, ID_MaximumExtent, ID_MinimumVisible, ID_MaximumVisible, ID_CurrentTime, ID_FrameRate})
        Bind(wxEVT_COMMAND_TEXT_ENTER, &MvNewTimelineWidget::OnFieldEnter, this, id);
    Bind(wxEVT_COMMAND_CHOICE_SELECTED, &MvNewTimelineWidget::OnGridUnits, this, ID_GridUnits);
    Bind(wxEVT_COMMAND_CHOICE_SELECTED, &MvNewTimelineWidget::OnPlaybackSpeed, this, ID_PlaybackSpeed);
    Bind(wxEVT_COMMAND_CHOICE_SELECTED, &MvNewTimelineWidget::OnPreviewAnimation, this, ID_PreviewAnimation);
    // One handler for the whole run of button ids, which is another reason for the ids to stay
    // contiguous.
    Bind(wxEVT_COMMAND_BUTTON_CLICKED, &MvNewTimelineWidget::OnButton, this, ID_LoopFromCursor, ID_LoopPreview);
}

MvNewTimelineWidget::~MvNewTimelineWidget()
{
    // A timeline that goes before the application's end must not stay in
    // the group: the time manager would call a destroyed subscriber.
    if (m_registered)
        MvTimeManager::UnregisterSubscriber(this, 0);
    m_registered = false;
    m_connections.clear();
    // wxWidgets expects a window to give up the mouse before it is destroyed, and asserts on a
    // release without a capture, hence the check.
    if (HasCapture())
        wxWindow::ReleaseMouse();
}

void MvNewTimelineWidget::ConnectSignals()
{
    // Only while it exists: a translator that was destroyed answers null.
    MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get();
    if (!translator)
        return;
    // Collects the connections in one list, since the lambdas capture this and must not outlive
    // the widget.
    auto keep = [this](boost::signals2::connection connection) { m_connections.emplace_back(connection); };
    keep(translator->AppShutdownSignal.connect([this] { OnAppShutdown(); }));
    keep(translator->ActorChangedArgsSignal.connect([this](MvActor* actor) { OnActorChanged(actor); }));
    keep(translator->ActorInternalDataChangedArgsSignal.connect(
        [this](MvActorDataChangedFlag flags) { OnActorInternalDataChanged(static_cast<int32_t>(flags)); }));
    keep(translator->AnimChangedArgsSignal.connect([this](const MvName&, MvAnim* anim) { OnAnimChanged(anim); }));
    keep(translator->AnimCurveSelChangedArgsSignal.connect(
        [this](const MvArray<MvName>& curves) { OnAnimCurveSelChanged(curves); }));
    // The signal's second argument is not used: the timeline takes the announced time in either
    // case.
    keep(translator->TimeChangedArgsSignal.connect([this](float time, bool) { OnTimeChanged(time); }));
    keep(translator->RefreshSignal.connect([this] { OnRefresh(); }));
    keep(translator->RecalculateGridSignal.connect([this] { OnRecalculateGrid(); }));
    keep(translator->RenderAssetLoadedSignal.connect([this] { OnRenderAssetLoaded(); }));
    keep(translator->RenderAssetLoadFailedSignal.connect([this] { OnRenderAssetLoadFailed(); }));
    keep(translator->PreviewAnimationSettingsChangedArgsSignal.connect(
        [this](const MvPreviewAnimationSettings& settings) { OnPreviewAnimationSettingsChanged(settings); }));
}

// The controls are children of this window, so wxWidgets deletes them with it and the plain
// pointers need no delete. Their values here are placeholders until UpdateFields runs.
void MvNewTimelineWidget::CreateControls()
{
    auto field = [this](int id, int type, float value, float minimum, float maximum, const char* tip) {
        auto* control = new MvTextSpinCtrl(this, id, value, minimum, maximum, type);
        control->SetToolTip(tip);
        return control;
    };
    m_minExtent = field(ID_MinimumExtent, kTimeField, 0.0f, -kFieldLimit, kFieldLimit, "Minimum Extent");
    m_maxExtent = field(ID_MaximumExtent, kTimeField, 0.0f, -kFieldLimit, kFieldLimit, "Maximum Extent");
    m_minVisible = field(ID_MinimumVisible, kTimeField, 0.0f, -kFieldLimit, kFieldLimit, "Minimum Visible");
    m_maxVisible = field(ID_MaximumVisible, kTimeField, 0.0f, -kFieldLimit, kFieldLimit, "Maximum Visible");
    m_currentTime = field(ID_CurrentTime, kTimeField, 0.0f, -kFieldLimit, kFieldLimit, "Current Time");
    m_frameRate = field(ID_FrameRate, kIntegerField, 24.0f, 24.0f, 120.0f, "Framerate");
    m_frameRate->SetUnits(" fps");

    // The position in this list is the stored grid format, 0 to 2; OnGridUnits saves the selection
    // as it is, so reordering the names would change what a saved option means.
    const wxString units[] = {"Seconds", "Milliseconds", "Frames"};
    m_gridChoice = new MvChoice(this, ID_GridUnits, wxDefaultPosition, wxSize(85, -1), 3, units);
    m_gridChoice->SetToolTip("Grid Units");
    m_gridChoice->SetSelection(0);
    // Must stay in step with the model's kSpeeds: entry 0 is 0.5, entry 2 is 1.0 and entry 4 is
    // 2.0. The selection below is therefore normal speed.
    const wxString speeds[] = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
    m_speedChoice = new MvChoice(this, ID_PlaybackSpeed, wxDefaultPosition, wxSize(75, -1), 5, speeds);
    m_speedChoice->SetToolTip("Playback Speed");
    m_speedChoice->SetSelection(2);
    // Entry 0 stands for no preview throughout this file; an index above 0 means a real animation.
    const wxString none[] = {"<None>"};
    m_previewChoice = new MvChoice(this, ID_PreviewAnimation, wxDefaultPosition, wxSize(180, -1), 1, none);
    m_previewChoice->SetToolTip("Preview Animation");
    m_previewChoice->SetSelection(0);

    for (const ButtonSpec& spec : kButtons)
    {
        auto* button = new MvButton(this, spec.id, spec.label, wxDefaultPosition,
                                    wxSize(MvNewTimelineLayout::kButtonSize, MvNewTimelineLayout::kButtonSize));
        if (spec.toggle)
            button->MakeToggle();
        button->SetToolTip(spec.tooltip);
        // Play/Pause changes its face, so both icon pairs are kept in members. The pause pair is
        // loaded without a button, which leaves the play icon showing.
        if (spec.id == ID_PlayPause)
        {
            MvLoadButtonIcons(button, "play", spec.iconSize, &m_playIcon, &m_playDisabledIcon);
            MvLoadButtonIcons<MvButton>(nullptr, "pause", spec.iconSize, &m_pauseIcon, &m_pauseDisabledIcon);
        }
        else
            MvLoadButtonIcons(button, spec.icon, spec.iconSize);
        m_buttons.push_back(button);
    }
}

// Looks the button up by its place in the table: ID_LoopFromCursor plus 4 gives index 4,
// Play/Pause. An id outside the table gives null; the calls in this file pass table ids and do not
// check.
MvButton* MvNewTimelineWidget::GetButton(int id) const
{
    const int index = id - ID_LoopFromCursor;
    return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(index)] : nullptr;
}

MvTextSpinCtrl* MvNewTimelineWidget::GetField(int id) const
{
    switch (id)
    {
    case ID_MinimumExtent:
        return m_minExtent;
    case ID_MaximumExtent:
        return m_maxExtent;
    case ID_MinimumVisible:
        return m_minVisible;
    case ID_MaximumVisible:
        return m_maxVisible;
    case ID_CurrentTime:
        return m_currentTime;
    case ID_FrameRate:
        return m_frameRate;
    default:
        return nullptr;
    }
}

// Places everything from the layout. The rectangles must be computed first, because the controls,
// the grid and the repaint all read them.
void MvNewTimelineWidget::LayOut()
{
    const wxSize client = GetClientSize();
    // The main area's height comes from the model, 30 or 45 with the preview strip, not from the
    // window's real height.
    m_layout.Lay(client.GetWidth(), m_model.GetMainHeight(), m_model.IsPreviewShown());
    m_layout.LayRangeBar(m_model.GetVisible(), m_model.GetExtent());
    const std::pair<wxWindow*, MvTimelineSlot> placed[] = {
        {m_minExtent, MvTimelineSlot::MinimumExtent},   {m_maxExtent, MvTimelineSlot::MaximumExtent},
        {m_minVisible, MvTimelineSlot::MinimumVisible}, {m_maxVisible, MvTimelineSlot::MaximumVisible},
        {m_currentTime, MvTimelineSlot::CurrentTime},   {m_frameRate, MvTimelineSlot::FrameRate},
        {m_gridChoice, MvTimelineSlot::GridUnits},      {m_speedChoice, MvTimelineSlot::PlaybackSpeed},
        {m_previewChoice, MvTimelineSlot::PreviewAnimation},
    };
    for (const auto& [window, slot] : placed)
        window->SetSize(ToWx(m_layout.Slot(slot)));
    // Button i belongs to row i of the table, as CreateControls added them.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetSize(ToWx(m_layout.Slot(kButtons[i].slot)));
    RebuildGrid();
    RepaintAll();
}

// The width is left open with -1. The height is the copy ApplyPreviewSettings last took from the
// model: 30 + 40 = 70, or 45 + 40 = 85 with the preview strip.
wxSize MvNewTimelineWidget::DoGetBestSize() const
{
    return wxSize(-1, m_bestHeight);
}

// The controls depend on the animation alone, not on the actor. The preview choice also needs an
// entry besides <None>.
void MvNewTimelineWidget::UpdateEnabledStates()
{
    const bool anim = m_anim != nullptr;
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_minExtent, m_maxExtent, m_minVisible, m_maxVisible,
                                                              m_currentTime, m_frameRate, m_gridChoice, m_speedChoice})
        window->Enable(anim);
    for (MvButton* button : m_buttons)
        button->Enable(anim);
    const bool offersAnimations = m_previewChoice->GetCount() > 1;
    m_previewChoice->Enable(anim && offersAnimations);
    // Must follow the loop above, which enables all the buttons, this one included. Looping makes
    // sense only with an animation chosen.
    GetButton(ID_LoopPreview)->Enable(anim && offersAnimations && m_previewChoice->GetSelection() > 0);
}

// Writes all six fields from the model and the session, which replaces text the user has typed but
// not yet confirmed. Callers that must leave the fields alone skip it.
void MvNewTimelineWidget::UpdateFields()
{
    m_minExtent->SetValue(m_model.GetExtent().min);
    m_maxExtent->SetValue(m_model.GetExtent().max);
    m_minVisible->SetValue(m_model.GetVisible().min);
    m_maxVisible->SetValue(m_model.GetVisible().max);
    m_currentTime->SetValue(m_model.GetCurrentTime());
    m_frameRate->SetValue(MvSessionProxy::GetFrameRate());
}

void MvNewTimelineWidget::SyncOptionControls()
{
    const int format = MvStudioOptions::GetTimelineGridFormat();
    // A stored format outside 0 to 2 shows as Seconds instead of selecting an entry that does not
    // exist.
    m_gridChoice->SetSelection(format >= 0 && format <= 2 ? format : 0);
    GetButton(ID_SnapToFrame)->SetToggleValue(MvStudioOptions::GetSnapToFrame());
    // The choice shows the nearest entry below a speed that has none: 1.2 shows as Normal. Without
    // the console variable the selection stays as it was.
    if (MvConsoleVariable* speed = MvVM::FindConsoleVariable(MvString("g_playbackspeed")))
        m_speedChoice->SetSelection(MvNewTimelineModel::SpeedIndexFor(speed->GetFloat()));
}

// Rebuilds the list from the render asset and falls back to <None>, as the old selection may no
// longer exist. It changes the controls alone; the model's preview settings stay until
// ApplyPreviewSettings.
void MvNewTimelineWidget::FillPreviewChoice()
{
    m_previewChoice->Clear();
    m_previewChoice->Append("<None>");
    const MvArray<MvRenderAssetAnimationInfo> info = RenderAssetAnimations();
    for (uint32_t i = 0; i < info.Length(); ++i)
        m_previewChoice->Append(wxString::FromUTF8(info[i].name.GetData()));
    m_previewChoice->SetSelection(0);
    MvButton* loop = GetButton(ID_LoopPreview);
    loop->SetToggleValue(false);
    loop->Enable(false);
    // Last, because the states depend on the number of entries and the selection set above.
    UpdateEnabledStates();
}

// Takes settings into the model, then makes the controls and the widget's height agree with its
// answer. The strip can appear or vanish here, so the parent must lay out again as well.
void MvNewTimelineWidget::ApplyPreviewSettings(const MvPreviewAnimationSettings& settings)
{
    const wxString name = wxString::FromUTF8(settings.GetAnimName().GetData());
    const int index = settings.GetAnimName().IsEmpty() ? wxNOT_FOUND : m_previewChoice->FindString(name);
    // Kept in a local variable because found points into it and the model is handed a pointer to
    // the length inside.
    MvArray<MvRenderAssetAnimationInfo> info = RenderAssetAnimations();
    const MvRenderAssetAnimationInfo* found = FindInfo(info, settings.GetAnimName());
    // Neither a missing name (wxNOT_FOUND, -1) nor <None> at 0 counts as listed.
    const bool listed = index > 0;
    MvButton* loop = GetButton(ID_LoopPreview);
    if (m_model.ApplyPreviewSettings(settings, listed, found ? &found->length : nullptr))
    {
        m_previewChoice->SetSelection(index);
        loop->Enable(m_anim != nullptr);
        loop->SetToggleValue(settings.GetLoop());
    }
    else
    {
        m_previewChoice->SetSelection(0);
        loop->SetToggleValue(false);
        loop->Enable(false);
    }
    // The cached best size has to be dropped and the minimum renewed before the parent's layout,
    // or the sizer would work with the old height.
    m_bestHeight = m_model.GetBestHeight();
    InvalidateBestSize();
    SetMinSize(wxSize(-1, m_bestHeight));
    if (GetParent())
        GetParent()->Layout();
    // Called directly, because the parent's layout may leave the size as it was and then no size
    // event comes, although the preview strip has changed the slots.
    LayOut();
}

// Signals.

void MvNewTimelineWidget::OnAppShutdown()
{
    // Clearing the flag below keeps the destructor, which may run much later, from unregistering a
    // second time.
    if (m_registered)
        MvTimeManager::UnregisterSubscriber(this, 0);
    m_registered = false;
}

// The old actor's animations leave the list at once. It is filled again only for a real actor, so
// after an unload <None> is the one entry and the preview choice is disabled.
void MvNewTimelineWidget::OnActorChanged(MvActor* actor)
{
    m_previewChoice->Clear();
    m_previewChoice->Append("<None>");
    m_previewChoice->SetSelection(0);
    m_actor = actor;
    m_model.SetLoaded(m_actor != nullptr, m_anim != nullptr);
    if (actor)
    {
        SyncOptionControls();
        FillPreviewChoice();
    }
    UpdateEnabledStates();
}

void MvNewTimelineWidget::OnActorInternalDataChanged(int32_t flags)
{
    // Other changes of the actor do not move the time ranges, so the ranges are fitted for this
    // flag alone.
    if (flags & ADCF_AnimationBounds)
        FitRanges();
}

// The model must learn the new state and m_anim must be set before ResetRanges, which reads the
// span from it. A null animation unsets both ranges.
void MvNewTimelineWidget::OnAnimChanged(MvAnim* anim)
{
    m_anim = anim;
    m_model.SetLoaded(m_actor != nullptr, m_anim != nullptr);
    UpdateEnabledStates();
    ResetRanges();
    RepaintMain();
}

void MvNewTimelineWidget::OnAnimCurveSelChanged(const MvArray<MvName>& curves)
{
    m_curves = curves;
    RepaintMain();
}

void MvNewTimelineWidget::OnTimeChanged(float time)
{
    // TakeTime tells nobody, so a time announced by the session is not sent back to it.
    m_model.TakeTime(time, NextFrameTime(time));
    // Only the time field shows the time: the others keep their values.
    m_currentTime->SetValue(m_model.GetCurrentTime());
    MoveCurrentTime();
}

void MvNewTimelineWidget::OnRefresh()
{
    RepaintAll();
}

void MvNewTimelineWidget::OnRecalculateGrid()
{
    RebuildGrid();
    UpdateFields();
}

void MvNewTimelineWidget::OnRenderAssetLoaded()
{
    FillPreviewChoice();
}

// The list is down to <None> before the default settings are applied, so the preview cannot count
// as listed and the choice and loop button end up reset.
void MvNewTimelineWidget::OnRenderAssetLoadFailed()
{
    m_previewChoice->Clear();
    m_previewChoice->Append("<None>");
    m_previewChoice->SetSelection(0);
    MvButton* loop = GetButton(ID_LoopPreview);
    loop->SetToggleValue(false);
    loop->Enable(false);
    UpdateEnabledStates();
    ApplyPreviewSettings(MvPreviewAnimationSettings());
}

void MvNewTimelineWidget::OnPreviewAnimationSettingsChanged(const MvPreviewAnimationSettings& settings)
{
    ApplyPreviewSettings(settings);
}

// Time and ranges.

float MvNewTimelineWidget::NextFrameTime(float time) const
{
    // An unset time has no next frame; adding to it would make it look like a real time.
    if (MvIsUnset(time))
        return MvNewTimelineModel::kNoTime;
    const float rate = MvSessionProxy::GetFrameRate();
    // At 24 fps the frame after 1.0 is about 1.0417 before snapping. A rate of 0 or less counts as
    // 24, which avoids a division by zero.
    return MvTimeManager::SnapTime(time + 1.0f / (rate > 0.0f ? rate : 24.0f));
}

// The model decides first who is told, and has already run the undoable command when it chose that
// way. The fields and the picture are brought up to date before the session evaluates, so the
// timeline does not wait for it.
void MvNewTimelineWidget::SetCurrentTime(float time, bool scrubAudio, bool broadcast)
{
    const MvTimelineTimeTell tell = m_model.SetCurrentTime(time, NextFrameTime(time), broadcast);
    UpdateFields();
    MoveCurrentTime();
    Update();
    // Only this answer leaves work here: a command has already run, and Nothing needs no call.
    if (tell == MvTimelineTimeTell::Session)
        MvSessionProxy::SetCurrentTime(time, true);
    if (scrubAudio && !MvIsUnset(time))
        ScrubAudio(time);
}

// Plays a short piece of sound at the new time; does nothing without a player. With 0 to 10
// visible on a ruler 500 pixels wide a pixel covers 0.02 s, so ScrubLength's minimum of 0.2 s
// decides.
void MvNewTimelineWidget::ScrubAudio(float time)
{
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find();
    if (!player)
        return;
    const MvRange& visible = m_model.GetVisible();
    const int32_t width = m_layout.Ruler().width;
    const float perPixel = width > 0 ? (visible.max - visible.min) / static_cast<float>(width) : 0.0f;
    const float span = MvTimeManager::GetMaximumTime(0) - MvTimeManager::GetMinimumTime(0);
    // The model has already taken the new time, so its previous time is where the scrub came from.
    // At the very first change there is none, and the distance becomes 0.
    const float previous = MvIsUnset(m_model.GetPreviousTime()) ? time : m_model.GetPreviousTime();
    player->PlayAudioSegment(time, MvNewTimelineModel::ScrubLength(perPixel),
                             static_cast<float>(MvNewTimelineModel::ScrubRateLevel(time - previous, span)));
}

// Shows the whole animation again. The group is told last and only with a set range, since without
// an animation there is nothing to give it.
void MvNewTimelineWidget::ResetRanges()
{
    if (m_anim)
        m_model.ResetRanges(MvNewTimelineModel::AnimationSpan(*m_anim));
    else
        m_model.ResetRanges(MvRange::Unset());
    UpdateFields();
    RangesChanged();
    if (m_model.IsVisibleSet())
        ApplyVisibleRangeToGroup();
}

void MvNewTimelineWidget::FitRanges()
{
    if (!m_anim)
        return;
    // On true the model has reset its ranges. ResetRanges then does it again with the same span,
    // to bring the fields, the bar and the group along. On false just the extent may have grown,
    // which the group does not hold.
    if (m_model.FitRanges(MvNewTimelineModel::AnimationSpan(*m_anim)))
    {
        ResetRanges();
        return;
    }
    UpdateFields();
    RangesChanged();
}

// The group knows the visible range but not the extent, so it hears of the change only when the
// visible range had to follow. keepFields leaves the fields' texts untouched.
void MvNewTimelineWidget::SetExtent(float min, float max, bool keepFields)
{
    const bool visibleChanged = m_model.SetExtent(min, max);
    RangesChanged();
    if (!keepFields)
        UpdateFields();
    if (visibleChanged)
        ApplyVisibleRangeToGroup();
}

void MvNewTimelineWidget::SetVisibleRange(float min, float max, bool keepFields)
{
    m_model.SetVisibleRange(min, max);
    RangesChanged();
    if (!keepFields)
        UpdateFields();
    ApplyVisibleRangeToGroup();
}

// Offers the visible range to the group. It is copied first, so the comparison below still sees
// the range that was asked for if a notification rewrites the model meanwhile.
void MvNewTimelineWidget::ApplyVisibleRangeToGroup()
{
    const MvRange visible = m_model.GetVisible();
    if (MvTimeManager::SetTimeRange(visible.min, visible.max, 0))
        return;
    // Refused (a span the group does not take, or no animation): stay with
    // the range the group shows, so every view keeps one range.
    float min = MvNewTimelineModel::kNoTime;
    float max = MvNewTimelineModel::kNoTime;
    MvTimeManager::GetTimeRange(min, max, 0);
    if (MvIsUnset(min) || MvIsUnset(max) || (min == visible.min && max == visible.max))
        return;
    // Taken as it is, without offering it to the group again, so a refusal cannot go round in a
    // circle.
    m_model.TakeVisibleRange(min, max);
    UpdateFields();
    RangesChanged();
}

// Follow-up for any change of either range: the bar is laid out before the repaint that shows it.
// Fields and group are left to the caller, since not every change needs them.
void MvNewTimelineWidget::RangesChanged()
{
    m_layout.LayRangeBar(m_model.GetVisible(), m_model.GetExtent());
    RebuildGrid();
    RepaintAll();
}

// The old lines go first, so without an actor, an animation or a visible range the grid is simply
// empty. The repaint is needed in that case too.
void MvNewTimelineWidget::RebuildGrid()
{
    m_grid.Clear();
    if (m_actor && m_anim && m_model.IsVisibleSet())
    {
        const MvRange& visible = m_model.GetVisible();
        MvTimeManager::GetTimeGrid(m_grid, m_layout.Main(), 0, MvStudioOptions::GetTimelineGridFormat(), visible.min,
                                   visible.max);
        ++m_gridRebuilds;
    }
    RepaintMain();
}

void MvNewTimelineWidget::OnNotifyTimeChange()
{
    // Another view may have changed the group's range. It is only read here, never written back,
    // so the notification causes no further one.
    if (!m_anim)
        return;
    float min = MvNewTimelineModel::kNoTime;
    float max = MvNewTimelineModel::kNoTime;
    MvTimeManager::GetTimeRange(min, max, 0);
    m_model.TakeVisibleRange(min, max);
    UpdateFields();
    RangesChanged();
}

// Without an animation the minimum lies above what GetMaximumTime answers, so the two together
// describe no span.
float MvNewTimelineWidget::GetMinimumTime()
{
    return m_anim ? m_anim->GetStartTime() : 3.4028235e38f;
}

float MvNewTimelineWidget::GetMaximumTime()
{
    return m_anim ? m_anim->GetEndTime() : 1.1754944e-38f;
}

void MvNewTimelineWidget::VerifyPendingTimeChange(float& min, float& max)
{
    m_model.VerifyPendingTimeChange(min, max);
}

// Playback.

bool MvNewTimelineWidget::GetLoopFromCursor() const
{
    // The toggle itself is the state; there is no second copy to keep in step.
    return GetButton(ID_LoopFromCursor)->GetToggleValue();
}

// Changes the disabled icon too, so the button keeps the right face when it is greyed out.
void MvNewTimelineWidget::ShowPauseIcon()
{
    MvButton* play = GetButton(ID_PlayPause);
    play->SetIcon(m_pauseIcon);
    play->SetDisabledIcon(m_pauseDisabledIcon);
}

void MvNewTimelineWidget::ShowPlayIcon()
{
    MvButton* play = GetButton(ID_PlayPause);
    play->SetIcon(m_playIcon);
    play->SetDisabledIcon(m_playDisabledIcon);
}

// Only shows the state; it neither starts nor stops the player.
void MvNewTimelineWidget::SetPlaying(bool playing)
{
    if (playing)
        ShowPauseIcon();
    else
        ShowPlayIcon();
}

// Asks the player instead of the button's icon, which could be out of date. No player counts as
// not playing.
bool MvNewTimelineWidget::IsPlaying() const
{
    const MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find();
    return player && player->IsPlaying();
}

// The loop setting is read at the moment of starting and handed to the player.
void MvNewTimelineWidget::Play()
{
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
        player->Play(GetLoopFromCursor(), false);
}

void MvNewTimelineWidget::Pause()
{
    if (MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find())
        player->Pause();
}

void MvNewTimelineWidget::Stop()
{
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find();
    if (!player)
        return;
    if (player->IsPlaying())
        player->Stop(false);
    // Also reached when nothing plays, because a scrub's audio snippet can sound without playback.
    player->StopAudio();
}

// The mouse's host.

bool MvNewTimelineWidget::HasPointerCapture() const
{
    return HasCapture();
}

// No check here: the mouse code asks HasPointerCapture before it takes or releases the pointer,
// which wxWidgets requires to be balanced.
void MvNewTimelineWidget::CapturePointer()
{
    wxWindow::CaptureMouse();
}

void MvNewTimelineWidget::ReleasePointer()
{
    wxWindow::ReleaseMouse();
}

void MvNewTimelineWidget::TakeFocus()
{
    SetFocus();
}

// Answers only for a controller that works on the shown animation, so keys of another one cannot
// steer the drag. A curve or key left at -1 means no pivot, and then time is not written.
bool MvNewTimelineWidget::GetPivotKeyTime(float& time) const
{
    if (!m_controller || m_controller->GetAnim() != m_anim)
        return false;
    int32_t curve = -1;
    int32_t key = -1;
    m_controller->GetPivotKey(curve, key);
    if (curve < 0 || key < 0)
        return false;
    time = m_controller->GetKeyTime(curve, key);
    return true;
}

void MvNewTimelineWidget::BeginKeyMove()
{
    if (m_controller && m_controller->GetAnim() == m_anim)
        m_keyMove.Begin(*m_controller);
}

// Takes the offset from the drag's start, not the last step. The check is repeated at each move,
// so a controller that changes to another animation in mid-drag gets no further moves.
void MvNewTimelineWidget::MoveKeysFromStart(float deltaTime)
{
    if (m_controller && m_controller->GetAnim() == m_anim)
        m_keyMove.MoveBy(*m_controller, deltaTime, 0.0f);
}

void MvNewTimelineWidget::HandOverKeyMove() { m_keyMove.HandOver(); }

void MvNewTimelineWidget::EndKeyMove() { m_keyMove.End(); }

void MvNewTimelineWidget::RefreshSession()
{
    MvSessionProxy::Refresh();
}

void MvNewTimelineWidget::ShowMessage(const MvString& caption, const MvString& text)
{
    MvMessageBox(text.GetData(), caption.GetData(), MBS_OK | MBS_Centre);
}

// Marks the stored picture as out of date and asks for a paint later. Invalidating alone would
// just copy the old picture to the screen again.
void MvNewTimelineWidget::RepaintAll()
{
    m_sceneDirty = true;
    Invalidate(wxRect(GetClientSize()));
}

// The paint is limited to the main area, but the stored picture counts as out of date all the
// same.
void MvNewTimelineWidget::RepaintMain()
{
    m_sceneDirty = true;
    Invalidate(ToWx(m_layout.Main()));
}

void MvNewTimelineWidget::UpdateNow()
{
    Update();
}

void MvNewTimelineWidget::FadeColour(const char* name, bool hover, int32_t milliseconds)
{
    // Compares the text, not the pointers, because the names come from arrays in another source
    // file. Hovering "FN_WindowLeftTop" leads to BaseColour4, and leaving it leads back to
    // BaseColour3.
    for (const FaderColour& colour : kFaderColours)
        if (std::string(colour.name) == name)
            m_fader->FadeColour(MvName(name), Palette(hover ? colour.hover : colour.normal), milliseconds);
}

// Events.

void MvNewTimelineWidget::HandleMouse(const MvTimelineMouseEvent& event)
{
    const int32_t mode = m_mouse.GetMode();
    m_mouse.Handle(event);
    // The grid's colours and the range texts follow the mode.
    if (m_mouse.GetMode() != mode)
        RepaintAll();
}

void MvNewTimelineWidget::HandleCaptureLost()
{
    m_mouse.OnCaptureLost();
}

// Copies what the mouse code needs into a plain event. The wx event is not skipped, so the default
// handling, including its focus change, does not run; the mouse code takes the focus itself on a
// press.
void MvNewTimelineWidget::OnMouse(wxMouseEvent& event)
{
    MvTimelineMouseEvent mouse;
    mouse.kind = KindOf(event);
    mouse.x = event.GetX();
    mouse.y = event.GetY();
    mouse.leftIsDown = event.LeftIsDown();
    mouse.ctrl = event.ControlDown();
    mouse.shift = event.ShiftDown();
    mouse.rotation = event.GetWheelRotation();
    HandleMouse(mouse);
}

// wxWidgets demands a handler for this event from a window that captures the mouse. It comes when
// something else takes the capture away, not after the window's own release.
void MvNewTimelineWidget::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    HandleCaptureLost();
}

// What the clipboard offers is remembered and renewed at a few moments such as this one. Skipping
// lets the normal focus handling go on.
void MvNewTimelineWidget::OnSetFocus(wxFocusEvent& event)
{
    m_clipboard.Refresh();
    event.Skip();
}

void MvNewTimelineWidget::OnMenuOpen(wxMenuEvent& event)
{
    m_clipboard.Refresh();
    event.Skip();
}

void MvNewTimelineWidget::OnResetRanges(wxCommandEvent&)
{
    ResetRanges();
}

void MvNewTimelineWidget::OnRemoveKeys(wxCommandEvent&)
{
    // Without a selected key in the picture the Delete key does nothing, so the user does not
    // remove keys that are not shown.
    if (m_marks.SelectedKeyShown())
        m_model.Execute(MvNewTimelineCommands::RemoveKeySelection());
}

void MvNewTimelineWidget::OnHelp(wxHelpEvent&)
{
    MvShowOnlineDocumentation("TimelineWidget");
}

// Confirms one field. A range field changes its own end and passes the other on as it stands;
// passing false for keepFields then writes the fields again, so the user sees the value the model
// really took.
void MvNewTimelineWidget::OnFieldEnter(wxCommandEvent& event)
{
    const MvRange extent = m_model.GetExtent();
    const MvRange visible = m_model.GetVisible();
    MvTextSpinCtrl* field = GetField(event.GetId());
    if (!field)
        return;
    const float value = field->GetValue();
    switch (event.GetId())
    {
    case ID_MinimumExtent:
        SetExtent(value, extent.max, false);
        break;
    case ID_MaximumExtent:
        SetExtent(extent.min, value, false);
        break;
    case ID_MinimumVisible:
        SetVisibleRange(value, visible.max, false);
        break;
    case ID_MaximumVisible:
        SetVisibleRange(visible.min, value, false);
        break;
    case ID_CurrentTime:
        SetCurrentTime(value, false, false);
        // The model issues the command only when both an actor and an animation are loaded, while
        // the field needs just the animation. This call gives the session the time in that case as
        // well.
        MvSessionProxy::SetCurrentTime(m_model.GetCurrentTime(), true);
        break;
    case ID_FrameRate:
        MvSessionProxy::SetFrameRate(value);
        break;
    default:
        break;
    }
}

void MvNewTimelineWidget::OnGridUnits(wxCommandEvent&)
{
    MvStudioOptions::SetTimelineGridFormat(m_gridChoice->GetSelection());
    // The option alone does not redraw anything; this asks for the grid to be made again with the
    // new units.
    MvSessionProxy::RecalculateGrid();
}

void MvNewTimelineWidget::OnPlaybackSpeed(wxCommandEvent&)
{
    const int index = m_speedChoice->GetSelection();
    if (index < 0 || index >= MvNewTimelineModel::kNumSpeeds)
        return;
    // Playback is interrupted around the command, so the player starts again with the new speed. A
    // stopped player stays stopped.
    const bool playing = IsPlaying();
    if (playing)
        Pause();
    m_model.Execute(MvNewTimelineCommands::PlaybackSpeed(MvNewTimelineModel::kSpeeds[static_cast<size_t>(index)]));
    if (playing)
        Play();
}

// Sends the choice out as a command and does not touch the model; the strip follows when the
// settings come back through ApplyPreviewSettings. <None> sends an empty name.
void MvNewTimelineWidget::OnPreviewAnimation(wxCommandEvent&)
{
    const int index = m_previewChoice->GetSelection();
    MvButton* loop = GetButton(ID_LoopPreview);
    MvString name;
    if (index <= 0)
    {
        loop->SetToggleValue(false);
        loop->Enable(false);
    }
    else
    {
        name = MvString(m_previewChoice->GetString(static_cast<unsigned int>(index)).ToUTF8().data());
        loop->Enable(true);
    }
    MvString line;
    // Some names cannot be written into a command line. The builder refuses them, and then an
    // error is printed and no command runs.
    if (!MvNewTimelineCommands::PreviewAnimation(name, line))
    {
        MvVM::PrintError(MvString("Cannot preview the animation \"") + MvPrintableCommandLineValue(name) +
                             "\": its name cannot be carried in a command line.",
                         true);
        return;
    }
    m_model.Execute(line);
}

void MvNewTimelineWidget::OnCut(wxCommandEvent& event)
{
    // The copy must come first, as the removal takes away the keys it reads. The removal is a
    // command, the copy is not.
    OnCopy(event);
    m_model.Execute(MvNewTimelineCommands::RemoveKeySelection());
}

void MvNewTimelineWidget::OnCopy(wxCommandEvent&)
{
    MvSessionProxy::CopySelectedKeys();
    // Our own copy has just changed the clipboard, so the remembered formats are renewed without
    // waiting for the next focus change.
    m_clipboard.Refresh();
}

void MvNewTimelineWidget::OnPaste(wxCommandEvent&)
{
    // The user asked to paste: the one moment besides focus and menus at
    // which the clipboard is asked.
    m_clipboard.Refresh();
    if (m_clipboard.Offers(kMvClipboardFormatAnim))
        MvSessionProxy::PasteKeys();
    // Not an else: a clipboard that offers both formats has its keys and its events pasted. The
    // events go to the group and animation selected in the session.
    if (m_clipboard.Offers(kMvClipboardFormatEventTemplate))
    {
        MvString group;
        MvString anim;
        MvSessionProxy::GetSelectedAnimGroup(group);
        MvSessionProxy::GetSelectedAnim(anim);
        MvSessionProxy::PasteEvents(MvName(group), MvName(anim));
    }
}

void MvNewTimelineWidget::OnButton(wxCommandEvent& event)
{
    // Frame steps belong to the main window, so they are sent there as if chosen from its menu.
    // The check avoids sending the event back to this widget if it is itself the top window.
    auto sendToMainWindow = [this](int id) {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(this);
        wxWindow* top = wxGetTopLevelParent(this);
        if (top && top != this)
            top->GetEventHandler()->ProcessEvent(menu);
    };
    switch (event.GetId())
    {
    case ID_Rewind:
        // Stopped first, or the running player would carry the time on from where it is set. The
        // target is the start of the visible range, so with 2 to 5 visible, Rewind goes to 2, not
        // to the animation's start.
        Stop();
        SetCurrentTime(GetVisibleMin(), false, false);
        break;
    case ID_PreviousFrame:
        sendToMainWindow(ID_StepBack);
        break;
    case ID_Stop:
        Stop();
        break;
    case ID_PlayPause:
        if (IsPlaying())
            Pause();
        else
            Play();
        break;
    case ID_NextFrame:
        sendToMainWindow(ID_StepForward);
        break;
    case ID_FastForward:
        Stop();
        SetCurrentTime(GetVisibleMax(), false, false);
        break;
    case ID_SnapToFrame:
        MvStudioOptions::SetSnapToFrame(GetButton(ID_SnapToFrame)->GetToggleValue());
        break;
    case ID_LoopPreview:
        // Goes out as a command, unlike Snap To Frame above, which is written straight to the
        // options.
        m_model.Execute(MvNewTimelineCommands::PreviewLoop(GetButton(ID_LoopPreview)->GetToggleValue()));
        break;
    default:  // Loop from Cursor only toggles
        break;
    }
}

void MvNewTimelineWidget::OnSize(wxSizeEvent& event)
{
    // The grid depends on the main area's width, so a new size needs the full layout and not just
    // a repaint.
    LayOut();
    event.Skip();
}

MV_NAMESPACE_END
