#pragma once
// "stop": stops the preview playback. Changes no state, so batches holding it stay undoable.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvStopCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvStopCommand)
    MV_COMMAND_FACTORY(MvStopCommand)

public:
    MvStopCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
