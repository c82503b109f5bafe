#pragma once
// Pieces of the curve editor's command lines: numbers as "%f" (six
// decimals) and "%u" in the C locale whatever the process locale says.

#include <cstdint>
#include <string>

#include "runtime/core/MvFormat.h"

MV_NAMESPACE_BEGIN

inline std::string MvCommandFloat(double value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatFloat(buffer, value);
    return buffer;
}

inline std::string MvCommandUnsigned(int32_t value) { return std::to_string(static_cast<uint32_t>(value)); }

MV_NAMESPACE_END
