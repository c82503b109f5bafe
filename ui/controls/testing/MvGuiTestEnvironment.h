#pragma once
// The GUI toolkit for the tests that paint: a toolkit application on the
// display (xvfb-run in CI), the image handlers, and a pinned free font so
// pictures are the same on every machine.

#include <wx/font.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Starts the toolkit once for the process; false without a display.
bool MvStartGuiToolkit();
bool MvHasGuiToolkit();

// Lets the toolkit handle what a test's windows queued (mapping, moves,
// pending events), a few milliseconds at a time.
void MvSettleEvents(int rounds = 10);

// The pinned face ("DejaVu Sans") at a point size.
wxFont MvTestFont(int pointSize = 9, wxFontWeight weight = wxFONTWEIGHT_NORMAL);

MV_NAMESPACE_END
