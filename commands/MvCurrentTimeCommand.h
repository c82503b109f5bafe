#pragma once
// "currenttime": moves the session's current time, in seconds or in frames of the selected animation; undoable.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvCurrentTimeCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvCurrentTimeCommand)
    MV_COMMAND_FACTORY(MvCurrentTimeCommand)

public:
    MvCurrentTimeCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    MvCommandResult Apply(bool shouldEvaluate);

    float m_previousTime = 0.0f;
    float m_newTime = 0.0f;
    int32_t m_newFrame = 0;
    bool m_useFrame = false;
};

MV_NAMESPACE_END
