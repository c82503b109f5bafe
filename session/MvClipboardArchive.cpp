/*
 * Turns animations and event templates into archive bytes and back. The animation pair does the
 * real work; the template pair wraps it, carrying the template in a blank animation, so both
 * formats share one encoding.
 */
#include "session/MvClipboardArchive.h"

#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

namespace {

// The progress interval the clipboard loads and saves ask for.
constexpr float kProgressStep = 0.01f;

}  // namespace

MV_ERROR MvEncodeClipboardAnim(const MvAnim& anim, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    // Serialize is two-way and so not const; save a copy.
    MvAnim copy(anim);
    void* data = nullptr;
    uint32_t size = 0;
    const MV_ERROR result = MvSaveToMemory(copy, data, size, MABO_LittleEndian, nullptr, kProgressStep);
    if (result == MV_ERROR_SUCCESS && data)
        bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    // The saver's buffer goes back through MvFree with its size whatever the result, once the
    // bytes have been copied out.
    if (data)
        MvFree(data, size);
    return result;
}

MV_ERROR MvDecodeClipboardAnim(const void* bytes, uint32_t size, MvAnim& anim)
{
    // Loading fills a separate object and assigns it only on success, so a half-read archive
    // cannot reach the caller's animation.
    MvAnim fresh;
    const MV_ERROR result = MvLoadObjectFromMemory(fresh, fresh.GetClassDesc()->GetName().GetAsCstr(), bytes, size,
                                                   nullptr, kProgressStep);
    if (result == MV_ERROR_SUCCESS)
        anim = fresh;
    return result;
}

MV_ERROR MvEncodeClipboardEventTemplate(const MvEventTemplate& eventTemplate, std::vector<uint8_t>& bytes)
{
    MvAnim carrier;
    carrier.SetEventTemplate(eventTemplate);
    return MvEncodeClipboardAnim(carrier, bytes);
}

MV_ERROR MvDecodeClipboardEventTemplate(const void* bytes, uint32_t size, MvEventTemplate& eventTemplate)
{
    MvAnim carrier;
    const MV_ERROR result = MvDecodeClipboardAnim(bytes, size, carrier);
    if (result == MV_ERROR_SUCCESS)
        eventTemplate = carrier.GetEventTemplate();
    return result;
}

MV_NAMESPACE_END
