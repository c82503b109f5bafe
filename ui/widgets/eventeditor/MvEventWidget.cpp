/*
 * Hosts the event editor in a wx window: input goes to the core, which holds rows, selection and
 * drag state, and its answers come back as button states, panel fields, scroll range and repaints.
 * The core reaches the command engine, time group 0 and the session through the Services adapter,
 * while panel edits are run directly as command lines. Notifications update the core first and
 * then the controls, since those are derived from it. The core is told whether the editor is on
 * screen, and OnPaint lets it rebuild pending rows before drawing. m_panelState keeps the values
 * last shown, so that a commit can tell an edit from a repeated entry.
 */
#include "ui/widgets/eventeditor/MvEventWidget.h"

#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/textctrl.h>
#include <wx/settings.h>

#include "app/MvMessageBox.h"
#include "app/MvOnlineDocumentation.h"
#include "app/MvSelectionDialogs.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvClipboardArchive.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxyEvents.h"
#include "session/MvSessionProxy.h"
#include "session/MvTimeManager.h"
#include "session/clipboard/MvSessionProxyClipboard.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvIconChoice.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvScrollBar.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

// The subscription, the conversions between time and pixels, the grid and the visible range must
// all use the same group, or bars and grid lines would no longer agree.
constexpr int kTimeGroup = 0;

// The core works with its own rectangle type and the time manager with MvRect. Both hold origin
// and size, so the fields copy over unchanged.
MvRect ToRect(const MvEventRect& r)
{
    MvRect rect;
    rect.x = r.x;
    rect.y = r.y;
    rect.width = r.width;
    rect.height = r.height;
    return rect;
}

}  // namespace

// What the core needs of the studio: the command engine, time group 0 and
// the session's actor.
class MvEventWidget::Services : public MvEventEditorServices
{
public:
    explicit Services(MvEventWidget& widget) : m_widget(widget) {}

    void Execute(const std::string& line) override { MvVM::ExecuteCommand(MvString(line.c_str())); }
    float CoordToTime(int x, const MvEventRect& area) override
    {
        return MvTimeManager::CoordToTime(x, ToRect(area), kTimeGroup);
    }
    int TimeToCoord(float time, const MvEventRect& area) override
    {
        return MvTimeManager::TimeToCoord(time, ToRect(area), kTimeGroup);
    }
    void GetTimeRange(float& min, float& max) override { MvTimeManager::GetTimeRange(min, max, kTimeGroup); }
    bool SetTimeRange(float min, float max) override { return MvTimeManager::SetTimeRange(min, max, kTimeGroup); }
    float SnapTime(float time) override { return MvTimeManager::SnapTime(time); }
    void BroadcastTime(float time) override
    {
        // Without a mediator the time is dropped, and nobody is told.
        if (MvWidgetMediator* mediator = m_widget.GetMediator())
            mediator->OnTimeChanged(nullptr, time, true);
    }
    bool HasAnimGroup(const MvName& group) override
    {
        MvAnimGroup* found = nullptr;
        // Both the call's result and the pointer are tested: a successful call that leaves the
        // pointer null counts as no group.
        return MvSessionProxy::GetAnimGroup(group, found) && found;
    }
    bool HasAnim(const MvName& group, const MvName& anim) override
    {
        MvActor* actor = nullptr;
        return MvSessionProxy::GetActor(actor) && actor && actor->GetAnim(group, anim);
    }
    bool AskCreateMissingAnimation() override
    {
        // No and Cancel both come out as false, so the caller can't tell them apart; only Yes asks
        // for the animation to be created.
        return MvMessageBox("Animation was not found. Make sure all required external anim sets are mounted. Would "
                            "you like to create the animation?",
                            "Create missing animation?", MBS_YesNo | MBS_Cancel | MBS_IconQuestion) == MBR_Yes;
    }
    // Answers from the widget's clipboard object, which is refreshed when the editor gains focus
    // and after a copy or cut.
    bool ClipboardHasEvents() override { return m_widget.m_clipboard.Offers(kMvClipboardFormatEventTemplate); }

private:
    MvEventWidget& m_widget;
};

// Runs in the constructor's initializer list, before this window exists, hence a screen DC instead
// of a client DC. The sample holds both letter cases, and two pixels are added to the measured
// height: 13 becomes 15.
int MvEventWidget::MeasureLineHeight()
{
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetTextExtent("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").GetHeight() + 2;
}

