#pragma once
// Connects the workspace manager to the session: its block in the actor's
// editor-only data, and the session's calls for the workspace mode, for
// emptying the list with the actor and for a renamed node. Made by the
// windowed start and by command-line mode once the workspace layer exists,
// undone at their shut-down.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvConnectWorkspacesToSession();
void MvDisconnectWorkspacesFromSession();

MV_NAMESPACE_END
