#pragma once
// "newactor": replaces the current actor by a new one, named by -name when given (through renameActor). Not undoable; flushes undo.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvNewActorCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvNewActorCommand)
    MV_COMMAND_FACTORY(MvNewActorCommand)

public:
    MvNewActorCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
