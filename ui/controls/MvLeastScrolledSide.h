#pragma once

#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The least width and height at which a window with both native scroll
// bars can be laid out: a bar's least length and thickness, measured from
// a real bar made beside the window, and the window's border. GTK prints a
// critical error for every bar it is asked to lay out shorter.
int MvLeastScrolledSide(wxWindow& scrolled);

MV_NAMESPACE_END
