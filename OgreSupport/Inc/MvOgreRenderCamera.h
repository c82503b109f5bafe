#pragma once
// The render side of one camera: the engine camera hung from a camera node,
// itself a child of a target node ("<name>_CameraNode" under
// "<name>_CameraTargetNode"). The render windows keep their own default
// cameras in the same record.

namespace Ogre {
class Camera;
class SceneNode;
}

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr const char* kMvCameraNodeSuffix = "_CameraNode";
inline constexpr const char* kMvCameraTargetNodeSuffix = "_CameraTargetNode";

struct MvOgreRenderCamera
{
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::SceneNode* targetNode = nullptr;
    // Set by the bone attachments, never cleared.
    bool attachedToBone = false;
    bool fixedAspectRatio = false;
    // Width over height, meaningful only with the fixed flag.
    float aspectRatio = 0.0f;
    float fov = 45.0f;
};

MV_NAMESPACE_END
