#pragma once
// What reading a scene file gives the 3D client: the main entity and its
// node, the main entity's morpher (the client takes it), the lights, the
// cameras to turn into preview cameras and the environment colours.

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "runtime/core/MvNamespace.h"

namespace Ogre {
class Entity;
class Light;
class SceneNode;
}

MV_NAMESPACE_BEGIN

struct MvOgreSceneCameraInfo
{
    std::string name;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    float fieldOfViewDegrees = 0.0f;
    bool hasClipping = false;
    float nearClip = 0.0f;
    float farClip = 0.0f;
};

struct MvOgreSceneLoadResult
{
    bool success = false;          // the whole scene was read
    bool texturesFailed = false;   // the main entity's textures fell back to the checker
    int entityCount = 0;
    int lightCount = 0;
    int mendedNumbers = 0;         // numbers and turns mended, each warned about
    std::vector<Ogre::Light*> lights;                // in reading order
    std::vector<MvOgreSceneCameraInfo> cameras;      // in reading order
    Ogre::Entity* mainEntity = nullptr;              // the first entity made
    Ogre::SceneNode* mainNode = nullptr;             // the node it hangs on
    std::unique_ptr<MvOgreMorpher> morpher;          // for the first entity's mesh
    bool hasBackground = false;
    Ogre::ColourValue backgroundColour = Ogre::ColourValue::White;
    bool hasAmbient = false;
    Ogre::ColourValue ambientColour = Ogre::ColourValue::White;
};

MV_NAMESPACE_END
