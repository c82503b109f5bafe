/*
 * Closes the session's current actor and reports success only if the close went through and no
 * prompt was cancelled.
 */
#include "commands/MvCloseActorCommand.h"

#include "commands/MvActorPromptCheck.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCloseActorCommand, MvCommand, 0)

MvCloseActorCommand::MvCloseActorCommand() { m_flushesUndo = true; }

MvCommandSyntax MvCloseActorCommand::GetSyntax() { return MvCommandSyntax(MvString("Closes the currently opened actor.")); }

MvCommandResult MvCloseActorCommand::Execute(const MvCommandArgList&)
{
    // Created before CloseActor so that it is in place for prompts raised during the close.
    MvActorPromptCheck prompt;
    if (!MvSessionProxy::CloseActor() || prompt.WasCancelled())
        return MvCommandResult::Failure;
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
