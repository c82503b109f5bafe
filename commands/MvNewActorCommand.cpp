#include "commands/MvNewActorCommand.h"

#include "commands/MvActorPromptCheck.h"
#include "commands/MvRenameActorCommand.h"
#include "console/MvVM.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvNewActorCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvNewActorCommand::MvNewActorCommand() { m_flushesUndo = true; }

MvCommandSyntax MvNewActorCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Creates a new actor."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the name of the actor"));
    return syntax;
}

MvCommandResult MvNewActorCommand::Execute(const MvCommandArgList& args)
{
    MvActorPromptCheck prompt;
    if (!MvSessionProxy::NewActor() || prompt.WasCancelled())
        return MvCommandResult::Failure;
    // The old actor's steps must not apply to the new one, also when the
    // rename below fails and the engine therefore does not flush.
    MvVM::FlushUndoRedo();
    MvString name;
    if (!args.GetString(MvString("-name"), name))
        return MvCommandResult::Success;
    // The rename runs as a command of its own, handed the name as a value:
    // a name built into a command line could end it early with a quote.
    MvRenameActorCommand rename;
    MvCommandArgList renameArgs;
    const MvCommandSyntax renameSyntax = MvRenameActorCommand::GetSyntax();
    renameArgs.AddArg(renameSyntax.GetArg(0), name);
    rename.SetCommandText(MvString("renameActor -name \"") + name + "\";");
    return rename.Execute(renameArgs);
}

MV_NAMESPACE_END
