/*
 * Edits the skeletal animation tree of the 3D view by sending events to the session. Execute
 * checks that one mode was chosen with the arguments that belong to it, stores the mode and its
 * data, and runs Redo. Add and remove undo each other with the same m_entry, while a clear is
 * undone from m_savedEntries, a copy of the tree taken before the first clear. Clear, Add and
 * Remove announce a change only when the session reports success, and m_silent suppresses that
 * announcement.
 */
#include "commands/MvAnimTreeCommand.h"

#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimTreeCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The values that describe one entry. The list is used to refuse them with -clear; add and remove
// need all six.
const char* const kEntryArgs[] = {"-animation", "-starttime", "-blendintime", "-blendouttime", "-durationscale",
                                  "-magnitudescale"};

const char* const kMultipleModes =
    "invalid arguments: multiple modes specified -- only one mode can be active at a time [-clear, -add, or -remove]!";

}  // namespace

MvAnimTreeCommand::MvAnimTreeCommand() { m_undoable = true; }

MvCommandSyntax MvAnimTreeCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Controls the skeletal animation tree for previewing skeletal animation events."));
    syntax.AddArg(Arg("-silent", "-silent", MvCommandArgFlag,
                      "tells the command to not issue an animation tree changed message after the command executes"));
    syntax.AddArg(Arg("-clear", "-clear", MvCommandArgFlag, "clears the entire skeletal animation tree"));
    syntax.AddArg(Arg("-add", "-add", MvCommandArgFlag, "puts the command into add mode"));
    syntax.AddArg(Arg("-remove", "-remove", MvCommandArgFlag, "puts the command into remove mode"));
    syntax.AddArg(Arg("-a", "-animation", MvCommandArgString, "sets the animation name"));
    syntax.AddArg(Arg("-st", "-starttime", MvCommandArgFloat, "sets the animation start time"));
    syntax.AddArg(Arg("-bit", "-blendintime", MvCommandArgFloat, "sets the animation blend in time"));
    syntax.AddArg(Arg("-bot", "-blendouttime", MvCommandArgFloat, "sets the animation blend out time"));
    syntax.AddArg(Arg("-ds", "-durationscale", MvCommandArgFloat, "sets the animation duration scale"));
    syntax.AddArg(Arg("-ms", "-magnitudescale", MvCommandArgFloat, "sets the animation magnitude scale"));
    return syntax;
}

MvCommandResult MvAnimTreeCommand::Execute(const MvCommandArgList& args)
{
    m_silent = args.HasArg(MvString("-silent"));
    const bool add = args.HasArg(MvString("-add"));
    const bool remove = args.HasArg(MvString("-remove"));
    if (args.HasArg(MvString("-clear")))
    {
        if (add || remove)
            return Fail(MvString(kMultipleModes));
        // A stray entry value is an error rather than ignored, so a command that mixes up its
        // modes fails before the tree is emptied.
        for (const char* name : kEntryArgs)
            if (args.HasArg(MvString(name)))
                return Fail(MvString("invalid arguments: -animation, -starttime, -blendintime, -blendouttime, "
                                     "-durationscale, and -magnitudescale are not allowed when the mode is -clear!"));
        m_mode = kClear;
        // The snapshot has to be taken before Redo empties the tree. It is made here and not in
        // Redo, so a later redo clears again but keeps the entries first saved.
        m_savedEntries.Clear();
        MvStudioSession* session = MvSessionProxy::GetSession();
        if (!session)
            return Fail(MvString("invalid session!"));
        session->OnGetSkeletalAnimationTreeAnims(nullptr, m_savedEntries);
        return Redo();
    }
    if (!add && !remove)
        return Fail(MvString("invalid arguments: no mode specified [-clear, -add, or -remove]!"));
    if (add && remove)
        return Fail(MvString(kMultipleModes));
    // Reading stops at the first value that is missing, which can leave m_entry half filled. The
    // mode is set only after all six were read, so such an entry is not sent to the session.
    // Remove needs the full set as well, because its undo adds the entry back from these values.
    if (!args.GetString(MvString("-animation"), m_entry.animationName) ||
        !args.GetFloat(MvString("-starttime"), m_entry.startTime) ||
        !args.GetFloat(MvString("-blendintime"), m_entry.blendInTime) ||
        !args.GetFloat(MvString("-blendouttime"), m_entry.blendOutTime) ||
        !args.GetFloat(MvString("-durationscale"), m_entry.durationScale) ||
        !args.GetFloat(MvString("-magnitudescale"), m_entry.magnitudeScale))
        return Fail(MvString("invalid arguments: -animation, -starttime, -blendintime, -blendouttime, "
                             "-durationscale, and -magnitudescale must all be specified!"));
    m_mode = add ? kAdd : kRemove;
    return Redo();
}

