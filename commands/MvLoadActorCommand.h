#pragma once
// "loadactor": replaces the current actor by the one read from -file. Not undoable; flushes undo.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvLoadActorCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvLoadActorCommand)
    MV_COMMAND_FACTORY(MvLoadActorCommand)

public:
    MvLoadActorCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
