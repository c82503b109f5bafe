#pragma once
// The mouse cursor a workspace asks its view to show; the window maps it
// onto the toolkit's stock cursors.

#include <cstdint>

#include <wx/gdicmn.h>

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

// The toolkit's stock cursor for it; the arrow for a value out of range.
wxStockCursor MvGetStockCursor(MvWorkspaceCursor cursor);

MV_NAMESPACE_END