// The core is given a reference to the services, and the services one to this widget, so the
// services must live as long as the core uses them. The window itself is made in the body, in two
// steps, because the background style has to be set before Create.
MvEventWidget::MvEventWidget(wxWindow* parent, MvWidgetMediator* mediator)
    : MvWidget(mediator),
      m_services(std::make_unique<Services>(*this)),
      m_core(std::make_unique<MvEventEditorCore>(*m_services, MeasureLineHeight())),
      m_clipboard({kMvClipboardFormatEventTemplate})
{
    // The editor paints its whole client area itself: set before the window exists.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
           wxFULL_REPAINT_ON_RESIZE | wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // The result is remembered so that the destructor unregisters only a subscription that was
    // really made.
    m_subscribed = MvTimeManager::RegisterSubscriber(this, kTimeGroup);
    // The order matters from here: LayoutTools and UpdateControlStates return early while the
    // buttons are missing, and LayoutTools places them by regions the core works out from the
    // client size.
    CreateTools();
    SetSizer(m_panel.Create(this));
    const wxSize size = GetClientSize();
    m_core->SetClientSize(size.x, size.y);
    LayoutTools();
    UpdateControlStates();

    // These keys arrive as menu commands with the given ids and end in OnTool, like the buttons.
    // An id OnTool has no case for, such as the playback toggle, is skipped there and travels on
    // to the parent windows.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_NORMAL, WXK_SPACE, ID_EventTogglePlayback}, {wxACCEL_CTRL, 'C', ID_EventCopy},
        {wxACCEL_CTRL, 'X', ID_EventCut},                    {wxACCEL_CTRL, 'V', ID_EventPaste},
        {wxACCEL_SHIFT, WXK_INSERT, ID_EventPaste},          {wxACCEL_CTRL, 'A', ID_EventSelectAll},
    };
    // The count must match the entries above; an entry added without raising it would be ignored.
    SetAcceleratorTable(wxAcceleratorTable(6, keys));

    Bind(wxEVT_PAINT, &MvEventWidget::OnPaint, this);
    Bind(wxEVT_SIZE, &MvEventWidget::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_MIDDLE_DOWN, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_MIDDLE_UP, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_MOTION, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &MvEventWidget::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvEventWidget::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &MvEventWidget::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &MvEventWidget::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &MvEventWidget::OnFocus, this);
    // The scroll event kinds share one handler, which reads the thumb position from the bar and so
    // needs no knowledge of which kind came in.
    Bind(wxEVT_SCROLL_THUMBTRACK, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_CHANGED, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_LINEUP, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_LINEDOWN, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_PAGEUP, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_PAGEDOWN, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_THUMBRELEASE, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_TOP, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    Bind(wxEVT_SCROLL_BOTTOM, &MvEventWidget::OnScroll, this, ID_EventScrollBar);
    // Panel controls are bound by id range, so a new panel field or button must get an id between
    // these two bounds to be heard.
    Bind(wxEVT_TEXT_ENTER, &MvEventWidget::OnPanelValue, this, ID_PanelStartMin, ID_PanelSpawnMagnitudeMax);
    Bind(wxEVT_BUTTON, &MvEventWidget::OnPanelCommand, this, ID_PanelStartMin, ID_PanelSpawnMagnitudeMax);
    Bind(MV_EVT_ICON_CHOICE_SELECTED, &MvEventWidget::OnPanelCommand, this, ID_PanelDurationMixing, ID_PanelBlendMode);
    Bind(wxEVT_CHECKBOX, &MvEventWidget::OnPanelCommand, this, ID_PanelPersist);
    // Bound without an id, this catches the panel's buttons too, and wx tries later bindings
    // first. Panel clicks reach OnPanelCommand only because OnTool's default case skips ids it
    // doesn't know; without that Skip the panel's buttons would go dead.
    Bind(wxEVT_BUTTON, &MvEventWidget::OnTool, this);
    Bind(MV_EVT_DROP_BUTTON_DROPDOWN, &MvEventWidget::OnTool, this, ID_EventAdd);
    Bind(wxEVT_MENU, &MvEventWidget::OnTool, this, ID_EventSelectAll, ID_EventRemove);
    Bind(wxEVT_HELP, [](wxHelpEvent&) { MvShowOnlineDocumentation("EventWidget"); });
}

MvEventWidget::~MvEventWidget()
{
    // No time notification may reach a destroyed editor.
    if (m_subscribed)
        MvTimeManager::UnregisterSubscriber(this, kTimeGroup);
}

