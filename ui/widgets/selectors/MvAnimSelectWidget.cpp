/*
 * Connects the selection controller to wx controls on one side and to the session on the other. A
 * session notification or a control event is handed to the controller, and ShowView then copies
 * the resulting view into the controls. While it works, the controller can call back into the host
 * methods here, which read the actor and the session, open dialogs or run commands. Strings cross
 * between MvName, std::string and wxString on the way, with UTF-8 assumed for text shown in the
 * controls.
 */
#include "ui/widgets/selectors/MvAnimSelectWidget.h"

#include <wx/accel.h>
#include <wx/dcbuffer.h>

#include "app/MvMessageBox.h"
#include "app/MvSelectionDialogs.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyKeySelection.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/selectors/MvAnimSelectCommands.h"

MV_NAMESPACE_BEGIN

namespace {

std::string NameText(const MvName& name)
{
    return name.GetAsCstr();
}

// A null animation becomes an empty string, which is how the controller hears that no animation is
// selected.
std::string AnimName(MvAnim* anim)
{
    return anim ? NameText(anim->GetName()) : std::string();
}

}  // namespace

MvAnimSelectWidget::MvAnimSelectWidget(wxWindow* parent, MvWidgetMediator* mediator)
    : MvWidget(mediator), m_controller(*this, m_commands)
{
    // With this style wx does not erase the background first, so the paint handler has to cover
    // the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE,
           wxASCII_STR(wxPanelNameStr));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The mediator may be null; the destructor makes the same test before it unregisters.
    if (mediator)
        mediator->AddWidget(this);
    BuildControls();
    m_controller.OnActorChanged(MvSessionProxy::GetCurrentActor() != nullptr);
    m_actor = MvSessionProxy::GetCurrentActor();
    ShowView();

    // Space becomes a menu command with kPlayStopId. Nothing in this window binds that id, so the
    // command travels up to the parent windows.
    wxAcceleratorEntry space(wxACCEL_NORMAL, WXK_SPACE, kPlayStopId);
    SetAcceleratorTable(wxAcceleratorTable(1, &space));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    // Each arrow button sends two kinds of event under one id: a plain click moves one step, and
    // the drop-down event further below opens its menu.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBack(); }, kBackId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnForward(); }, kForwardId);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGroupChoice(m_groupChoice->GetSelection()); }, kGroupChoiceId);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnAnimChoice(m_animChoice->GetSelection()); }, kAnimChoiceId);
    Bind(MV_EVT_DROP_BUTTON_DROPDOWN, [this](wxCommandEvent&) { ShowBackMenu(); }, kBackId);
    Bind(MV_EVT_DROP_BUTTON_DROPDOWN, [this](wxCommandEvent&) { ShowForwardMenu(); }, kForwardId);
    // Both menus send wxEVT_MENU to this window, so only the separate id ranges, from 28000 and
    // from 29000, tell back items from forward items. The raw id is passed on.
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { OnBackMenu(e.GetId()); }, MvAnimSelectHistory::kBackMenuFirstId,
         MvAnimSelectHistory::kBackMenuFirstId + MvAnimSelectHistory::kMenuItemCount);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { OnForwardMenu(e.GetId()); },
         MvAnimSelectHistory::kForwardMenuFirstId,
         MvAnimSelectHistory::kForwardMenuFirstId + MvAnimSelectHistory::kMenuItemCount);
}

// Unregisters first, so that the mediator does not keep a pointer to a destroyed listener.
MvAnimSelectWidget::~MvAnimSelectWidget()
{
    if (MvWidgetMediator* mediator = GetMediator())
        mediator->RemoveWidget(this);
}

