#pragma once
// Zoomed out, many keys share a pixel column; a column can show only the
// extent of their values. Plain key markers are thinned to the top and
// the bottom one of each column; selected and pivot keys are never
// thinned (they are drawn highlighted on top).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvKeyMark
{
    uint32_t key = 0;
    int32_t x = 0, y = 0;
};

// marks: in key order (so columns are runs). Keeps, of each run of one x,
// the marks with the smallest and the largest y (one when they are equal),
// in key order; a column with one key keeps it as it is.
void MvThinKeyMarksPerColumn(std::vector<MvKeyMark>& marks);

MV_NAMESPACE_END
