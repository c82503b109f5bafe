#pragma once
// A script's position or size argument: None or left out means the
// toolkit's default (-1, -1); a tuple (or subclass) of exactly two ints
// (bool counts); otherwise a wx.Point or wx.Size through the window host.
// Include after Python.h.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvPairKind
{
    Point,
    Size
};

struct MvPairArgument
{
    int32_t first = -1;
    int32_t second = -1;
    // Null when read; otherwise the reason it was refused.
    const char* refusal = nullptr;
};

MvPairArgument MvReadPairArgument(PyObject* object, MvPairKind kind);

MV_NAMESPACE_END
