/*
 * Turns the user's picks into commands and the session's notifications into the state the window
 * shows. A pick runs a command; the new names arrive through OnAnimChanged, which refills the
 * lists where needed and updates the view. OnPreAnimChanged must come before it, while the old
 * names are still held, to put the selection being left into the history. Going back or forward
 * takes an entry from that history and replays it as commands, with recording switched off
 * meanwhile.
 */
#include "ui/widgets/selectors/MvAnimSelectController.h"

#include "session/MvCommandExecutor.h"
#include "ui/widgets/selectors/MvAnimSelectChoices.h"
#include "ui/widgets/selectors/MvAnimSelectCommands.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kGroupToolTip = "Selected Animation Group";
constexpr const char* kAnimToolTip = "Selected Animation";

}  // namespace

MvAnimSelectController::MvAnimSelectController(MvAnimSelectHost& host, MvCommandExecutor& commands)
    : m_host(host), m_commands(commands)
{
    m_view.groupToolTip = kGroupToolTip;
    m_view.animToolTip = kAnimToolTip;
    // No actor is set yet, so this fills both choosers with their placeholders and disables them.
    UpdateControls();
}

bool MvAnimSelectController::Run(const MvString& line)
{
    return m_commands.ExecuteCommand(line);
}

void MvAnimSelectController::FillGroups()
{
    if (m_hasActor)
        m_view.groupItems = MvAnimGroupChoiceItems(m_host.GetGroupNames());
}

// When the host does not know the group, the old items stay. A caller that must not show them has
// to reset the list first, as OnActorChanged does.
void MvAnimSelectController::FillAnimations()
{
    std::vector<std::string> animations;
    if (m_hasActor && m_host.GetGroupAnimations(m_group, animations))
        m_view.animItems = MvAnimChoiceItems(animations);
}

// Needs filled lists, and may take the "no animation" entry out of animItems. Only another
// FillAnimations brings that entry back.
void MvAnimSelectController::ShowSelection()
{
    if (!m_hasActor)
        return;
    m_view.groupSelection = MvAnimGroupChoiceSelection(m_view.groupItems, m_group);
    m_view.animSelection = MvShowAnimChoiceSelection(m_view.animItems, m_animation);
}

void MvAnimSelectController::UpdateControls()
{
    m_view.backEnabled = m_history.CanGoBack();
    m_view.forwardEnabled = m_history.CanGoForward();
    m_view.choosersEnabled = m_hasActor;
    if (!m_hasActor)
    {
        m_view.groupItems = {kMvAnimGroupPlaceholder};
        m_view.groupSelection = 0;
        m_view.animItems = {kMvAnimationPlaceholder};
        m_view.animSelection = 0;
    }
}

// The two names come from here; the host adds its view state to the same entry.
MvAnimSelectHistoryEntry MvAnimSelectController::Capture() const
{
    MvAnimSelectHistoryEntry entry;
    entry.group = m_group;
    entry.animation = m_animation;
    m_host.CaptureViewState(entry);
    return entry;
}

void MvAnimSelectController::Restore(const MvAnimSelectHistoryEntry& entry)
{
    std::vector<MvString> lines;
    // One name that cannot be quoted refuses the whole entry, before any select has run.
    if (!MvBuildRestoreSelectionCommands(entry.group, entry.animation, lines))
    {
        m_host.ReportRefusedName(entry.group + "." + entry.animation);
        return;
    }
    // The selects notify before they return: they must not add history.
    m_restoring = true;
    for (const MvString& line : lines)
        Run(line);
    m_restoring = false;
    // Applied after the selects, so that the view state is not set while the previous animation is
    // still selected.
    m_host.RestoreViewState(entry);
}

void MvAnimSelectController::Prune(const std::string& deletedGroup, const std::string& deletedAnimation)
{
    // True keeps an entry. The animation being deleted is matched by name first, so its entries go
    // even if the host still reports it as existing.
    m_history.Prune([&](const std::string& group, const std::string& animation) {
        if (!deletedAnimation.empty() && group == deletedGroup && animation == deletedAnimation)
            return false;
        return m_host.AnimationExists(group, animation);
    });
    UpdateControls();
}

void MvAnimSelectController::OnActorChanged(bool hasActor)
{
    // Set first because the fills below read it. UpdateControls comes last: without an actor it
    // replaces the lists with the placeholders.
    m_hasActor = hasActor;
    m_group.clear();
    m_animation.clear();
    m_history.Clear();
    // Nothing of the previous actor stays listed.
    m_view.animItems = MvAnimChoiceItems({});
    FillGroups();
    FillAnimations();
    ShowSelection();
    UpdateControls();
}

