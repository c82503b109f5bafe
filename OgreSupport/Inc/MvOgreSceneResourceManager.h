#pragma once
// The engine's resource manager of scene files (resource type "SceneFile",
// "*.scene"): through it the engine knows the type, and LoadScene finds a
// scene file in the resource groups and builds it into a scene manager.

#include <OgreResourceManager.h>

#include <string>

#include "OgreSupport/Inc/MvOgreSceneLoadResult.h"
#include "OgreSupport/Inc/MvOgreSceneReader.h"

MV_NAMESPACE_BEGIN

// The one instance is reached like the engine's singletons. It keeps its own
// pointer, set once the object is whole: the engine's singleton base would
// cast this class's half-built object, which a polymorphic class must not.
class MvOgreSceneResourceManager : public Ogre::ResourceManager
{
public:
    static constexpr const char* kResourceType = "SceneFile";

    static MvOgreSceneResourceManager& getSingleton();
    static MvOgreSceneResourceManager* getSingletonPtr() { return s_instance; }

    // Registers with the engine's resource group manager; at most one exists.
    MvOgreSceneResourceManager();
    ~MvOgreSceneResourceManager() override;
    MvOgreSceneResourceManager(const MvOgreSceneResourceManager&) = delete;
    MvOgreSceneResourceManager& operator=(const MvOgreSceneResourceManager&) = delete;

    // Opens the scene in the group (else in the group that holds it) and
    // reads it; engine failures end the load with what was gathered and
    // success false.
    MvOgreSceneLoadResult LoadScene(const std::string& resourceName, const std::string& resourceGroup,
                                    Ogre::SceneManager* sceneManager,
                                    const MvOgreSceneEntityFactory& entityFactory = {});

protected:
    // Scene files are read, never held as resources.
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle, const Ogre::String& group,
                               bool isManual, Ogre::ManualResourceLoader* loader,
                               const Ogre::NameValuePairList* createParams) override;

private:
    static MvOgreSceneResourceManager* s_instance;
};

MV_NAMESPACE_END
