#pragma once
// The studio's 55 console command names, registered in a fixed order when
// the engine starts ("help" last: its syntax offers every visible command
// registered before it) and removed when it shuts down. The console's own
// commands (developer, eatmem, undo, redo, flushundo, exit, quit, print,
// warn, error, dev, exec, batch, execbatch, get, set, help) come from here; every other row
// takes its syntax and factory from the engine's hooks
// (MvVMHooks::ProvideCommand) and is left out while no layer provides it.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr uint32_t kMvNumStudioCommands = 55;

void MvRegisterStudioCommands();
void MvUnregisterStudioCommands();

// The name of row index (0 to 54), in registration order.
const char* MvGetStudioCommandName(uint32_t index);

MV_NAMESPACE_END
