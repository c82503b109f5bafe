// libFuzzer target: clipboard bytes, which any process may put there,
// decoded as an animation and as an event template. Whatever the bytes,
// decoding must return a code and leave no crash, hang or leak; what was
// decoded must encode again, and that encoding must decode to the same
// bytes once more.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventTemplate.h"
#include "session/MvClipboardArchive.h"
#include "session/fuzz/MvFuzzRuntime.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MvFuzzing::MvStartSessionRuntimeOnce();
    const uint32_t length = static_cast<uint32_t>(size);

    MvAnim anim;
    if (MvDecodeClipboardAnim(data, length, anim) == MV_ERROR_SUCCESS)
    {
        std::vector<uint8_t> once;
        if (MvEncodeClipboardAnim(anim, once) != MV_ERROR_SUCCESS)
            __builtin_trap();
        MvAnim again;
        std::vector<uint8_t> twice;
        if (MvDecodeClipboardAnim(once.data(), static_cast<uint32_t>(once.size()), again) != MV_ERROR_SUCCESS ||
            MvEncodeClipboardAnim(again, twice) != MV_ERROR_SUCCESS || once != twice)
            __builtin_trap();
    }

    MvEventTemplate eventTemplate;
    if (MvDecodeClipboardEventTemplate(data, length, eventTemplate) == MV_ERROR_SUCCESS)
    {
        std::vector<uint8_t> once;
        if (MvEncodeClipboardEventTemplate(eventTemplate, once) != MV_ERROR_SUCCESS)
            __builtin_trap();
        MvEventTemplate again;
        std::vector<uint8_t> twice;
        if (MvDecodeClipboardEventTemplate(once.data(), static_cast<uint32_t>(once.size()), again) !=
                MV_ERROR_SUCCESS ||
            MvEncodeClipboardEventTemplate(again, twice) != MV_ERROR_SUCCESS || once != twice)
            __builtin_trap();
    }
    return 0;
}
