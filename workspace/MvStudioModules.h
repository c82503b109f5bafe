#pragma once
// The studio's six modules, made by the main window after the session and
// the command engine exist (and by command-line mode at its start-up), and
// deleted when it closes, after the workspace manager.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Creates the module manager when needed, then the modules in their fixed
// order; the result of the last registration (false: each module has
// registered itself already).
bool MvCreateStudioModules();
// Deletes every module, then the manager; harmless when there is none.
void MvDestroyStudioModules();

MV_NAMESPACE_END
