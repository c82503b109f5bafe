#pragma once
// Number texts that never depend on the process locale: the decimal
// separator is always '.', whatever LC_NUMERIC says.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Each writes a NUL-terminated text into buffer (at least kMvFormatBufferSize
// bytes) and returns its length.
constexpr int kMvFormatBufferSize = 64;

int MvFormatInt(char* buffer, int32_t value);       // "%d"
int MvFormatFloat(char* buffer, double value);       // "%f": six decimals
int MvFormatPointer(char* buffer, const void* p);    // "%p"

MV_NAMESPACE_END
