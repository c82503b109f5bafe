/*
 * Copies an Ogre skeleton's bones with their local transforms into an MvSkeleton, links parents by
 * name in a second pass once the records exist, and finally sorts the result by hierarchy.
 */
#include "OgreSupport/Inc/MvOgreSkeletonCopy.h"

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreConversions.h"
#include "session/MvSkeleton.h"

MV_NAMESPACE_BEGIN

bool MvCopySkeleton(Ogre::Skeleton* skeleton, MvSkeleton& tree, bool forceBindPose)
{
    if (!skeleton)
        return false;
    for (Ogre::Bone* bone : skeleton->getBones())
    {
        if (forceBindPose)
            bone->reset();
        const MvTransform transform(FromOgreVector3(bone->getPosition()), FromOgreQuaternion(bone->getOrientation()),
                                    FromOgreVector3(bone->getScale()));
        tree.AddBone(new MvSkeletonBone(MvName(bone->getName().c_str()), transform));
    }
    for (Ogre::Bone* bone : skeleton->getBones())
    {
        // A bone without a parent, or under a node that is not a bone, gives null here and stays
        // unlinked.
        auto* parent = dynamic_cast<Ogre::Bone*>(bone->getParent());
        if (!parent)
            continue;
        MvSkeletonBone* record = tree.FindBone(MvName(bone->getName().c_str()));
        MvSkeletonBone* parentRecord = tree.FindBone(MvName(parent->getName().c_str()));
        if (record && parentRecord)
            record->SetParent(parentRecord);
    }
    // Must follow the linking, because the order depends on the parents set above.
    tree.SortHierarchically();
    return true;
}

MV_NAMESPACE_END
