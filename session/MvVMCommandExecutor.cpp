/*
 * Forwards each call of the session's command interface to the static MvVM engine and keeps no
 * state, so all instances share one last result and one undo history.
 */
#include "session/MvVMCommandExecutor.h"

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

bool MvVMCommandExecutor::ExecuteCommand(const MvString& line)
{
    return MvVM::ExecuteCommand(line) == MvCommandResult::Success;
}

bool MvVMCommandExecutor::LastCommandSucceeded() const
{
    return MvVM::GetLastCommandResult() == MvCommandResult::Success;
}

bool MvVMCommandExecutor::CanUndo() const
{
    return MvVM::CanUndo();
}

void MvVMCommandExecutor::FlushUndoRedo()
{
    MvVM::FlushUndoRedo();
}

bool MvVMCommandExecutor::GetUndoHistoryMark(uint64_t& mark) const
{
    mark = MvVM::GetUndoHistoryMark();
    return true;
}

MV_NAMESPACE_END
