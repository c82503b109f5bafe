/*
 * Changes the current actor's name along one shared path: Execute stores the requested and the
 * present name, then Redo and Undo each hand one of them to Apply. Undo and Redo read only these
 * stored strings, so Execute has to fill both before either can run.
 */
#include "commands/MvRenameActorCommand.h"

#include "runtime/actor/MvActor.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvRenameActorCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvRenameActorCommand::MvRenameActorCommand() { m_undoable = true; }

MvCommandSyntax MvRenameActorCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Renames the current actor."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the new name for the current actor"));
    return syntax;
}

MvCommandResult MvRenameActorCommand::Execute(const MvCommandArgList& args)
{
    if (!GetRequiredString(args, "-name", m_newName))
        return Fail(MvString("-name was not specified!"));
    if (!MvSessionProxy::GetActorName(m_oldName))
        return MvCommandResult::Failure;
    if (m_newName == m_oldName)
    {
        // Nothing changes, so nothing goes on the undo stack.
        m_undoable = false;
        return MvCommandResult::Success;
    }
    return Redo();
}

MvCommandResult MvRenameActorCommand::Undo() { return Apply(m_oldName); }

MvCommandResult MvRenameActorCommand::Redo() { return Apply(m_newName); }

// Looks the actor up on each call instead of keeping a pointer between runs, so it acts on the
// actor that is current then.
MvCommandResult MvRenameActorCommand::Apply(const MvString& name)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor))
        return Fail(MvString("null actor!"));
    actor->SetName(MvName(name));
    // Comes after SetName so that whatever reacts to the change reads the new name.
    if (!MvSessionProxy::ActorInternalDataChanged(ADCF_All))
        return Fail(MvString("internal session error!"));
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
