#pragma once
// The canvas's five display and behaviour switches, with their defaults.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvFaceGraphCanvasFlags
{
    bool bezierLinks = true;
    bool interactiveMode = false;
    bool animatedTransitions = true;
    bool drawOnlySelectedNodeLinks = false;
    bool autoFindSelectedNodes = true;
};

MV_NAMESPACE_END
