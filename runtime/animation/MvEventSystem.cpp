/*
 * Startup and shutdown of the event system have empty bodies.
 */
#include "runtime/animation/MvEventSystem.h"

MV_NAMESPACE_BEGIN

void MvEventSystemStartup() {}
void MvEventSystemShutdown() {}

MV_NAMESPACE_END