// Makes the tools from a table that pairs each button's member with its id, caption, least width,
// icon and tip. Positions are left at the default, since LayoutTools sets them. The drop button is
// of another class and is therefore made on its own.
void MvEventWidget::CreateTools()
{
    struct Tool
    {
        MvButton** button;
        int id;
        const char* label;
        int width;
        const char* icon;
        const char* tip;
        bool toggle;
    };
    const Tool tools[] = {
        {&m_remove, ID_EventRemove, "Remove Event", 20, "remove", "Remove selected events", false},
        {&m_cut, ID_EventCut, "Cut", 20, "cut", "Cut selected events", false},
        {&m_copy, ID_EventCopy, "Copy", 20, "copy", "Copy selected events", false},
        {&m_paste, ID_EventPaste, "Paste", 20, "paste", "Paste events", false},
        {&m_pickOne, ID_EventPickOne, "Pick One", 72, "pickone",
         "If enabled, only one child from the entire template will be spawned, based on their weights", true},
        {&m_showIds, ID_EventShowIds, "Show IDs", 75, "showids",
         "If enabled, event IDs are drawn on the items in template view, and take view shows which template event "
         "spawned it.",
         true},
        {&m_bake, ID_EventBake, "Bake to Curves", 102, "bakecurves",
         "Bakes the selected event and all its children to curves.", false},
        {&m_switchView, ID_EventSwitchView, "to Take", 85, "switch", "Switch to Take view", false},
        {&m_partialTake, ID_EventPartialTake, "PT", 20, "partialtake", "Create a new take of the selected events.",
         false},
        {&m_newTake, ID_EventNewTake, "NT", 20, "newtake",
         "Create a new take of all the events in the visible time range.", false},
    };
    // At least the given width, wider where the label and its icon need it.
    wxClientDC measure(this);
    measure.SetFont(GetFont());
    // A given width of 20 marks an icon-only button and is kept whatever its label. Others grow
    // with the text: for a given 85, a 50 pixel label needs 50 + 16 + 14 = 80 and stays at 85,
    // while a 70 pixel label gives 100.
    auto width = [&measure](int given, const char* label, const char* other = nullptr) {
        int text = measure.GetTextExtent(label).x;
        if (other)
            text = std::max(text, measure.GetTextExtent(other).x);
        return given > 20 ? std::max(given, text + 16 + 14) : given;
    };
    m_add = new MvDropButton(this, ID_EventAdd, "Add Event", wxDefaultPosition,
                             wxSize(width(85, "Add Event") + 12, 20));
    m_add->SetToolTip("Add an event at the current time");
    MvLoadDropButtonIcons(m_add, "add");
    for (const Tool& tool : tools)
    {
        // The view button is measured for both of its captions, because OnTool later swaps the
        // label without resizing the button.
        const int toolWidth = tool.id == ID_EventSwitchView ? width(tool.width, "to Take", "to Template")
                                                            : width(tool.width, tool.label);
        MvButton* button = new MvButton(this, tool.id, tool.label, wxDefaultPosition, wxSize(toolWidth, 20));
        button->SetToolTip(tool.tip);
        if (tool.toggle)
            button->MakeToggle();
        MvLoadButtonIcons(button, tool.icon, 16);
        *tool.button = button;
    }
    // The size is provisional; LayoutTools fits the bar to the core's scroll strip.
    m_scrollBar = new MvScrollBar(this, ID_EventScrollBar, wxDefaultPosition, wxSize(16, 100), wxSB_VERTICAL);
}

// Places one run of tools from the title bar's left edge and another from its right edge, then
// fits the scroll bar to its strip. It reads the core's regions, so the core must have the new
// client size first.
void MvEventWidget::LayoutTools()
{
    // m_add is the first tool made and m_newTake the last of the table, so with both present the
    // ones between exist too.
    if (!m_add || !m_newTake)
        return;
    const MvEventRegions& r = m_core->GetRegions();
    const int top = r.titleBar.y + 3;
    int x = r.titleBar.x + 2;
    // Moves x past the gap, puts the tool there, then moves x past the tool, so the calls below
    // must follow the order on screen. With the title bar at 0 and an add button 97 wide, that
    // button sits at 2 and the next at 2 + 97 + 1 = 100.
    auto place = [&](wxWindow* tool, int gap) {
        x += gap;
        tool->SetPosition(wxPoint(x, top));
        x += tool->GetSize().x;
    };
    place(m_add, 0);
    place(m_remove, 1);
    place(m_cut, 6);
    place(m_copy, 1);
    place(m_paste, 1);
    place(m_pickOne, 6);
    place(m_showIds, 1);
    place(m_bake, 1);
    // Worked from right to left. For a title bar at 0 and 400 wide, the new take button is at 377,
    // the partial take button at 355, and a view button 85 wide at 377 - 22 - 7 - 85 = 263.
    const int newTakeX = r.titleBar.x + r.titleBar.width - 23;
    m_newTake->SetPosition(wxPoint(newTakeX, top));
    m_partialTake->SetPosition(wxPoint(newTakeX - 22, top));
    m_switchView->SetPosition(wxPoint(newTakeX - 22 - 7 - m_switchView->GetSize().x, top));
    const MvEventRect& strip = r.scrollBarStrip;
    // A window too low for any rows can leave the strip without height; the bar still gets at
    // least one pixel.
    m_scrollBar->SetSize(strip.x, strip.y, strip.width, std::max(1, strip.height));
}

