#pragma once
// The bytes the studio's clipboard formats carry: one archive whose single
// top-level object is an MvAnim, the same bytes an archive file of that
// animation holds. An event template travels inside an otherwise empty
// animation. Kept apart from the GUI toolkit's data objects so that the
// encoding can be used and tested without a display.
//
// Clipboard bytes come from any process: decoding checks the archive header
// and object type as a file load does, bounds every count, and on any
// failure leaves the caller's object as it was.

#include <cstdint>
#include <vector>

#include "runtime/core/MvError.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvEventTemplate;

// The clipboard format names.
inline constexpr const char* kMvClipboardFormatAnim = "application/vnd.movara.anim";
inline constexpr const char* kMvClipboardFormatEventTemplate = "application/vnd.movara.eventtemplate";

// On failure `bytes` is empty.
MV_ERROR MvEncodeClipboardAnim(const MvAnim& anim, std::vector<uint8_t>& bytes);
MV_ERROR MvDecodeClipboardAnim(const void* bytes, uint32_t size, MvAnim& anim);
MV_ERROR MvEncodeClipboardEventTemplate(const MvEventTemplate& eventTemplate, std::vector<uint8_t>& bytes);
// Only the carrying animation's event template is kept.
MV_ERROR MvDecodeClipboardEventTemplate(const void* bytes, uint32_t size, MvEventTemplate& eventTemplate);

MV_NAMESPACE_END