void MvAnimSelectWidget::BuildControls()
{
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // The parent window owns these controls and destroys them with itself; the members only point
    // at them.
    m_back = new MvDropButton(this, kBackId, "<", wxPoint(2, 0), wxSize(30, 20));
    m_forward = new MvDropButton(this, kForwardId, ">", wxPoint(34, 0), wxSize(30, 20));
    MvLoadDropButtonIcons(m_back, "back");
    MvLoadDropButtonIcons(m_forward, "forward");
    m_groupChoice = new MvChoice(this, kGroupChoiceId, wxPoint(70, 0), wxSize(180, 20), wxArrayString());
    m_animChoice = new MvChoice(this, kAnimChoiceId, wxPoint(250, 0), wxSize(180, 20), wxArrayString());
    m_back->SetToolTip("Go back to the previous animation");
    m_forward->SetToolTip("Go forward to the next animation");
    // The two choosers' tips are placeholders: ShowView replaces them with the view's texts. The
    // arrow buttons keep theirs.
    m_groupChoice->SetToolTip("Selected Animation Group");
    m_animChoice->SetToolTip("Selected Animation");
    // The animation chooser ends at 250 + 180 = 430, and two pixels of margin make 432.
    SetInitialSize(wxSize(432, 20));
    // The colour above is the children's; this window paints itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

// Can be called at any time after BuildControls and as often as wanted: it only reads the
// controller's view and changes nothing in it.
void MvAnimSelectWidget::ShowView()
{
    const MvAnimSelectView& view = m_controller.GetView();
    const auto fill = [](MvChoice* choice, const std::vector<std::string>& items, int selection) {
        wxArrayString strings;
        for (const std::string& item : items)
            strings.Add(wxString::FromUTF8(item));
        // Compares the rows before touching them, because ShowView runs after each notification
        // and pick, mostly with unchanged lists. A different count settles it at once, and the
        // loop stops at the first row that differs.
        bool same = choice->GetCount() == strings.size();
        for (unsigned int i = 0; same && i < strings.size(); ++i)
            same = choice->GetString(i) == strings[i];
        if (!same)
        {
            // Frozen while it is emptied and refilled, so the empty state in between is not
            // painted.
            choice->Freeze();
            choice->Clear();
            choice->Append(strings);
            choice->Thaw();
        }
        // Set even when the rows were left alone: the selected row can change while the list stays
        // the same, and a refill has dropped the selection.
        choice->SetSelection(selection);
    };
    fill(m_groupChoice, view.groupItems, view.groupSelection);
    fill(m_animChoice, view.animItems, view.animSelection);
    m_groupChoice->Enable(view.choosersEnabled);
    m_animChoice->Enable(view.choosersEnabled);
    m_groupChoice->SetToolTip(wxString::FromUTF8(view.groupToolTip));
    m_animChoice->SetToolTip(wxString::FromUTF8(view.animToolTip));
    m_back->Enable(view.backEnabled);
    m_forward->Enable(view.forwardEnabled);
}

// The menu is made on first use and then kept by the caller's member, so it outlives the pop-up
// call and is refilled each time.
void MvAnimSelectWidget::ShowMenu(MvDropButton* button, std::unique_ptr<MvMenu>& menu,
                                  const std::vector<std::pair<int32_t, std::string>>& items)
{
    if (!menu)
        menu = std::make_unique<MvMenu>();
    menu->Clear();
    for (const auto& [id, label] : items)
        menu->AppendItem(id, wxString::FromUTF8(label));
    // An empty history opens nothing. The test comes after Clear, so no rows of an earlier pop-up
    // stay behind.
    if (items.empty())
        return;
    // The button's lower left corner in screen coordinates, so the menu opens directly under it.
    const wxPoint corner = button->GetScreenPosition() + wxPoint(0, button->GetClientSize().y);
    MvMenu::Popup(menu.get(), this, corner);
}

void MvAnimSelectWidget::ShowBackMenu()
{
    ShowMenu(m_back, m_backMenu, m_controller.GetHistory().BackMenuItems());
}

void MvAnimSelectWidget::ShowForwardMenu()
{
    ShowMenu(m_forward, m_forwardMenu, m_controller.GetHistory().ForwardMenuItems());
}

// Fills only the strip's own background; the child controls draw themselves.
void MvAnimSelectWidget::PaintTo(wxDC& dc)
{
    MvFillRectangle(dc, wxRect(GetClientSize()), MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour));
}

