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
    // The bone part is gone already: the node is passed on as a node.
    if (MvOgreSkeletonVisualizationManager* manager = MvOgreSkeletonVisualizationManager::getSingletonPtr())
        manager->OnBoneDestroyed(node);
}

MV_NAMESPACE_END
