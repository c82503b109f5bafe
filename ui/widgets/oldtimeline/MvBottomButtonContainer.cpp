/*
 * Builds the transport row and passes what the user does there to the MvTimelineWidget that is its
 * direct parent; under another parent, loop, play and time entry reach nobody. State comes back
 * through EnableControls, SetCurrentTimeText and SetPlaying, and a click on play does not itself
 * change the icon or m_playing. The controls sit on an inner panel, and their command events
 * travel up to the handlers bound here. Playback speed takes another path: it is read from a
 * console variable and changed through a session command.
 */
#include "ui/widgets/oldtimeline/MvBottomButtonContainer.h"

#include <algorithm>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/oldtimeline/MvPlaybackSpeedMenu.h"
#include "ui/widgets/oldtimeline/MvTimeWindowContainer.h"
#include "ui/widgets/oldtimeline/MvTimelineWidget.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvBottomButtonContainer, wxWindow);

// For two-step creation: the control pointers stay null until Create has run, so no other method
// that uses them may be called before it.
MvBottomButtonContainer::MvBottomButtonContainer() = default;

MvBottomButtonContainer::MvBottomButtonContainer(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

// Defined here because the header only declares MvMenu, and the unique_ptr needs the full type to
// delete it.
MvBottomButtonContainer::~MvBottomButtonContainer() = default;

bool MvBottomButtonContainer::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     long style)
{
    if (!wxWindow::Create(parent, id, position, size, style, "panel"))
        return false;
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // Loaded into members with no button given, since the play button switches between both pairs
    // in SetPlaying.
    MvLoadButtonIcons<MvButton>(nullptr, "play", 16, &m_playIcon, &m_playDisabledIcon);
    MvLoadButtonIcons<MvButton>(nullptr, "stop", 16, &m_stopIcon, &m_stopDisabledIcon);

    wxPanel* inner = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    inner->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    m_loop = new MvButton(inner, kLoopId, "@", wxDefaultPosition, wxSize(20, 20));
    m_loop->MakeToggle();
    MvLoadButtonIcons(m_loop, "loop", 16);
    m_loop->SetToolTip("Toggle looped playback");
    m_rewind = new MvButton(inner, kRewindId, "|<<", wxDefaultPosition, wxSize(20, 20));
    MvLoadButtonIcons(m_rewind, "rewind", 16);
    m_rewind->SetToolTip("Reset the cursor to the beginning of the time range");
    m_play = new MvDropButton(inner, kPlayId, ">", wxDefaultPosition, wxSize(30, 20));
    m_play->SetToolTip("Play the current time range");
    // Wide enough for the longest time it shows, in its font.
    m_timeField = new wxTextCtrl(inner, kTimeFieldId, wxEmptyString, wxDefaultPosition,
                                 wxSize(std::max(40, GetTextExtent("-0000.000").x + 12), 20), wxTE_PROCESS_ENTER);
    m_timeField->SetToolTip("Current Time");
    wxBoxSizer* controls = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* control : {static_cast<wxWindow*>(m_loop), static_cast<wxWindow*>(m_rewind),
                              static_cast<wxWindow*>(m_play), static_cast<wxWindow*>(m_timeField)})
    {
        // Everything starts disabled until the owner reports a time range or a current time.
        control->Enable(false);
        // Expanded in the row (the toolkit ignores a bottom alignment beside it).
        controls->Add(control, 0, wxEXPAND | wxALL, 1);
    }
    inner->SetSizer(controls);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(inner, 0, wxTOP, 2);
    SetSizer(row);

    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnCurrentTimeEntered(); }, kTimeFieldId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPlayClicked(); }, kPlayId);
    Bind(MV_EVT_DROP_BUTTON_DROPDOWN, [this](wxCommandEvent&) { OnSpeedMenu(); }, kPlayId);
    // The rewind button does nothing, as before.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, kRewindId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoopClicked(); }, kLoopId);
    // The range covers the ids of the speed menu's items, both ends included.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnSpeedSelected(event.GetId()); }, 6261, 6265);
    // Needs the play button and the loaded icons, so it comes after both.
    SetPlaying(false);
    Layout();
    return true;
}

