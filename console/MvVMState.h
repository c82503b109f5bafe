#pragma once
// Private to the engine's sources: the process-wide state of the command
// virtual machine, one object created on first use.

#include <cstdio>

#include "console/MvBatchCommand.h"
#include "console/MvVM.h"
#include "runtime/core/MvList.h"

MV_NAMESPACE_BEGIN

struct MvVMState : public MvUseAllocator
{
    MvVMState();
    ~MvVMState();
    MvVMState(const MvVMState&) = delete;
    MvVMState& operator=(const MvVMState&) = delete;

    // The object, created on first use.
    static MvVMState& Get();
    static inline MvVMState* s_instance = nullptr;

    MvVMHooks* hooks;

    MvArray<MvCommandRegistryEntry> commands;
    MvList<MvConsoleVariable> variables;

    MvArray<MvCommand*> undoStack;  // newest last, owned
    MvArray<MvCommand*> redoStack;
    // A number for each command on the stacks, never reused: what the
    // history looked like at a save is told by the newest one.
    MvArray<uint64_t> undoSerials;
    MvArray<uint64_t> redoSerials;
    uint64_t lastSerial = 0;
    bool undoEnabled = true;
    bool clearRedoOnPush = true;

    // The open batch (owned), the open "batch" lines minus the closing
    // "execBatch" lines, whether the open batch runs its lines, and the
    // flags collected from nested "execBatch" lines.
    MvBatchCommand* openBatch = nullptr;
    uint32_t batchDepth = 0;
    bool batchExecuting = false;
    MvList<MvString> pendingFlags;

    MvStatusTextCtrl* statusLine = nullptr;
    bool statusHoldsMessage = false;
    bool echoEnabled = true;

    MvCommandResult lastResult = MvCommandResult::Success;
    bool lastCommandModifiesState = true;
    bool lastCommandPushedOnUndo = false;

    // Both exist between Startup and Shutdown.
    MvString* currentCommand = nullptr;
    MvString* lastSuccessfulCommand = nullptr;

    std::FILE* vmLog = nullptr;

    // How many exec commands are running inside each other.
    uint32_t execDepth = 0;
    // How many ExecuteCommand calls are running inside each other.
    uint32_t lineDepth = 0;
};

MV_NAMESPACE_END
