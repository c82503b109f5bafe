#pragma once
// The twelve value types of a command argument. Array values are separated
// by vertical bars; unicode values are Base64 text of UTF-8 bytes.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvCommandArgType : int32_t
{
    MvCommandArgFlag = 0,         // no value: present or absent
    MvCommandArgFloat = 1,        // atof, 32-bit
    MvCommandArgDouble = 2,       // atof, 64-bit
    MvCommandArgSize = 3,         // atoi, unsigned 32-bit
    MvCommandArgInt32 = 4,        // atoi, signed 32-bit
    MvCommandArgString = 5,
    MvCommandArgStringArray = 6,
    MvCommandArgSizeArray = 7,
    MvCommandArgInt32Array = 8,
    MvCommandArgFloatArray = 9,
    MvCommandArgBoolean = 10,     // "true" or "false" in any case
    MvCommandArgUnicode = 11      // Base64 of UTF-8
};

// The name the usage text shows: "flag", "float", ...; "Unknown" for any
// other code.
const char* MvCommandArgTypeName(MvCommandArgType type);

MV_NAMESPACE_END
