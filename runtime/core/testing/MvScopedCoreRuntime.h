#pragma once
// Test helper: the core managers (log, memory, classes, names) for the
// length of a test, without the managers of the libraries above the core.

#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"
#include "runtime/core/testing/MvCaptureListener.h"

namespace MvTesting {

class MvScopedCoreRuntime
{
public:
    explicit MvScopedCoreRuntime(int level = 6,
                                 const KelbruEnt::Mien::MvAllocationPolicy& policy = KelbruEnt::Mien::MvAllocationPolicy())
        : log(level)
    {
        KelbruEnt::Mien::MvMemoryManager::Startup(policy);
        KelbruEnt::Mien::MvClass::Startup();
        KelbruEnt::Mien::MvName::Startup();
        log.capture.Clear();
    }
    ~MvScopedCoreRuntime()
    {
        KelbruEnt::Mien::MvName::Shutdown();
        KelbruEnt::Mien::MvClass::Shutdown();
        KelbruEnt::Mien::MvMemoryManager::Shutdown();
    }
    MvScopedCoreRuntime(const MvScopedCoreRuntime&) = delete;
    MvScopedCoreRuntime& operator=(const MvScopedCoreRuntime&) = delete;

    MvCaptureListener& capture() { return log.capture; }

    MvScopedLog log;
};

}  // namespace MvTesting
