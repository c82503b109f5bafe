#pragma once
// Paints the studio while its main thread is kept by long work, handling no
// input: what the windowing system has reported is read, so that exposures
// (a window moved across the studio, a window uncovered) become due paint,
// and every event it sent goes back to the queue, in order, for the main
// loop to handle afterwards as it would have without the paint; then every
// shown top-level window repaints what is due in it.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvRepaintDueWindows();

MV_NAMESPACE_END
