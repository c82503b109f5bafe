/*
 * Appends the bones of an Ogre skeleton to an MvSkeleton, first adding them all with their local
 * transforms and then linking parents by name, so a parent may have a higher handle than its
 * child. A null skeleton returns false and leaves the output untouched.
 */
#include "OgreSupport/Inc/MvOgreSkeletonConversion.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>

#include "OgreSupport/Inc/MvOgreConversions.h"
#include "session/MvSkeleton.h"

MV_NAMESPACE_BEGIN

bool ConvertOgreSkeleton(Ogre::Skeleton* skeleton, MvSkeleton& out, bool forceBindPose)
{
    if (!skeleton)
        return false;
    const unsigned short count = skeleton->getNumBones();
    // Bones may already be present: with 4 in out beforehand, handle 2 is index 6 in the second
    // pass.
    const uint32_t first = out.GetNumBones();
    for (unsigned short handle = 0; handle < count; ++handle)
    {
        Ogre::Bone* bone = skeleton->getBone(handle);
        // Resetting changes the Ogre bone itself, not just the values read below.
        if (forceBindPose)
            bone->reset();
        const MvTransform transform(FromOgreVector3(bone->getPosition()), FromOgreQuaternion(bone->getOrientation()),
                                    FromOgreVector3(bone->getScale()));
        out.AddBone(new MvSkeletonBone(MvName(bone->getName().c_str()), transform));
    }
    for (unsigned short handle = 0; handle < count; ++handle)
    {
        const Ogre::Node* parent = skeleton->getBone(handle)->getParent();
        if (!parent)
            continue;
        out.GetBone(first + handle)->SetParent(out.FindBone(MvName(parent->getName().c_str())));
    }
    return true;
}

MV_NAMESPACE_END