MvCommandResult MvAnimTreeCommand::Redo()
{
    if (!MvSessionProxy::GetSession())
        return Fail(MvString("invalid session!"));
    bool done = false;
    switch (m_mode)
    {
        case kClear: done = Clear(); break;
        case kAdd: done = Add(m_entry); break;
        case kRemove: done = Remove(m_entry); break;
        // Without a mode nothing is sent and the result is a failure.
        case kNone: break;
    }
    return done ? MvCommandResult::Success : MvCommandResult::Failure;
}

MvCommandResult MvAnimTreeCommand::Undo()
{
    if (!MvSessionProxy::GetSession())
        return Fail(MvString("invalid session!"));
    bool done = false;
    switch (m_mode)
    {
        case kClear:
        {
            // One announcement for the whole tree, not one per entry.
            const bool silent = m_silent;
            // Add announces through AnnounceChange, which checks m_silent, so the flag is borrowed
            // to mute the loop.
            m_silent = true;
            done = true;
            // Add stands before && done so that it runs even after an earlier refusal. With three
            // entries and the second refused, the third is still added, and the command then
            // reports failure.
            for (const MvAnimationTreeEntry& entry : m_savedEntries)
                done = Add(entry) && done;
            // The user's own setting must be back before the announcement, or the borrowed flag
            // would swallow it. The announcement is made even if some entries were refused, as the
            // others have changed the tree.
            m_silent = silent;
            AnnounceChange();
            break;
        }
        case kAdd: done = Remove(m_entry); break;
        case kRemove: done = Add(m_entry); break;
        case kNone: break;
    }
    return done ? MvCommandResult::Success : MvCommandResult::Failure;
}

bool MvAnimTreeCommand::Clear()
{
    // The session answers through this flag. It starts as false, so an event that leaves it
    // untouched counts as a refusal.
    bool cleared = false;
    MvSessionProxy::GetSession()->OnClearSkeletalAnimationTree(nullptr, cleared);
    if (cleared)
        AnnounceChange();
    return cleared;
}

// A refusal of the 3D view stays a refusal with -silent too: the flag only
// keeps the announcement back.
bool MvAnimTreeCommand::Add(const MvAnimationTreeEntry& entry)
{
    bool added = false;
    MvSessionProxy::GetSession()->OnAddAnimToSkeletalAnimationTree(nullptr, entry, added);
    if (added)
        AnnounceChange();
    return added;
}

bool MvAnimTreeCommand::Remove(const MvAnimationTreeEntry& entry)
{
    bool removed = false;
    MvSessionProxy::GetSession()->OnRemoveAnimFromSkeletalAnimationTree(nullptr, entry, removed);
    if (removed)
        AnnounceChange();
    return removed;
}

void MvAnimTreeCommand::AnnounceChange()
{
    if (m_silent)
        return;
    // Straight to the session: the proxy's hold-back of data-changed
    // broadcasts does not apply to the tree.
    MvStudioSession* session = MvSessionProxy::GetSession();
    session->OnActorInternalDataChanged(nullptr, ADCF_AnimTree);
    session->OnRefresh(nullptr);
}

MV_NAMESPACE_END
