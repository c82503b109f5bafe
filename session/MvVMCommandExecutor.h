#pragma once
// The command engine behind the session's command interface.

#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvVMCommandExecutor : public MvCommandExecutor
{
public:
    bool ExecuteCommand(const MvString& line) override;
    bool LastCommandSucceeded() const override;
    bool CanUndo() const override;
    void FlushUndoRedo() override;
    bool GetUndoHistoryMark(uint64_t& mark) const override;
};

MV_NAMESPACE_END
