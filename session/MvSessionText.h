#pragma once
// Texts of the session's log and console lines, independent of the locale.

#include <cinttypes>
#include <cstdio>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvFormat.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// "%f": six decimals, '.' always.
inline MvString MvFloatText(double value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatFloat(buffer, value);
    return MvString(buffer);
}

inline MvString MvIntText(int32_t value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatInt(buffer, value);
    return MvString(buffer);
}

// "%#x" of an address at its full width: "0" for null, else "0x" and hex.
inline MvString MvAddressText(const void* address)
{
    char buffer[2 + 2 * sizeof(uintptr_t) + 1];
    std::snprintf(buffer, sizeof buffer, "%#" PRIxPTR, reinterpret_cast<uintptr_t>(address));
    return MvString(buffer);
}

inline MvString MvJoinNames(const MvArray<MvName>& names, const char* separator)
{
    MvString text;
    for (uint32_t i = 0; i < names.Length(); ++i)
    {
        if (i > 0)
            text += separator;
        text += names[i].GetAsCstr();
    }
    return text;
}

MV_NAMESPACE_END
