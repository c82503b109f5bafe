/*
 * Finds a scene file in the engine's resource groups and has an MvOgreSceneReader build it in a
 * scene manager. The object is registered with Ogre's ResourceGroupManager for as long as it
 * lives, so it has to be made after that manager and destroyed before it.
 */
#include "OgreSupport/Inc/MvOgreSceneResourceManager.h"

#include <Ogre.h>

#include <cassert>

MV_NAMESPACE_BEGIN

MvOgreSceneResourceManager* MvOgreSceneResourceManager::s_instance = nullptr;

MvOgreSceneResourceManager& MvOgreSceneResourceManager::getSingleton()
{
    assert(s_instance);
    return *s_instance;
}

MvOgreSceneResourceManager::MvOgreSceneResourceManager()
{
    assert(!s_instance);
    mResourceType = kResourceType;
    mLoadOrder = 300.0f;
    mScriptPatterns.push_back("*.scene");
    Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
    // Set last, so getSingleton finds the object only once the registration has gone through.
    s_instance = this;
}

MvOgreSceneResourceManager::~MvOgreSceneResourceManager()
{
    Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
    s_instance = nullptr;
}

MvOgreSceneLoadResult MvOgreSceneResourceManager::LoadScene(const std::string& resourceName,
                                                            const std::string& resourceGroup,
                                                            Ogre::SceneManager* sceneManager,
                                                            const MvOgreSceneEntityFactory& entityFactory)
{
    MvOgreSceneLoadResult result;
    if (!sceneManager || !MvOgreSceneReader::IsPlainResourceName(resourceName))
        return result;
    try
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        std::string group = resourceGroup;
        // The given group is a preference: if it does not exist or lacks the file, a group that
        // has it is used.
        if (!groups.resourceGroupExists(group) || !groups.resourceExists(group, resourceName))
        {
            if (!groups.resourceExistsInAnyGroup(resourceName))
                return result;
            group = groups.findGroupContainingResource(resourceName);
        }
        Ogre::DataStreamPtr stream = groups.openResource(resourceName, group, nullptr, false);
        if (!stream)
            return result;
        MvOgreSceneReader reader(*sceneManager, result, entityFactory);
        // The reader fills result while it works, so a failed read can still leave entities and
        // lights listed in it; look at success first.
        result.success = reader.Read(stream->getAsString(), resourceName);
    }
    catch (const Ogre::Exception&)
    {
        result.success = false;
    }
    return result;
}

// LoadScene builds scenes straight into a scene manager, so no resource object is made.
Ogre::Resource* MvOgreSceneResourceManager::createImpl(const Ogre::String&, Ogre::ResourceHandle, const Ogre::String&,
                                                       bool, Ogre::ManualResourceLoader*, const Ogre::NameValuePairList*)
{
    return nullptr;
}

MV_NAMESPACE_END
