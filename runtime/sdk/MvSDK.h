#pragma once
// Runtime start-up and shut-down. The runtime is started once per process,
// before any other runtime object exists, and shut down once after the last
// one is gone. Both frame their work in log lines.

#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

// listener may be null; level is the log threshold (0 to 6).
void MvSDKStartup(const MvAllocationPolicy& policy, Logging::MvLogListener* listener, int level);
// The same with the default policy: free store, no pools.
void MvSDKStartup(Logging::MvLogListener* listener, int level);
void MvSDKShutdown();

MV_NAMESPACE_END
