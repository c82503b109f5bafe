/*
 * Declares a command that switches the actor's name between two stored strings, one for each
 * direction of undo and redo.
 */
#pragma once
// "renameactor": gives the current actor a new name; undoable.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvRenameActorCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvRenameActorCommand)
    MV_COMMAND_FACTORY(MvRenameActorCommand)

public:
    MvRenameActorCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    MvCommandResult Apply(const MvString& name);

    // Both names are filled by Execute before Apply first runs.
    MvString m_oldName;
    MvString m_newName;
};

MV_NAMESPACE_END