void MvAnimSelectController::OnActorInternalDataChanged(bool animationsOrGroups)
{
    if (!animationsOrGroups)
        return;
    // Entries for animations that no longer exist leave the history first. The lists are then
    // refilled before ShowSelection, which searches them for the current names.
    Prune();
    FillGroups();
    FillAnimations();
    ShowSelection();
}

void MvAnimSelectController::OnDeleteAnim(const std::string& group, const std::string& animation)
{
    Prune(group, animation);
}

void MvAnimSelectController::OnPreAnimChanged(const std::string& group, const std::string& animation)
{
    // Without a complete selection there is nothing to come back to, and a replayed entry must not
    // be recorded again. Selecting the current animation anew is not a step either.
    if (m_group.empty() || m_animation.empty() || m_restoring)
        return;
    if (group == m_group && animation == m_animation)
        return;
    // The members still hold the old names here: going from walk to run stores walk.
    m_history.LeaveSelection(Capture());
    UpdateControls();
}

void MvAnimSelectController::OnAnimChanged(const std::string& group, const std::string& animation)
{
    if (group != m_group)
    {
        m_group = group;
        FillAnimations();
    }
    m_animation = animation;
    m_view.groupToolTip = group.empty() ? kGroupToolTip : group;
    if (animation.empty())
    {
        // Showing the previous animation may have removed the "no animation" entry, so the list is
        // filled again even when the group is the same.
        FillAnimations();
        m_view.animToolTip = kAnimToolTip;
    }
    else
        m_view.animToolTip = animation;
    ShowSelection();
    UpdateControls();
}

void MvAnimSelectController::PickGroup(int32_t index)
{
    if (!m_hasActor || index < 0 || static_cast<size_t>(index) >= m_view.groupItems.size())
        return;
    if (index == 0)
    {
        std::string name;
        if (m_host.AskNewGroupName(name) && !name.empty())
        {
            MvString create;
            MvString select;
            // Both lines are built before either runs, so a group is not created under a name that
            // could not then be selected. The select runs only if the create succeeds.
            if (!MvBuildCreateAnimGroupCommand(name, create) || !MvBuildSelectAnimGroupCommand(name, select))
                m_host.ReportRefusedName(name);
            else if (Run(create))
                Run(select);
        }
        // The view goes back to the current group's item, since a command entry is not a
        // selection. The same holds after a cancelled dialog.
        ShowSelection();
        return;
    }
    if (index == 1)
    {
        m_host.ShowAnimationManager();
        ShowSelection();
        return;
    }
    const std::string picked = m_view.groupItems[static_cast<size_t>(index)];
    if (picked == m_group)
        return;
    MvString line;
    if (MvBuildSelectAnimGroupCommand(picked, line))
        Run(line);
    else
        m_host.ReportRefusedName(picked);
}

void MvAnimSelectController::PickAnimation(int32_t index)
{
    std::vector<std::string> animations;
    if (!m_hasActor || !m_host.GetGroupAnimations(m_group, animations))
        return;
    if (index < 0 || static_cast<size_t>(index) >= m_view.animItems.size())
        return;
    if (index == 0 || index == 1)
    {
        if (index == 0)
            m_host.RunCreateAnimationWizard();
        else
            m_host.ShowAnimationManager();
        ShowSelection();
        return;
    }
    const std::string picked = m_view.animItems[static_cast<size_t>(index)];
    // The text is checked as well as the index, because item 2 is a real animation once the "no
    // animation" entry is gone: in New, Edit, idle, walk it is idle.
    if (index == 2 && picked == kMvNoAnimationItem)
        return;
    MvString line;
    if (MvBuildSelectAnimCommand(picked, line))
        Run(line);
    else
        m_host.ReportRefusedName(picked);
}

void MvAnimSelectController::GoBack()
{
    MvAnimSelectHistoryEntry target;
    if (m_history.GoBack(Capture(), target))
        Restore(target);
    // Runs whether or not a target was found or its names were accepted, so the buttons follow the
    // history in each case.
    UpdateControls();
}

void MvAnimSelectController::GoForward()
{
    MvAnimSelectHistoryEntry target;
    if (m_history.GoForward(Capture(), target))
        Restore(target);
    UpdateControls();
}

void MvAnimSelectController::ChooseBackMenuItem(int32_t id)
{
    MvAnimSelectHistoryEntry target;
    // Menu ids count up from the first id, so that id gives position 0 and the next one 1. The
    // forward menu does the same from its own first id.
    if (m_history.JumpBack(id - MvAnimSelectHistory::kBackMenuFirstId, Capture(), target))
        Restore(target);
    UpdateControls();
}

void MvAnimSelectController::ChooseForwardMenuItem(int32_t id)
{
    MvAnimSelectHistoryEntry target;
    if (m_history.JumpForward(id - MvAnimSelectHistory::kForwardMenuFirstId, Capture(), target))
        Restore(target);
    UpdateControls();
}

MV_NAMESPACE_END
