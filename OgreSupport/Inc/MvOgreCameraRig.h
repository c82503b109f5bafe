#pragma once
// A camera with the two scene nodes that move it: the target node is the
// point it orbits, the camera node hangs below it. The viewports keep their
// own default and transition rigs; the camera manager keeps one per named
// camera of the actor.

namespace Ogre {
class Camera;
class SceneNode;
}

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvOgreCameraRig
{
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::SceneNode* targetNode = nullptr;
    bool attachedToBone = false;
    bool fixedAspect = false;
    float aspectRatio = 0.0f;
};

MV_NAMESPACE_END
