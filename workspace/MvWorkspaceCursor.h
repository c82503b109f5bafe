#pragma once
// The mouse cursor a workspace asks its view to show; the window maps it
// onto the toolkit's stock cursors.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvWorkspaceCursor : int32_t
{
    Arrow,
    Sizing,
    SizeNS,
    SizeNWSE,
    SizeWE,
    SizeNESW
};

MV_NAMESPACE_END
