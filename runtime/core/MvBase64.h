#pragma once
// Base64 with the standard alphabet and "=" padding.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The decoded bytes. Decoding stops at the first "=" or at the first
// character outside the alphabet; a final incomplete group gives the whole
// bytes it holds.
MvString MvBase64Decode(const MvString& text);

// The encoded text, padded to a multiple of four characters.
MvString MvBase64Encode(const char* bytes, uint32_t length);

MV_NAMESPACE_END
