/*
 * Runs queued console lines as one unit and tells the session afterwards what changed. Execute
 * reads the flags and hands over to Redo, so the first run and any later redo take the same path.
 * Redo and Undo both put their work between Hold and ReleaseAndRefresh, which must stay paired on
 * every exit, failures included. The flags decide what is held and what is announced. A complete
 * run leaves m_pushed for Undo to count down from, and Undo sets m_undone, which changes how the
 * next Redo treats the redo stack.
 */
#include "console/MvBatchCommand.h"

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvBatchCommand, MvCommand, 0)

namespace {

// The session's actor-data flags of the combined announcement.
constexpr uint32_t kFaceGraph = 0x1;
constexpr uint32_t kCurves = 0x2;
// Two bits, 0x80 and 0x100, sent together because a change of events concerns both.
constexpr uint32_t kTemplateAndTake = 0x180;
constexpr uint32_t kAnimTree = 0x2000;
constexpr uint32_t kMasterBoneList = 0x4000;
// FaceGraph, Curves, Animations, AnimGroups, Cameras, Workspaces,
// NodeGroups, Template, Take, AnimTree and MasterBoneList.
constexpr uint32_t kEverything = 0x61FF;

struct FlagText
{
    const char* shortName;
    const char* longName;
    const char* description;
};

// Indexed by the enum value, so the rows must keep the order of Flag: ChangedMapping is 6 and
// finds "-cm" in the seventh row. A flag added to the enum without a row here would leave null
// texts behind.
constexpr FlagText kFlagTexts[MvBatchCommand::NumFlags] = {
    {"-an", "-addednodes",
     "specifies that the operation added face graph nodes and the appropriate interface update should happen after "
     "the command executes"},
    {"-rn", "-removednodes",
     "specifies that the operation removed face graph nodes and the appropriate interface update should happen after "
     "the command executes"},
    {"-cb", "-changedbones",
     "specifies that the operation changed bones and the appropriate interface update should happen after the "
     "command executes"},
    {"-en", "-editednodes",
     "specifies that the operation edited face graph nodes and the appropriate interface update should happen after "
     "the command executes"},
    {"-ac", "-addedcurves",
     "specifies that the operation added animation curves and the appropriate interface update should happen after "
     "the command executes"},
    {"-rc", "-removedcurves",
     "specifies that the operation removed animation curves and the appropriate interface update should happen after "
     "the command executes"},
    {"-cm", "-changedmapping",
     "specifies that the operation changed the phoneme mapping and the appropriate interface update should happen "
     "after the command executes"},
    {"-ec", "-editedcurves",
     "specifies that the operation edited animation curves and the appropriate interface update should happen after "
     "the command executes"},
    {"-ce", "-changedevents",
     "specifies that the operation changed events and the appropriate interface update should happen after the "
     "command executes"},
    {"-cat", "-changedanimtree",
     "specifies that the operation changed the skeletal animation tree and the appropriate interface update should "
     "happen after the command executes"},
};

}  // namespace

const char* MvBatchCommand::FlagLongName(Flag flag) { return kFlagTexts[flag].longName; }
const char* MvBatchCommand::FlagShortName(Flag flag) { return kFlagTexts[flag].shortName; }
const char* MvBatchCommand::FlagDescription(Flag flag) { return kFlagTexts[flag].description; }

MvBatchCommand::MvBatchCommand()
{
    // Undoable only after a complete run.
    m_undoable = false;
    SetCommandText(MvString("execBatch;"));
}

bool MvBatchCommand::Any(std::initializer_list<Flag> flags) const
{
    for (Flag flag : flags)
        if (m_flags[flag])
            return true;
    return false;
}

MvCommandResult MvBatchCommand::Execute(const MvCommandArgList& args)
{
    // Overwrites every flag, set or not, so nothing lingers from an earlier call. The lookup uses
    // the long names, the form in which MvExecBatchCommand collects them.
    for (int flag = 0; flag < NumFlags; ++flag)
        m_flags[flag] = args.HasArg(MvString(kFlagTexts[flag].longName));
    return Redo();
}

void MvBatchCommand::Hold()
{
    MvVMHooks& hooks = MvVM::GetHooks();
    MvVM::SetEchoEnabled(false);
    // EditedCurves is missing here but present in the refresh list below: edited curves call for a
    // redraw, yet ActorDataChangedFlags yields no announcement for them. ChangedMapping is in
    // neither list, as it has its own hold.
    if (Any({AddedNodes, RemovedNodes, ChangedBones, EditedNodes, AddedCurves, RemovedCurves, ChangedEvents,
             ChangedAnimTree}))
        hooks.SetNoActorDataChangedMessages(true);
    if (Any({AddedNodes, RemovedNodes, ChangedBones, EditedNodes, AddedCurves, RemovedCurves, EditedCurves,
             ChangedEvents, ChangedAnimTree}))
        hooks.SetNoRefreshMessages(true);
    if (m_flags[ChangedMapping])
        hooks.HoldPhonemeMappingChanged();
}