void MvAnimSelectWidget::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    // Stored before the controller is told, so that a group query made during its call is answered
    // from the new actor.
    m_actor = actor;
    m_controller.OnActorChanged(actor != nullptr);
    ShowView();
}

void MvAnimSelectWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    // The flags are reduced to one answer: whether animations or groups changed. The controller is
    // called for other changes too, with false.
    m_controller.OnActorInternalDataChanged((flags & (ADCF_Animations | ADCF_AnimGroups)) != 0);
    ShowView();
}

void MvAnimSelectWidget::OnDeleteAnim(MvNotificationSender, const MvName& group, const MvName& anim)
{
    m_controller.OnDeleteAnim(NameText(group), NameText(anim));
    ShowView();
}

void MvAnimSelectWidget::OnPreAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    m_controller.OnPreAnimChanged(NameText(group), AnimName(anim));
    ShowView();
}

void MvAnimSelectWidget::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    m_controller.OnAnimChanged(NameText(group), AnimName(anim));
    ShowView();
}

std::vector<std::string> MvAnimSelectWidget::GetGroupNames() const
{
    std::vector<std::string> names;
    if (m_actor)
        for (uint32_t i = 0; i < m_actor->GetNumAnimGroups(); ++i)
            names.push_back(NameText(m_actor->GetAnimGroup(i).GetName()));
    return names;
}

// On false the caller's vector is left untouched; on true its old content is replaced. A group
// without animations is still found, and gives true with an empty vector.
bool MvAnimSelectWidget::GetGroupAnimations(const std::string& group, std::vector<std::string>& animations) const
{
    MvAnimGroup* found = m_actor ? m_actor->FindAnimGroupByName(MvName(group.c_str())) : nullptr;
    if (!found)
        return false;
    animations.clear();
    for (auto it = found->BeginAnims(); it != found->EndAnims(); ++it)
        animations.push_back(AnimName((*it).value));
    return true;
}

// Asks the session rather than m_actor, and wants both a successful call and a non-null animation.
bool MvAnimSelectWidget::AnimationExists(const std::string& group, const std::string& animation) const
{
    MvAnim* anim = nullptr;
    return MvSessionProxy::GetAnim(MvName(group.c_str()), MvName(animation.c_str()), anim) && anim;
}

// Appends to the entry's lists without clearing them, so the entry must arrive with empty ones.
void MvAnimSelectWidget::CaptureViewState(MvAnimSelectHistoryEntry& entry) const
{
    MvArray<MvName> curves;
    MvSessionProxy::GetSelectedAnimCurves(curves);
    for (uint32_t i = 0; i < curves.Length(); ++i)
        entry.selectedCurves.push_back(NameText(curves[i]));
    MvArray<int32_t> keyCurves;
    MvArray<int32_t> keyIndices;
    MvSessionProxy::GetSelectedKeys(keyCurves, keyIndices);
    // Stops at the shorter array, so the two lists always grow together: three curves and two
    // indices give two pairs. RestoreViewState depends on their equal length.
    for (uint32_t i = 0; i < keyCurves.Length() && i < keyIndices.Length(); ++i)
    {
        entry.selectedKeyCurves.push_back(keyCurves[i]);
        entry.selectedKeyIndices.push_back(keyIndices[i]);
    }
    MvTimeManager::GetTimeRange(entry.rangeStart, entry.rangeEnd, 0);
    MvSessionProxy::GetCurrentTime(entry.currentTime);
}

