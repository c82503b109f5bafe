#pragma once
// Puts the workspace manager's block into the actor's editor-only data:
// installed by the windowed start and by command-line mode once the
// workspace layer exists, removed at their shut-down.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvInstallWorkspaceBlock();
void MvRemoveWorkspaceBlock();

MV_NAMESPACE_END
