/*
 * Answers what the dialog's lists should show and turns its edits into console lines. Queries read
 * the actor through shared helpers; edits never touch the actor directly but build a list of lines
 * and send it in one call. The three add methods differ only in the destinations they collect and
 * in whether they force a batch, and Add does the rest. Top filter index 0 means the face graph
 * throughout, and a higher index means an animation group whose name is parsed back out of the
 * entry text.
 */
#include "ui/dialogs/MvCurveManagerModel.h"

#include <unordered_set>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvSessionProxy.h"
#include "ui/dialogs/MvDialogActorQueries.h"
#include "ui/dialogs/MvDialogCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

// GroupOfTopEntry relies on the colon and the blank after it, and the dialog's sort tests for this
// same text, so the three must change together.
const char* const kAnimGroupPrefix = "Anim Group: ";

// Copies the names into a set for quick lookup. If the session call fails the set is empty, and
// Add then gives each curve the owner "user".
std::unordered_set<std::string> PhonemeMappingTargets()
{
    std::unordered_set<std::string> names;
    MvArray<MvName> targets;
    if (MvSessionProxy::GetPhonemeMappingTargets(targets))
        for (uint32_t i = 0; i < targets.Length(); ++i)
            names.insert(targets[i].GetAsCstr());
    return names;
}

}  // namespace

MvCurveManagerModel::MvCurveManagerModel(MvActor* actor, MvCommandExecutor* commands)
    : m_actor(actor), m_commands(commands)
{
}

// A function-local static: one direction for the whole process, shared by successive dialogs, so
// it carries over when the dialog is reopened. The source list has a separate one.
MvListSortDirection& MvCurveManagerModel::TargetSortDirection()
{
    static MvListSortDirection direction;
    return direction;
}

MvListSortDirection& MvCurveManagerModel::SourceSortDirection()
{
    static MvListSortDirection direction;
    return direction;
}

std::vector<std::string> MvCurveManagerModel::GetGroupNames() const
{
    return MvActorGroupNames(m_actor);
}

bool MvCurveManagerModel::GetSortedAnimations(const std::string& group, std::vector<std::string>& animations) const
{
    if (!MvActorGroupAnimations(m_actor, group, animations))
        return false;
    MvSortByCharacterCode(animations);
    return true;
}

bool MvCurveManagerModel::GetTargetCurves(const MvCurveTarget& target, std::vector<std::string>& curves) const
{
    // The chosen test comes first, so the actor is not searched for an incomplete target.
    return target.IsChosen() && MvActorAnimCurves(m_actor, target.group, target.anim, curves);
}

std::vector<std::string> MvCurveManagerModel::GetTopFilterEntries() const
{
    std::vector<std::string> entries;
    if (!m_actor)
        return entries;
    // Must stay first: the other methods recognise the face graph by index 0, not by its text.
    entries.emplace_back(kFaceGraph);
    for (const std::string& group : GetGroupNames())
        entries.push_back(kAnimGroupPrefix + group);
    return entries;
}

// Takes what follows the first blank after the first colon. "Anim Group: Face Idle" leaves " Face
// Idle" after the colon, its blank is at 0, and the result is "Face Idle", so blanks inside a
// group name survive. Text without a colon, or without a blank after it, gives an empty string.
std::string MvCurveManagerModel::GroupOfTopEntry(const std::string& entry)
{
    const size_t colon = entry.find(':');
    if (colon == std::string::npos)
        return std::string();
    const std::string after = entry.substr(colon + 1);
    const size_t blank = after.find(' ');
    return blank == std::string::npos ? std::string() : after.substr(blank + 1);
}

std::vector<std::string> MvCurveManagerModel::GetSecondFilterEntries(const MvCurveSource& source) const
{
    std::vector<std::string> entries;
    if (source.topIndex < 0)
        return entries;
    if (source.topIndex == 0)
        return {kAllNodes, kRootNodes};
    GetSortedAnimations(GroupOfTopEntry(source.topText), entries);
    return entries;
}

std::vector<std::string> MvCurveManagerModel::GetSourceNames(const MvCurveSource& source) const
{
    std::vector<std::string> names;
    if (source.topIndex < 0 || source.second.empty())
        return names;
    // Only the root entry narrows the list; any other second filter text gives the full node list.
    if (source.topIndex == 0)
        return MvActorNodeNames(m_actor, source.second == kRootNodes);
    MvActorAnimCurves(m_actor, GroupOfTopEntry(source.topText), source.second, names);
    return names;
}

MvCurveManagerButtons MvCurveManagerModel::GetButtons(int32_t targetSelected, int32_t sourceSelected)
{
    return {targetSelected > 0, sourceSelected > 0};
}

