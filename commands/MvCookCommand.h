#pragma once
// "cook": rewrites an actor or animation-set file in a target platform's
// byte order beside the source, as <base>-Cooked_<platform>.<kind>. Works
// on files only; the session is not touched. Not undoable.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvCookCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvCookCommand)
    MV_COMMAND_FACTORY(MvCookCommand)

public:
    MvCookCommand() = default;
    MvCommandResult Execute(const MvCommandArgList& args) override;
};

MV_NAMESPACE_END
