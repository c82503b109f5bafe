#pragma once
// One face-graph link as an undoable command keeps it: the node at the
// other end, the link function's name and the parameter values.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

struct MvGraphLinkRecord
{
    MvName otherNode;
    MvName linkFnName;
    MvArray<float> params;
};

MV_NAMESPACE_END
