#pragma once
// "render": asks the 3D view to render one frame into an image file. Changes no state.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvRenderCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvRenderCommand)
    MV_COMMAND_FACTORY(MvRenderCommand)

public:
    MvRenderCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
