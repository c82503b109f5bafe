#pragma once
// The command engine as the session uses it: run one console line, read
// whether the last one succeeded, and the undo stacks' state.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor
{
public:
    virtual ~MvCommandExecutor() = default;
    virtual bool ExecuteCommand(const MvString& line) = 0;
    virtual bool LastCommandSucceeded() const = 0;
    virtual bool CanUndo() const = 0;
    virtual void FlushUndoRedo() = 0;
    // The undo history's state (see MvVM::GetUndoHistoryMark); false when
    // this engine cannot tell it.
    virtual bool GetUndoHistoryMark(uint64_t& mark) const
    {
        (void)mark;
        return false;
    }
};

MV_NAMESPACE_END
