#pragma once
// MD5 digests (RFC 1321), always handled as text: 32 lower-case hexadecimal
// digits. The empty text stands for no digest.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// False (and the empty text) for a null pointer or a count of 0.
bool MvMD5HashBuffer(const void* data, uint32_t count, MvString& digest);
// False (and the empty text) when the file is missing, unreadable or empty.
bool MvMD5HashFile(const MvString& path, MvString& digest);

MV_NAMESPACE_END
