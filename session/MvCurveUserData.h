#pragma once
// The curve editor's marker on a curve of the selected animation, kept in
// the curve's user-data slot by the animation controller; never archived.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvCurveUserData
{
    bool shown = false;
};

MV_NAMESPACE_END
