#pragma once
// Darkens the label column at the left (over the full height) and, above
// 100 pixels of height, the time-axis band at the top or bottom, so the
// labels stand out on either plot: every channel byte halved.

#include <wx/image.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvDarkenAxisBands(wxImage& image, int bandHeight, int columnWidth, bool timeAxisOnTop);

MV_NAMESPACE_END
