#pragma once
// "animgroup": creates or removes one of the actor's own (empty) animation groups; undoable.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvAnimGroupCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvAnimGroupCommand)
    MV_COMMAND_FACTORY(MvAnimGroupCommand)

public:
    MvAnimGroupCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    bool m_create = false;
    bool m_remove = false;
    MvString m_group;
};

MV_NAMESPACE_END