// Brings buttons and panel in line with the core. It must run after anything that changes
// selection, view, animation or clipboard, and it ends by repainting the whole client area, so it
// is too costly for each mouse move.
void MvEventWidget::UpdateControlStates()
{
    if (!m_add || !m_newTake)
        return;
    const MvEventToolStates states = m_core->GetToolStates();
    m_add->Enable(states.add);
    m_pickOne->Enable(states.pickOne);
    // Set before the panel is updated below, because the panel's state is taken from the button's
    // toggle value.
    m_pickOne->SetToggleValue(states.pickOneToggled);
    m_remove->Enable(states.remove);
    m_cut->Enable(states.cut);
    m_copy->Enable(states.copy);
    m_paste->Enable(states.paste);
    m_showIds->Enable(states.showIds);
    m_bake->Enable(states.bake);
    m_switchView->Enable(states.switchView);
    m_newTake->Enable(states.newTake);
    m_partialTake->Enable(states.partialTake);
    m_panel.UpdateStates(!m_core->GetModel().GetSelection().empty(),
                         m_core->GetViewMode() == MvEventViewMode::Template, m_pickOne->GetToggleValue());
    Refresh(false);
}

// Returns borrowed pointers in selection order. Entries without a bar or event are left out, so
// the result can be shorter than the selection. Bars are refilled when data changes, so the list
// is collected anew for each commit and should not be kept.
std::vector<const MvGenericEvent*> MvEventWidget::SelectedEvents() const
{
    std::vector<const MvGenericEvent*> events;
    for (const MvEventSelectionEntry& entry : m_core->GetModel().GetSelection())
        if (entry.barPointer && entry.barPointer->event)
            events.push_back(entry.barPointer->event);
    return events;
}

void MvEventWidget::RunLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        MvVM::ExecuteCommand(MvString(line.c_str()));
}

// Merges the selected events into one set of panel values and shows it. With nothing selected,
// both the fields and m_panelState keep what they last held.
void MvEventWidget::LoadSelectionIntoPanel()
{
    const auto& selection = m_core->GetModel().GetSelection();
    if (selection.empty())
        return;
    const bool templateView = m_core->GetViewMode() == MvEventViewMode::Template;
    std::vector<const MvGenericEvent*> sources;
    // In template view the working copies are read, so a drag in progress shows in the fields
    // before it is committed; a take's events are shown as they are.
    for (const MvEventSelectionEntry& entry : selection)
        if (entry.barPointer)
            sources.push_back(templateView ? &entry.barPointer->workingCopy : entry.barPointer->event);
    const MvName group(m_core->GetGroupName().c_str());
    const MvName anim(m_core->GetAnimName().c_str());
    // The old weight is passed in as well; it is read before the result overwrites m_panelState.
    m_panelState = MvMergeEventPanel(
        sources, m_pickOne->GetToggleValue(),
        [&group, &anim](int32_t id, float& weight) { return MvSessionProxy::GetEventWeight(group, anim, id, weight); },
        m_panelState.weight);
    m_panel.Show(m_panelState);
}

