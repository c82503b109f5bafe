#pragma once
// The engine's skeleton as the studio's render skeleton.

namespace Ogre {
class Skeleton;
}

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvSkeleton;

// False without a skeleton. Otherwise every bone in handle order (first put
// back to its initial state with forceBindPose) is added with its name and
// its position, orientation and scale in the studio's convention, then
// linked to its parent by name.
bool ConvertOgreSkeleton(Ogre::Skeleton* skeleton, MvSkeleton& out, bool forceBindPose);

MV_NAMESPACE_END
