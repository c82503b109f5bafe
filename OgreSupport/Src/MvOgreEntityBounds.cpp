/*
 * Gives the world box of an entity from its mesh bounds, or a null box if mesh or parent scene
 * node is missing.
 */
#include "OgreSupport/Inc/MvOgreEntityBounds.h"

#include <Ogre.h>

MV_NAMESPACE_BEGIN

Ogre::AxisAlignedBox GetEntityWorldBoundingBox(Ogre::Entity* entity)
{
    if (!entity || !entity->getMesh() || !entity->getParentSceneNode())
        return Ogre::AxisAlignedBox::BOX_NULL;
    Ogre::SceneNode* parent = entity->getParentSceneNode();
    // Forces the node's transform to be recomputed, so a move made since the last frame counts.
    parent->_update(false, true);
    Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
    box.transform(parent->_getFullTransform());
    return box;
}

MV_NAMESPACE_END
