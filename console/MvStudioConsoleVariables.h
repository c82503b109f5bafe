#pragma once
// The studio's 63 console variables: names, defaults, flags and callbacks,
// registered in table order when the engine starts and removed by name when
// it shuts down. The computed read-only defaults (product, folders, runtime
// versions) are fixed once at registration; the callbacks come from the
// engine's hooks.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The number of rows of the table.
constexpr uint32_t kMvNumStudioConsoleVariables = 63;

// Names already registered are refused by the engine and skipped.
void MvRegisterStudioConsoleVariables();
// Names that are not registered are ignored.
void MvUnregisterStudioConsoleVariables();

// The name of row index (0 to 61), in table order.
const char* MvGetStudioConsoleVariableName(uint32_t index);

MV_NAMESPACE_END
