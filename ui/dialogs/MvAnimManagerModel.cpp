/*
 * Holds which group each side shows and whether rows are selected there, and derives the button
 * states from that. Each action checks its preconditions, asks the user where needed, sends
 * command lines through the executor, brings the state up to date and returns how much the window
 * must refill. Selection flags are cleared for the lists about to be refilled, so the caller
 * should refill them before it shows the button states. Group names are compared exactly in the
 * rules here, while searches in lists ignore case.
 */
#include "ui/dialogs/MvAnimManagerModel.h"

#include "app/MvMessageBox.h"
#include "runtime/core/MvLog.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "ui/dialogs/MvDialogActorQueries.h"
#include "ui/dialogs/MvDialogCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

// Serves both as the fallback selection and as the name of the group that cannot be deleted.
const char* const kDefaultGroup = "Default";

// Falls back to the default group when the session reports no selection. It asks the session at
// each call, so a selection made elsewhere in the meantime is seen.
std::string SelectedSessionGroup()
{
    MvString name;
    if (!MvSessionProxy::GetSelectedAnimGroup(name))
        return kDefaultGroup;
    return std::string(name.GetData(), name.Length());
}

}  // namespace

MvAnimManagerModel::MvAnimManagerModel(MvActor* actor, MvCommandExecutor* commands)
    : m_actor(actor), m_commands(commands)
{
}

// The direction is a function static, so it is shared by all models and survives closing the
// dialog. The reference lets the caller change it.
MvListSortDirection& MvAnimManagerModel::PrimarySortDirection()
{
    static MvListSortDirection direction;
    return direction;
}

MvListSortDirection& MvAnimManagerModel::SecondarySortDirection()
{
    static MvListSortDirection direction;
    return direction;
}

std::vector<std::string> MvAnimManagerModel::GetGroupNames() const
{
    return MvActorGroupNames(m_actor);
}

std::vector<std::string> MvAnimManagerModel::GetAnimations(const std::string& group) const
{
    std::vector<std::string> animations;
    MvActorGroupAnimations(m_actor, group, animations);
    return animations;
}

// Both sides are lowered before the comparison: "WALK" in {"Default", "Walk"} gives 1. When
// entries differ in case alone, the lowest index wins.
int32_t MvAnimManagerModel::FindIgnoringCase(const std::vector<std::string>& entries, const std::string& name)
{
    const std::string lower = MvLowerCaseBytes(name);
    for (size_t i = 0; i < entries.size(); ++i)
        if (MvLowerCaseBytes(entries[i]) == lower)
            return static_cast<int32_t>(i);
    return -1;
}

// Leaves all buttons off when there is no actor or no group.
void MvAnimManagerModel::Start()
{
    m_buttons = MvAnimManagerButtons();
    if (!m_actor)
        return;
    const std::vector<std::string> groups = GetGroupNames();
    if (groups.empty())
        return;
    const int32_t primary = FindIgnoringCase(groups, SelectedSessionGroup());
    // The name is taken from the actor's list rather than from the session, so its spelling
    // matches the entries that later exact comparisons use.
    OnPrimaryGroupSelected(groups[static_cast<size_t>(primary < 0 ? 0 : primary)]);
    m_secondaryGroup = groups.front();
    m_secondarySelected = false;
    // The call for the primary side applied this rule before the secondary group was set, so it is
    // applied again.
    ApplyTransferRule();
}

// Only the left selection is dropped; one on the right stays valid. If both sides showed "Walk"
// with a row selected on the right, changing the left to "Default" turns the transfers to the
// primary side on.
void MvAnimManagerModel::OnPrimaryGroupSelected(const std::string& group)
{
    m_primaryGroup = group;
    m_primarySelected = false;
    ApplyDeleteGroupRule();
    ApplyTransferRule();
    DisableAnimationButtons();
}

void MvAnimManagerModel::OnSecondaryGroupSelected(const std::string& group)
{
    m_secondaryGroup = group;
    m_secondarySelected = false;
    ApplyTransferRule();
    DisableAnimationButtons();
}

void MvAnimManagerModel::OnPrimarySelectionChanged(int32_t selectedCount)
{
    m_primarySelected = selectedCount > 0;
    ApplyTransferRule();
    if (!m_primarySelected)
    {
        DisableAnimationButtons();
        return;
    }
    // Renaming takes exactly one animation, while deleting and the curve manager accept more: a
    // count of 2 turns rename off and keeps the other two on.
    m_buttons.rename = selectedCount == 1;
    m_buttons.deleteAnimations = true;
    m_buttons.curveManager = true;
}

