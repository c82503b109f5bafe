// The undo and redo stacks of the engine.
#include "console/MvVM.h"

#include "console/MvVMState.h"

// Moves owned commands between the undo and redo stacks, each with a serial number that travels in
// a parallel array. PushUndo assigns a new serial; Undo and Redo pop the newest command, run it,
// echo it and push it with its old serial on the other stack, or delete it on request.
// GetUndoHistoryMark derives the state of the history from the serials, so a command and its
// serial must be pushed, popped and cleared together.
MV_NAMESPACE_BEGIN

namespace MvVM {

namespace {

void DestroyAll(MvArray<MvCommand*>& stack)
{
    for (MvCommand* command : stack)
        delete command;
    stack.Clear();
}

template <typename T>
T PopNewest(MvArray<T>& stack)
{
    T newest = stack.Back();
    stack.Remove(stack.Length() - 1);
    return newest;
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
    // The caller must not use the command after this call, since it may already be destroyed.
    if (!vm.undoEnabled)
    {
        delete command;
        return;
    }
    vm.undoStack.PushBack(command);
    vm.undoSerials.PushBack(++vm.lastSerial);
    // With clearRedoOnPush off, undone commands stay available for redo after a new command is
    // pushed.
    if (vm.clearRedoOnPush)
    {
        DestroyAll(vm.redoStack);
        vm.redoSerials.Clear();
    }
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
    const uint64_t serial = vm.undoSerials.IsEmpty() ? 0 : PopNewest(vm.undoSerials);
    // The command is on neither stack while it runs, so CanUndo and the depth already leave it
    // out.
    command->Undo();
    EchoCommand("undo " + command->GetCommandText(), true);
    if (noRedo)
        delete command;
    else
    {
        vm.redoStack.PushBack(command);
        vm.redoSerials.PushBack(serial);
    }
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
    const uint64_t serial = vm.redoSerials.IsEmpty() ? ++vm.lastSerial : PopNewest(vm.redoSerials);
    command->Redo();
    EchoCommand("redo " + command->GetCommandText(), true);
    // Straight onto the undo stack: the redo stack stays as it is.
    if (noUndo)
        delete command;
    else
    {
        // PushUndo is not used here: it would assign a new serial, and could destroy the command
        // or clear the others still waiting for redo.
        vm.undoStack.PushBack(command);
        vm.undoSerials.PushBack(serial);
    }
}

bool CanUndo() { return !MvVMState::Get().undoStack.IsEmpty(); }

bool CanRedo() { return !MvVMState::Get().redoStack.IsEmpty(); }

void FlushUndoRedo()
{
    MvVMState& vm = MvVMState::Get();
    // Must come before the stacks are emptied, as the hook may still read the history.
    vm.hooks->UndoHistoryFlushing();
    DestroyAll(vm.undoStack);
    DestroyAll(vm.redoStack);
    vm.undoSerials.Clear();
    vm.redoSerials.Clear();
}

void SetUndoEnabled(bool enabled) { MvVMState::Get().undoEnabled = enabled; }

void SetClearRedoOnPush(bool clear) { MvVMState::Get().clearRedoOnPush = clear; }

uint32_t GetUndoStackDepth() { return MvVMState::Get().undoStack.Length(); }

// With commands 1 and 2 done the mark is 2; after one undo it is 1. After both are undone, serial
// 1 is newest on the redo side and the mark is its complement, ~1, which differs from both 0 and
// the mark 1.
uint64_t GetUndoHistoryMark()
{
    const MvVMState& vm = MvVMState::Get();
    if (!vm.undoSerials.IsEmpty())
        return vm.undoSerials.Back();
    // Everything undone is not the empty history of a fresh actor.
    return vm.redoSerials.IsEmpty() ? 0 : ~vm.redoSerials.Back();
}

void DumpUndoStack() { DumpStack("Undo stack dump:", MvVMState::Get().undoStack); }

void DumpRedoStack() { DumpStack("Redo stack dump:", MvVMState::Get().redoStack); }

}  // namespace MvVM

MV_NAMESPACE_END
