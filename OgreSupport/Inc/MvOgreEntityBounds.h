#pragma once
// The render asset's box in world space, as the cameras and the lights frame it.

#include <OgreAxisAlignedBox.h>

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Entity; }

MV_NAMESPACE_BEGIN

// The mesh's bounds moved by the entity's parent node (brought up to date
// first); the null box without an entity, a mesh or a parent node.
Ogre::AxisAlignedBox GetEntityWorldBoundingBox(Ogre::Entity* entity);

MV_NAMESPACE_END
