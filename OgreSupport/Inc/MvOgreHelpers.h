#pragma once
// Small engine helpers shared by the preview's parts.

#include "runtime/core/MvNamespace.h"

namespace Ogre {
class Camera;
class SceneManager;
}

MV_NAMESPACE_BEGIN

namespace MvOgreHelpers {

// A camera with the default lens of the console variables
// (ogre_default_fov, ogre_default_near_clip_distance,
// ogre_default_far_clip_distance), at the origin, without automatic aspect.
// Null when it could not be made; engine errors are reported, not thrown.
Ogre::Camera* CreateCamera(Ogre::SceneManager* sceneManager, const char* name);

// The value of a float console variable, or the fallback without one.
float GetFloatVariable(const char* name, float fallback);

}  // namespace MvOgreHelpers

MV_NAMESPACE_END
