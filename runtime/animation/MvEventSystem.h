#pragma once
// Event playback's process-wide state: the client-event and payload
// callbacks of actor instances.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvEventSystemStartup();
void MvEventSystemShutdown();

MV_NAMESPACE_END
