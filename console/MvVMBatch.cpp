// Batches in the engine: queuing lines between "batch" and "execBatch" and
// running them as one unit.
#include "console/MvVM.h"

#include "console/MvVMState.h"

// Keeps at most one open batch in MvVMState: BeginBatch creates it, AddToBatch queues lines in it,
// and ExecuteBatch runs it, then hands it to PushUndo or deletes it. Each tests openBatch together
// with batchExecuting, so none of them can replace, extend or restart the batch while its lines
// run.
MV_NAMESPACE_BEGIN

namespace MvVM {

bool BeginBatch()
{
    MvVMState& vm = MvVMState::Get();
    if (vm.openBatch && vm.batchExecuting)
        return false;
    ++vm.batchDepth;
    delete vm.openBatch;
    vm.openBatch = new MvBatchCommand();
    vm.batchExecuting = false;
    EchoCommand(MvString("batch;"), true);
    return true;
}

bool AddToBatch(const MvString& line)
{
    MvVMState& vm = MvVMState::Get();
    if (!vm.openBatch || vm.batchExecuting)
        return false;
    vm.openBatch->AddCommand(line);
    EchoCommand(line, true);
    return true;
}

bool ExecuteBatch(const MvArray<MvString>& flagLongNames)
{
    MvVMState& vm = MvVMState::Get();
    if (!vm.openBatch || vm.batchExecuting)
        return false;
    vm.batchExecuting = true;
    MvCommandArgList args;
    for (const MvString& name : flagLongNames)
        args.AddArg(MvCommandArgDesc(name, name, MvString(), MvCommandArgFlag, true), MvString());

    MvBatchCommand* batch = vm.openBatch;
    const MvCommandResult result = batch->Execute(args);
    // Cleared before the batch is deleted or given to PushUndo, so the state keeps no pointer to
    // it. batchExecuting stays true until the next BeginBatch.
    vm.openBatch = nullptr;
    vm.batchDepth = 0;
    if (result != MvCommandResult::Success)
    {
        delete batch;
        return false;
    }
    MvString echo("execBatch");
    for (const MvString& name : flagLongNames)
        echo += " " + name;
    echo += ";";
    // After a warning or error the echo goes to the console only.
    EchoCommand(echo, !vm.statusHoldsMessage);
    if (batch->IsUndoable())
        PushUndo(batch);
    else
        delete batch;
    return true;
}

bool IsBatchOpen() { return MvVMState::Get().openBatch != nullptr; }

}  // namespace MvVM

MV_NAMESPACE_END