// Puts the state back in a fixed order: curves, keys, current time, range. The animation must
// already be selected, since the curves and keys are set on whatever the session has current.
void MvAnimSelectWidget::RestoreViewState(const MvAnimSelectHistoryEntry& entry)
{
    MvArray<MvName> curves;
    for (const std::string& curve : entry.selectedCurves)
        curves.PushBack(MvName(curve.c_str()));
    MvSessionProxy::SetSelectedAnimCurves(curves);
    MvArray<int32_t> keyCurves;
    MvArray<int32_t> keyIndices;
    // Only the first list's size is tested, so selectedKeyIndices must be at least as long.
    // CaptureViewState ensures that.
    for (size_t i = 0; i < entry.selectedKeyCurves.size(); ++i)
    {
        keyCurves.PushBack(entry.selectedKeyCurves[i]);
        keyIndices.PushBack(entry.selectedKeyIndices[i]);
    }
    MvSessionProxy::SetSelectedKeys(keyCurves, keyIndices);
    MvSessionProxy::SetCurrentTime(entry.currentTime, true);
    // Set last, so the remembered range stands even if moving the time shifts the view.
    MvTimeManager::SetTimeRange(entry.rangeStart, entry.rangeEnd, 0);
}

bool MvAnimSelectWidget::AskNewGroupName(std::string& name)
{
    name = MvGetTextFromUser("New animation group name", "Create animation group", "");
    // An empty answer counts as a cancel, whether the user dismissed the dialog or typed nothing.
    // name is overwritten in both cases.
    return !name.empty();
}

void MvAnimSelectWidget::RunCreateAnimationWizard()
{
    // Until the create-animation wizard exists: a named, empty animation
    // in the selected group, then selected.
    const std::string group = m_controller.GetCurrentGroup();
    const std::string name = MvGetTextFromUser("New animation name", "Create Animation", "");
    if (name.empty())
        return;
    // Both commands are built completely before either one runs, so a refused name cannot leave an
    // animation that was added but not selected.
    MvString add("anim -add -group");
    MvString select;
    bool safe = MvAppendQuotedValue(add, MvString(group.c_str()));
    add += " -name";
    // The chain stops at the first refusal. add may then be half built, which does no harm because
    // it is not executed.
    safe = safe && MvIsSafeListItem(name) && MvAppendQuotedValue(add, MvString(name.c_str())) &&
           MvBuildSelectAnimCommand(name, select);
    if (!safe)
    {
        ReportRefusedName(name);
        return;
    }
    // Selects only if the add succeeded; otherwise there would be no new animation to select.
    if (m_commands.ExecuteCommand(add))
        m_commands.ExecuteCommand(select);
}

void MvAnimSelectWidget::ShowAnimationManager()
{
    // True means that the installed manager has dealt with the request, and the fallback below is
    // skipped.
    if (MvGetSelectionDialogs().ShowAnimationManager())
        return;
    // No manager installed (no window system): pick any animation of the actor.
    std::vector<std::string> choices;
    for (const std::string& group : GetGroupNames())
    {
        std::vector<std::string> animations;
        if (GetGroupAnimations(group, animations))
            for (const std::string& animation : animations)
                choices.push_back(group + "." + animation);
    }
    // Without any animation there is nothing to offer, so no dialog opens.
    if (choices.empty())
        return;
    const std::string picked = MvGetSingleChoice("Animations of the actor", "Animation Manager", choices);
    for (const std::string& group : GetGroupNames())
    {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. For group Face, the pick Face.Walk passes and substr(5) leaves Walk. A
        // cancelled, empty pick matches no group, because every prefix holds at least the dot.
        if (picked.rfind(group + ".", 0) != 0)
            continue;
        std::vector<MvString> lines;
        if (MvBuildRestoreSelectionCommands(group, picked.substr(group.size() + 1), lines))
        {
            // The lines run in the order they were built, and their results are not looked at.
            for (const MvString& line : lines)
                m_commands.ExecuteCommand(line);
            return;
        }
    }
}

void MvAnimSelectWidget::ReportRefusedName(const std::string& name)
{
    // Goes to the session host's error output, not to a dialog. The name is passed through
    // MvPrintableCommandLineValue first, because a refused name may hold characters that do not
    // print well.
    MvSessionProxy::GetHost().Print(CL_Error,
                                    MvString(("The name \"" +
                                              std::string(MvPrintableCommandLineValue(MvString(name.c_str())).GetData()) +
                                              "\" cannot be used in a command.").c_str()));
}

MV_NAMESPACE_END
