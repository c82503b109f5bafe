#pragma once
// The order of the curve list: curve order (mode 0), ascending by
// lower-cased name (mode 1) or exactly the reverse of that (mode 2). The
// sort is stable, so names equal but for case keep their curve order in
// mode 1; lower-casing touches ASCII letters only and the comparison is
// byte by byte.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvCurveSortMode : int32_t
{
    CurveOrder = 0,
    Ascending = 1,
    Descending = 2,
};

// The header click's next mode: 0, 1, 2, 0...
MvCurveSortMode MvNextCurveSortMode(MvCurveSortMode mode);

struct MvCurveSortRecord
{
    std::string lowerName;
    uint32_t curve = 0;  // index in curve order
};

std::string MvLowerCaseAscii(const std::string& text);

// Curve indices in list order.
std::vector<uint32_t> MvOrderCurves(const std::vector<std::string>& names, MvCurveSortMode mode);

MV_NAMESPACE_END
