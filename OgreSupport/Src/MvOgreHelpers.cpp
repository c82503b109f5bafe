/*
 * Reads float settings from console variables and makes cameras whose clip distances and field of
 * view start from them.
 */
#include "OgreSupport/Inc/MvOgreHelpers.h"

#include <Ogre.h>

#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace MvOgreHelpers {

float GetFloatVariable(const char* name, float fallback)
{
    // The fallback serves only when no such variable exists; a variable holding 0 gives 0.
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    return variable ? variable->GetFloat() : fallback;
}

Ogre::Camera* CreateCamera(Ogre::SceneManager* sceneManager, const char* name)
{
    if (!sceneManager)
    {
        MvConsoleError("NULL Ogre SceneManager in MvOgreHelpers::CreateCamera()!");
        return nullptr;
    }
    Ogre::Camera* camera = nullptr;
    // If creation throws, for instance because the name is taken, the result is null. If a later
    // setter throws, the camera is returned with the settings made so far.
    try
    {
        camera = sceneManager->createCamera(name);
        camera->setNearClipDistance(GetFloatVariable("ogre_default_near_clip_distance", 0.5f));
        camera->setFarClipDistance(GetFloatVariable("ogre_default_far_clip_distance", 10000.0f));
        camera->setAutoAspectRatio(false);
        // A new camera already sits at its node's origin without rotation;
        // the node carries the placement.
        camera->setFOVy(Ogre::Degree(GetFloatVariable("ogre_default_fov", 45.0f)));
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("%s", e.getFullDescription().c_str());
    }
    return camera;
}

}  // namespace MvOgreHelpers

MV_NAMESPACE_END