// Commits the field in which Enter was pressed to the whole selection. Take view and an empty
// selection are turned away before the fields are read.
void MvEventWidget::OnPanelValue(wxCommandEvent& event)
{
    if (m_core->GetViewMode() != MvEventViewMode::Template || m_core->GetModel().GetSelection().empty())
        return;
    const MvEventTarget target{m_core->GetGroupName(), m_core->GetAnimName()};
    const int id = event.GetId();
    // Both old values must be saved before Read below overwrites m_panelState, or the comparisons
    // would always find no change.
    const float oldProbability = m_panelState.values[EPV_Probability];
    const float oldWeight = m_panelState.weight;
    m_panel.Read(m_panelState);
    constexpr float kStep = 1.0f / 8388608.0f;  // 2^-23
    if (id == ID_PanelProbability)
    {
        // Pressing Enter on an unchanged value runs no command: 0.5 over 0.5 differs by 0, which
        // is below the step, while 0.75 over 0.5 differs by 0.25 and is committed.
        if (std::fabs(m_panelState.values[EPV_Probability] - oldProbability) >= kStep)
        {
            RunLines(MvEventValueCommit(target, SelectedEvents(),
                                        "-probability " + MvEventNumberText(m_panelState.values[EPV_Probability])));
        }
    }
    else if (id == ID_PanelWeight)
    {
        if (std::fabs(m_panelState.weight - oldWeight) >= kStep)
        {
            RunLines(MvEventValueCommit(target, SelectedEvents(), "-weight " + MvEventNumberText(m_panelState.weight)));
        }
    }
    else
    {
        // Values 0 to 9 come in neighbouring pairs that share a link button: values 6 and 7 both
        // halve to link 3. Outside that range the panel is not asked, and the value counts as
        // unlinked.
        const int value = MvEventPanelValueOfField(id);
        RunLines(MvEventRangeCommit(target, SelectedEvents(), value, m_panelState.values,
                                    value >= 0 && value < 10 && m_panel.IsLinked(value / 2)));
    }
    // Done even if no command was run, so that the fields and m_panelState again show the
    // selection's values instead of the typed text.
    LoadSelectionIntoPanel();
    m_core->LayoutBars();
    UpdateScrollBar();
    Refresh();
}

// Sorts the panel's non-text controls by id: payload, the choices and the persist box each return
// on their own, and whatever is left is taken for a link button.
void MvEventWidget::OnPanelCommand(wxCommandEvent& event)
{
    const int id = event.GetId();
    const MvEventTarget target{m_core->GetGroupName(), m_core->GetAnimName()};
    const bool templateView = m_core->GetViewMode() == MvEventViewMode::Template;
    if (id == ID_PanelPayload)
    {
        if (!templateView)
            return;
        const std::string old = m_panelState.payload;
        // The prompt service answers an empty text for Cancel too; the
        // same payload entered again changes nothing.
        const std::string entered = MvGetTextFromUser(
            "Enter a payload to be sent to the game engine when this event is played in game.", "Enter Custom Payload",
            old);
        const size_t selected = m_core->GetModel().GetSelection().size();
        // With one event selected, an unchanged text is not committed. With several, it is
        // committed even if unchanged, because their payloads may differ and the shown text is
        // then given to all of them.
        if ((entered != old && selected > 0) || selected > 1)
        {
            MvString argument("-payload");
            // The payload is free text and has to be quoted to stay one argument of the command
            // line; if it can't be appended, no command is run.
            if (MvAppendQuotedValue(argument, MvString(entered.c_str())))
                RunLines(MvEventValueCommit(target, SelectedEvents(), argument.GetData()));
        }
        LoadSelectionIntoPanel();
        return;
    }
    if (id == ID_PanelDurationMixing || id == ID_PanelMagnitudeMixing || id == ID_PanelBlendMode)
    {
        // A choice that has no arguments yields null, and then nothing is run.
        if (const char* arguments = MvEventChoiceArguments(id, m_panel.GetChoice(id)))
            RunLines(MvEventValueCommit(target, SelectedEvents(), arguments));
        return;
    }
    if (id == ID_PanelPersist)
    {
        if (templateView)
            RunLines(MvEventValueCommit(target, SelectedEvents(),
                                        m_panel.IsPersistChecked() ? "-persist \"true\"" : "-persist \"false\""));
        return;
    }
    // A link button: linking changes no event by itself; the next commit
    // of the row's minimum sets both bounds.
    UpdateControlStates();
    // The id two below the link button's is looked up as a value field, and half its value index
    // is the link's index, the same pairing OnPanelValue uses. Unlinking runs no command.
    if (m_panel.IsLinked((MvEventPanelValueOfField(id - 2) / 2)))
        RunLines(MvEventRangeCommit(target, SelectedEvents(), EPV_Count, m_panelState.values, true));
    LoadSelectionIntoPanel();
}

// Sets the bar from the core's offset and the rows' height. The range is never less than a page:
// with a 300 pixel track area, 200 pixels of rows give a range of 300 and nothing to scroll, while
// 500 pixels leave 200 to scroll.
void MvEventWidget::UpdateScrollBar()
{
    const int page = m_core->GetRegions().trackArea.height;
    const int range = std::max(m_core->GetModel().GetTotalHeight(), page);
    m_scrollBar->SetScrollbar(m_core->GetScrollOffset(), page, range, page, m_core->GetLineHeight() + 14);
}

// False also when the widget itself is shown but one of its parent windows is hidden.
bool MvEventWidget::IsOnScreen() const
{
    return IsShownOnScreen();
}

