#pragma once
// The text encodings the analysis library accepts for transcripts.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The pseudo-encoding that asks for detection.
inline constexpr const char* kMvAutodetectEncoding = "autodetect";

// The 33 fixed names, then every further name ICU's detector knows. False
// when the detector cannot be opened or enumerated.
bool MvGetSupportedTextEncodings(MvArray<MvString>& encodings);

// Null, empty and "autodetect" are supported; any other name when ICU's
// converter-name comparison matches a listed name or one of its aliases.
bool MvIsSupportedTextEncoding(const char* name);

MV_NAMESPACE_END
