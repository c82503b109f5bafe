#pragma once
// The console commands "batch" and "execbatch", which open a batch and run
// and close it with the flags that name what changed. Neither echoes: the
// engine echoes "batch;" and the closing "execBatch ...;" itself.

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"

MV_NAMESPACE_BEGIN

class MvBeginBatchCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvBeginBatchCommand)

public:
    MvBeginBatchCommand() { m_echoes = false; }
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvBeginBatchCommand(); }
    MvCommandResult Execute(const MvCommandArgList& args) override;
};

class MvExecBatchCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvExecBatchCommand)

public:
    MvExecBatchCommand() { m_echoes = false; }
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvExecBatchCommand(); }
    // Passes the given flags, by long name in their fixed order, to
    // MvVM::ExecuteBatch.
    MvCommandResult Execute(const MvCommandArgList& args) override;
};

MV_NAMESPACE_END