void MvAnimManagerModel::OnSecondarySelectionChanged(int32_t selectedCount)
{
    m_secondarySelected = selectedCount > 0;
    ApplyTransferRule();
}

// A transfer needs a selection on its source side and two different groups. It has to be applied
// again whenever a group or a selection flag changes.
void MvAnimManagerModel::ApplyTransferRule()
{
    const bool different = m_primaryGroup != m_secondaryGroup;
    m_buttons.moveToSecondary = m_buttons.copyToSecondary = m_primarySelected && different;
    m_buttons.moveToPrimary = m_buttons.copyToPrimary = m_secondarySelected && different;
}

// A result of -1 from the mounted set search counts as not mounted. The rule depends on the
// primary group alone, so secondary changes do not call it.
void MvAnimManagerModel::ApplyDeleteGroupRule()
{
    m_buttons.deleteGroup = m_actor && m_primaryGroup != kDefaultGroup &&
                            MvFindMountedAnimSet(MvName(m_primaryGroup.c_str())) == -1;
}

void MvAnimManagerModel::DisableAnimationButtons()
{
    m_buttons.rename = m_buttons.deleteAnimations = m_buttons.curveManager = false;
}

// Does not touch the delete-group state; an action that changes the primary group applies that
// rule itself.
void MvAnimManagerModel::ListsRefilled()
{
    m_primarySelected = m_secondarySelected = false;
    ApplyTransferRule();
    DisableAnimationButtons();
}

MvAnimManagerRefresh MvAnimManagerModel::NewGroup()
{
    if (!m_actor)
        return MvAnimManagerRefresh::None;
    const std::string name = MvGetTextFromUser("New animation group name", "Create animation group", std::string());
    if (name.empty())
        return MvAnimManagerRefresh::None;
    // If sending fails, the state and the lists stay as they were.
    if (!MvSendDialogLines(m_commands, {MvDialogCommandLine("animGroup -create").Quoted("-group", name)}))
        return MvAnimManagerRefresh::None;
    // The new group is shown on the left, so its delete rule applies too.
    m_primaryGroup = name;
    ApplyDeleteGroupRule();
    ListsRefilled();
    return MvAnimManagerRefresh::Everything;
}

MvAnimManagerRefresh MvAnimManagerModel::DeleteGroup(const std::vector<std::string>& primaryItems)
{
    if (!m_actor)
        return MvAnimManagerRefresh::None;
    // The tests behind the button state are repeated here because this method can be called
    // without the button.
    if (m_primaryGroup == kDefaultGroup)
    {
        MvMessageBox("You cannot delete the default animation group!", "Logic Error!", MBS_OK | MBS_Centre);
        return MvAnimManagerRefresh::None;
    }
    if (MvFindMountedAnimSet(MvName(m_primaryGroup.c_str())) != -1)
    {
        MvMessageBox("You cannot delete a mounted animation group!", "Logic Error!", MBS_OK | MBS_Centre);
        return MvAnimManagerRefresh::None;
    }
    // An empty group needs no question and no batch, just one "animGroup -remove" line. With two
    // animations there are five lines: batch, two removals, the group removal and execBatch, plus
    // a select line if the session has this group selected.
    std::vector<MvDialogCommandLine> lines;
    if (!primaryItems.empty())
    {
        if (MvMessageBox("This will delete all of the animations in the group.  Are you sure?", "Confirmation",
                         MBS_YesNo) != MBR_Yes)
            return MvAnimManagerRefresh::None;
        lines.emplace_back("batch");
        if (SelectedSessionGroup() == m_primaryGroup)
            lines.push_back(MvDialogCommandLine("select -type \"animgroup\"").Quoted("-names", kDefaultGroup));
        // The animations are listed before their group, so the group still exists when their
        // removals are run.
        for (const std::string& anim : primaryItems)
            lines.push_back(MvDialogCommandLine("anim -remove").Quoted("-group", m_primaryGroup).Quoted("-name", anim));
    }
    lines.push_back(MvDialogCommandLine("animGroup -remove").Quoted("-group", m_primaryGroup));
    if (!primaryItems.empty())
        lines.emplace_back("execBatch -editednodes -removedcurves");
    if (!MvSendDialogLines(m_commands, lines))
        return MvAnimManagerRefresh::None;
    // The names are read again after the removal, so the deleted group cannot be chosen as the new
    // one.
    const std::vector<std::string> groups = GetGroupNames();
    const std::string first = groups.empty() ? std::string() : groups.front();
    // This must come before the primary group is overwritten, because it compares with the deleted
    // name. A secondary group that still exists is kept.
    if (m_secondaryGroup == m_primaryGroup || FindIgnoringCase(groups, m_secondaryGroup) < 0)
        m_secondaryGroup = first;
    m_primaryGroup = first;
    ApplyDeleteGroupRule();
    ListsRefilled();
    return MvAnimManagerRefresh::Everything;
}

