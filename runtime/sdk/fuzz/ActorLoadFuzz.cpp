// libFuzzer target: loads an actor from an arbitrary memory block. Whatever
// the bytes, the load must return a code and leave no crash, hang or leak;
// a loaded actor must save again.

#include <cstddef>
#include <cstdint>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/sdk/MvRuntimeClasses.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvTesting::MvScopedCoreRuntime* runtime = [] {
        auto* scope = new MvTesting::MvScopedCoreRuntime(0);
        MvRegisterRuntimeClasses();
        MvLinkFn::Startup();
        return scope;
    }();
    (void)runtime;

    MvActor actor;
    if (MvLoadActorFromMemory(actor, size ? data : nullptr, static_cast<uint32_t>(size)) == MV_ERROR_SUCCESS)
    {
        void* saved = nullptr;
        uint32_t savedSize = 0;
        if (MvSaveActorToMemory(actor, saved, savedSize) != MV_ERROR_SUCCESS)
            __builtin_trap();
        MvFree(saved, savedSize);
    }
    return 0;
}