// Invalidates only the core's refresh area, without erasing the background, since the editor
// paints every pixel itself.
void MvEventWidget::RefreshRows()
{
    const MvEventRect& r = m_core->GetRegions().refreshArea;
    RefreshRect(wxRect(r.x, r.y, r.width, r.height), false);
}

// ---- notifications ----

void MvEventWidget::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    m_core->SetActor(actor);
    UpdateControlStates();
    RefreshRows();
}

void MvEventWidget::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    // The core must have the new animation before the calls below, which read row height, tool
    // states and selection from it.
    m_core->SetAnimation(group, anim, IsOnScreen());
    UpdateScrollBar();
    UpdateControlStates();
    LoadSelectionIntoPanel();
    RefreshRows();
}

void MvEventWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    // A change of name alone needs only the repaint at the end; rows, bars and panel values are
    // refreshed just for template or take changes.
    if (flags & (ADCF_Template | ADCF_Take))
    {
        m_core->OnDataChanged(flags, IsOnScreen());
        UpdateScrollBar();
        UpdateControlStates();
        LoadSelectionIntoPanel();
    }
    if (flags & (ADCF_Template | ADCF_Take | ADCF_Name))
        RefreshRows();
}

void MvEventWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    const float before = m_core->GetCurrentTime();
    // Stored even while hidden, so that the next paint draws the line at the right place.
    m_core->SetCurrentTime(time);
    if (!IsOnScreen() || before == time)
        return;
    // Only the old and the new line's columns change, and the bars the move
    // lights or puts out.
    const MvRect area = ToRect(m_core->GetRegions().trackArea);
    const auto x = [&area](float t) { return MvTimeManager::TimeToCoord(t, area, kTimeGroup); };
    std::vector<MvEventRect> changed;
    // An unset time has no column to convert to. When the line appears or disappears, only the one
    // set time is turned into an area; when it moves, both columns go to the core together.
    if (before != kMvEventUnsetTime && time != kMvEventUnsetTime)
        changed = m_core->GetTimeMoveAreas(x(before), x(time));
    else
        for (float t : {before, time})
            if (t != kMvEventUnsetTime)
                changed.push_back(m_core->GetTimeLineArea(x(t)));
    for (const MvEventRect& r : changed)
        if (r.width > 0 && r.height > 0)
            RefreshRect(wxRect(r.x, r.y, r.width, r.height), false);
}

void MvEventWidget::OnRecalculateGrid(MvNotificationSender)
{
    // A repaint is enough, as PaintTo fetches the grid lines afresh each time.
    RefreshRows();
}

void MvEventWidget::OnNotifyTimeChange()
{
    // A hidden editor places its bars when it is painted next.
    const bool shown = IsOnScreen();
    m_core->OnVisibleRangeChanged(shown);
    if (shown)
        RefreshRows();
}

// ---- window events ----

void MvEventWidget::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    // The core's regions follow from the client size, so this comes before the tools and scroll
    // bar, which are placed and sized by them.
    m_core->SetClientSize(size.x, size.y);
    LayoutTools();
    UpdateScrollBar();
    Layout();
    Refresh(false);
    event.Skip();
}

void MvEventWidget::OnPaint(wxPaintEvent&)
{
    // Read before the rebuild, which may fill the rows. A model without rows counts as pending on
    // every paint, and the posted flag keeps at most one scroll bar update waiting.
    const bool pending = m_core->GetModel().GetNumGroupRows() == 0;
    m_core->RebuildIfPending();
    // The scroll bar follows the rebuilt rows after this draw: its update
    // draws the bar at once, a draw inside this draw.
    if (pending && !m_scrollBarUpdatePosted)
    {
        m_scrollBarUpdatePosted = true;
        // Queued on this window, so the call is dropped if the window is destroyed before it runs.
        CallAfter([this] {
            m_scrollBarUpdatePosted = false;
            UpdateScrollBar();
        });
    }
    // The toolkit's update region is the rectangle around all damage: a
    // time change's two columns far apart made it most of the rows.
    const wxRegion damage = MvPaintDamage(*this);
    // Made only after the damage has been read: on Windows, beginning to paint validates the
    // window and clears the system's update region.
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc, &damage);
}

