#pragma once
// One frame from a camera into an image file (the console's render
// command), and the default render camera it uses when none is named.

#include <OgreColourValue.h>
#include <OgreVector.h>

#include "runtime/core/MvNamespace.h"

namespace Ogre {
class Camera;
class Root;
class SceneManager;
}

MV_NAMESPACE_BEGIN

class MvOgreCameraManager;
struct MvRenderFrameRequest;

inline constexpr const char* kMvDefaultRenderCameraName = "<__DefaultRenderCamera>";
inline constexpr const char* kMvFrameRenderTextureName = "Movara_Studio_Frame_Render";
inline constexpr const char* kMvFrameRenderTextureGroup = "Movara_Studio";

// What a frame render reads of the 3D client.
struct MvOgreFrameSource
{
    Ogre::Root* root = nullptr;
    Ogre::SceneManager* scene = nullptr;
    MvOgreCameraManager* cameras = nullptr;
    // The framing of the loaded asset.
    Ogre::Vector3 assetCentre = Ogre::Vector3::ZERO;
    float assetSize = 0.0f;
    // The scene file's background, when it gave one.
    bool hasSceneBackground = false;
    Ogre::ColourValue sceneBackground = Ogre::ColourValue::Black;
};

// The scene's "<__DefaultRenderCamera>" or null.
Ogre::Camera* MvGetDefaultRenderCamera(Ogre::SceneManager* scene);
// Made on first use, framed on the asset: its target node at the centre,
// its camera node five asset sizes out along +z.
Ogre::Camera* MvGetOrCreateDefaultRenderCamera(Ogre::SceneManager* scene, const Ogre::Vector3& assetCentre,
                                               float assetSize);

// The largest render-target side the render system takes.
int32_t MvGetMaxRenderTextureSize(Ogre::Root* root);

// False with an error line when the size is outside 1 to the maximum, the
// camera is unknown or the engine fails; the frame texture never outlives
// the call.
bool MvRenderFrameToFile(const MvOgreFrameSource& source, const MvRenderFrameRequest& request);

MV_NAMESPACE_END
