#pragma once
// "ogre": the 3D view's display toggles and default camera settings, sent as notifications or set as console variables.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvOgreCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvOgreCommand)
    MV_COMMAND_FACTORY(MvOgreCommand)

public:
    MvOgreCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
