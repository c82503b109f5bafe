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

// Number readers of the C library's atoi and atof, in the C locale whatever
// the process locale: leading blanks, then the longest number; 0 when there
// is none. MvReadInt saturates beyond the 32-bit range.
int32_t MvReadInt(const char* text);
double MvReadDouble(const char* text);

MV_NAMESPACE_END
