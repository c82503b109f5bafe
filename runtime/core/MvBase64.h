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

// The character's place in the alphabet (0 to 63), -1 outside it ('=' too).
int MvBase64CharIndex(char c);
// One of the 64 characters of the alphabet.
inline bool MvIsBase64Char(char c) { return MvBase64CharIndex(c) >= 0; }

MV_NAMESPACE_END
