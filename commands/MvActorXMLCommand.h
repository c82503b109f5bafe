#pragma once
// "actorxml": imports an XML actor file into the loaded actor (-import) or
// exports the loaded actor to one, through the XML actor library and the
// studio's adapters. Not undoable; when no actor was loaded it makes a new
// one first and then flushes the undo stacks on success.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvActorXMLCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvActorXMLCommand)
    MV_COMMAND_FACTORY(MvActorXMLCommand)

public:
    MvCommandResult Execute(const MvCommandArgList& args) override;
};

MV_NAMESPACE_END
