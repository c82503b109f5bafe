// libFuzzer target: template (.mvt) bytes loaded into a template. Whatever
// the bytes, the load must return a code and leave no crash, hang or leak;
// a loaded template must save again, and that save must load and save to
// the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "session/MvActorTemplate.h"
#include "session/fuzz/MvFuzzRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// The saved bytes, or null; freed by the caller with MvFree.
void* Save(MvActorTemplate& actorTemplate, uint32_t& size)
{
    void* saved = nullptr;
    size = 0;
    if (MvSaveToMemory(actorTemplate, saved, size) != MV_ERROR_SUCCESS)
        __builtin_trap();
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MvFuzzing::MvStartSessionRuntimeOnce();
    MvActorTemplate actorTemplate;
    if (MvLoadFromMemory(actorTemplate, size ? data : nullptr, static_cast<uint32_t>(size)) != MV_ERROR_SUCCESS)
        return 0;
    uint32_t onceSize = 0;
    void* once = Save(actorTemplate, onceSize);
    MvActorTemplate again;
    if (MvLoadFromMemory(again, once, onceSize) != MV_ERROR_SUCCESS)
        __builtin_trap();
    uint32_t twiceSize = 0;
    void* twice = Save(again, twiceSize);
    if (onceSize != twiceSize || std::memcmp(once, twice, onceSize) != 0)
        __builtin_trap();
    MvFree(once, onceSize);
    MvFree(twice, twiceSize);
    return 0;
}
