/*
 * Loads the actor that the required -file argument names and reports success only when the session
 * loaded it and the prompt check saw no cancel.
 */
#include "commands/MvLoadActorCommand.h"

#include "commands/MvActorPromptCheck.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvLoadActorCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvLoadActorCommand::MvLoadActorCommand() { m_flushesUndo = true; }

MvCommandSyntax MvLoadActorCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Loads a .movara file."));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString, "the full path to the .movara file to open"));
    return syntax;
}

MvCommandResult MvLoadActorCommand::Execute(const MvCommandArgList& args)
{
    MvString path;
    if (!args.GetString(MvString("-file"), path))
        return Fail(MvString("-file was not specified!"));
    // Constructed before the load so that it exists while the load runs; a load that returns true
    // still fails when this reports a cancel.
    MvActorPromptCheck prompt;
    if (!MvSessionProxy::LoadActor(path) || prompt.WasCancelled())
        return MvCommandResult::Failure;
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