bool MvCurveManagerModel::RemoveCurves(const MvCurveTarget& target, const std::vector<std::string>& names)
{
    if (names.empty() || !target.IsChosen())
        return false;
    // One name goes out as a single plain line. Three names give five lines: the batch opener,
    // three removals and the execBatch line that closes it.
    const bool batched = names.size() >= 2;
    std::vector<MvDialogCommandLine> lines;
    if (batched)
        lines.emplace_back("batch");
    for (const std::string& name : names)
        lines.push_back(MvDialogCommandLine("curve")
                            .Quoted("-group", target.group)
                            .Quoted("-anim", target.anim)
                            .Word("-remove")
                            .Quoted("-name", name));
    if (batched)
        lines.emplace_back("execBatch -removedcurves");
    MvSendDialogLines(m_commands, lines);
    return !MvHasRefusedLine(lines);
}

// Pairs the group with each of its animations, in the order the actor query returns them,
// unsorted.
std::vector<MvCurveManagerModel::Destination> MvCurveManagerModel::AnimationsOf(const std::string& group) const
{
    std::vector<Destination> destinations;
    std::vector<std::string> animations;
    MvActorGroupAnimations(m_actor, group, animations);
    destinations.reserve(animations.size());
    for (std::string& anim : animations)
        destinations.push_back({group, std::move(anim)});
    return destinations;
}

bool MvCurveManagerModel::AddToCurrentAnim(const MvCurveTarget& target, const MvCurveSource& source,
                                           const std::vector<std::string>& names)
{
    if (!target.IsChosen())
        return false;
    // One destination and no forced batch, so adding a single curve is a single line.
    return Add({{target.group, target.anim}}, source, names, false);
}

bool MvCurveManagerModel::AddToCurrentGroup(const MvCurveTarget& target, const MvCurveSource& source,
                                            const std::vector<std::string>& names)
{
    if (!target.IsChosen())
        return false;
    return Add(AnimationsOf(target.group), source, names, true);
}

bool MvCurveManagerModel::AddToAllGroups(const MvCurveTarget& target, const MvCurveSource& source,
                                         const std::vector<std::string>& names)
{
    // The target serves only as a precondition here; the destinations come from every group of the
    // actor.
    if (!target.IsChosen())
        return false;
    std::vector<Destination> destinations;
    for (const std::string& group : GetGroupNames())
    {
        std::vector<Destination> of = AnimationsOf(group);
        destinations.insert(destinations.end(), of.begin(), of.end());
    }
    return Add(destinations, source, names, true);
}

// Builds one line per name and destination, names in the outer loop, so one curve reaches all its
// destinations before the next begins. Face graph names become new curves with an owner; names
// from an animation become copies of that animation's curves.
bool MvCurveManagerModel::Add(const std::vector<Destination>& destinations, const MvCurveSource& source,
                              const std::vector<std::string>& names, bool alwaysBatch)
{
    if (!m_actor || names.empty() || source.topIndex < 0)
        return false;
    const bool batched = alwaysBatch || names.size() >= 2;
    const bool fromGraph = source.topIndex == 0;
    const std::string sourceGroup = fromGraph ? std::string() : GroupOfTopEntry(source.topText);
    // A source animation removed while the dialog is open copies nothing.
    const bool sourceExists = !fromGraph && MvActorFindAnim(m_actor, sourceGroup, source.second) != nullptr;
    // Fetched once per call, and only for the face graph, since copied curves are sent without an
    // owner.
    const std::unordered_set<std::string> targets = fromGraph ? PhonemeMappingTargets()
                                                              : std::unordered_set<std::string>();
    std::vector<MvDialogCommandLine> lines;
    // Room for each pair plus the two batch lines: 3 names into 4 animations need 3 * 4 + 2 = 14.
    lines.reserve(names.size() * destinations.size() + 2);
    if (batched)
        lines.emplace_back("batch");
    for (const std::string& name : names)
    {
        // A curve that the phoneme mapping drives belongs to "analysis", any other to "user".
        const char* owner = targets.count(name) ? "analysis" : "user";
        for (const Destination& destination : destinations)
        {
            if (fromGraph)
                lines.push_back(MvDialogCommandLine("curve")
                                    .Quoted("-group", destination.group)
                                    .Quoted("-anim", destination.anim)
                                    .Word("-add")
                                    .Quoted("-name", name)
                                    .Quoted("-owner", owner));
            else if (sourceExists)
                lines.push_back(MvDialogCommandLine("curve -immediatecopy")
                                    .Quoted("-sourcegroup", sourceGroup)
                                    .Quoted("-sourceanim", source.second)
                                    .Quoted("-sourcename", name)
                                    .Quoted("-group", destination.group)
                                    .Quoted("-anim", destination.anim)
                                    .Quoted("-name", name));
        }
    }
    if (batched)
        lines.emplace_back("execBatch -addedcurves");
    // Reached with no lines only when unbatched, for example one name whose source animation is
    // gone; nothing is sent then.
    if (lines.empty())
        return false;
    MvSendDialogLines(m_commands, lines);
    return !MvHasRefusedLine(lines);
}

MV_NAMESPACE_END
