/*
 * Writes the current actor to disk through the session proxy, either as a plain actor file or as a
 * published one. Execute picks the route by which path argument is present, and both routes refuse
 * to run while no actor is open.
 */
#include "commands/MvSaveActorCommand.h"

#include "commands/MvFilePathParts.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvSaveActorCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvSaveActorCommand::MvSaveActorCommand() { m_flushesUndo = true; }

MvCommandSyntax MvSaveActorCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Saves a .movara file."));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString, "the full path to the .movara file to save"));
    syntax.AddArg(Arg("-p", "-publish", MvCommandArgString, "", true));
    // Accepted so that older command lines parse; it has no effect.
    syntax.AddArg(Arg("-clear", "-clearphonwordlists", MvCommandArgFlag, "", true));
    return syntax;
}

MvCommandResult MvSaveActorCommand::Execute(const MvCommandArgList& args)
{
    MvString path;
    // Read once, as both routes need it. With neither path given, the missing argument is what
    // gets reported, even if no actor is open.
    const bool open = MvSessionProxy::GetCurrentActor() != nullptr;
    const MvString nothingToSave("Cannot save: no actor is open.");
    // Tested before -publish, so when both paths are given only the -file save is tried and
    // -publish is ignored.
    if (args.GetString(MvString("-file"), path))
    {
        if (!open)
            return Fail(nothingToSave);
        // Another extension would put an archive where a script, a sound or
        // a set of the same name was.
        if (!MvPathHasExtension(path, "movara"))
            return Fail(MvString("Cannot save the actor to ") + path + ": an actor file must end in .movara!");
        return MvSessionProxy::SaveActor(path) ? MvCommandResult::Success : MvCommandResult::Failure;
    }
    if (args.GetString(MvString("-publish"), path))
        return !open ? Fail(nothingToSave) : MvSessionProxy::SavePublishedActor(path) ? MvCommandResult::Success : MvCommandResult::Failure;
    return Fail(MvString("-file was not specified!"));
}

MV_NAMESPACE_END
