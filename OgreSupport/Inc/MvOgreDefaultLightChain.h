#pragma once
// After a load the default light rides on the primary viewport's default
// camera: the links from the light to that camera's node, and the console
// error naming the first one missing.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvOgreDefaultLightChain
{
    bool light = false;
    bool primaryViewport = false;
    bool renderWindow = false;
    bool camera = false;
    bool cameraNode = false;
};

// Null when every link is there.
const char* MvOgreDefaultLightChainError(const MvOgreDefaultLightChain& chain);

MV_NAMESPACE_END