// Gathers what the painter needs into one input and draws to the given DC. With a null update no
// damage rectangles are listed. The input points at the core instead of copying it, so it is good
// only for this call.
void MvEventWidget::PaintTo(wxDC& dc, const wxRegion* update)
{
    MvEventPaintInput input;
    if (update)
        for (wxRegionIterator part(*update); part; ++part)
            input.update.push_back(part.GetRect());
    // Each part walks the rows: a region of many small parts goes as one.
    if (input.update.size() > 8)
        input.update.assign(1, update->GetBox());
    input.core = m_core.get();
    input.client = wxRect(GetClientSize());
    input.focused = m_focused;
    // m_bake is the last tool of the left run and m_switchView the leftmost of the right one, so
    // these two edges bound the part of the title bar left free by buttons. A missing button gives
    // -1.
    input.bakeRight = m_bake ? m_bake->GetRect().GetRight() : -1;
    input.switchLeft = m_switchView ? m_switchView->GetRect().GetLeft() : -1;
    const MvRect area = ToRect(m_core->GetRegions().trackArea);
    // Grid lines are collected only when there is both an actor and an animation to show.
    if (m_core->GetActor() && m_core->GetAnim())
    {
        MvArray<MvTimeGridLine> lines;
        MvTimeManager::GetTimeGrid(lines, area, kTimeGroup);
        for (uint32_t i = 0; i < lines.Length(); ++i)
            input.grid.emplace_back(lines[i].x, lines[i].label.GetData());
    }
    if (m_core->GetCurrentTime() != kMvEventUnsetTime)
        input.currentTimeX = MvTimeManager::TimeToCoord(m_core->GetCurrentTime(), area, kTimeGroup);
    // The rectangle is captured by value, so the function doesn't depend on this method's local.
    input.timeAtX = [area](int x) { return MvTimeManager::CoordToTime(x, area, kTimeGroup); };
    MvPaintEventEditor(dc, input);
}

// Passes each mouse event to the core, then brings capture, cursor, panel and rows in line with
// what the core reports. The core never touches the window itself.
void MvEventWidget::OnMouse(wxMouseEvent& event)
{
    const MvEventPointer p{event.GetX(), event.GetY(), event.ControlDown()};
    // Taken before the event is forwarded, because the event may end the drag, and the refresh
    // below has to know that one was running.
    const MvEventDragMode before = m_core->GetDragMode();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
    {
        SetFocus();
        m_core->LeftDown(p);
        UpdateControlStates();
    }
    else if (type == wxEVT_LEFT_UP)
    {
        if (HasCapture() && m_core->GetRegions().scrollBarStrip.Contains(p.x, p.y))
            ReleaseMouse();
        m_core->LeftUp(p);
        UpdateControlStates();
    }
    else if (type == wxEVT_MOTION)
        m_core->Motion(p);
    else if (type == wxEVT_MIDDLE_DOWN)
    {
        SetFocus();
        m_core->MiddleDown(p);
    }
    else if (type == wxEVT_MIDDLE_UP)
        m_core->MiddleUp(p);
    else if (type == wxEVT_MOUSEWHEEL)
        m_core->Wheel(p, event.GetWheelRotation());
    else if (type == wxEVT_LEFT_DCLICK)
        m_core->LeftDoubleClick(p);

    // Capture is changed only where the core's wish and the window's state differ, as wx expects
    // each capture to be matched by one release and a release only by the window that holds it.
    if (m_core->WantsCapture() && !HasCapture())
        CaptureMouse();
    else if (!m_core->WantsCapture() && HasCapture())
        ReleaseMouse();
    switch (m_core->GetCursor())
    {
    case MvEventCursor::Arrow: SetCursor(wxCursor(wxCURSOR_ARROW)); break;
    case MvEventCursor::HorizontalResize: SetCursor(wxCursor(wxCURSOR_SIZEWE)); break;
    case MvEventCursor::Sizing: SetCursor(wxCursor(wxCURSOR_SIZING)); break;
    case MvEventCursor::Unchanged: break;
    }
    // Plain hovering does no more work than this test. A move during a drag refreshes, and so does
    // the move that starts or ends one, since the mode before or after it is then not None.
    if (type != wxEVT_MOTION || m_core->GetDragMode() != MvEventDragMode::None || before != MvEventDragMode::None)
    {
        // Selections and dragged working copies show in the panel.
        LoadSelectionIntoPanel();
        // Left out while moving, because it would repaint the whole client area on each step of a
        // drag instead of the rows alone.
        if (type != wxEVT_MOTION)
            UpdateControlStates();
        UpdateScrollBar();
        RefreshRows();
    }
}

// The system has already taken the capture away, so the core only ends its side and ReleaseMouse
// must not be called here.
void MvEventWidget::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_core->CaptureLost();
    LoadSelectionIntoPanel();
    RefreshRows();
}

// Key events go to the focused window and don't climb to its parents, so Delete removes events
// only while the editor itself has the focus, not while a panel field is being edited.
void MvEventWidget::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE)
        m_core->RemoveSelected();
}

