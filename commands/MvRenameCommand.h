#pragma once
// "rename": renames a name-table entry, so every object carrying the name shows the new text. Not undoable; flushes undo.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvRenameCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvRenameCommand)
    MV_COMMAND_FACTORY(MvRenameCommand)

public:
    MvRenameCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

};

MV_NAMESPACE_END
