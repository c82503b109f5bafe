#pragma once
// A mouse event as a view hands it to a workspace element, in the view's
// pixels; the window translates its toolkit's events into these.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvWorkspaceMouseEvent
{
    enum Type : int32_t
    {
        LeftDown,
        LeftUp,
        Motion,
        Other,
        LeftDoubleClick,
        RightDown,
        RightUp,
        MiddleDown,
        MiddleUp
    };

    Type type = Other;
    int32_t x = 0;
    int32_t y = 0;
    bool leftIsDown = false;
};

MV_NAMESPACE_END
