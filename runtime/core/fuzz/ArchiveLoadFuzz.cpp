// libFuzzer target: loads a test record from an arbitrary memory block.
// Whatever the bytes, the load must return a code and leave no crash, hang
// or leak; a successful load must save again.

#include <cstddef>
#include <cstdint>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/testing/MvArchiveTestRecord.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvTesting::MvScopedCoreRuntime* runtime = [] {
        auto* scope = new MvTesting::MvScopedCoreRuntime(0);
        MvArchive::Startup();
        MvNamedObject::StaticClass();
        MvTesting::MvArchiveTestRecord::StaticClass();
        return scope;
    }();
    (void)runtime;

    MvTesting::MvArchiveTestRecord record;
    const MV_ERROR result = MvLoadFromMemory(record, size ? data : nullptr, static_cast<uint32_t>(size));
    if (result == MV_ERROR_SUCCESS)
    {
        void* saved = nullptr;
        uint32_t savedSize = 0;
        if (MvSaveToMemory(record, saved, savedSize) != MV_ERROR_SUCCESS)
            __builtin_trap();
        MvFree(saved, savedSize);
    }
    return 0;
}
