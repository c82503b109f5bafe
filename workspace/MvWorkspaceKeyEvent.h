#pragma once
// A key press as a view hands it to a workspace: the key code as the GUI
// toolkit reports it, with the modifiers held.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvWorkspaceKeyEvent
{
    int32_t key = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

MV_NAMESPACE_END
