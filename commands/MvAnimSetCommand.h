#pragma once
// "animset": mounts an animation-set file into the actor, unmounts one,
// imports a set's group as an own group or exports a group as a set file.
// Not undoable; flushes undo.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvAnimSetCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvAnimSetCommand)
    MV_COMMAND_FACTORY(MvAnimSetCommand)

public:
    MvAnimSetCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
};

MV_NAMESPACE_END
