#pragma once
// Test helper: shuts down the session layer's process-wide objects, so that
// the next fixture starts them afresh.

#include "runtime/core/MvNamespace.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"

MV_NAMESPACE_BEGIN

inline void MvShutdownSessionSingletons()
{
    MvCameraManager::Destroy();
    MvColourMap::Shutdown();
    MvFaceGraphNodeGroupManager::Shutdown();
    MvShutdownMountedAnimSets();
}

MV_NAMESPACE_END
