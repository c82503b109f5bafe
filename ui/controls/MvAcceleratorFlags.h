#pragma once
// The accelerator-table flags (wxACCEL_*) of a key event's modifiers, for
// windows that look their keys up in a table before the focused window.

#include <wx/accel.h>
#include <wx/event.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline int MvAcceleratorFlags(const wxKeyEvent& event)
{
    int flags = wxACCEL_NORMAL;
    if (event.ControlDown())
        flags |= wxACCEL_CTRL;
    if (event.AltDown())
        flags |= wxACCEL_ALT;
    if (event.ShiftDown())
        flags |= wxACCEL_SHIFT;
    return flags;
}

MV_NAMESPACE_END
