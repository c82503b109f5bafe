#pragma once
// Whether a desktop display is there to open windows on: an X11 display
// or a Wayland one named in the environment. The windowed start and the
// interpreter (wxPython needs one) ask the same question.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

bool MvHasDisplay();

MV_NAMESPACE_END
