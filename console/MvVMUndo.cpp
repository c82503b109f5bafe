// The undo and redo stacks of the engine.
#include "console/MvVM.h"

#include "console/MvVMState.h"

MV_NAMESPACE_BEGIN

namespace MvVM {

namespace {

void DestroyAll(MvArray<MvCommand*>& stack)
{
    for (MvCommand* command : stack)
        delete command;
    stack.Clear();
}

MvCommand* PopNewest(MvArray<MvCommand*>& stack)
{
    MvCommand* command = stack.Back();
    stack.Remove(stack.Length() - 1);
    return command;
}

void DumpStack(const char* heading, const MvArray<MvCommand*>& stack)
{
    PrintInfo(MvString(heading), false);
    PrintInfo(MvString("----------------"), false);
    for (const MvCommand* command : stack)
        PrintInfo(command->GetCommandText(), false);
    PrintInfo(MvString("----------------"), false);
}

}  // namespace

void PushUndo(MvCommand* command)
{
    MvVMState& vm = MvVMState::Get();
    if (!vm.undoEnabled)
    {
        delete command;
        return;
    }
    vm.undoStack.PushBack(command);
    if (vm.clearRedoOnPush)
        DestroyAll(vm.redoStack);
}

void Undo(bool noRedo)
{
    MvVMState& vm = MvVMState::Get();
    if (vm.undoStack.IsEmpty())
    {
        PrintInfo(MvString("undo: no more operations to undo"), true);
        return;
    }
    MvCommand* command = PopNewest(vm.undoStack);
    command->Undo();
    EchoCommand("undo " + command->GetCommandText(), true);
    if (noRedo)
        delete command;
    else
        vm.redoStack.PushBack(command);
}

void Redo(bool noUndo)
{
    MvVMState& vm = MvVMState::Get();
    if (vm.redoStack.IsEmpty())
    {
        PrintInfo(MvString("redo: no more operations to redo"), true);
        return;
    }
    MvCommand* command = PopNewest(vm.redoStack);
    command->Redo();
    EchoCommand("redo " + command->GetCommandText(), true);
    // Straight onto the undo stack: the redo stack stays as it is.
    if (noUndo)
        delete command;
    else
        vm.undoStack.PushBack(command);
}

bool CanUndo() { return !MvVMState::Get().undoStack.IsEmpty(); }

bool CanRedo() { return !MvVMState::Get().redoStack.IsEmpty(); }

void FlushUndoRedo()
{
    MvVMState& vm = MvVMState::Get();
    DestroyAll(vm.undoStack);
    DestroyAll(vm.redoStack);
}

void SetUndoEnabled(bool enabled) { MvVMState::Get().undoEnabled = enabled; }

void SetClearRedoOnPush(bool clear) { MvVMState::Get().clearRedoOnPush = clear; }

uint32_t GetUndoStackDepth() { return MvVMState::Get().undoStack.Length(); }

void DumpUndoStack() { DumpStack("Undo stack dump:", MvVMState::Get().undoStack); }

void DumpRedoStack() { DumpStack("Redo stack dump:", MvVMState::Get().redoStack); }

}  // namespace MvVM

MV_NAMESPACE_END
