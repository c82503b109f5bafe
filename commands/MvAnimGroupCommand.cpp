/*
 * Creates or removes one named animation group through the session. Execute turns the arguments
 * into two mode flags and a name, then runs Redo for the change itself; Undo makes the opposite
 * session call with the same name. Redo and Undo work from those members alone, so they can be
 * repeated without the arguments.
 */
#include "commands/MvAnimGroupCommand.h"

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimGroupCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvAnimGroupCommand::MvAnimGroupCommand() { m_undoable = true; }

MvCommandSyntax MvAnimGroupCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates animation groups."));
    syntax.AddArg(Arg("-c", "-create", MvCommandArgFlag, "puts the command into create mode"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag, "puts the command into remove mode"));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgString, "the name of the animation group to create or remove"));
    return syntax;
}

MvCommandResult MvAnimGroupCommand::Execute(const MvCommandArgList& args)
{
    // Exactly one of the two flags gets past the checks below, so Redo and Undo test m_create
    // alone and take false to mean remove.
    m_create = args.HasArg(MvString("-create"));
    m_remove = args.HasArg(MvString("-remove"));
    if (m_create && m_remove)
        return Fail(MvString("-create and -remove both specified!"));
    if (!m_create && !m_remove)
        return Fail(MvString("-create or -remove must be specified!"));
    if (!GetRequiredString(args, "-group", m_group))
        return Fail(MvString("-group was not specified!"));
    return Redo();
}

MvCommandResult MvAnimGroupCommand::Redo()
{
    if (m_create)
    {
        // The session decides whether the name can be used; a refusal here leaves Execute as a
        // failure too, since Execute returns what Redo returns.
        if (!MvSessionProxy::CreateAnimGroup(MvName(m_group)))
            return Fail(MvString("could not create group - make sure it is not a duplicate."));
        return MvCommandResult::Success;
    }
    if (!MvSessionProxy::RemoveAnimGroup(MvName(m_group)))
        return Fail(MvString("could not remove group - make sure it is empty and is not a mounted group."));
    return MvCommandResult::Success;
}

MvCommandResult MvAnimGroupCommand::Undo()
{
    // A removed group was empty, so an empty group of its name restores it.
    const bool undone =
        m_create ? MvSessionProxy::RemoveAnimGroup(MvName(m_group)) : MvSessionProxy::CreateAnimGroup(MvName(m_group));
    return undone ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
