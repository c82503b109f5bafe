#pragma once
// "closeactor": closes the current actor. Not undoable; flushes undo.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvCloseActorCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvCloseActorCommand)
    MV_COMMAND_FACTORY(MvCloseActorCommand)

public:
    MvCloseActorCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