MvAnimManagerRefresh MvAnimManagerModel::RenameAnimation(const std::vector<std::string>& selected,
                                                         const std::vector<std::string>& primaryItems)
{
    if (!m_actor || selected.size() != 1)
        return MvAnimManagerRefresh::None;
    const std::string answer = MvGetTextFromUser("New animation name:", "Rename Animation", selected.front());
    if (answer.empty())
        return MvAnimManagerRefresh::None;
    // The current name is among the items the window passes in, so an unchanged answer, or one
    // that differs in case alone, gets this message too.
    if (FindIgnoringCase(primaryItems, answer) >= 0)
    {
        MvMessageBox("An animation by that name already exists in this group.", "Message", MBS_OK | MBS_Centre);
        return MvAnimManagerRefresh::None;
    }
    MvSendDialogLines(m_commands, {MvDialogCommandLine("anim -rename")
                                       .Quoted("-group", m_primaryGroup)
                                       .Quoted("-name", selected.front())
                                       .Quoted("-newname", answer)});
    ListsRefilled();
    // Both lists are refilled because the two sides may show the same group.
    return MvAnimManagerRefresh::BothLists;
}

MvAnimManagerRefresh MvAnimManagerModel::DeleteAnimations(const std::vector<std::string>& selected)
{
    if (!m_actor)
        return MvAnimManagerRefresh::None;
    // An empty selection sends nothing but still has the list refilled. A single animation also
    // goes out as a batch here, unlike in Transfer.
    if (!selected.empty())
    {
        std::vector<MvDialogCommandLine> lines{MvDialogCommandLine("batch")};
        for (const std::string& anim : selected)
            lines.push_back(MvDialogCommandLine("anim -remove").Quoted("-group", m_primaryGroup).Quoted("-name", anim));
        lines.emplace_back("execBatch -editednodes -removedcurves");
        MvSendDialogLines(m_commands, lines);
    }
    // The secondary flag is kept because that list is not refilled and its selection remains.
    m_primarySelected = false;
    ApplyTransferRule();
    DisableAnimationButtons();
    return MvAnimManagerRefresh::PrimaryList;
}

MvAnimManagerRefresh MvAnimManagerModel::CreateAnimation()
{
    // The runner is tested first, since calling an empty std::function throws.
    if (!m_createAnimation || !m_createAnimation(m_primaryGroup))
        return MvAnimManagerRefresh::None;
    m_primarySelected = m_secondarySelected = false;
    ApplyTransferRule();
    return MvAnimManagerRefresh::Everything;
}

MvAnimManagerRefresh MvAnimManagerModel::Transfer(MvAnimTransfer transfer, const std::vector<std::string>& selected)
{
    if (!m_actor || selected.empty())
        return MvAnimManagerRefresh::None;
    const bool toPrimary = transfer == MvAnimTransfer::MoveToPrimary || transfer == MvAnimTransfer::CopyToPrimary;
    const bool move = transfer == MvAnimTransfer::MoveToPrimary || transfer == MvAnimTransfer::MoveToSecondary;
    const std::string& from = toPrimary ? m_secondaryGroup : m_primaryGroup;
    const std::string& to = toPrimary ? m_primaryGroup : m_secondaryGroup;
    // One animation is sent as a single line. Three give six lines: batch, select, three "anim"
    // lines marked -batched, and execBatch.
    const bool batched = selected.size() >= 2;
    std::vector<MvDialogCommandLine> lines;
    if (batched)
    {
        lines.emplace_back("batch");
        lines.push_back(MvDialogCommandLine("select -type \"animgroup\"").Quoted("-names", kDefaultGroup));
    }
    for (const std::string& anim : selected)
    {
        MvDialogCommandLine line("anim");
        line.Word(move ? "-move" : "-copy").Quoted("-from", from).Quoted("-to", to).Quoted("-name", anim);
        if (batched)
            line.Word("-batched");
        lines.push_back(line);
    }
    if (batched)
        lines.emplace_back("execBatch -changedanimation");
    MvSendDialogLines(m_commands, lines);
    // The session is told of the change here for a batch alone, and only if no line was refused
    // and there is an executor. The suppressor silences the log for this block.
    if (batched && !MvHasRefusedLine(lines) && m_commands)
    {
        Logging::MvLogSuppressor quiet;
        MvSessionProxy::ActorInternalDataChanged(ADCF_Animations | ADCF_AnimGroups);
    }
    ListsRefilled();
    return MvAnimManagerRefresh::BothLists;
}

MV_NAMESPACE_END
