#pragma once
// The analysis actors a configuration may pick: the base names of the
// actor files in the analysis-actor folders (and every folder below them,
// hidden ones included), in the order found.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

MvArray<MvString> MvFindAnalysisActorNames(const std::vector<std::string>& folders);

MV_NAMESPACE_END
