#pragma once
// The render asset's skeleton as the studio's bone tree: each bone's local
// placement in the studio's conventions, linked to its parent.

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Skeleton; }

MV_NAMESPACE_BEGIN

class MvSkeleton;

// False for no skeleton. forceBindPose first puts every bone back to its
// binding pose (the next frame poses them again).
bool MvCopySkeleton(Ogre::Skeleton* skeleton, MvSkeleton& tree, bool forceBindPose);

MV_NAMESPACE_END
