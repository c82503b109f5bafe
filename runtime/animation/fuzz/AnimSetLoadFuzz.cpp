// libFuzzer target: loads an animation set from an arbitrary memory block.
// Whatever the bytes, the load must return a code and leave no crash, hang
// or leak; a loaded set must save again.

#include <cstddef>
#include <cstdint>

#include "runtime/animation/MvAnimSet.h"
#include "runtime/animation/tests/AnimationTesting.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto* runtime = new MvTesting::MvScopedAnimationRuntime(0);
    (void)runtime;

    MvAnimSet set;
    if (MvLoadAnimSetFromMemory(set, size ? data : nullptr, static_cast<uint32_t>(size)) == MV_ERROR_SUCCESS)
    {
        void* saved = nullptr;
        uint32_t savedSize = 0;
        if (MvSaveAnimSetToMemory(set, saved, savedSize) != MV_ERROR_SUCCESS)
            __builtin_trap();
        MvFree(saved, savedSize);
    }
    return 0;
}