// Picks the narrowest announcement that covers the flags. The tests run from top to bottom and the
// first match wins, so their order matters.
uint32_t MvBatchCommand::ActorDataChangedFlags() const
{
    // Without one of these seven flags only the animation tree can be due. A batch with just
    // EditedCurves or ChangedMapping gets 0, and ReleaseAndRefresh then skips the announcement.
    if (!Any({AddedNodes, RemovedNodes, ChangedBones, EditedNodes, AddedCurves, RemovedCurves, ChangedEvents}))
        return m_flags[ChangedAnimTree] ? kAnimTree : 0;
    if (Any({AddedCurves, RemovedCurves}) && !Any({AddedNodes, RemovedNodes, ChangedBones, EditedNodes, ChangedEvents}))
        return kCurves;
    if (m_flags[ChangedEvents] && !Any({AddedCurves, RemovedCurves, AddedNodes, RemovedNodes, ChangedBones, EditedNodes,
                                        ChangedMapping, ChangedAnimTree}))
        return kTemplateAndTake;
    if (Any({AddedNodes, RemovedNodes, EditedNodes}) &&
        !Any({ChangedBones, AddedCurves, RemovedCurves, ChangedEvents, ChangedMapping, ChangedAnimTree}))
        return kFaceGraph;
    if (m_flags[ChangedBones] && !Any({AddedCurves, RemovedCurves, AddedNodes, RemovedNodes, EditedNodes,
                                       ChangedMapping, ChangedAnimTree}))
        return kMasterBoneList;
    // Mixed changes fall through to here. With AddedNodes and AddedCurves, the curve test fails
    // because nodes were added and the face graph test fails because curves were added, so the
    // result is 0x61FF.
    return kEverything;
}

void MvBatchCommand::ReleaseAndRefresh()
{
    MvVMHooks& hooks = MvVM::GetHooks();
    // Echo and both message switches are reset whatever the flags are, and before the announcement
    // and the refresh go out, so that these two are not held back themselves. The conditions for
    // Refresh and for the mapping release must match those in Hold.
    MvVM::SetEchoEnabled(true);
    hooks.SetNoActorDataChangedMessages(false);
    hooks.SetNoRefreshMessages(false);
    if (const uint32_t flags = ActorDataChangedFlags())
        hooks.ActorInternalDataChanged(flags);
    if (Any({AddedNodes, RemovedNodes, ChangedBones, EditedNodes, AddedCurves, RemovedCurves, EditedCurves,
             ChangedEvents, ChangedAnimTree}))
        hooks.Refresh();
    if (m_flags[ChangedMapping])
        hooks.ReleasePhonemeMappingChanged();
}

MvCommandResult MvBatchCommand::Redo()
{
    // Re-executed commands must not empty the redo stack above the batch.
    if (m_undone)
        MvVM::SetClearRedoOnPush(false);
    Hold();
    // Taken before the first line runs, so that the difference afterwards counts only what this
    // run added.
    const uint32_t depthBefore = MvVM::GetUndoStackDepth();
    m_allUndoable = true;
    for (uint32_t i = 0; i < m_lines.Length(); ++i)
    {
        // The first failing line ends the run. The holds and the redo setting must be restored
        // here too, or the session would stay silent after the batch.
        if (MvVM::ExecuteCommand(m_lines[i]) != MvCommandResult::Success)
        {
            ReleaseAndRefresh();
            MvVM::SetClearRedoOnPush(true);
            return MvCommandResult::Failure;
        }
        // A line that left nothing on the undo stack spoils the batch only if it changed state. A
        // print line has its modifies-state flag off and does no harm.
        if (!MvVM::WasLastCommandPushedOnUndo() && MvVM::LastCommandModifiesState())
            m_allUndoable = false;
    }
    const uint32_t depthAfter = MvVM::GetUndoStackDepth();
    // A depth of 4 before and 7 after gives 3. If a line shrank the stack, the unsigned
    // subtraction would wrap to a huge count, so 0 is stored instead.
    m_pushed = depthAfter > depthBefore ? depthAfter - depthBefore : 0;
    if (m_allUndoable)
        m_undoable = true;
    else
        MvVM::PrintWarning(
            MvString("One or more batched commands are not undoable, therefore undo is disabled for the entire batch."),
            false);
    ReleaseAndRefresh();
    MvVM::SetClearRedoOnPush(true);
    return MvCommandResult::Success;
}

MvCommandResult MvBatchCommand::Undo()
{
    Hold();
    if (m_allUndoable)
    {
        // Exactly the commands this batch's run pushed, newest first: lines
        // that pushed nothing (print, get, set, play) take nothing with them.
        for (uint32_t i = 0; i < m_pushed; ++i)
        {
            // MvUndoCommand turns the switch into the true it passes to MvVM::Undo. One call takes
            // back one command, hence the loop.
            if (MvVM::ExecuteCommand(MvString("undo -noredo")) != MvCommandResult::Success)
            {
                ReleaseAndRefresh();
                return MvCommandResult::Failure;
            }
        }
    }
    // Tells the next Redo to switch off the clearing of the redo stack while it executes its lines
    // again.
    m_undone = true;
    ReleaseAndRefresh();
    return MvCommandResult::Success;
}

void MvBatchCommand::DumpState() const
{
    MvVM::PrintInfo(MvString("Batch command state dump:"), false);
    MvVM::PrintInfo(MvString("-------------------------"), false);
    for (const MvString& line : m_lines)
        MvVM::PrintInfo(line, false);
    MvVM::PrintInfo(MvString("-------------------------"), false);
}

MV_NAMESPACE_END
