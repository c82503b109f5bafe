#pragma once
// "saveactor": writes the current actor to -file, or a published copy of it to -publish. Not undoable; flushes undo.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvSaveActorCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvSaveActorCommand)
    MV_COMMAND_FACTORY(MvSaveActorCommand)

public:
    MvSaveActorCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
