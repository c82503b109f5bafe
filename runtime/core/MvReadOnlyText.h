#pragma once
// Whether a text lies in the program's read-only segments, where string
// literals live: bytes there never change while the program runs, so the
// address alone identifies the text.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// False for anything that is not in the main program's read-only segments
// (heap, stack, writable data, other loaded libraries).
bool MvIsReadOnlyProgramText(const char* text);

MV_NAMESPACE_END
