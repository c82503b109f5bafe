#include "OgreSupport/Inc/MvOgreBoneVisualizationListener.h"

#include <OgreBone.h>

#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"

MV_NAMESPACE_BEGIN

void MvOgreBoneVisualizationListener::nodeUpdated(const Ogre::Node* node)
{
    if (MvOgreSkeletonVisualizationManager* manager = MvOgreSkeletonVisualizationManager::getSingletonPtr())
        manager->OnBoneUpdated(static_cast<const Ogre::Bone*>(node));
}

void MvOgreBoneVisualizationListener::nodeDestroyed(const Ogre::Node* node)
{
    if (MvOgreSkeletonVisualizationManager* manager = MvOgreSkeletonVisualizationManager::getSingletonPtr())
        manager->OnBoneDestroyed(static_cast<const Ogre::Bone*>(node));
}

MV_NAMESPACE_END