// Both ends must be set; a range with one unset end disables the whole row.
void MvBottomButtonContainer::EnableControls(float min, float max)
{
    const bool set = MvIsTimeSet(min) && MvIsTimeSet(max);
    m_timeField->Enable(set);
    m_loop->Enable(set);
    m_rewind->Enable(set);
    m_play->Enable(set);
}

// Also switches the field on or off by whether the time is set, overriding what EnableControls did
// to it. When both are called, the later call decides.
void MvBottomButtonContainer::SetCurrentTimeText(float time)
{
    m_currentTime = time;
    if (!MvIsTimeSet(time))
    {
        m_timeField->ChangeValue(wxString());
        m_timeField->Enable(false);
        return;
    }
    m_timeField->Enable(true);
    m_timeField->ChangeValue(MvFormatTimelineTime(time));
}

// Only records and shows the state; it starts and stops nothing. The flag decides whether the next
// click on play stops or plays.
void MvBottomButtonContainer::SetPlaying(bool playing)
{
    m_playing = playing;
    m_play->SetIcon(playing ? m_stopIcon : m_playIcon);
    m_play->SetDisabledIcon(playing ? m_stopDisabledIcon : m_playDisabledIcon);
    m_play->Refresh();
}

void MvBottomButtonContainer::OnCurrentTimeEntered()
{
    const float time = MvParseTimelineTime(m_timeField->GetValue());
    // Writes the parsed time back, so the field shows it in the standard format, or is emptied and
    // disabled if the time is unset. The owner is told afterwards, in either case.
    SetCurrentTimeText(time);
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->SetCurrentTime(time, false, false);
}

void MvBottomButtonContainer::OnPlayClicked()
{
    auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent());
    if (!owner)
        return;
    if (m_playing)
        owner->StopPlayback();
    else
        owner->Play(m_loop->GetToggleValue());
}

void MvBottomButtonContainer::OnLoopClicked()
{
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->SetLoop(m_loop->GetToggleValue());
}

// The menu object is made once and refilled at every opening, so its check mark follows the
// variable's present value even if that was changed elsewhere. The returned reference stays owned
// by this window.
MvMenu& MvBottomButtonContainer::FillSpeedMenu()
{
    if (!m_speedMenu)
        m_speedMenu = std::make_unique<MvMenu>();
    m_speedMenu->Clear();
    for (const MvPlaybackSpeedItem& item : MvPlaybackSpeedItems())
        m_speedMenu->AppendItem(item.id, item.label);
    MvConsoleVariable* speed = MvVM::FindConsoleVariable(MvString("g_playbackspeed"));
    // A variable that does not exist is reported by the first argument, and the 0 is just a
    // filler. A negative result leaves every item unchecked.
    const int checked = MvCheckedPlaybackSpeedItem(speed != nullptr, speed ? speed->GetFloat() : 0.0f);
    if (checked >= 0)
        m_speedMenu->CheckItem(checked, true);
    return *m_speedMenu;
}

void MvBottomButtonContainer::OnSpeedMenu()
{
    MvMenu& menu = FillSpeedMenu();
    const wxRect button = m_play->GetRect();
    // The button's rectangle is relative to the inner panel, so that panel converts it to screen
    // coordinates. GetBottomLeft is the last row inside the button: at y 1 and height 20 it gives
    // 20, and the added 1 puts the menu just below.
    const wxPoint corner = m_play->GetParent()->ClientToScreen(button.GetBottomLeft() + wxPoint(0, 1));
    MvMenu::Popup(&menu, this, corner);
}

void MvBottomButtonContainer::OnSpeedSelected(int id)
{
    // Playback is stopped before the speed changes, so a running playback does not go on at a new
    // speed.
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->StopPlayback();
    MvSessionCommandExecutor commands;
    MvSelectPlaybackSpeed(commands, id);
}

MV_NAMESPACE_END