void MvEventWidget::OnFocus(wxFocusEvent& event)
{
    m_focused = event.GetEventType() == wxEVT_SET_FOCUS;
    if (m_focused)
    {
        // Another program may have changed the clipboard in the meantime; it is looked at again
        // before the states are updated, because the paste button depends on it.
        m_clipboard.Refresh();
        UpdateControlStates();
    }
    Refresh(false);
    event.Skip();
}

void MvEventWidget::OnScroll(wxScrollEvent&)
{
    // The offset has to be set before the layout, which places the bars by it.
    m_core->SetScrollOffset(m_scrollBar->GetThumbPosition());
    m_core->LayoutBars();
    Refresh(false);
}

// Handles the tool buttons, the drop button and the keyboard shortcuts by id. Shortcuts get here
// whether or not the matching button is enabled, so the cases can't rely on the button's state.
void MvEventWidget::OnTool(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ID_EventAdd:
    {
        if (!m_core->GetActor())
            return;
        std::string group;
        std::string anim;
        if (MvInstalledSelectionDialogs())
        {
            // The animation chooser ("Select Animation").
            if (!MvGetSelectionDialogs().SelectAnimation(group, anim))
                return;
        }
        else
        {
            // No chooser installed: the path typed as "group/animation".
            const std::string choice =
                MvGetTextFromUser("Animation to play (group/animation):", "Select Animation", "");
            // Split at the first slash: "walk/loop/fast" gives group "walk" and animation
            // "loop/fast". A text without a slash, such as an empty answer, adds nothing.
            const size_t slash = choice.find('/');
            if (slash == std::string::npos)
                return;
            group = choice.substr(0, slash);
            anim = choice.substr(slash + 1);
        }
        m_core->AddEvent(MvName(group.c_str()), MvName(anim.c_str()));
        return;
    }
    case ID_EventRemove: m_core->RemoveSelected(); return;
    case ID_EventCut:
    case ID_EventCopy:
    {
        std::vector<int32_t> ids;
        float earliest = 0.0f;
        if (m_core->CollectCopy(ids, earliest))
        {
            MvArray<int32_t> list;
            for (int32_t id : ids)
                list.PushBack(id);
            MvSessionProxy::CopyEvents(MvName(m_core->GetGroupName().c_str()), MvName(m_core->GetAnimName().c_str()),
                                       list, earliest);
            // Lets the paste button be enabled by the update below, without waiting for the next
            // focus change.
            m_clipboard.Refresh();
        }
        // Removal comes last, because the copy names the events by id and they must still exist
        // while it is made.
        if (event.GetId() == ID_EventCut)
            m_core->RemoveSelected();
        UpdateControlStates();
        return;
    }
    case ID_EventPaste:
        // Events can be pasted only into a template; in take view the command, which Ctrl+V can
        // still send, does nothing.
        if (m_core->GetViewMode() == MvEventViewMode::Template)
            MvSessionProxy::PasteEvents(MvName(m_core->GetGroupName().c_str()),
                                        MvName(m_core->GetAnimName().c_str()));
        return;
    case ID_EventPickOne: m_core->TogglePickOne(m_pickOne->GetToggleValue()); return;
    case ID_EventShowIds:
        m_core->SetShowIds(m_showIds->GetToggleValue());
        RefreshRows();
        return;
    case ID_EventBake: m_core->BakeSelected(); return;
    case ID_EventSwitchView:
        m_core->SwitchView();
        // The caption names the view a click leads to, so it is the opposite of the mode now
        // active.
        if (m_core->GetViewMode() == MvEventViewMode::Take)
        {
            m_switchView->SetLabel("to Template");
            m_switchView->SetToolTip("Switch to Template view.");
        }
        else
        {
            m_switchView->SetLabel("to Take");
            m_switchView->SetToolTip("Switch to Take view.");
        }
        UpdateScrollBar();
        UpdateControlStates();
        Refresh(false);
        return;
    case ID_EventNewTake:
        m_core->NewTakeOfVisibleRange();
        UpdateScrollBar();
        Refresh(false);
        return;
    case ID_EventPartialTake: m_core->NewTakeOfSelection(); return;
    case ID_EventSelectAll:
        // The core changes only the model's selection; panel, buttons and picture have to be
        // brought up to date here.
        m_core->SelectAll();
        LoadSelectionIntoPanel();
        UpdateControlStates();
        Refresh(false);
        return;
    // Needed for the panel's buttons, which pass through here on their way to OnPanelCommand.
    default: event.Skip(); return;
    }
}

MV_NAMESPACE_END
