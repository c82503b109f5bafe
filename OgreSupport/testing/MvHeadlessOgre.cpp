#include "OgreSupport/testing/MvHeadlessOgre.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreOverlaySystem.h>

MV_NAMESPACE_BEGIN

MvHeadlessOgre::MvHeadlessOgre()
{
    // A log of our own, kept off disk, so the root makes none in the working folder.
    m_logManager = new Ogre::LogManager();
    m_logManager->createLog("headless-ogre.log", true, false, true);
    m_root = new Ogre::Root("", "", "");
    m_overlaySystem = new Ogre::OverlaySystem();
    m_bufferManager = new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
}

MvHeadlessOgre::~MvHeadlessOgre()
{
    // Resources first: meshes and materials hold buffers of the buffer manager.
    Ogre::ResourceGroupManager::getSingleton().shutdownAll();
    delete m_overlaySystem;
    delete m_root;
    delete m_bufferManager;
    delete m_logManager;
}

Ogre::SceneManager* MvHeadlessOgre::CreateSceneManager()
{
    return m_root->createSceneManager();
}

MV_NAMESPACE_END
