#pragma once
// The command engine a view sends its lines to: whatever executor the
// bound session holds at the moment of the call (the engine in the studio,
// a recording one in tests). Without a session or executor nothing runs.

#include "session/MvCommandExecutor.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

class MvSessionCommandExecutor : public MvCommandExecutor
{
public:
    bool ExecuteCommand(const MvString& line) override
    {
        MvCommandExecutor* commands = Current();
        return commands && commands->ExecuteCommand(line);
    }
    bool LastCommandSucceeded() const override
    {
        MvCommandExecutor* commands = Current();
        return commands && commands->LastCommandSucceeded();
    }
    bool CanUndo() const override
    {
        MvCommandExecutor* commands = Current();
        return commands && commands->CanUndo();
    }
    void FlushUndoRedo() override
    {
        if (MvCommandExecutor* commands = Current())
            commands->FlushUndoRedo();
    }

private:
    static MvCommandExecutor* Current()
    {
        MvStudioSession* session = MvSessionProxy::GetSession();
        return session ? session->GetCommandExecutor() : nullptr;
    }
};

MV_NAMESPACE_END
