/*
 * Forwards "stop" to the session's StopAnimation and turns the bool it returns into the command
 * result, so false becomes Failure.
 */
#include "commands/MvStopCommand.h"

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvStopCommand, MvCommand, 0)

MvStopCommand::MvStopCommand() { m_modifiesState = false; }

MvCommandSyntax MvStopCommand::GetSyntax() { return MvCommandSyntax(MvString("Stops animation playback.")); }

MvCommandResult MvStopCommand::Execute(const MvCommandArgList&)
{
    return MvSessionProxy::StopAnimation() ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
