#pragma once
// UTF-8 and UTF-16 conversions that never depend on the C locale. Characters
// beyond the Basic Multilingual Plane become surrogate pairs in UTF-16 and
// 4-byte sequences in UTF-8.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Writes the UTF-16 form of length bytes of UTF-8 to out and returns the
// number of units written, never more than length (so out needs room for
// length units). A byte that does not start a complete, shortest-form
// sequence of a valid code point becomes U+FFFD on its own, so nothing else
// around it is lost.
uint32_t MvDecodeUtf8(const char* bytes, uint32_t length, char16_t* out);

// The whole text decoded; an initial byte-order mark EF BB BF is skipped.
MvWString MvUtf8ToWide(const char* bytes, uint32_t length);
inline MvWString MvUtf8ToWide(const MvString& bytes)
{
    return MvUtf8ToWide(bytes.GetData(), bytes.Length());
}

// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
MvString MvWideToUtf8(const MvWString& text);

MV_NAMESPACE_END
