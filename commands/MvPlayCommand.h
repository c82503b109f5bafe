#pragma once
// "play": starts the preview playback of the current animation over the whole of it or a range. Changes no state.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvPlayCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvPlayCommand)
    MV_COMMAND_FACTORY(MvPlayCommand)

public:
    MvPlayCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
